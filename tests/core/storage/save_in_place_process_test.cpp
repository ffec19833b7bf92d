// Saves that write a file over in place, as real processes and threads
// meet them: killed at any point, or two at once. Native only (fork, threads
// and file locks).

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/model/reply.h"
#include "core/storage/network_file.h"
#include "core/storage/safe_file_write.h"
#include "support/failing_file_system.h"
#include "support/network_samples.h"
#include "support/reply_text.h"
#include "support/scratch_folder.h"

namespace kovira {
namespace {

using test::FolderEntries;
using test::ReadBytes;
using test::WriteBytes;

class SaveInPlace : public testing::Test {
 protected:
  test::TScratchFolder Scratch;
  TPosixFileSystem Posix;

  void SetUp() override { ASSERT_FALSE(Scratch.Path.empty()); }
  std::string File(const std::string& name) const { return Scratch.File(name); }
};

// A file system that stops the process inside its n-th operation, as kill -9
// would; a write it stops in has written half of its data.
class TKilledFileSystem : public test::TFailingFileSystem {
 public:
  TKilledFileSystem(TFileSystem& inner, int killAt) : TFailingFileSystem(inner, killAt, EIO) {}
  int WriteWhole(int handle, std::string_view data) override {
    const int result = TFailingFileSystem::WriteWhole(handle, data);
    if (Failed()) ::_exit(9);
    return result;
  }
  int Sync(int handle) override { return Stop(TFailingFileSystem::Sync(handle)); }
  int Reserve(int handle, std::size_t size) override {
    return Stop(TFailingFileSystem::Reserve(handle, size));
  }
  int Remove(const std::string& path) override { return Stop(TFailingFileSystem::Remove(path)); }
  int Close(int handle) override { return Stop(TFailingFileSystem::Close(handle)); }

 private:
  int Stop(int result) {
    if (Failed()) ::_exit(9);
    return result;
  }
};

// A save killed at any point of a write in place leaves a file that holds the
// old content or the new, or one whose next open names the backup that holds
// the old; two saves of one file take turns.
TEST_F(SaveInPlace, AWriteInPlaceKilledAnywhereLeavesTheOldContentOnDisk) {
  const std::string file = File("net.kvr");
  const std::string oldContent(100000, 'o'), newContent(120000, 'n');
  int killsInside = 0;
  for (int killAt = 1; killAt < 40; ++killAt) {
    WriteBytes(file, oldContent);
    ASSERT_EQ(::link(file.c_str(), File("other.kvr").c_str()), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      TKilledFileSystem fs(Posix, killAt);
      ::_exit(WriteFileSafely(fs, file, newContent).Ok() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    const std::string now = ReadBytes(file);
    const std::vector<std::string> backups = Posix.StaleFiles(Scratch.Path, BackupPrefixFor(file));
    if (now != oldContent && now != newContent) {
      ASSERT_EQ(backups.size(), 1u) << "killed at " << killAt;
      EXPECT_EQ(ReadBytes(backups[0]), oldContent) << "killed at " << killAt;
    }
    for (const std::string& backup : backups) std::filesystem::remove(backup);
    std::filesystem::remove(File("other.kvr"));
    if (WEXITSTATUS(status) == 9) ++killsInside;
    if (WEXITSTATUS(status) == 0) break;
  }
  EXPECT_GE(killsInside, 8);
  EXPECT_EQ(FolderEntries(Scratch.Path), std::vector<std::string>{"net.kvr"});
}

TEST_F(SaveInPlace, TwoSavesOfAFileWrittenInPlaceTakeTurns) {
  const std::string file = File("net.kvr");
  WriteBytes(file, "old content");
  ASSERT_EQ(::link(file.c_str(), File("other.kvr").c_str()), 0);
  // Another save holds the file (as a save writing it in place does).
  int held = -1;
  ASSERT_EQ(Posix.OpenForUpdate(file, held), 0);
  std::atomic<bool> done{false};
  std::thread second([&] {
    TPosixFileSystem fs;
    EXPECT_TRUE(WriteFileSafely(fs, file, "the second save's").Ok());
    done = true;
  });
  ::usleep(100000);
  EXPECT_FALSE(done);
  EXPECT_EQ(ReadBytes(file), "old content");
  Posix.Close(held);
  second.join();
  EXPECT_EQ(ReadBytes(file), "the second save's");
}

// The open of a file that a killed save left damaged names the backup with
// its earlier content; a file that loads says nothing of one.
TEST_F(SaveInPlace, TheNextOpenOfADamagedFileNamesTheBackup) {
  const std::string file = File("net.kvr");
  const std::string backup = File("net.kvr.kovira-backup-abc123");
  WriteBytes(backup, "the earlier content");
  WriteBytes(file, "half a file");
  TKnowledgeBase kb;
  TReply reply;
  EXPECT_FALSE(LoadNetwork(kb, TFilePath(file), reply));
  EXPECT_EQ(test::Errors(reply),
            std::vector<std::string>{"ERROR in " + file +
                                     " file!\rIts content before an interrupted save is kept in " +
                                     backup + "."});
  TKnowledgeBase cats;
  const int tom = test::Put(cats, "TOM"), cat = test::Put(cats, "CAT");
  cats.AddLink(tom, lkInst, static_cast<std::uint8_t>(cat), 1);
  ASSERT_TRUE(SaveNetwork(cats, TFilePath(file), reply));
  TReply loaded;
  EXPECT_TRUE(LoadNetwork(kb, TFilePath(file), loaded));
  EXPECT_TRUE(test::Errors(loaded).empty());
}

}  // namespace
}  // namespace kovira
