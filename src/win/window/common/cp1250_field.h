#pragma once
// Edit fields that take only what the program's character set holds: a
// character that Windows-1250 lacks is typed (and pasted) as "?", at once,
// so the field shows what the program will keep.

#include <windows.h>

#include <string>

namespace kovira::win {

// Whether Windows-1250 has a printable character for c.
bool Cp1250Has(wchar_t c);
// The text as the field takes it: each missing character, a pair of
// surrogates counting as one, and each control character as "?".
std::wstring AsCp1250Typed(const std::wstring& text);
// Makes an edit field type and paste so (it keeps doing it until destroyed).
void TypeAsCp1250(HWND edit);

}  // namespace kovira::win
