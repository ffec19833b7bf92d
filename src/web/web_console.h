#pragma once
// The console carried out by a web page: the history, the command line and
// its list, the status bar and the caption are the page's, shown as the
// program writes them; dialogs wait for the page's answer. Files live in the
// in-memory file system under its root folder: a file to open is put there by
// the page first, and a file the program has saved there is offered to the
// user as a download under the name typed. Text is UTF-8 in the page and
// Windows-1250 inside; control characters from outside are shown as "?".

#include <array>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/storage/charset.h"

namespace kovira {

class TKnowledgeBase;
class TInterpreter;

class TWebConsole : public TConsole {
 public:
  // The network to list and the close query to run; set once both exist.
  void Attach(const TKnowledgeBase& kb, TInterpreter& interpreter);

  void AddHistoryLine(std::string_view text) override;
  void ClearHistory() override;
  void SaveHistoryToFile(const TFilePath& path) override;
  std::string GetCommandText() override { return CommandText; }
  void SetCommandText(std::string_view text) override;
  void AddCommandEntry(std::string_view text) override;
  void ClearCommandBox() override;
  void SaveCommandListToFile(const TFilePath& path) override;
  void SetStatusText(std::string_view text) override;
  void SetWindowCaption(std::string_view text) override;
  bool AskFileName(TFileDialog dialog, TFilePath& path) override;
  TMsgResult ShowMsgDlg(std::string_view text, TMsgKind kind, TMsgButtons buttons,
                        std::int32_t helpContext) override;
  bool InputLine(std::string_view caption, std::string_view prompt, std::string& value) override;
  bool InputTwoLines(std::string_view caption, std::string_view prompt1, std::string_view prompt2,
                     std::string& value1, std::string& value2) override;
  void ShowNetInfoWindow() override;
  void ShowHelpWindow(bool modal) override;
  void ShowAboutWindow() override;
  void CloseMainWindow() override;
  void ShowApplicationError(std::string_view text) override;
  void NetworkFileUsed(const TFilePath& path) override;

  // The line the user confirmed, in UTF-8 as typed.
  void TakeTypedLine(std::string_view utf8);
  // Edit > Show search messages: off, the search's "Nil loop" boxes are
  // answered as their OK button would answer them without being shown.
  void ShowSearchMessages(bool show) { SearchMessagesShown = show; }
  // Lines of a window (the program's character set) shown in the page.
  void ShowWindowLines(std::string_view window, const std::vector<std::string>& lines);
  TCharsetConverter& Charset() { return Converter; }
  // Network information's "Save to TXT": the listing written under the name
  // typed (UTF-8; a name without an extension gets ".txt") and offered for
  // download.
  void SaveNetInfo(std::string_view utf8Name);

 private:
  std::string Shown(std::string_view text);  // UTF-8, control characters as "?"
  std::string ShownLines(const std::vector<std::string>& lines);  // each ended by "\n"
  std::vector<std::string> ListingLines() const;                  // the network listing

  TCharsetConverter Converter;
  const TKnowledgeBase* Kb = nullptr;
  TInterpreter* Interp = nullptr;
  std::vector<std::string> History;
  std::vector<std::string> Commands;
  std::string CommandText;
  bool SearchMessagesShown = true;
  std::array<std::string, 4> LastFileName;  // by dialog, as typed
  TFilePath PendingSave;                    // the network file that the running save writes
};

}  // namespace kovira
