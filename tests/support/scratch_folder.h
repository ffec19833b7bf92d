#pragma once
// Folders for tests that touch real files: a fresh temporary folder, and a
// small tmpfs mounted on one (only as root, where mounting is allowed), for
// a file system that fills up or refuses every write.

#ifdef _WIN32
#include <random>

#include "core/storage/wide_names.h"
#else
#include <sys/mount.h>
#include <unistd.h>
#endif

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

// A path object for the system's bytes (on Windows the narrow constructor
// would read them in the ANSI code page).
inline std::filesystem::path PathOf(const std::string& bytes) {
#ifdef _WIN32
  const std::u16string wide = Utf16FromSystemBytes(bytes);
  return std::filesystem::path(std::wstring(wide.begin(), wide.end()));
#else
  return std::filesystem::path(bytes);
#endif
}

// The system's bytes of a name from the standard library.
inline std::string BytesOf(const std::filesystem::path& path) {
#ifdef _WIN32
  const std::wstring& wide = path.native();
  return SystemBytesFromUtf16(std::u16string(wide.begin(), wide.end()));
#else
  return path.native();
#endif
}

class TScratchFolder {
 public:
#ifdef _WIN32
  // The temporary folder's path is ASCII in the tests' Wine prefixes; a name
  // of the test's own goes through the system's bytes.
  TScratchFolder() {
    std::random_device random;
    for (int attempt = 0; attempt < 100 && Path.empty(); ++attempt) {
      const std::filesystem::path folder =
          std::filesystem::temp_directory_path() / ("kovira-test-" + std::to_string(random()));
      std::error_code error;
      if (std::filesystem::create_directory(folder, error)) {
        const std::wstring& wide = folder.native();
        Path = SystemBytesFromUtf16(std::u16string(wide.begin(), wide.end()));
      }
    }
  }
#else
  TScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kovira-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) Path = pattern;
  }
#endif
  ~TScratchFolder() {
    std::error_code ignored;
    if (!Path.empty()) std::filesystem::remove_all(PathOf(Path), ignored);
  }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  std::string Path;  // empty when no folder could be made
  std::string File(const std::string& name) const {
    return Path + "/" + name;
  }
};

// A tmpfs of the given size mounted on a scratch folder for the test's lifetime.
// Under node (the web build's tests) and on Windows there is nothing to mount.
#if defined(__EMSCRIPTEN__) || defined(_WIN32)
class TTmpfsMount {
 public:
  explicit TTmpfsMount(const std::string&) {}
  bool MakeReadOnly(const std::string&) { return false; }
  TScratchFolder Folder;
  bool Mounted = false;
  std::string WhyNot = "no tmpfs to mount here";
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
  std::ifstream in(PathOf(path), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The names in a folder, sorted.
inline std::vector<std::string> FolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(PathOf(folder)))
    names.push_back(BytesOf(entry.path().filename()));
  std::sort(names.begin(), names.end());
  return names;
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(PathOf(path), std::ios::binary) << bytes;
}

}  // namespace kovira::test
