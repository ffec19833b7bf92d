#include "core/storage/path_syntax.h"

namespace kovira {

namespace {

bool IsDriveLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsWindowsSeparator(char c) {
  return c == '\\' || c == '/';
}

// The end of the part of path that starts at from and runs to the next
// separator, and past that separator when there is one.
std::size_t PastPart(std::string_view path, std::size_t from) {
  while (from < path.size() && !IsWindowsSeparator(path[from])) ++from;
  return from < path.size() ? from + 1 : from;
}

bool HasDrive(std::string_view path, std::size_t at) {
  return path.size() >= at + 2 && IsDriveLetter(path[at]) && path[at + 1] == ':';
}

bool EqualsNoCase(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != upper[i]) return false;
  }
  return true;
}

std::size_t WindowsRootLength(std::string_view path) {
  if (HasDrive(path, 0)) return path.size() > 2 && IsWindowsSeparator(path[2]) ? 3 : 2;
  if (path.empty() || !IsWindowsSeparator(path[0])) return 0;
  if (path.size() < 2 || !IsWindowsSeparator(path[1])) return 1;
  // "\\?\" and "\\.\": a long path or a device, then "C:\", "UNC\server\share\" or a name.
  if (path.size() >= 4 && (path[2] == '?' || path[2] == '.') && IsWindowsSeparator(path[3])) {
    if (HasDrive(path, 4)) return path.size() > 6 && IsWindowsSeparator(path[6]) ? 7 : 6;
    const std::size_t afterName = PastPart(path, 4);
    if (EqualsNoCase(path.substr(4, 3), "UNC") && afterName == 8)
      return PastPart(path, PastPart(path, afterName));
    return afterName;
  }
  // "\\server\share\".
  return PastPart(path, PastPart(path, 2));
}

}  // namespace

bool IsFolderSeparator(char c, TPathStyle style) {
  return style == TPathStyle::Windows ? IsWindowsSeparator(c) : c == '/';
}

std::size_t RootLength(std::string_view path, TPathStyle style) {
  if (style == TPathStyle::Posix) return path.starts_with('/') ? 1 : 0;
  return WindowsRootLength(path);
}

bool IsFullPath(std::string_view path, TPathStyle style) {
  if (style == TPathStyle::Posix) return path.starts_with('/');
  // "C:\..." or "\\...": not "C:name" nor "\name", which depend on the
  // working folder of a drive and on the working drive.
  return (HasDrive(path, 0) && path.size() > 2 && IsWindowsSeparator(path[2])) ||
         (path.size() >= 2 && IsWindowsSeparator(path[0]) && IsWindowsSeparator(path[1]));
}

std::size_t NameStart(std::string_view path, TPathStyle style) {
  std::size_t start = path.size();
  while (start > 0 && !IsFolderSeparator(path[start - 1], style)) --start;
  // "C:name" has its name after the drive.
  if (style == TPathStyle::Windows && start == 0 && HasDrive(path, 0)) start = 2;
  return start;
}

std::string FolderPart(std::string_view path, TPathStyle style) {
  const std::size_t root = RootLength(path, style);
  const std::size_t name = NameStart(path, style);
  if (name <= root) return root == 0 ? "." : std::string(path.substr(0, root));
  // The separator before the name is not part of the folder (but "C:\" keeps its own).
  const std::size_t folderEnd = name - 1;
  return std::string(path.substr(0, folderEnd < root ? root : folderEnd));
}

char RefusedNameCharacter(std::string_view path, TPathStyle style) {
  if (style == TPathStyle::Posix) return 0;
  constexpr std::string_view kRefused = "<>:\"|?*";
  for (const char c : path.substr(RootLength(path, style))) {
    if (static_cast<unsigned char>(c) < 0x20 || kRefused.find(c) != std::string_view::npos)
      return c;
  }
  return 0;
}

}  // namespace kovira
