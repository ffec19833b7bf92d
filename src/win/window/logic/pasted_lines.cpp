/*
 * Cuts a paste into lines, then decides by the last part what is sent and what is left to insert.
 */
#include "win/window/logic/pasted_lines.h"

namespace kovira::win {

namespace {

std::vector<std::wstring> SplitAtLineEnds(std::wstring_view text) {
  std::vector<std::wstring> parts(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if (c == L'\r' || c == L'\n') {
      // The LF of a CR LF is skipped, or each such end would add an empty line.
      if (c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

}  // namespace

TPastedText SplitPastedText(std::wstring_view text) {
  std::vector<std::wstring> parts = SplitAtLineEnds(text);
  // Noted before the loop below drops the empty parts that show it: "a\nb\n" sends both lines,
  // "a\nb" leaves b.
  const bool endsLine = parts.size() > 1 && parts.back().empty();
  while (parts.size() > 1 && parts.back().empty()) parts.pop_back();
  TPastedText pasted;
  if (parts.size() == 1) {
    pasted.Left = std::move(parts.front());
    return pasted;
  }
  if (!endsLine) {
    pasted.Left = std::move(parts.back());
    parts.pop_back();
  }
  pasted.Sent = std::move(parts);
  return pasted;
}

}  // namespace kovira::win
