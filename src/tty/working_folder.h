#pragma once
// Where the terminal front end takes a relative file name that is typed into
// a file dialog: the working folder that the program started in.
// working_folder_posix.cpp carries it out on POSIX systems; the Windows
// console program has its own.

#include <cstdint>
#include <string>

#include "core/file_path.h"

namespace kovira {

class TWorkingFolder {
 public:
  // path: the folder as the system's bytes ("" when there is none).
  explicit TWorkingFolder(std::string path);

  // The full path of a typed name (not empty). A relative name is taken in
  // the folder while it is there; when it is gone the name stays relative,
  // which the core refuses (writing it would reach whatever folder now stands
  // under that name, or none).
  TFilePath FullPath(std::string name) const;

 private:
  // The folder's identity (device and inode, or volume and file index): a
  // folder found later under its name is the same one only when both agree.
  struct TIdentity {
    std::uint64_t Device = 0;
    std::uint64_t File = 0;
    bool operator==(const TIdentity&) const = default;
  };
  static bool Identify(const std::string& path, TIdentity& identity);
  bool StillThere() const;

  std::string Path;
  TIdentity Identity;
  bool Known = false;
};

}  // namespace kovira
