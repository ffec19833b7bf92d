#pragma once
// A file layer that keeps its files in memory: fast and hermetic, for the
// fuzz targets and for tests that need no real disk.

#include <cerrno>
#include <map>
#include <string>

#include "core/storage/file_system.h"

namespace kovira::test {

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
  int ReadAll(int handle, std::size_t maxBytes, std::string& data) override {
    if (Handles.count(handle) == 0) return EBADF;
    data = Files[Handles[handle]].Data.substr(0, maxBytes);
    return 0;
  }
  int Close(int handle) override { return Handles.erase(handle) == 1 ? 0 : EBADF; }
  int Stat(const std::string& path, TFileInfo& info) override {
    const auto file = Files.find(path);
    info = file == Files.end()
               ? TFileInfo{}
               : TFileInfo{true, file->second.Mode, (file->second.Mode & 0200) != 0 ? 0 : EACCES};
    return 0;
  }
  int CreateTempBeside(const std::string& path, std::string& tempPath, int& handle) override {
    tempPath = path + ".tmp";
    if (Files.count(tempPath) != 0) return EEXIST;
    Files[tempPath] = TFile{};
    return Open(tempPath, handle);
  }
  int SetMode(int handle, unsigned mode) override {
    return Apply(handle, [&](TFile& f) { f.Mode = mode; });
  }
  int Write(int handle, std::string_view data) override {
    return Apply(handle, [&](TFile& f) { f.Data.append(data); });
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
    return 0;
  }
  int SyncFolder(const std::string&) override { return 0; }
  int Remove(const std::string& path) override { return Files.erase(path) == 1 ? 0 : ENOENT; }

 private:
  std::map<int, std::string> Handles;
  int NextHandle = 3;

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
