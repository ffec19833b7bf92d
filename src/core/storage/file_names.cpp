/*
 * Gives a path's text for messages, one byte a character, and the first reason found to refuse its
 * system name, so a relative name is told of its folder before its characters.
 */
#include "core/storage/file_names.h"

#include <algorithm>

#include "core/storage/charset.h"
#include "core/storage/path_syntax.h"

namespace kovira {

std::string DisplayName(const TFilePath& path) {
  std::string text = Utf8ToCp1250(path.Shown());
  std::replace_if(
      text.begin(), text.end(),
      [](char c) {
        // Where char is signed, a byte such as 0xE1 would be negative without the cast and be
        // replaced as a control.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
      },
      '?');
  return text;
}

std::string WhyUnusable(const TFilePath& path) {
  const std::string& bytes = path.System();
  if (bytes.empty()) return "A file name cannot be empty.";
  if (bytes.find('\0') != std::string::npos) return "A file name cannot hold a NUL character.";
  if (!IsFullPath(bytes))
    return "The working folder, where a relative name is taken, no longer exists.";
  if (RefusedNameCharacter(bytes) != 0)
    return "A file name cannot hold a control character nor any of < > : \" | ? *.";
  return "";
}

}  // namespace kovira
