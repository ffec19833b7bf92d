#include "web/web_console.h"

#include "core/errors.h"
#include "core/interpreter.h"
#include "core/language/help_text.h"
#include "core/reasoning/inheritance_search.h"
#include "core/reasoning/search_highlight.h"
#include "core/storage/text_file.h"
#include "core/views/network_dot.h"
#include "core/views/network_listing.h"
#include "core/views/visible_text.h"
#include "web/page_bridge.h"

namespace kovira {

void TWebConsole::Attach(const TKnowledgeBase& kb, TInterpreter& interpreter) {
  Kb = &kb;
  Interp = &interpreter;
}

std::string TWebConsole::Shown(std::string_view text) {
  return VisibleText(Converter.ToUtf8(text));
}

void TWebConsole::AddHistoryLine(std::string_view text) {
  History.emplace_back(text);
  page::AddHistoryLine(Shown(text));
}

void TWebConsole::ClearHistory() {
  History.clear();
  page::ClearHistory();
}

void TWebConsole::SaveHistoryToFile(const TFilePath& path) {
  WriteTextFile(path, History);
  page::OfferDownload(path.System());
}

void TWebConsole::TakeTypedLine(std::string_view utf8) {
  Converter.FromUtf8(utf8, CommandText);
}

void TWebConsole::SetCommandText(std::string_view text) {
  CommandText.assign(text);
  page::SetCommandText(Converter.ToUtf8(text));
}

void TWebConsole::AddCommandEntry(std::string_view text) {
  Commands.emplace_back(text);
  page::AddCommandEntry(Shown(text));
}

void TWebConsole::ClearCommandBox() {
  Commands.clear();
  CommandText.clear();
  page::ClearCommandBox();
}

void TWebConsole::SaveCommandListToFile(const TFilePath& path) {
  WriteTextFile(path, Commands);
  page::OfferDownload(path.System());
}

void TWebConsole::SetStatusText(std::string_view text) {
  page::SetStatusText(Shown(text));
}

void TWebConsole::SetWindowCaption(std::string_view text) {
  page::SetCaption(Shown(text));
}

// Names are taken in the root folder of the in-memory file system: a name
// typed with folders keeps only its last part, as a download has no folder.
bool TWebConsole::AskFileName(TFileDialog dialog, TFilePath& path) {
  const TFileDialogInfo& info = FileDialogInfo(dialog);
  std::string& last = LastFileName[static_cast<std::size_t>(dialog)];
  const std::string offered = last.empty() ? Converter.ToUtf8(info.DefaultName) : last;
  std::string name;
  if (!page::AskFileName(static_cast<int>(dialog), info.Title, offered, info.IsOpen, name))
    return false;
  name.erase(0, name.find_last_of('/') + 1);
  if (name.empty()) return false;
  // A name typed without an extension gets the dialog's; a chosen file keeps
  // its own name.
  if (!info.IsOpen && name.find('.') == std::string::npos) name += info.DefaultExt;
  last = name;
  path = TFilePath("/" + name);
  if (dialog == TFileDialog::sdSave) PendingSave = path;
  return true;
}

void TWebConsole::NetworkFileUsed(const TFilePath& path) {
  if (path == PendingSave) page::OfferDownload(path.System());
  PendingSave = TFilePath();
}

TMsgResult TWebConsole::ShowMsgDlg(std::string_view text, TMsgKind kind, TMsgButtons buttons,
                                   std::int32_t) {
  if (!SearchMessagesShown && IsSearchMessage(text, kind)) return drOK;
  // A carriage return is the dialog's own line break; each line is shown as
  // text.
  std::string shown;
  for (std::string_view rest = text;;) {
    const std::size_t lineEnd = rest.find('\r');
    shown += Shown(rest.substr(0, lineEnd));
    if (lineEnd == std::string_view::npos) break;
    shown += '\n';
    rest.remove_prefix(lineEnd + 1);
  }
  return static_cast<TMsgResult>(page::ShowMsgDlg(shown, kind, buttons.Bits));
}

bool TWebConsole::InputLine(std::string_view caption, std::string_view prompt, std::string& value) {
  std::string field = Shown(value);
  if (!page::InputLine(Converter.ToUtf8(caption), Converter.ToUtf8(prompt), field)) return false;
  value = Converter.FromUtf8(field).substr(0, kInputFieldLimit);
  return true;
}

bool TWebConsole::InputTwoLines(std::string_view caption, std::string_view prompt1,
                                std::string_view prompt2, std::string& value1,
                                std::string& value2) {
  std::string field1 = Shown(value1);
  std::string field2 = Shown(value2);
  if (!page::InputTwoLines(Converter.ToUtf8(caption), Converter.ToUtf8(prompt1),
                           Converter.ToUtf8(prompt2), field1, field2))
    return false;
  value1 = Converter.FromUtf8(field1).substr(0, kInputFieldLimit);
  value2 = Converter.FromUtf8(field2).substr(0, kInputFieldLimit);
  return true;
}

std::string TWebConsole::ShownLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += Shown(line);
    text += '\n';
  }
  return text;
}

void TWebConsole::ShowWindowLines(std::string_view window, const std::vector<std::string>& lines) {
  page::ShowWindow(window, ShownLines(lines));
}

std::vector<std::string> TWebConsole::ListingLines() const {
  std::vector<std::string> lines;
  if (Kb != nullptr)
    ListNetwork(*Kb, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

void TWebConsole::ShowNetInfoWindow() {
  if (Kb == nullptr) return;
  // The DOT text quotes its names itself; only the character set changes.
  page::ShowNetInfo(ShownLines(ListingLines()),
                    Converter.ToUtf8(NetworkDot(*Kb, LastSearchHighlight(*Kb))));
}

void TWebConsole::SaveNetInfo(std::string_view utf8Name) {
  std::string name(utf8Name);
  name.erase(0, name.find_last_of('/') + 1);
  if (name.empty()) return;
  if (name.find('.') == std::string::npos) name += ".txt";
  const TFilePath path("/" + name);
  try {
    WriteTextFile(path, ListingLines());
  } catch (const EKoviraError& error) {
    ShowApplicationError(error.what());
    return;
  }
  page::OfferDownload(path.System());
}

// The page holds both languages of the help text and opens it in the one
// last chosen. Not modal, it is a panel beside the history.
void TWebConsole::ShowHelpWindow(bool modal) {
  std::string text;
  for (THelpLanguage language : {THelpLanguage::Hungarian, THelpLanguage::English}) {
    for (std::string_view line : HelpTextLines(language)) {
      text += line;
      text += '\n';
    }
    text += '\f';  // between the languages
  }
  page::ShowWindow(modal ? "help" : "help-panel", text);
}

void TWebConsole::ShowAboutWindow() {
  std::string text;
  for (std::string_view line : AboutTextLines()) {
    text += line;
    text += '\n';
  }
  page::ShowWindow("about", text);
}

void TWebConsole::CloseMainWindow() {
  if (Interp == nullptr || Interp->FormCloseQuery()) page::Closed();
}

void TWebConsole::ShowApplicationError(std::string_view text) {
  page::ShowMsgDlg(Shown(text), mkCustom, TMsgButtons{dbOK}.Bits);
}

}  // namespace kovira
