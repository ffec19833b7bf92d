#pragma once
// Text from outside (names, title and author read from a file, file names,
// typed lines) shown on a terminal or in a one-line text. Its control
// characters must neither start a line nor reach a terminal as commands
// (ESC ]0; retitles the terminal, ESC [2J clears it): each is shown as "?".

#include <cstddef>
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

// Calls piece with the runs of utf8 between control characters, and with
// "?" in place of each control character, in order.
template <typename Piece>
void ForEachVisiblePiece(std::string_view utf8, Piece&& piece) {
  std::size_t run = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t control = ControlCharLength(utf8.substr(at));
    if (control == 0) {
      ++at;
      continue;
    }
    if (at != run) piece(utf8.substr(run, at - run));
    piece(std::string_view("?"));
    at += control;
    run = at;
  }
  if (run != utf8.size()) piece(utf8.substr(run));
}

// utf8 with each control character shown as "?".
inline std::string VisibleText(std::string_view utf8) {
  std::string shown;
  shown.reserve(utf8.size());
  ForEachVisiblePiece(utf8, [&shown](std::string_view piece) { shown += piece; });
  return shown;
}

}  // namespace kovira
