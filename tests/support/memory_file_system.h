/*
 * Keeps two maps: one from path to contents and mode, the other from open handle to path. Opening
 * or creating a file hands out a new handle, and each call on a handle looks up its path first and
 * then the file, so a handle follows a name rather than the data itself. Results are 0 or an errno
 * value. Tests can fill or inspect the files directly, without going through the calls.
 */
#pragma once
// A file layer that keeps its files in memory: fast and hermetic, for the
// fuzz targets and for tests that need no real disk.

#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include "core/storage/file_system.h"

namespace kovira::test {

// The root of the system's paths, for full names of files kept here.
#ifdef _WIN32
inline const std::string kMemoryRoot = "C:\\";
#else
inline const std::string kMemoryRoot = "/";
#endif

class TMemoryFileSystem : public TFileSystem {
 public:
  struct TFile {
    std::string Data;
    unsigned Mode = 0644;
  };
  std::map<std::string, TFile> Files;

  int OpenForReading(const std::string& path, int& handle) override {
    if (Files.count(path) == 0) return ENOENT;
    return Open(path, handle);
  }
  // There is no read position: each call starts at the first byte, and a file longer than maxBytes
  // is cut there without an error.
  int ReadAll(int handle, std::size_t maxBytes, std::string& data) override {
    if (Handles.count(handle) == 0) return EBADF;
    data = Files[Handles[handle]].Data.substr(0, maxBytes);
    return 0;
  }
  int Close(int handle) override { return Handles.erase(handle) == 1 ? 0 : EBADF; }
  int ResolveLinks(const std::string& path, std::string& target) override {
    target = path;  // no links here
    return 0;
  }
  int Stat(const std::string& path, TFileInfo& info) override {
    const auto file = Files.find(path);
    info = file == Files.end() ? TFileInfo{} : Info(file->second);
    // Only the owner's write bit counts: 0644 & 0200 is nonzero and gives 0, while 0444 & 0200 is
    // 0 and gives EACCES. A missing path still returns 0, with the default info.
    if (info.Exists) info.WriteError = (file->second.Mode & 0200) != 0 ? 0 : EACCES;
    return 0;
  }
  void RemoveStaleTemps(const std::string&) override {}
  std::vector<std::string> StaleFiles(const std::string&, const std::string&) override {
    return {};
  }
  int CreateUniqueFile(const std::string& folder, const std::string& prefix, std::string& path,
                       int& handle) override {
    // The next handle's number makes the name, so a first call with folder "/a" and prefix "t"
    // creates "/a/t3" and opens it as handle 3.
    path = folder + "/" + prefix + std::to_string(NextHandle);
    if (Files.count(path) != 0) return EEXIST;
    Files[path] = TFile{};
    return Open(path, handle);
  }
  int OpenForUpdate(const std::string& path, int& handle) override {
    if (Files.count(path) == 0) return ENOENT;
    return Open(path, handle);
  }
  int HandleInfo(int handle, TFileInfo& info) override {
    return Apply(handle, [&](TFile& f) { info = Info(f); });
  }
  int SetOwner(int handle, unsigned, unsigned) override {
    // Nothing to change, but going through Apply still answers EBADF for a handle that isn't open.
    return Apply(handle, [](TFile&) {});
  }
  int SetMode(int handle, unsigned mode) override {
    return Apply(handle, [&](TFile& f) { f.Mode = mode; });
  }
  int Reserve(int handle, std::size_t) override {
    return Apply(handle, [](TFile&) {});
  }
  int WriteWhole(int handle, std::string_view data) override {
    // Replaces the whole contents, so a second write on the same handle doesn't append.
    return Apply(handle, [&](TFile& f) { f.Data = data; });
  }
  int Sync(int handle) override {
    return Apply(handle, [](TFile&) {});
  }
  int Rename(const std::string& from, const std::string& to) override {
    const auto file = Files.find(from);
    if (file == Files.end()) return ENOENT;
    TFile moved = file->second;
    Files.erase(file);
    Files[to] = moved;
    // Handles hold paths, so those open on the old name must move too; otherwise their next use
    // would make an empty file under it.
    for (auto& open : Handles)
      if (open.second == from) open.second = to;
    return 0;
  }
  int SyncFolder(const std::string&) override { return 0; }
  int Remove(const std::string& path) override { return Files.erase(path) == 1 ? 0 : ENOENT; }
  std::string TempFolder() override { return "/tmp"; }

 private:
  std::map<int, std::string> Handles;
  int NextHandle = 3;

  static TFileInfo Info(const TFile& f) {
    TFileInfo info;
    info.Exists = true;
    info.Regular = true;
    info.Mode = f.Mode;
    info.Links = 1;
    return info;
  }

  int Open(const std::string& path, int& handle) {
    handle = NextHandle++;
    Handles[handle] = path;
    return 0;
  }
  template <typename F>
  int Apply(int handle, F change) {
    const auto open = Handles.find(handle);
    if (open == Handles.end()) return EBADF;
    change(Files[open->second]);
    return 0;
  }
};

}  // namespace kovira::test
