#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kovira {

// What the arguments left by Qt ask of the desktop program.
struct TDesktopStart {
  bool Valid = false;                   // false: wrong use, already reported
  std::optional<std::string> FileName;  // a network to open (UTF-8)
};
using TReadArguments = std::function<TDesktopStart(int argc, char** argv)>;

// Runs the desktop program until its main window has closed; returns the
// exit status (2 for wrong use). Qt takes its own options out of argv first;
// readArguments reads the rest. A network file named is opened once the
// window is up.
int RunDesktop(int argc, char** argv, const TReadArguments& readArguments);

}  // namespace kovira
