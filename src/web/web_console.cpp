#include "web/web_console.h"

#include <sys/stat.h>

#include "core/language/help_text.h"
#include "core/session/session.h"
#include "core/views/network_dot.h"
#include "core/views/visible_text.h"
#include "web/page_bridge.h"

namespace kovira {

TWebConsole::TWebConsole(const TSession& session) : Session(session) {
  ::mkdir(std::string(kFilesFolder).c_str(), 0755);  // there already: as good
}

std::string TWebConsole::Shown(std::string_view text) {
  return VisibleText(Converter.ToUtf8(text));
}

std::string TWebConsole::ShownLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += Shown(line);
    text += '\n';
  }
  return text;
}

void TWebConsole::AddHistoryLine(std::string_view text) {
  page::AddHistoryLine(Shown(text));
}

void TWebConsole::ClearHistory() {
  page::ClearHistory();
}

std::string TWebConsole::TakeTypedLine(std::string_view utf8) {
  page::SetCommandText("");
  return Converter.FromUtf8(utf8);
}

void TWebConsole::AddCommandEntry(std::string_view text) {
  page::AddCommandEntry(Shown(text));
}

void TWebConsole::ClearCommandList() {
  page::ClearCommandBox();
}

void TWebConsole::SetStatusText(std::string_view text) {
  page::SetStatusText(Shown(text));
}

void TWebConsole::SetWindowCaption(std::string_view text) {
  page::SetCaption(Shown(text));
}

// The page's message dialog shows each line as text, one under the other.
int TWebConsole::ShowMessage(const TMessageLines& lines, TMsgKind kind, TMsgButtons buttons) {
  std::string text = ShownLines(lines);
  text.pop_back();
  return page::ShowMsgDlg(text, kind, buttons.Bits);
}

void TWebConsole::ShowError(const TMessageLines& lines) {
  ShowMessage(lines, mkError, {dbOK});
}

TMsgResult TWebConsole::Ask(const TMessageLines& lines, TQuestionButtons buttons) {
  const TMsgButtons shown = buttons == TQuestionButtons::YesNoCancel
                                ? TMsgButtons{dbYes, dbNo, dbCancel}
                                : TMsgButtons{dbYes, dbNo};
  return static_cast<TMsgResult>(ShowMessage(lines, mkConfirmation, shown));
}

void TWebConsole::ShowApplicationError(std::string_view text) {
  page::ShowMsgDlg(Shown(text), mkCustom, TMsgButtons{dbOK}.Bits);
}

std::optional<TFilePath> TWebConsole::PagePath(std::string_view utf8Name) {
  utf8Name.remove_prefix(utf8Name.find_last_of('/') + 1);
  if (utf8Name.empty()) return std::nullopt;
  return TFilePath(std::string(kFilesFolder) + std::string(utf8Name), kFilesFolder.size());
}

// The page gives a name typed in a save dialog, or the name of a file picked
// to open, which it has put in the files' folder already.
std::optional<TChosenFile> TWebConsole::AskFileName(const TFileRequest& request) {
  const TFileDialogInfo& info = FileDialogInfo(request.Dialog);
  std::string_view offered = request.Offered.System();
  offered.remove_prefix(offered.find_last_of('/') + 1);
  std::string name;
  if (!page::AskFileName(static_cast<int>(request.Dialog), info.Title, offered, info.IsOpen, name))
    return std::nullopt;
  std::optional<TFilePath> path = PagePath(name);
  if (!path) return std::nullopt;
  return TChosenFile{std::move(*path), !info.IsOpen};
}

// A file the program wrote lives only in the page's memory: the user gets it
// as a download.
void TWebConsole::FileSaved(const TFilePath& path) {
  page::OfferDownload(path.System());
}

bool TWebConsole::InputLine(std::string_view caption, std::string_view prompt, std::string& value,
                            std::size_t limit) {
  std::string field = Shown(value);
  if (!page::InputLine(Converter.ToUtf8(caption), Converter.ToUtf8(prompt), field, limit))
    return false;
  value = Converter.FromUtf8(field).substr(0, limit);
  return true;
}

bool TWebConsole::InputTwoLines(std::string_view caption, std::string_view prompt1,
                                std::string_view prompt2, std::string& value1, std::string& value2,
                                std::size_t limit1, std::size_t limit2) {
  std::string field1 = Shown(value1);
  std::string field2 = Shown(value2);
  if (!page::InputTwoLines(Converter.ToUtf8(caption), Converter.ToUtf8(prompt1),
                           Converter.ToUtf8(prompt2), field1, field2, limit1, limit2))
    return false;
  value1 = Converter.FromUtf8(field1).substr(0, limit1);
  value2 = Converter.FromUtf8(field2).substr(0, limit2);
  return true;
}

void TWebConsole::ShowWindowLines(std::string_view window, const std::vector<std::string>& lines) {
  page::ShowWindow(window, ShownLines(lines));
}

// The DOT text quotes its names itself; only the character set changes.
std::string TWebConsole::NetworkDotText() {
  return Converter.ToUtf8(NetworkDot(Session.Network(), Session.SearchHighlight()));
}

void TWebConsole::ShowNetInfoWindow() {
  page::ShowNetInfo(ShownLines(Session.Listing()), NetworkDotText());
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
  page::Closed();
}

}  // namespace kovira
