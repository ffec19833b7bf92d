#pragma once
// The window program, kovira.exe, lies beside the console program; started
// with the same arguments, it runs on its own (a window program has no
// console), and the console program returns at once.

#include <string>

namespace kovira {

struct TWindowLaunch {
  bool Started = false;
  std::string Program;  // the window program's path (WTF-8), "" when it is not there
  std::string Reason;   // why it could not be started (UTF-8)
};

// Starts kovira.exe from this program's folder with this program's
// arguments, exactly as they were given.
TWindowLaunch StartWindowProgram();

}  // namespace kovira
