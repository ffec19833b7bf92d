#pragma once
// The few file operations that reading and writing files need, behind an
// interface: the program uses its system's own (TSystemFileSystem), tests put
// in one that keeps files in memory or fails a chosen operation. Paths are in
// the operating system's encoding: UTF-8 on POSIX, WTF-8 on Windows (see
// wide_names.h). Every operation answers 0 or an errno value (or
// kNotARegularFile), also on Windows, so that what the program says of a
// failure is the same everywhere.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kovira {

// The answer for a path that names a FIFO, a device, a socket or a folder:
// opening such a file could block for ever or read something that is no file.
inline constexpr int kNotARegularFile = -1;

// A sentence part for an error value: strerror's text (on Windows the same
// words as on Linux), or what kNotARegularFile means.
std::string DescribeFileError(int error);

struct TFileInfo {
  bool Exists = false;
  bool Regular = false;  // a plain file (not a FIFO, device, socket or folder)
  unsigned Mode = 0;     // permission bits, when it exists
  unsigned Links = 0;    // hard links
  unsigned Owner = 0;
  unsigned Group = 0;
  int WriteError = 0;  // when it exists: why this process may not write it, or 0
};

class TFileSystem {
 public:
  virtual ~TFileSystem() = default;

  // Opens a regular file; anything else is refused with kNotARegularFile
  // without waiting for a writer or a device.
  virtual int OpenForReading(const std::string& path, int& handle) = 0;
  // Reads from the handle until the end of the file or until data holds maxBytes.
  virtual int ReadAll(int handle, std::size_t maxBytes, std::string& data) = 0;
  virtual int Close(int handle) = 0;

  // The path that a chain of symbolic links leads to (path itself when it is
  // none); a link to nothing leads to the name it holds.
  virtual int ResolveLinks(const std::string& path, std::string& target) = 0;
  // What path names itself (a symbolic link is not followed).
  virtual int Stat(const std::string& path, TFileInfo& info) = 0;
  // Removes what killed saves of path left beside it (best effort).
  virtual void RemoveStaleTemps(const std::string& path) = 0;
  // The files in folder whose names start with prefix and that no running
  // save holds (best effort: none when the folder cannot be read).
  virtual std::vector<std::string> StaleFiles(const std::string& folder,
                                              const std::string& prefix) = 0;
  // Makes a new file in folder, named prefix and a few characters of its own,
  // for writing, with the default owner and permissions for a new file. The
  // file is locked for as long as the handle is open, so that
  // RemoveStaleTemps can tell a file of a live save from one a killed save left.
  virtual int CreateUniqueFile(const std::string& folder, const std::string& prefix,
                               std::string& path, int& handle) = 0;
  // Opens an existing regular file for reading it and writing over it in
  // place (nothing is cut yet), holding a lock on it until the handle is
  // closed: a second save of the file waits for the first (a while, then
  // fails with EWOULDBLOCK).
  virtual int OpenForUpdate(const std::string& path, int& handle) = 0;
  virtual int HandleInfo(int handle, TFileInfo& info) = 0;
  virtual int SetOwner(int handle, unsigned owner, unsigned group) = 0;
  virtual int SetMode(int handle, unsigned mode) = 0;
  // Makes sure size bytes have room, where the file system can say so ahead.
  virtual int Reserve(int handle, std::size_t size) = 0;
  // Writes all of data from the start of the file and cuts the file after it.
  virtual int WriteWhole(int handle, std::string_view data) = 0;
  virtual int Sync(int handle) = 0;
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  virtual int SyncFolder(const std::string& folder) = 0;
  virtual int Remove(const std::string& path) = 0;
  // The folder for a backup that cannot be kept beside its file.
  virtual std::string TempFolder() = 0;
};

#ifndef _WIN32
// The real files.
class TPosixFileSystem : public TFileSystem {
 public:
  int OpenForReading(const std::string& path, int& handle) override;
  int ReadAll(int handle, std::size_t maxBytes, std::string& data) override;
  int Close(int handle) override;
  int ResolveLinks(const std::string& path, std::string& target) override;
  int Stat(const std::string& path, TFileInfo& info) override;
  void RemoveStaleTemps(const std::string& path) override;
  std::vector<std::string> StaleFiles(const std::string& folder,
                                      const std::string& prefix) override;
  int CreateUniqueFile(const std::string& folder, const std::string& prefix, std::string& path,
                       int& handle) override;
  int OpenForUpdate(const std::string& path, int& handle) override;
  int HandleInfo(int handle, TFileInfo& info) override;
  int SetOwner(int handle, unsigned owner, unsigned group) override;
  int SetMode(int handle, unsigned mode) override;
  int Reserve(int handle, std::size_t size) override;
  int WriteWhole(int handle, std::string_view data) override;
  int Sync(int handle) override;
  int Rename(const std::string& from, const std::string& to) override;
  int SyncFolder(const std::string& folder) override;
  int Remove(const std::string& path) override;
  std::string TempFolder() override;
};
using TSystemFileSystem = TPosixFileSystem;
#else
// The real files, through the Win32 API. Handles are numbers of this object's
// own, each standing for a Win32 handle it holds until Close (or until a
// Rename that needs it closed).
class TWindowsFileSystem : public TFileSystem {
 public:
  TWindowsFileSystem() = default;
  TWindowsFileSystem(const TWindowsFileSystem&) = delete;
  TWindowsFileSystem& operator=(const TWindowsFileSystem&) = delete;
  ~TWindowsFileSystem() override;

  int OpenForReading(const std::string& path, int& handle) override;
  int ReadAll(int handle, std::size_t maxBytes, std::string& data) override;
  int Close(int handle) override;
  int ResolveLinks(const std::string& path, std::string& target) override;
  int Stat(const std::string& path, TFileInfo& info) override;
  void RemoveStaleTemps(const std::string& path) override;
  std::vector<std::string> StaleFiles(const std::string& folder,
                                      const std::string& prefix) override;
  int CreateUniqueFile(const std::string& folder, const std::string& prefix, std::string& path,
                       int& handle) override;
  int OpenForUpdate(const std::string& path, int& handle) override;
  int HandleInfo(int handle, TFileInfo& info) override;
  int SetOwner(int handle, unsigned owner, unsigned group) override;
  int SetMode(int handle, unsigned mode) override;
  int Reserve(int handle, std::size_t size) override;
  int WriteWhole(int handle, std::string_view data) override;
  int Sync(int handle) override;
  int Rename(const std::string& from, const std::string& to) override;
  int SyncFolder(const std::string& folder) override;
  int Remove(const std::string& path) override;
  std::string TempFolder() override;

 private:
  struct THeld {
    void* Native = nullptr;  // the Win32 handle; nullptr once closed
    bool InUse = false;      // the number is taken (until Close)
    std::string Made;        // the path CreateUniqueFile made it at, if it did
  };
  // The Win32 handle behind a number, or nullptr.
  void* Native(int handle) const;
  int Keep(void* native, std::string made = {});

  std::vector<THeld> Handles;  // by number
};
using TSystemFileSystem = TWindowsFileSystem;
#endif

// The folder part of a path ("." when it has none), by the system's rules
// (path_syntax.h).
std::string FolderOf(const std::string& path);
// The name part of a path.
std::string BaseNameOf(const std::string& path);
// The start of every temporary file made for saving path: ".kovira-" and a
// hash of its name, so that the next save of path finds what a killed one left.
std::string TempPrefixFor(const std::string& path);
// The start of the name of a backup that keeps a file's old content while
// the file is written over in place.
std::string BackupPrefixFor(const std::string& path);

}  // namespace kovira
