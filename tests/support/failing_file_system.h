#pragma once
// A file layer that passes every operation to another one, except that it
// fails its Nth operation (counted from 1) with a chosen error, as storage
// engines test themselves: a test runs a save with N = 1, 2, ... until it
// succeeds, and so sees every step fail once.

#include <cerrno>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/storage/file_system.h"

namespace kovira::test {

class TFailingFileSystem : public TFileSystem {
 public:
  TFailingFileSystem(TFileSystem& inner, int failAt, int error = EIO)
      : Inner(inner), FailAt{failAt}, Error(error) {}
  // Fails each of the chosen operations.
  TFailingFileSystem(TFileSystem& inner, std::set<int> failAt, int error)
      : Inner(inner), FailAt(std::move(failAt)), Error(error) {}
  // Fails every call of one operation instead (e.g. a folder flush that is not supported).
  TFailingFileSystem(TFileSystem& inner, std::string operation, int error)
      : Inner(inner), Error(error), FailEvery(std::move(operation)) {}

  std::vector<std::string> Operations;  // the name of every operation tried, in order
  std::string FailedOperation;          // the first one that failed, once one has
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
  int ResolveLinks(const std::string& path, std::string& target) override {
    return Step("ResolveLinks", [&] { return Inner.ResolveLinks(path, target); });
  }
  int Stat(const std::string& path, TFileInfo& info) override {
    return Step("Stat", [&] { return Inner.Stat(path, info); });
  }
  // Best effort, with nothing to fail.
  void RemoveStaleTemps(const std::string& path) override { Inner.RemoveStaleTemps(path); }
  std::vector<std::string> StaleFiles(const std::string& folder,
                                      const std::string& prefix) override {
    return Inner.StaleFiles(folder, prefix);
  }
  int CreateUniqueFile(const std::string& folder, const std::string& prefix, std::string& path,
                       int& handle) override {
    return Step("CreateUniqueFile",
                [&] { return Inner.CreateUniqueFile(folder, prefix, path, handle); });
  }
  int OpenForUpdate(const std::string& path, int& handle) override {
    return Step("OpenForUpdate", [&] { return Inner.OpenForUpdate(path, handle); });
  }
  int HandleInfo(int handle, TFileInfo& info) override {
    return Step("HandleInfo", [&] { return Inner.HandleInfo(handle, info); });
  }
  int SetOwner(int handle, unsigned owner, unsigned group) override {
    return Step("SetOwner", [&] { return Inner.SetOwner(handle, owner, group); });
  }
  int SetMode(int handle, unsigned mode) override {
    return Step("SetMode", [&] { return Inner.SetMode(handle, mode); });
  }
  int Reserve(int handle, std::size_t size) override {
    return Step("Reserve", [&] { return Inner.Reserve(handle, size); });
  }
  // A failed write may have written part of the data, as a full disk does.
  int WriteWhole(int handle, std::string_view data) override {
    return Step(
        "WriteWhole", [&] { return Inner.WriteWhole(handle, data); },
        [&] { Inner.WriteWhole(handle, data.substr(0, data.size() / 2)); });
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
  std::string TempFolder() override { return Inner.TempFolder(); }

 private:
  TFileSystem& Inner;
  std::set<int> FailAt;
  int Error;
  std::string FailEvery;
  int Count = 0;

  template <typename Run, typename Partly = void (*)()>
  int Step(
      const char* name, Run run, Partly partly = [] {}) {
    Operations.emplace_back(name);
    if (FailAt.count(++Count) == 0 && name != FailEvery) return run();
    partly();
    if (FailedOperation.empty()) FailedOperation = name;
    return Error;
  }
};

}  // namespace kovira::test
