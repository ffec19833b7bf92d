/*
 * Narrows edit fields to the printable characters of Windows-1250. TypeAsCp1250 attaches
 * FieldProc, which checks typed characters singly and pasted text as a whole, both against the
 * table in Cp1250Has. Each attached field has its own heap flag for a half-typed surrogate pair,
 * freed as the field is destroyed.
 */
#include "win/window/common/cp1250_field.h"

#include <commctrl.h>

#include <array>

#include "core/storage/charset.h"
#include "win/window/common/clipboard_text.h"
#include "win/window/common/wide_text.h"

namespace kovira::win {

namespace {

constexpr UINT_PTR kSubclassId = 0x1250;

// A field of one line: a pasted line end ends what is taken.
LRESULT CALLBACK FieldProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                           DWORD_PTR pendingHigh) {
  auto* high = reinterpret_cast<bool*>(pendingHigh);
  switch (message) {
    case WM_CHAR: {
      const auto c = static_cast<wchar_t>(wParam);
      if (IS_HIGH_SURROGATE(c)) {
        *high = true;
        return 0;
      }
      const bool pair = IS_LOW_SURROGATE(c) && *high;
      *high = false;
      // Control characters below 0x20 pass on, so that Backspace keeps working.
      if (pair || (c >= 0x20 && !Cp1250Has(c))) return DefSubclassProc(edit, message, L'?', lParam);
      break;
    }
    case WM_PASTE: {
      std::wstring text = ClipboardText(edit);
      // Without a line end the search gives npos and the whole text stays; "ab\r\ncd" becomes
      // "ab".
      text = text.substr(0, text.find_first_of(L"\r\n"));
      const std::wstring typed = AsCp1250Typed(text);
      SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(typed.c_str()));
      return 0;
    }
    case WM_NCDESTROY:
      RemoveWindowSubclass(edit, FieldProc, kSubclassId);
      delete high;
      break;
    default:
      break;
  }
  return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

bool Cp1250Has(wchar_t c) {
  // Built on the first call by decoding the single bytes, then indexed directly by UTF-16 unit.
  static const std::array<bool, 0x10000> kHas = [] {
    std::array<bool, 0x10000> has{};
    for (int byte = 0x20; byte < 256; ++byte) {
      if (byte == 0x7F) continue;
      const char b = static_cast<char>(byte);
      const std::wstring wide = WideFromUtf8(Cp1250ToUtf8(std::string_view(&b, 1)));
      if (wide.size() == 1 && (wide[0] != L'?' || byte == '?')) has[wide[0]] = true;
    }
    return has;
  }();
  return kHas[static_cast<std::size_t>(c)];
}

std::wstring AsCp1250Typed(const std::wstring& text) {
  std::wstring typed;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    // Skipping the low half makes a pair count once: "a", a pair and "b" become "a?b".
    if (IS_HIGH_SURROGATE(c) && i + 1 < text.size() && IS_LOW_SURROGATE(text[i + 1])) ++i;
    typed += Cp1250Has(c) ? c : L'?';  // a control character never acts
  }
  return typed;
}

void TypeAsCp1250(HWND edit) {
  SetWindowSubclass(edit, FieldProc, kSubclassId, reinterpret_cast<DWORD_PTR>(new bool(false)));
}

}  // namespace kovira::win
