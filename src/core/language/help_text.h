#pragma once
// The fixed texts of the Help and About windows, in UTF-8: they are shown as
// they stand and never pass through the network's character set.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace kovira {

// The help text comes in Hungarian, as it always was, and in an English
// version of the same 44 lines: the same numbering, indentation and blanks.
enum class THelpLanguage { Hungarian, English };

constexpr std::size_t kHelpLineCount = 44;
const std::array<std::string_view, kHelpLineCount>& HelpTextLines(
    THelpLanguage language = THelpLanguage::Hungarian);

// The short code of a language ("hu", "en"), and back from a code in any
// letter case; nothing for a code that names no language of the help.
std::string_view HelpLanguageCode(THelpLanguage language);
std::optional<THelpLanguage> HelpLanguageFromCode(std::string_view code);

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
