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

// The About window's credit lines, by the place they take in the window.
struct TAboutTexts {
  std::string_view Line1;        // under the version line, centred
  std::string_view Line2;        // the line below it
  std::string_view Authority;    // after "Authority:"
  std::string_view Programming;  // under "Programming:"
  std::string_view Platform;     // under "Win32:", wrapped in a small box
};
const TAboutTexts& AboutTexts();

}  // namespace kovira
