#pragma once

#include <string_view>

namespace kovira {

// The text of `kovira --help`: the options, both front ends and the
// terminal's menu lines. The manual page says the same at more length.
std::string_view UsageText();

// Write the usage text and the version line to standard output; return the
// exit status.
int PrintUsage();
int PrintVersion();

}  // namespace kovira
