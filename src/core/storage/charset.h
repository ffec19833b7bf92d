#pragma once
// Conversion between the program's 8-bit character set (Windows-1250) and
// UTF-8, at the edges of the program: the terminal, the windows, text files
// for people and file names.

#include <string>
#include <string_view>

namespace kovira {

class TCharsetConverter {
 public:
  TCharsetConverter() = default;
  TCharsetConverter(const TCharsetConverter&) = delete;
  TCharsetConverter& operator=(const TCharsetConverter&) = delete;

  // Every byte has a meaning in Windows-1250 except five unused codes, which
  // come out as "?".
  std::string ToUtf8(std::string_view cp1250);
  // A character that Windows-1250 lacks, or a malformed UTF-8 sequence,
  // becomes "?".
  std::string FromUtf8(std::string_view utf8);
  // The same into out, whose room is reused (utf8 must not lie inside out).
  void FromUtf8(std::string_view utf8, std::string& out);
};

// Windows-1250 text from outside (a name, a typed line) with each control
// character shown as "?", so that only the program's own line ends start a
// line and no ESC or BEL reaches a saved file or a label. (The set's other
// bytes are all characters.)
std::string WithVisibleControls(std::string_view cp1250);

// One-off conversions for rare uses (file names).
std::string Cp1250ToUtf8(std::string_view cp1250);
std::string Utf8ToCp1250(std::string_view utf8);

}  // namespace kovira
