/*
 * Splits paths and builds, from the name part alone, the prefixes that mark a save's temporary and
 * backup files.
 */
#include "core/storage/file_system.h"

#include <cstdint>
#include <cstdio>

#include "core/storage/path_syntax.h"

namespace kovira {

std::string FolderOf(const std::string& path) {
  return FolderPart(path);
}

std::string BaseNameOf(const std::string& path) {
  return path.substr(NameStart(path));
}

std::string BackupPrefixFor(const std::string& path) {
  // The cut at 100 bytes leaves a long name room for the suffix.
  return BaseNameOf(path).substr(0, 100) + ".kovira-backup-";
}

std::string TempPrefixFor(const std::string& path) {
  // FNV-1a: stable across runs and builds, unlike std::hash.
  std::uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : BaseNameOf(path)) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  // Sixteen digits and the closing NUL; zero padding keeps every prefix equally long.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return std::string(".kovira-") + hex + "-";
}

}  // namespace kovira
