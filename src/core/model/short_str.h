#pragma once
// A length-prefixed string of fixed capacity: the unit in which names, words,
// sentences, the title and the author are held. Storing a longer text keeps
// its first characters. Comparison is exact: same length, same bytes.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kovira {

// The capital of a Windows-1250 letter: a..z, the accented small letters
// and the small letters of the 0x9A..0xBF row; every other byte (sharp s,
// the division sign, signs and capitals) is its own.
constexpr char UpperCaseCp1250(char c) {
  // The small letters of the 0x9A..0xBF row and their capitals.
  constexpr unsigned char kRow[][2] = {{0x9A, 0x8A}, {0x9C, 0x8C}, {0x9D, 0x8D}, {0x9E, 0x8E},
                                       {0x9F, 0x8F}, {0xB3, 0xA3}, {0xB9, 0xA5}, {0xBA, 0xAA},
                                       {0xBE, 0xBC}, {0xBF, 0xAF}};
  const auto b = static_cast<unsigned char>(c);
  if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
    return static_cast<char>(b - 0x20);
  for (const auto& pair : kRow)
    if (pair[0] == b) return static_cast<char>(pair[1]);
  return c;
}

template <std::size_t Capacity>
class ShortStr {
  static_assert(Capacity > 0 && Capacity <= 255, "the length is one byte");

 public:
  static constexpr std::size_t kCapacity = Capacity;

  constexpr ShortStr() = default;
  constexpr ShortStr(std::string_view text) { Assign(text); }  // NOLINT: cuts like an assignment

  constexpr void Assign(std::string_view text) {
    Len = static_cast<std::uint8_t>(std::min(text.size(), Capacity));
    std::copy_n(text.begin(), Len, Chars.begin());
  }

  constexpr std::size_t Length() const { return Len; }
  constexpr bool Empty() const { return Len == 0; }
  constexpr std::string_view View() const { return std::string_view(Chars.data(), Len); }
  std::string Str() const { return std::string(View()); }
  constexpr char operator[](std::size_t i) const { return Chars[i]; }
  constexpr char Last() const { return Chars[Len - 1]; }

  // Removes count characters starting at the 0-based position pos (fewer when
  // the text ends first).
  constexpr void Delete(std::size_t pos, std::size_t count) {
    if (pos >= Len) return;
    count = std::min(count, Len - pos);
    std::copy(Chars.begin() + pos + count, Chars.begin() + Len, Chars.begin() + pos);
    Len = static_cast<std::uint8_t>(Len - count);
  }
  // Turns every lower-case letter that has a capital in Windows-1250 into
  // that capital; every other byte stays.
  constexpr void UpperCase() {
    for (std::size_t i = 0; i < Len; ++i) Chars[i] = UpperCaseCp1250(Chars[i]);
  }
  constexpr void DropLast(std::size_t count) {
    Len = static_cast<std::uint8_t>(Len - std::min<std::size_t>(count, Len));
  }

  friend constexpr bool operator==(const ShortStr& a, const ShortStr& b) {
    return a.View() == b.View();
  }

 private:
  std::uint8_t Len = 0;
  std::array<char, Capacity> Chars{};
};

using TName = ShortStr<32>;      // a node name or a word
using TSentence = ShortStr<80>;  // a typed line as the sentence code sees it
using TTitle = ShortStr<50>;
using TAuthor = ShortStr<32>;  // as much as the network file keeps

}  // namespace kovira
