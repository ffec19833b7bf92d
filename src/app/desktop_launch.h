#pragma once
// The desktop program is an executable of its own, so that the terminal front
// end, --export-dot, --help and --version never load Qt. It lies beside this
// program in a build, and in the library folder of an installation.

#include <string>

namespace kovira {

// The desktop program's path, or an empty string when it is not found.
std::string DesktopProgramPath();

// Replaces this process by the desktop program with the same arguments.
// Returns only when it could not be started, with the reason.
std::string RunDesktopProgram(const std::string& path, char** argv);

}  // namespace kovira
