#pragma once
// The console carried out by a web page: the history, the command list, the
// status bar and the caption are the page's, shown as the session writes
// them; dialogs wait for the page's answer. Files live in the in-memory file
// system under its root folder: a file to open is put there by the page
// first, and what the program saves there is offered to the user as a
// download. Text is UTF-8 in the page and Windows-1250 inside; control
// characters from outside are shown as "?".

#include <optional>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/storage/charset.h"

namespace kovira {

class TSession;

class TWebConsole : public TConsole {
 public:
  // The session whose windows this console shows. Makes the folder of the
  // user's files (FilesFolder).
  explicit TWebConsole(const TSession& session);

  void AddHistoryLine(std::string_view text) override;
  void ClearHistory() override;
  void AddCommandEntry(std::string_view text) override;
  void ClearCommandList() override;
  void SetStatusText(std::string_view text) override;
  void SetWindowCaption(std::string_view text) override;
  void ShowError(const TMessageLines& lines) override;
  TMsgResult Ask(const TMessageLines& lines, TQuestionButtons buttons) override;
  void ShowApplicationError(std::string_view text) override;
  std::optional<TChosenFile> AskFileName(const TFileRequest& request) override;
  bool InputLine(std::string_view caption, std::string_view prompt, std::string& value,
                 std::size_t limit) override;
  bool InputTwoLines(std::string_view caption, std::string_view prompt1, std::string_view prompt2,
                     std::string& value1, std::string& value2, std::size_t limit1,
                     std::size_t limit2) override;
  void ShowNetInfoWindow() override;
  void ShowHelpWindow(bool modal) override;
  void ShowAboutWindow() override;
  void CloseMainWindow() override;
  void FileSaved(const TFilePath& path) override;

  // The folder of the page's own file system that holds the files the user
  // opens and saves, while the program reads or writes them (site/files.js
  // puts them there): never its root, where the system's own folders are.
  static constexpr std::string_view kFilesFolder = "/files/";
  // Where a name from the page (UTF-8) lives: in that folder, only its last
  // part, as a download has no folder. None when nothing is left.
  static std::optional<TFilePath> PagePath(std::string_view utf8Name);
  // The line the user confirmed (UTF-8 as typed) in the program's character
  // set; the page's command line is emptied.
  std::string TakeTypedLine(std::string_view utf8);
  // Lines of a window (the program's character set) shown in the page.
  void ShowWindowLines(std::string_view window, const std::vector<std::string>& lines);
  // The network as DOT text (UTF-8), the last search emphasised: what the
  // network information's picture and the page's picture panel lay out.
  std::string NetworkDotText();

 private:
  std::string Shown(std::string_view text);  // UTF-8, control characters as "?"
  // Each line shown and ended by a line feed.
  std::string ShownLines(const std::vector<std::string>& lines);
  int ShowMessage(const TMessageLines& lines, TMsgKind kind, TMsgButtons buttons);

  const TSession& Session;
  TCharsetConverter Converter;
};

}  // namespace kovira
