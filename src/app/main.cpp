// The program entry: chooses the front end.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "app/display_probe.h"
#include "gui/desktop_app.h"
#include "tty/tty_app.h"

namespace {

void PrintUsage() {
  std::printf(
      "Usage: kovira [--tty] [--help] [--version]\n"
      "\n"
      "Kovira teaches a small semantic network in short English sentences\n"
      "(TOM IS A CAT.) and answers questions about it (IS TOM A CAT?).\n"
      "\n"
      "Without options it opens its window when a display is available\n"
      "(DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM set, and the X display\n"
      "named by DISPLAY answering), and otherwise runs in the terminal.\n"
      "\n"
      "  --tty      use the terminal front end: history lines on standard output,\n"
      "             dialogs and prompts on standard error; from a script, no\n"
      "             prompt, and dialogs read their answers from the next lines\n"
      "  --help     show this text\n"
      "  --version  show the version\n"
      "\n"
      "Menu lines in the terminal: :title :author :trace :netinfo :help :about :why\n"
      "                            :close\n");
}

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
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      PrintUsage();
      return 0;
    }
    if (arg == "--version") {
      std::printf("kovira %s\n", KOVIRA_VERSION);
      return 0;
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
    return kovira::RunDesktop(qtArgc, argv);
  }
  if (displayFound)
    std::fprintf(stderr, "kovira: cannot open display %s; using the terminal front end\n",
                 std::getenv("DISPLAY"));
  else if (!tty)
    std::fprintf(stderr, "kovira: no display found; using the terminal front end\n");
  return kovira::RunTty();
}
