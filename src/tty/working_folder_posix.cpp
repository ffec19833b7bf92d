/*
 * Remembers the device and inode of the starting folder and compares them again before a relative
 * name is joined to its path.
 */
#include <sys/stat.h>

#include "tty/working_folder.h"

namespace kovira {

TWorkingFolder::TWorkingFolder(std::string path) : Path(std::move(path)) {
  Known = !Path.empty() && Identify(Path, Identity);
}

bool TWorkingFolder::Identify(const std::string& path, TIdentity& identity) {
  struct stat folder {};
  // stat follows symbolic links, so a link to the same folder still matches.
  if (stat(path.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) return false;
  identity = {static_cast<std::uint64_t>(folder.st_dev), static_cast<std::uint64_t>(folder.st_ino)};
  return true;
}

bool TWorkingFolder::StillThere() const {
  TIdentity now;
  return Known && Identify(Path, now) && now == Identity;
}

TFilePath TWorkingFolder::FullPath(std::string name) const {
  // "/tmp" and "a.net" give "/tmp/a.net"; "/" gives "/a.net", without a doubled slash.
  if (name.front() != '/' && StillThere()) name = Path + (Path.ends_with('/') ? "" : "/") + name;
  return TFilePath(std::move(name));
}

}  // namespace kovira
