#pragma once
// Text at the windows' edge. The program's text is Windows-1250 bytes and
// the windows show UTF-16: a text crosses through UTF-8 (the core's charset)
// and the system-bytes conversion, never the system's code page. File names
// are the system's bytes (WTF-8, so every Windows name survives) and are
// turned into UTF-16 only for the system or, through the core's display
// name, to be shown.

#include <string>
#include <string_view>
#include <vector>

#include "core/file_path.h"
#include "core/storage/charset.h"

namespace kovira::win {

class TWideText {
 public:
  // Each control character shows as "?": a text from outside never starts
  // a line of its own in a one-line control nor acts as a key.
  std::wstring ToWide(std::string_view cp1250);
  // A character that Windows-1250 lacks becomes "?".
  std::string FromWide(std::wstring_view text);

 private:
  TCharsetConverter Converter;
};

// The program's lines as the text of a multi-line control: CR LF between
// them, each converted as ToWide does.
std::wstring WideLines(const std::vector<std::string>& cp1250Lines);

// A fixed text of the windows, written in UTF-8 (the help, About, captions).
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view text);

// A file name for the system, and back, exactly.
std::wstring WidePath(const TFilePath& path);
TFilePath PathFromWide(std::wstring_view name);
// A file name as the windows show it: a character Windows-1250 cannot show,
// or a control character, shows as "?".
std::wstring ShownName(const TFilePath& path);

}  // namespace kovira::win
