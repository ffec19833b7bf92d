#pragma once

#include <optional>
#include <string>

namespace kovira {

// Runs the terminal front end on standard input, output and error until the
// program is closed or the input ends; returns the exit status. A network
// file named (in UTF-8) is opened after the start-up transcript.
int RunTty(const std::optional<std::string>& fileName = std::nullopt);

}  // namespace kovira
