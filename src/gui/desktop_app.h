#pragma once

#include <optional>
#include <string>

namespace kovira {

// Runs the desktop program until its main window has closed; returns the
// exit status. A network file named (in UTF-8) is opened once the window is
// up.
int RunDesktop(int argc, char** argv, const std::optional<std::string>& fileName = std::nullopt);

}  // namespace kovira
