// The program entry: chooses the front end.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "app/display_probe.h"
#include "app/export_dot.h"
#include "app/usage.h"
#include "gui/desktop_app.h"
#include "tty/tty_app.h"

using kovira::PrintUsage;

namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] != '\0';
}

bool DisplayAvailable() {
  return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

// An X display named by DISPLAY that does not answer (a closed remote
// session, say) is no display: Qt would abort on it. A platform chosen
// through QT_QPA_PLATFORM other than X is left to Qt.
bool DisplayReachable() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const bool x11 = platform == nullptr || platform[0] == '\0' ||
                   std::string_view(platform).substr(0, 3) == "xcb";
  if (!x11 || !IsSet("DISPLAY")) return true;
  return kovira::XDisplayReachable(std::getenv("DISPLAY"));
}

}  // namespace

int main(int argc, char** argv) {
  bool tty = false;
  bool optionsEnded = false;
  std::optional<std::string> fileName;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (optionsEnded || arg.empty() || arg[0] != '-') {
      if (fileName) {
        std::fprintf(stderr, "kovira: only one network file can be opened: %s (try --help)\n",
                     argv[i]);
        return 2;
      }
      fileName = arg;
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      PrintUsage();
      return 0;
    }
    if (arg == "--version") {
      std::printf("kovira %s\n", KOVIRA_VERSION);
      return 0;
    }
    if (arg == "--export-dot") {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "kovira: --export-dot needs a network file\n");
        return 2;
      }
      return kovira::ExportDot(argv[i + 1], stdout, stderr);
    }
    if (arg != "--tty") {
      std::fprintf(stderr, "kovira: unknown option %s (try --help)\n", argv[i]);
      return 2;
    }
    tty = true;
  }
  const bool displayFound = !tty && DisplayAvailable();
  if (displayFound && DisplayReachable()) {
    // Qt reads its own options from the command line; ours are all handled.
    int qtArgc = 1;
    return kovira::RunDesktop(qtArgc, argv, fileName);
  }
  if (displayFound)
    std::fprintf(stderr, "kovira: cannot open display %s; using the terminal front end\n",
                 std::getenv("DISPLAY"));
  else if (!tty)
    std::fprintf(stderr, "kovira: no display found; using the terminal front end\n");
  return kovira::RunTty(fileName);
}
