// Writing files so that what the user had is kept: links, owners,
// permissions, files that are not regular, full disks, folders that cannot be
// written or flushed, and what killed saves left behind. On real files in a
// scratch folder, with failures put in where the disk cannot be made to fail.

#include "core/storage/safe_file_write.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "core/errors.h"
#include "core/storage/text_file.h"
#include "support/failing_file_system.h"
#include "support/scratch_folder.h"

namespace kovira {
namespace {

using test::FolderEntries;
using test::PathOf;
using test::ReadBytes;
using test::WriteBytes;

#ifndef _WIN32
struct stat LStat(const std::string& path) {
  struct stat st {};
  ::lstat(path.c_str(), &st);
  return st;
}
#endif

// A second name for a file (a hard link), as every system makes one.
bool HardLink(const std::string& file, const std::string& name) {
  std::error_code error;
  std::filesystem::create_hard_link(PathOf(file), PathOf(name), error);
  return !error;
}

// (The standard library's hard_link_count says 1 on Windows, whatever the file.)
unsigned LinkCount(const std::string& file) {
  TSystemFileSystem files;
  TFileInfo info;
  files.Stat(file, info);
  return info.Links;
}

class SafeFileWrite : public testing::Test {
 protected:
  test::TScratchFolder Scratch;
  TSystemFileSystem System;

