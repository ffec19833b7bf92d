// The program entry: the terminal front end, --export-dot, --help and
// --version here; the desktop program is started as an executable of its own
// when a display is available, so that nothing here loads Qt.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>
#include <string_view>

#include "app/command_line.h"
#include "app/desktop_launch.h"
#include "app/display_probe.h"
#include "app/export_dot.h"
#include "app/standard_streams.h"
#include "app/usage.h"
#include "tty/tty_app.h"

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

// Starts the desktop program; returns only when it could not be started.
void TryDesktop(char** argv) {
  const std::string path = kovira::DesktopProgramPath();
  if (path.empty()) {
    std::fprintf(stderr,
                 "kovira: the desktop program is not installed; using the terminal front end\n");
    return;
  }
  const std::string reason = kovira::RunDesktopProgram(path, argv);
  std::fprintf(stderr, "kovira: cannot start %s: %s; using the terminal front end\n", path.c_str(),
               reason.c_str());
}

int Run(int argc, char** argv) {
  // Options of Qt's own (-platform, -stylesheet, ...) ask for the window.
  const kovira::TArgumentKinds kinds = kovira::ClassifyArguments(argc, argv);
  if (!kinds.ModeOption && kinds.ForeignOption && (kinds.PlatformOption || DisplayAvailable()))
    TryDesktop(argv);

  std::string error;
  const std::optional<kovira::TCommandLine> line = kovira::ParseCommandLine(argc, argv, error);
  if (!line) {
    std::fprintf(stderr, "kovira: %s (try --help)\n", error.c_str());
    return 2;
  }
  switch (line->Mode) {
    case kovira::TRunMode::Help:
      return kovira::PrintUsage();
    case kovira::TRunMode::Version:
      return kovira::PrintVersion();
    case kovira::TRunMode::ExportDot: {
      kovira::TFileOutputStream out(stdout);
      kovira::TFileOutputStream err(stderr);
      return kovira::ExportDot(*line->FileName, out, err);
    }
    case kovira::TRunMode::Tty:
      return kovira::RunTty(line->FileName);
    case kovira::TRunMode::Auto:
      break;
  }
  if (DisplayAvailable()) {
    if (DisplayReachable())
      TryDesktop(argv);
    else
      std::fprintf(stderr, "kovira: cannot open display %s; using the terminal front end\n",
                   std::getenv("DISPLAY"));
  } else {
    std::fprintf(stderr, "kovira: no display found; using the terminal front end\n");
  }
  return kovira::RunTty(line->FileName);
}

}  // namespace

int main(int argc, char** argv) {
  kovira::KeepStandardStreamsOpen();
  int status = 1;
  try {
    status = Run(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fflush(stdout);
    std::fputs("kovira: out of memory\n", stderr);
  } catch (const std::exception& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "kovira: %s\n", error.what());
  }
  return kovira::CloseStandardStreams(status);
}
