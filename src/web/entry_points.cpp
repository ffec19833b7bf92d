// The program's entry points, called by the page (site/program.js) one at a
// time. Those that may wait for a dialog return a promise to the page
// (Asyncify); the page sends nothing else until it is settled.

#include <emscripten.h>
#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "core/storage/network_format.h"
#include "web/web_app.h"

namespace {

// The one run of the program that the page drives.
std::unique_ptr<kovira::TWebApp>& App() {
  static std::unique_ptr<kovira::TWebApp> app;
  return app;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void kovira_start() {
  App() = std::make_unique<kovira::TWebApp>();
}

EMSCRIPTEN_KEEPALIVE void kovira_send_line(const char* utf8) {
  App()->SendLine(utf8);
}

EMSCRIPTEN_KEEPALIVE int kovira_menu(const char* item) {
  return App()->RunMenuItem(item) ? 1 : 0;
}

// Whether the file at path holds a network the program can load: the page
// gives back what it kept only then.
EMSCRIPTEN_KEEPALIVE int kovira_network_readable(const char* path) {
  const int file = ::open(path, O_RDONLY | O_CLOEXEC);
  if (file < 0) return 0;
  std::string bytes(kovira::kLargestNetworkFile + 1, '\0');
  const ssize_t got = ::read(file, bytes.data(), bytes.size());
  ::close(file);
  if (got < 0) return 0;
  bytes.resize(static_cast<std::size_t>(got));
  return kovira::DecodeNetwork(bytes).Status == kovira::TDecodeStatus::Loaded ? 1 : 0;
}

// The longest network file there can be: the page reads no more of a file.
EMSCRIPTEN_KEEPALIVE int kovira_largest_network_file() {
  return static_cast<int>(kovira::kLargestNetworkFile);
}

// 1 when the network of the file was opened (not refused, not canceled).
EMSCRIPTEN_KEEPALIVE int kovira_open_dropped(const char* path) {
  return App()->OpenDropped(path) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void kovira_restore(const char* path, int changed) {
  App()->Restore(path, changed != 0);
}

// Then the history, the command list and the undo history kept with that
// network, packed in the file at path; nothing when they cannot be read.
EMSCRIPTEN_KEEPALIVE int kovira_restore_desktop(const char* path) {
  return App()->RestoreDesktop(path) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int kovira_net_changed() {
  return App()->NetChanged() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void kovira_show_search_messages(int show) {
  App()->ShowSearchMessages(show != 0);
}

EMSCRIPTEN_KEEPALIVE void kovira_save_netinfo(const char* utf8Name) {
  App()->SaveNetInfo(utf8Name);
}

// The network as DOT text (UTF-8, ended by a zero byte), the last search
// emphasised; it stays where it lies until the next call of this.
EMSCRIPTEN_KEEPALIVE const char* kovira_network_dot() {
  return App()->NetworkDot().c_str();
}

// Writes the whole network file to path (in the in-memory file system), or
// with desktop the history, the command list and the undo history packed,
// for the page to keep in the browser's storage; no report, no dialog.
// (Written with the system's calls: the streams of <fstream> would bring the
// whole of the library's locales into the page, a third of its program.)
EMSCRIPTEN_KEEPALIVE int kovira_keep(const char* path, int desktop) {
  const std::string bytes = App()->Kept(desktop != 0);
  const int file = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) return 0;
  const bool written =
      ::write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  return ::close(file) == 0 && written ? 1 : 0;
}

}  // extern "C"