  void SetUp() override { ASSERT_FALSE(Scratch.Path.empty()); }
  std::string File(const std::string& name) const { return Scratch.File(name); }
  TFileWriteOutcome Write(const std::string& path, std::string_view data) {
    return WriteFileSafely(System, path, data);
  }
};

#ifndef _WIN32
// Symbolic links, devices, FIFOs and owners are POSIX's (the Windows file
// system's own tests have folders, devices and pipes).
// A link is written through, so the link stays and its target gets the new
// content, with the target's permissions less setuid and setgid. What is not
// a regular file is refused and stays what it was; a file with two names
// keeps both.
TEST_F(SafeFileWrite, LinksPermissionsAndOtherKindsOfFileAreKept) {
  struct TCase {
    const char* Name;
    std::function<void()> Make;  // makes "x.kvr" and what it leads to
    bool Written;
    std::function<void()> Check;
  };
  const std::string x = File("x.kvr"), target = File("target.kvr");
  const std::vector<TCase> cases = {
      {"link",
       [&] {
         WriteBytes(target, "old");
         ::symlink("target.kvr", x.c_str());
       },
       true,
       [&] {
         EXPECT_TRUE(S_ISLNK(LStat(x).st_mode));
         EXPECT_EQ(ReadBytes(target), "new");
       }},
      {"chain of links to nothing",
       [&] {
         ::symlink("middle.kvr", x.c_str());
         ::symlink(target.c_str(), File("middle.kvr").c_str());
       },
       true,
       [&] {
         EXPECT_TRUE(S_ISLNK(LStat(x).st_mode));
         EXPECT_TRUE(S_ISLNK(LStat(File("middle.kvr")).st_mode));
         EXPECT_EQ(ReadBytes(target), "new");
       }},
      {"link to a setuid file",
       [&] {
         WriteBytes(target, "old");
         ::chmod(target.c_str(), 06755);
         ::symlink("target.kvr", x.c_str());
       },
       true,
       [&] {
         EXPECT_TRUE(S_ISLNK(LStat(x).st_mode));
         EXPECT_EQ(ReadBytes(target), "new");
         EXPECT_EQ(LStat(target).st_mode & 07777, 0755u);
       }},
      {"link to /dev/full", [&] { ::symlink("/dev/full", x.c_str()); }, false,
       [&] {
         EXPECT_TRUE(S_ISLNK(LStat(x).st_mode));
         EXPECT_TRUE(S_ISCHR(LStat("/dev/full").st_mode));
       }},
      {"FIFO", [&] { ::mkfifo(x.c_str(), 0644); }, false,
       [&] { EXPECT_TRUE(S_ISFIFO(LStat(x).st_mode)); }},
      {"folder", [&] { ::mkdir(x.c_str(), 0755); }, false,
       [&] { EXPECT_TRUE(S_ISDIR(LStat(x).st_mode)); }},
      {"two hard links",
       [&] {
         WriteBytes(target, "old");
         ::link(target.c_str(), x.c_str());
       },
       true,
       [&] {
         EXPECT_EQ(LStat(x).st_ino, LStat(target).st_ino);
         EXPECT_EQ(LStat(x).st_nlink, 2u);
         EXPECT_EQ(ReadBytes(target), "new");
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::filesystem::remove_all(Scratch.Path);
    std::filesystem::create_directory(Scratch.Path);
    c.Make();
    const TFileWriteOutcome outcome = Write(x, "new");
    EXPECT_EQ(outcome.Ok(), c.Written) << outcome.Failure;
    if (!c.Written) {
      EXPECT_EQ(outcome.Failure,
                "It is not a regular file (a FIFO, a device, a socket or a folder).");
    }
    c.Check();
    for (const std::string& name : FolderEntries(Scratch.Path))
      EXPECT_FALSE(name.starts_with(".kovira-")) << name;
  }
}

#endif

// A full disk leaves the old file whole, whether it is replaced by a new file
// or written in place (a file with two names), and leaves no new file behind.
TEST_F(SafeFileWrite, AFullDiskLeavesTheOldFileWhole) {
  const std::string big(256 * 1024, 'n');
  for (const bool twoNames : {false, true}) {
    SCOPED_TRACE(twoNames ? "in place" : "by a new file");
    test::TTmpfsMount mount("size=128k");
    if (!mount.Mounted) GTEST_SKIP() << "no small file system to fill: " << mount.WhyNot;
    const std::string old = mount.Folder.File("history.txt");
    const std::string oldBytes(6000, 'o');
    WriteBytes(old, oldBytes);
    std::vector<std::string> expected = {"history.txt"};
    if (twoNames) {
      ASSERT_TRUE(HardLink(old, mount.Folder.File("other")));
      expected.push_back("other");
    }
    const TFileWriteOutcome outcome = WriteFileSafely(System, old, big);
    EXPECT_NE(outcome.Failure.find("No space left on device."), std::string::npos)
        << outcome.Failure;
    EXPECT_EQ(ReadBytes(old), oldBytes);
    EXPECT_EQ(FolderEntries(mount.Folder.Path), expected);
    // The text files (history, command list, listing) take the same road.
    std::vector<std::string> lines(4000, std::string(60, 'l'));
    try {
      WriteTextFile(TFilePath(old), lines);
      ADD_FAILURE() << "a text file bigger than the disk was written";
    } catch (const EKoviraError& error) {
      EXPECT_NE(std::string(error.what()).find("No space left on device."), std::string::npos)
          << error.what();
    }
    EXPECT_EQ(ReadBytes(old), oldBytes);
    EXPECT_EQ(FolderEntries(mount.Folder.Path), expected);
  }
}

// Writing in place, each step fails once in turn: the old content is put back
// (and the names stay one file), or the new content is complete. The backup
// made for the time of the write goes with it; only a backup that could not
// be removed stays, and it holds the old content.
TEST_F(SafeFileWrite, WritingInPlaceThatFailsAtAnyStepPutsTheOldContentBack) {
  const std::string file = File("net.kvr"), other = File("other.kvr");
  WriteBytes(file, "old content");
  ASSERT_TRUE(HardLink(file, other));
  std::vector<std::string> failedSteps;
  for (int failAt = 1;; ++failAt) {
    WriteBytes(file, "old content");
    test::TFailingFileSystem fs(System, failAt, ENOSPC);
    const TFileWriteOutcome outcome = WriteFileSafely(fs, file, "the new content");
    EXPECT_EQ(LinkCount(file), 2u);
    for (const std::string& name : FolderEntries(Scratch.Path)) {
      if (name == "net.kvr" || name == "other.kvr") continue;
      EXPECT_EQ(fs.FailedOperation, "Remove") << name << " stayed";
      EXPECT_EQ(ReadBytes(File(name)), "old content") << name;
      std::filesystem::remove(File(name));
    }
    if (!fs.Failed()) {
      EXPECT_TRUE(outcome.Ok()) << outcome.Failure;
      EXPECT_EQ(ReadBytes(other), "the new content");
      break;
    }
    const std::string step = fs.FailedOperation;
    failedSteps.push_back(step);
    if (outcome.Ok()) {
      EXPECT_EQ(ReadBytes(other), "the new content") << step;
      continue;
    }
    EXPECT_NE(outcome.Failure.find("No space left on device."), std::string::npos) << step;
    EXPECT_EQ(ReadBytes(other), "old content") << step;
  }
  EXPECT_EQ(failedSteps,
            (std::vector<std::string>{"ResolveLinks", "Stat", "OpenForUpdate", "ReadAll",
                                      // the backup: made, written, flushed with its folder
                                      "CreateUniqueFile", "WriteWhole", "Sync", "SyncFolder",
                                      // the file itself
                                      "Reserve", "WriteWhole", "Sync", "Close",
                                      // the backup let go
                                      "Close", "Remove"}));
}

// When even putting the old content back fails, the backup stays and the
// failure names it.
TEST_F(SafeFileWrite, OldContentThatCannotBePutBackIsKeptInANamedBackup) {
  const std::string file = File("net.kvr");
  WriteBytes(file, "old content");
  ASSERT_TRUE(HardLink(file, File("other.kvr")));
  // The write of the new content, then the write that puts the old one back.
  test::TFailingFileSystem fs(System, std::set<int>{10, 11}, EIO);
  const TFileWriteOutcome outcome = WriteFileSafely(fs, file, "the new content");
  ASSERT_FALSE(outcome.Ok());
  EXPECT_EQ(fs.Operations[9], "WriteWhole");
  EXPECT_EQ(fs.Operations[10], "WriteWhole");
  const std::string marker = "it is kept in ";
  const std::size_t at = outcome.Failure.find(marker);
  ASSERT_NE(at, std::string::npos) << outcome.Failure;
  const std::string backup =
      outcome.Failure.substr(at + marker.size(), outcome.Failure.size() - at - marker.size() - 1);
  EXPECT_EQ(FolderOf(backup), FolderOf(file)) << backup;
  EXPECT_EQ(BaseNameOf(backup).rfind("net.kvr.kovira-backup-", 0), 0u) << backup;
  EXPECT_EQ(ReadBytes(backup), "old content");
}

// Some network and FUSE file systems cannot flush a folder: the file is in
// place all the same. A real I/O error is still a failure.
TEST_F(SafeFileWrite, AFolderThatCannotBeFlushedIsNoFailure) {
  struct TCase {
    int Error;
    bool Ok;
  };
  for (const TCase& c :
       {TCase{EINVAL, true}, TCase{ENOTSUP, true}, TCase{EIO, false}, TCase{ENOSPC, false}}) {
    SCOPED_TRACE(c.Error);
    const std::string file = File("net.kvr");
    WriteBytes(file, "old");
    test::TFailingFileSystem fs(System, "SyncFolder", c.Error);
    const TFileWriteOutcome outcome = WriteFileSafely(fs, file, "new");
    EXPECT_EQ(outcome.Ok(), c.Ok) << outcome.Failure;
    EXPECT_EQ(ReadBytes(file), "new");
  }
}

// Any name the file system accepts can be saved: the temporary name is short.
TEST_F(SafeFileWrite, TheLongestNameIsWrittenAndReplaced) {
  const std::string file = File(std::string(250, 'n') + ".kvr");
  ASSERT_TRUE(Write(file, "first").Ok());
  const TFileWriteOutcome outcome = Write(file, "second");
  EXPECT_TRUE(outcome.Ok()) << outcome.Failure;
  EXPECT_EQ(ReadBytes(file), "second");
  EXPECT_EQ(FolderEntries(Scratch.Path).size(), 1u);
}

// A folder that may not be written in still lets its files be written.
TEST_F(SafeFileWrite, AFolderThatCannotBeWrittenInLetsItsFilesBeWritten) {
  const std::string file = File("net.kvr");
  WriteBytes(file, "old");
  test::TFailingFileSystem fs(System, "CreateUniqueFile", EACCES);
  const TFileWriteOutcome outcome = WriteFileSafely(fs, file, "new");
  EXPECT_TRUE(outcome.Ok()) << outcome.Failure;
  EXPECT_EQ(ReadBytes(file), "new");
  // A new file there cannot be made, and says so.
  test::TFailingFileSystem again(System, "CreateUniqueFile", EACCES);
  const TFileWriteOutcome created = WriteFileSafely(again, File("new.kvr"), "new");
  EXPECT_TRUE(created.NotCreated);
  EXPECT_FALSE(std::filesystem::exists(File("new.kvr")));
}

// A save that was killed left its temporary file; the next save of that file
// removes it, but not one that a running save still holds, nor another file's.
TEST_F(SafeFileWrite, TheNextSaveRemovesWhatAKilledSaveLeft) {
  const std::string file = File("net.kvr");
  const std::string prefix = TempPrefixFor(file);
  const std::string stale = File(prefix + "abc123"), live = File(prefix + "def456"),
                    otherFiles = File(TempPrefixFor(File("other.kvr")) + "abc123");
  for (const std::string& path : {stale, live, otherFiles}) WriteBytes(path, "partial");
#ifdef _WIN32
  // A running save holds its file open for writing.
  std::ofstream held(PathOf(live), std::ios::app);
  ASSERT_TRUE(held.is_open());
  EXPECT_TRUE(Write(file, "new").Ok());
  held.close();
#else
  // A running save holds a lock on its file.
  const int held = ::open(live.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  EXPECT_TRUE(Write(file, "new").Ok());
  ::close(held);
#endif
  EXPECT_FALSE(std::filesystem::exists(stale));
  EXPECT_TRUE(std::filesystem::exists(live));
  EXPECT_TRUE(std::filesystem::exists(otherFiles));
  EXPECT_EQ(ReadBytes(file), "new");
}

#ifndef _WIN32
// Runs body in a child process with another user and group (and the given
// supplementary groups); its answer, or nothing where that is not possible.
std::optional<bool> RunAs(uid_t user, gid_t group, std::vector<gid_t> groups,
                          const std::function<bool()>& body) {
  if (::geteuid() != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    if (::setgroups(groups.size(), groups.data()) != 0 || ::setresgid(group, group, group) != 0 ||
        ::setresuid(user, user, user) != 0)
      ::_exit(77);
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 77)
    return std::nullopt;
  return WEXITSTATUS(status) == 0;
}

constexpr uid_t kUserA = 12345, kUserB = 12346;
constexpr gid_t kGroupG = 12400;

// User B, in A's group, saves A's group-writable file: it stays A's, in A's
// group, with its permissions; B cannot give it away, so it is written in place.
TEST_F(SafeFileWrite, AnotherUsersFileKeepsItsOwnerGroupAndPermissions) {
  ASSERT_EQ(::chmod(Scratch.Path.c_str(), 0775), 0);
  ASSERT_EQ(::chown(Scratch.Path.c_str(), 0, kGroupG), 0);
  const std::string file = File("a.kvr");
  WriteBytes(file, "A's old content");
  ASSERT_EQ(::chown(file.c_str(), kUserA, kGroupG), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0660), 0);
  const std::optional<bool> saved =
      RunAs(kUserB, kUserB, {kGroupG}, [&] { return Write(file, "B's new content").Ok(); });
  if (!saved) GTEST_SKIP() << "cannot run as a second user here";
  EXPECT_TRUE(*saved);
  const struct stat st = LStat(file);
  EXPECT_EQ(st.st_uid, kUserA);
  EXPECT_EQ(st.st_gid, kGroupG);
  EXPECT_EQ(st.st_mode & 07777, 0660u);
  EXPECT_EQ(ReadBytes(file), "B's new content");
  EXPECT_EQ(FolderEntries(Scratch.Path), std::vector<std::string>{"a.kvr"});
}

// A writable file in a folder that is not: written in place, by a real user.
TEST_F(SafeFileWrite, AWritableFileInAFolderThatIsNotIsWritten) {
  const std::string file = File("net.kvr");
  WriteBytes(file, "old");
  ASSERT_EQ(::chown(file.c_str(), kUserB, kUserB), 0);
  ASSERT_EQ(::chmod(Scratch.Path.c_str(), 0555), 0);
  const std::optional<bool> saved =
      RunAs(kUserB, kUserB, {}, [&] { return Write(file, "new").Ok(); });
  ::chmod(Scratch.Path.c_str(), 0755);
  if (!saved) GTEST_SKIP() << "cannot run as a second user here";
  EXPECT_TRUE(*saved);
  EXPECT_EQ(ReadBytes(file), "new");
  EXPECT_EQ(LStat(file).st_uid, kUserB);
}
#endif

}  // namespace
}  // namespace kovira
