#pragma once
// The console program's text between the system's UTF-16 and the core's
// bytes (WTF-8 for names, UTF-8 for text): the core's conversions, on
// wchar_t, which is UTF-16 on Windows.

#include <string>
#include <string_view>

#include "core/storage/wide_names.h"

namespace kovira {

inline std::wstring WideFromBytes(std::string_view bytes) {
  const std::u16string wide = Utf16FromSystemBytes(bytes);
  return std::wstring(wide.begin(), wide.end());
}

inline std::string BytesFromWide(std::wstring_view wide) {
  return SystemBytesFromUtf16(
      std::u16string_view(reinterpret_cast<const char16_t*>(wide.data()), wide.size()));
}

}  // namespace kovira
