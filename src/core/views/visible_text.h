#pragma once
// Text from outside (names, title and author read from a file, file names,
// typed lines) shown on a terminal or in a one-line text. Its control
// characters must neither start a line nor reach a terminal as commands
// (ESC ]0; retitles the terminal, ESC [2J clears it): each is shown as "?".

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace kovira {

// The length in bytes of the control character that UTF-8 text starts with:
// 1 for a C0 control or DEL, 2 for a C1 control (U+0080 to U+009F, which
// some terminals obey as ESC sequences); 0 when it starts with none.
constexpr std::size_t ControlCharLength(std::string_view utf8) {
  if (utf8.empty()) return 0;
  const auto lead = static_cast<unsigned char>(utf8[0]);
  if (lead < 0x20 || lead == 0x7F) return 1;
  if (lead == 0xC2 && utf8.size() > 1) {
    const auto next = static_cast<unsigned char>(utf8[1]);
    if (next >= 0x80 && next <= 0x9F) return 2;
  }
  return 0;
}

// Looked for eight bytes at a time: every line the terminal shows passes
// here, and a byte-by-byte scan made a script through the terminal a tenth
// slower (bench/throughput.sh).
namespace visible_text_detail {

// Whether a byte may begin a control character.
constexpr bool MayBeginControl(unsigned char byte) {
  return byte < 0x20 || byte == 0x7F || byte == 0xC2;
}

// Whether any of the eight bytes of word may begin a control character,
// eight bytes at a time: a byte below 0x20, or one equal to 0x7F or 0xC2.
constexpr bool AnyMayBeginControl(std::uint64_t word) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  const auto anyBelow = [](std::uint64_t w, std::uint64_t n) {
    return (w - kOnes * n) & ~w & kHighBits;
  };
  return (anyBelow(word, 0x20) | anyBelow(word ^ (kOnes * 0x7F), 1) |
          anyBelow(word ^ (kOnes * 0xC2), 1)) != 0;
}

inline std::uint64_t EightBytes(const char* from) {
  std::uint64_t word;
  std::memcpy(&word, from, sizeof word);
  return word;
}

// The first byte of [from, end) that may begin a control character, or end.
inline const char* NextPossibleControl(const char* from, const char* end) {
  const char* scanTo = end;
  if (end - from >= 8) {
    for (; end - from >= 8; from += 8)
      if (AnyMayBeginControl(EightBytes(from))) break;
    if (end - from >= 8)
      scanTo = from + 8;  // the word that holds one
    else if (!AnyMayBeginControl(EightBytes(end - 8)))
      return end;  // the last bytes, read as the last eight
  }
  while (from != scanTo && !MayBeginControl(static_cast<unsigned char>(*from))) ++from;
  return from;
}

}  // namespace visible_text_detail

// Calls piece with the runs of utf8 between control characters, and with
// "?" in place of each control character, in order.
template <typename Piece>
void ForEachVisiblePiece(std::string_view utf8, Piece&& piece) {
  const char* at = utf8.data();
  const char* const end = at + utf8.size();
  const char* run = at;
  while ((at = visible_text_detail::NextPossibleControl(at, end)) != end) {
    const std::size_t control =
        ControlCharLength(std::string_view(at, static_cast<std::size_t>(end - at)));
    if (control == 0) {  // 0xC2 leading a letter
      ++at;
      continue;
    }
    if (at != run) piece(std::string_view(run, static_cast<std::size_t>(at - run)));
    piece(std::string_view("?"));
    at += control;
    run = at;
  }
  if (at != run) piece(std::string_view(run, static_cast<std::size_t>(at - run)));
}

// utf8 with each control character shown as "?".
inline std::string VisibleText(std::string_view utf8) {
  std::string shown;
  shown.reserve(utf8.size());
  ForEachVisiblePiece(utf8, [&shown](std::string_view piece) { shown += piece; });
  return shown;
}

}  // namespace kovira
