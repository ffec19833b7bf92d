#pragma once
// The fixed texts of the Help and About windows, in UTF-8: they are shown as
// they stand and never pass through the network's character set.

#include <array>
#include <string_view>
#include <vector>

namespace kovira {

constexpr std::size_t kHelpLineCount = 44;
const std::array<std::string_view, kHelpLineCount>& HelpTextLines();

// The About window's texts, top to bottom.
std::string_view AboutVersionLine();
const std::vector<std::string_view>& AboutTextLines();

}  // namespace kovira
