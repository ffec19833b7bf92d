#include "win/window/common/wide_text.h"

#include "core/storage/file_names.h"
#include "core/storage/wide_names.h"

namespace kovira::win {

namespace {

std::wstring FromU16(const std::u16string& text) {
  return std::wstring(text.begin(), text.end());
}

std::u16string_view AsU16(std::wstring_view text) {
  static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16");
  return std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size());
}

}  // namespace

std::wstring TWideText::ToWide(std::string_view cp1250) {
  return WideFromUtf8(Converter.ToUtf8(WithVisibleControls(cp1250)));
}

std::string TWideText::FromWide(std::wstring_view text) {
  return Converter.FromUtf8(Utf8FromWide(text));
}

std::wstring WideLines(const std::vector<std::string>& cp1250Lines) {
  TWideText wide;
  std::wstring text;
  for (const std::string& line : cp1250Lines) {
    if (!text.empty()) text += L"\r\n";
    text += wide.ToWide(line);
  }
  return text;
}

// Valid UTF-8 is valid system bytes, so the names' conversion serves text too.
std::wstring WideFromUtf8(std::string_view utf8) {
  return FromU16(Utf16FromSystemBytes(utf8));
}

// An unpaired surrogate (none comes from a keyboard) would be carried as
// WTF-8, which the charset then reads as malformed: "?".
std::string Utf8FromWide(std::wstring_view text) {
  return SystemBytesFromUtf16(AsU16(text));
}

std::wstring WidePath(const TFilePath& path) {
  return FromU16(Utf16FromSystemBytes(path.System()));
}

TFilePath PathFromWide(std::wstring_view name) {
  return TFilePath(SystemBytesFromUtf16(AsU16(name)));
}

std::wstring ShownName(const TFilePath& path) {
  TWideText text;
  return text.ToWide(DisplayName(path));
}

}  // namespace kovira::win
