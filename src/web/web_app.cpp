/*
 * Passes the page's requests to the session and reports undo state and downloads back through the
 * bridge. The constructor hooks up undo changes before it starts the session, so changes made
 * during the start are reported too.
 */
#include "web/web_app.h"

#include "web/page_bridge.h"

namespace kovira {

TWebApp::TWebApp() {
  Session.UndoHistory().OnChange = [this] { ShowUndoState(); };
  Session.Start();
  ShowUndoState();
}

void TWebApp::ShowUndoState() {
  page::UndoState(Session.UndoHistory().CanUndo(), Session.UndoHistory().CanRedo());
}

void TWebApp::SendLine(std::string_view utf8) {
  Session.LineSent(Console.TakeTypedLine(utf8));
}

bool TWebApp::RunMenuItem(std::string_view item) {
  if (item == "explain") {
    Console.ShowWindowLines("explain", Session.Explanation());
    return true;
  }
  return Session.MenuItem(item);
}

bool TWebApp::OpenDropped(const std::string& path) {
  // Nothing when the page could not read the file (and said so).
  const std::optional<TFilePath> file = TWebConsole::PagePath(path);
  return file && Session.OpenFromOutside(*file, true) == TSession::TOpenOutcome::Opened;
}

// For "/files/a.net" the last slash is at 6, so the shown name begins at 7; without a slash, npos
// + 1 wraps to 0 and the whole path is shown.
void TWebApp::Restore(const std::string& path, bool changed) {
  // Shown by its name alone, as the user's files are.
  Session.RestoreNetwork(TFilePath(path, path.find_last_of('/') + 1), changed);
}

void TWebApp::SaveNetInfo(std::string_view utf8Name) {
  const std::optional<TFilePath> named = TWebConsole::PagePath(utf8Name);
  if (!named) return;
  // Any dot counts as an extension: "list" becomes "list.txt", while "list.v2" stays.
  const TFilePath path =
      named->Shown().find('.') == std::string_view::npos ? named->Extended(".txt") : *named;
  if (Session.RunHandler([&] { Session.SaveListing(path); })) page::OfferDownload(path.System());
}

}  // namespace kovira
