#pragma once
// The few file operations that loading and saving a network need, behind an
// interface: the program uses the POSIX one, tests put in one that keeps
// files in memory or fails a chosen operation. Paths are in the operating
// system's encoding (UTF-8). Every operation answers 0 or an errno value.

#include <cstddef>
#include <string>
#include <string_view>

namespace kovira {

struct TFileInfo {
  bool Exists = false;
  unsigned Mode = 0;   // permission bits, when it exists
  int WriteError = 0;  // when it exists: why this process may not write it, or 0
};

class TFileSystem {
 public:
  virtual ~TFileSystem() = default;

  virtual int OpenForReading(const std::string& path, int& handle) = 0;
  // Reads from the handle until the end of the file or until data holds maxBytes.
  virtual int ReadAll(int handle, std::size_t maxBytes, std::string& data) = 0;
  virtual int Close(int handle) = 0;

  virtual int Stat(const std::string& path, TFileInfo& info) = 0;
  // Makes a new file beside path (same folder, a name of its own) for
  // writing, with the default permissions for a new file.
  virtual int CreateTempBeside(const std::string& path, std::string& tempPath, int& handle) = 0;
  virtual int SetMode(int handle, unsigned mode) = 0;
  virtual int Write(int handle, std::string_view data) = 0;  // all of it
  virtual int Sync(int handle) = 0;
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  virtual int SyncFolder(const std::string& folder) = 0;
  virtual int Remove(const std::string& path) = 0;
};

// The real files.
class TPosixFileSystem : public TFileSystem {
 public:
  int OpenForReading(const std::string& path, int& handle) override;
  int ReadAll(int handle, std::size_t maxBytes, std::string& data) override;
  int Close(int handle) override;
  int Stat(const std::string& path, TFileInfo& info) override;
  int CreateTempBeside(const std::string& path, std::string& tempPath, int& handle) override;
  int SetMode(int handle, unsigned mode) override;
  int Write(int handle, std::string_view data) override;
  int Sync(int handle) override;
  int Rename(const std::string& from, const std::string& to) override;
  int SyncFolder(const std::string& folder) override;
  int Remove(const std::string& path) override;
};

// The folder part of a path ("." when it has none).
std::string FolderOf(const std::string& path);

}  // namespace kovira
