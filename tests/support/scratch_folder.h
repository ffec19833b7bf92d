#pragma once
// Folders for tests that touch real files: a fresh temporary folder, and a
// small tmpfs mounted on one (only as root, where mounting is allowed), for
// a file system that fills up or refuses every write.

#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kovira::test {

class TScratchFolder {
 public:
  TScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kovira-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) Path = pattern;
  }
  ~TScratchFolder() {
    std::error_code ignored;
    if (!Path.empty()) std::filesystem::remove_all(Path, ignored);
  }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  std::string Path;  // empty when no folder could be made
  std::string File(const std::string& name) const { return Path + "/" + name; }
};

// A tmpfs of the given size mounted on a scratch folder for the test's lifetime.
// Under node (the web build's tests) there is nothing to mount.
#ifdef __EMSCRIPTEN__
class TTmpfsMount {
 public:
  explicit TTmpfsMount(const std::string&) {}
  bool MakeReadOnly(const std::string&) { return false; }
  TScratchFolder Folder;
  bool Mounted = false;
  std::string WhyNot = "node mounts no tmpfs";
};
#else
class TTmpfsMount {
 public:
  explicit TTmpfsMount(const std::string& options) {
    if (Folder.Path.empty()) {
      WhyNot = "no scratch folder";
    } else if (::geteuid() != 0) {
      WhyNot = "mounting a tmpfs needs root";
    } else if (::mount("tmpfs", Folder.Path.c_str(), "tmpfs", 0, options.c_str()) != 0) {
      WhyNot = std::string("mounting a tmpfs failed: ") + std::strerror(errno);
    } else {
      Mounted = true;
    }
  }
  ~TTmpfsMount() {
    if (Mounted) ::umount2(Folder.Path.c_str(), MNT_DETACH);
  }
  // Makes the mounted file system read-only: then not even root may write.
  bool MakeReadOnly(const std::string& options) {
    return ::mount("tmpfs", Folder.Path.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                   options.c_str()) == 0;
  }

  TScratchFolder Folder;
  bool Mounted = false;
  std::string WhyNot;
};
#endif

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The names in a folder, sorted.
inline std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace kovira::test
