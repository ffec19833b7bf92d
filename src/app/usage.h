#pragma once

#include <string>
#include <string_view>

namespace kovira {

// The text of `kovira --help`: the options, both front ends and the
// terminal's menu lines. Each system has its own (usage_posix.cpp here; the
// manual page says the same at more length), around what Kovira is and the
// menu lines, which are the same everywhere.
std::string UsageText();
// The paragraph that says what Kovira is, and the terminal's menu lines.
std::string_view AboutUsage();
std::string_view MenuLinesUsage();

// Write the usage text and the version line to standard output; return the
// exit status.
int PrintUsage();
int PrintVersion();

}  // namespace kovira
