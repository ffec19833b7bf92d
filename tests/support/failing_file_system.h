#pragma once
// A file layer that passes every operation to another one, except that it
// fails its Nth operation (counted from 1) with a chosen error, as storage
// engines test themselves: a test runs a save with N = 1, 2, ... until it
// succeeds, and so sees every step fail once.

#include <cerrno>
#include <string>
#include <vector>

#include "core/storage/file_system.h"

namespace kovira::test {

class TFailingFileSystem : public TFileSystem {
 public:
  TFailingFileSystem(TFileSystem& inner, int failAt, int error = EIO)
      : Inner(inner), FailAt(failAt), Error(error) {}

  std::vector<std::string> Operations;  // the name of every operation tried, in order
  std::string FailedOperation;          // the one that failed, once it has
  bool Failed() const { return !FailedOperation.empty(); }

  int OpenForReading(const std::string& path, int& handle) override {
    return Step("OpenForReading", [&] { return Inner.OpenForReading(path, handle); });
  }
  int ReadAll(int handle, std::size_t maxBytes, std::string& data) override {
    return Step("ReadAll", [&] { return Inner.ReadAll(handle, maxBytes, data); });
  }
  // A failed close still lets the descriptor go, as close() does.
  int Close(int handle) override {
    const int result = Inner.Close(handle);
    return Step("Close", [&] { return result; });
  }
  int Stat(const std::string& path, TFileInfo& info) override {
    return Step("Stat", [&] { return Inner.Stat(path, info); });
  }
  int CreateTempBeside(const std::string& path, std::string& tempPath, int& handle) override {
    return Step("CreateTempBeside", [&] { return Inner.CreateTempBeside(path, tempPath, handle); });
  }
  int SetMode(int handle, unsigned mode) override {
    return Step("SetMode", [&] { return Inner.SetMode(handle, mode); });
  }
  // A failed write may have written part of the data, as a full disk does.
  int Write(int handle, std::string_view data) override {
    return Step(
        "Write", [&] { return Inner.Write(handle, data); },
        [&] { Inner.Write(handle, data.substr(0, data.size() / 2)); });
  }
  int Sync(int handle) override {
    return Step("Sync", [&] { return Inner.Sync(handle); });
  }
  int Rename(const std::string& from, const std::string& to) override {
    return Step("Rename", [&] { return Inner.Rename(from, to); });
  }
  int SyncFolder(const std::string& folder) override {
    return Step("SyncFolder", [&] { return Inner.SyncFolder(folder); });
  }
  int Remove(const std::string& path) override {
    return Step("Remove", [&] { return Inner.Remove(path); });
  }

 private:
  TFileSystem& Inner;
  int FailAt;
  int Error;
  int Count = 0;

  template <typename Run, typename Partly = void (*)()>
  int Step(
      const char* name, Run run, Partly partly = [] {}) {
    Operations.emplace_back(name);
    if (++Count != FailAt) return run();
    partly();
    FailedOperation = name;
    return Error;
  }
};

}  // namespace kovira::test
