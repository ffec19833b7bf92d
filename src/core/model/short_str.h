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
  // Turns the letters a..z into capitals; every other byte stays.
  constexpr void UpperCaseAscii() {
    for (std::size_t i = 0; i < Len; ++i)
      if (Chars[i] >= 'a' && Chars[i] <= 'z') Chars[i] = static_cast<char>(Chars[i] - 32);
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
using TAuthor = ShortStr<35>;

}  // namespace kovira
