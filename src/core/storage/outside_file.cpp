#include "core/storage/outside_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/storage/path_syntax.h"
#include "core/storage/wide_names.h"

namespace kovira {

namespace {

// A path object for the system's bytes. On Windows a path is UTF-16 within,
// and the narrow constructor would read the bytes in the ANSI code page.
std::filesystem::path PathOf(std::string_view systemName) {
#ifdef _WIN32
  const std::u16string wide = Utf16FromSystemBytes(systemName);
  return std::filesystem::path(std::wstring(wide.begin(), wide.end()));
#else
  return std::filesystem::path(systemName);
#endif
}

std::string SystemBytesOf(const std::filesystem::path& path) {
#ifdef _WIN32
  const std::wstring& wide = path.native();
  return SystemBytesFromUtf16(std::u16string(wide.begin(), wide.end()));
#else
  return path.native();
#endif
}

}  // namespace

TFilePath OutsideFilePath(std::string_view systemName) {
  std::filesystem::path path = PathOf(systemName);
  // (The system's rules: the standard library takes "\\server\share\" for a
  // folder of the working drive's root.)
  if (!IsFullPath(systemName)) {
    std::error_code error;
    const std::filesystem::path workDir = std::filesystem::current_path(error);
    if (error) return TFilePath(std::string(systemName));
    path = workDir / path;
  }
#ifdef _WIN32
  // The standard library's normal form makes "\\server\share" and "\\?\"
  // one backslash: a root of two keeps its own spelling, the rest is made normal.
  const std::string full = SystemBytesOf(path);
  const std::size_t root = RootLength(full);
  if (full.size() >= 2 && IsFolderSeparator(full[0]) && IsFolderSeparator(full[1])) {
    std::string kept = full.substr(0, root);
    std::replace(kept.begin(), kept.end(), '/', '\\');
    return TFilePath(kept + SystemBytesOf(PathOf(full.substr(root)).lexically_normal()));
  }
#endif
  return TFilePath(SystemBytesOf(path.lexically_normal()));
}

}  // namespace kovira
