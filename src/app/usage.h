#pragma once

#include <string_view>

namespace kovira {

// The text of `kovira --help`: the options, both front ends and the
// terminal's menu lines. The manual page says the same at more length.
std::string_view UsageText();

// Writes the usage text to standard output.
void PrintUsage();

}  // namespace kovira
