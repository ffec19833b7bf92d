// The desktop program: started by `kovira` when a display is available. Qt
// takes its own options from the command line first; what is left is read as
// `kovira` reads it, and may name nothing but a network file.

#include <cstdio>
#include <string>

#include "app/command_line.h"
#include "gui/desktop_app.h"

int main(int argc, char** argv) {
  return kovira::RunDesktop(argc, argv, [](int restCount, char** rest) {
    std::string error;
    const std::optional<kovira::TCommandLine> line =
        kovira::ParseCommandLine(restCount, rest, error);
    if (line && line->Mode != kovira::TRunMode::Auto)
      error = "the window takes no option but Qt's and a network file";
    if (!line || line->Mode != kovira::TRunMode::Auto) {
      std::fprintf(stderr, "kovira: %s (try --help)\n", error.c_str());
      return kovira::TDesktopStart{};
    }
    return kovira::TDesktopStart{true, line->FileName};
  });
}
