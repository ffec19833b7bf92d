// The program's entry points, called by the page (site/program.js) one at a
// time. Those that may wait for a dialog return a promise to the page
// (Asyncify); the page sends nothing else until it is settled.

#include <emscripten.h>

#include <fstream>
#include <memory>
#include <string>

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

EMSCRIPTEN_KEEPALIVE void kovira_open_dropped(const char* path) {
  App()->OpenDropped(path);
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

// Writes the whole network file to path (in the in-memory file system), or
// with desktop the history, the command list and the undo history packed,
// for the page to keep in the browser's storage; no report, no dialog.
EMSCRIPTEN_KEEPALIVE int kovira_keep(const char* path, int desktop) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  const std::string bytes = App()->Kept(desktop != 0);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return out.good() ? 1 : 0;
}

}  // extern "C"
