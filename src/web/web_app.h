#pragma once
// One run of the program in a page: the session and the console that the
// page carries out for it. The page drives it through the entry points
// (entry_points.cpp), one call at a time.

#include <string>
#include <string_view>

#include "core/session/kept_desktop.h"
#include "core/session/session.h"
#include "core/storage/network_format.h"
#include "web/web_console.h"

namespace kovira {

class TWebApp {
 public:
  TWebApp();

  // A confirmed command line (UTF-8 as typed).
  void SendLine(std::string_view utf8);
  // A menu item by its name (the session's, and "explain"); false for an
  // unknown name.
  bool RunMenuItem(std::string_view item);
  // Opens the file that the page has put in the file system (a file dropped
  // on the page, a network linked to): asks first about a changed network.
  // True when its network was opened.
  bool OpenDropped(const std::string& path);
  // The network kept in the browser at the last visit, put back as it was,
  // with its changed flag.
  void Restore(const std::string& path, bool changed);
  // Then the history, the command list and the undo history kept with it,
  // unless they cannot be read (none of this waits for the user).
  bool RestoreDesktop(const std::string& path) {
    return kovira::RestoreDesktop(Session, TFilePath(path));
  }
  // For the browser's storage: the whole network file, or with desktop the
  // history, the command list and the undo history packed (the newest steps
  // in 1 MiB).
  std::string Kept(bool desktop) const {
    return desktop ? PackDesktop(Session, std::size_t{1} << 20)
                   : EncodeNetwork(Session.Network()).Bytes;
  }
  bool NetChanged() const { return Session.Network().IsNetChanged(); }
  void ShowSearchMessages(bool show) { Session.ShowSearchMessages(show); }
  // Network information's "Save to TXT": the listing written under the name
  // typed (UTF-8; a name without an extension gets ".txt") and offered for
  // download.
  void SaveNetInfo(std::string_view utf8Name);
  // The network as DOT text (UTF-8), for the page's picture panel: held
  // until the next call, so that the page may read it where it lies.
  const std::string& NetworkDot() {
    Dot = Console.NetworkDotText();
    return Dot;
  }

 private:
  void ShowUndoState();

  TWebConsole Console{Session};  // only keeps the session for its windows
  TSession Session{Console};
  std::string Dot;  // the last NetworkDot
};

}  // namespace kovira
