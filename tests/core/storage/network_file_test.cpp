// Loading and saving network files: the messages and history lines, what
// changes and what must not, on real files and through a file layer that
// fails where it is told to.

#include "core/storage/network_file.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <filesystem>

#include "core/storage/network_format.h"
#include "support/failing_file_system.h"
#include "support/memory_file_system.h"
#include "support/network_samples.h"
#include "support/reply_text.h"
#include "support/scratch_folder.h"
#include "support/table_invariants.h"

namespace kovira {
namespace {

using test::FolderEntries;
using test::kMemoryRoot;
using test::PathOf;
using test::Put;
using test::ReadBytes;
using test::TNetState;
using test::WriteBytes;

#ifndef _WIN32
unsigned ModeOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}
#endif

// Read-only for everyone: on Windows, the read-only attribute.
bool MakeReadOnly(const std::string& path) {
  std::error_code error;
  std::filesystem::permissions(PathOf(path), std::filesystem::perms(0444), error);
  return !error;
}

// GoogleTest builds a new fixture object for each test, so the folder, the network and the reply
// do not carry over between tests. Tests that run several cases declare their own kb and reply
// inside the loop, which keeps one case's messages and changes out of the next.
class NetworkFile : public testing::Test {
 protected:
  test::TScratchFolder Scratch;
  TKnowledgeBase Kb;
  TReply Reply;

  // A fatal failure in SetUp keeps the test body from running, so no test goes on to build file
  // names from an empty folder path.
  void SetUp() override { ASSERT_FALSE(Scratch.Path.empty()); }

  // TOM IS A CAT. TOM'S COLOUR IS BLACK. with a title and an author.
  static void BuildCat(TKnowledgeBase& kb) {
    // The slot numbers that Put returns are what the links store, so the nodes have to exist
    // before the links. These four nodes and the two links below are the "4 nodes" and "2 links"
    // in the messages that the tests expect.
    const int tom = Put(kb, "TOM"), cat = Put(kb, "CAT"), colour = Put(kb, "COLOUR"),
              black = Put(kb, "BLACK");
    kb.AddLink(tom, lkInst, static_cast<std::uint8_t>(cat), 1);
    kb.AddLink(tom, lkSlot, static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(black));
    kb.SetNetTitle("Cats");
    kb.SetNetAuthor("Tom's owner");
    kb.SetNetInUse(true);
  }
  // Another network, to see that a refused load leaves it alone.
  static void BuildDog(TKnowledgeBase& kb) {
    // Two nodes and one link, with a different title and author, so that neither the counts nor
    // the texts can be mistaken for those of the cat network.
    const int rex = Put(kb, "REX"), dog = Put(kb, "DOG");
    kb.AddLink(rex, lkInst, static_cast<std::uint8_t>(dog), 1);
    kb.SetNetTitle("Dogs");
    kb.SetNetAuthor("Rex's owner");
    kb.SetNetInUse(true);
  }
  // Encodes a network of its own and leaves the fixture's Kb untouched. The expected bytes come
  // from EncodeNetwork, so comparing a saved file with them checks that the file layer passes the
  // encoder's output on unaltered, not the format itself.
  std::string CatFileBytes() {
    TKnowledgeBase kb;
    BuildCat(kb);
    return EncodeNetwork(kb).Bytes;
  }
};

TEST_F(NetworkFile, SaveWritesTheFileReportsItAndClearsNetChanged) {
  BuildCat(Kb);
  const std::string file = Scratch.File("cats.kvr");
  ASSERT_TRUE(SaveNetwork(Kb, TFilePath(file), Reply));
  EXPECT_EQ(Reply.Lines(), std::vector<std::string>{"4 nodes and 2 links saved in " + file + "."});
  EXPECT_TRUE(test::Errors(Reply).empty());
  // Building the network has set the flag, so finding it clear here is the work of the save.
  EXPECT_FALSE(Kb.IsNetChanged());
  EXPECT_EQ(ReadBytes(file), CatFileBytes());
  // The folder holds the one file and nothing else: the temporary file that the save writes first
  // has been renamed, not left beside it.
  EXPECT_EQ(FolderEntries(Scratch.Path), std::vector<std::string>{"cats.kvr"});
}

TEST_F(NetworkFile, LoadReplacesTheNetworkAndLeavesNetChangedAlone) {
  const std::string file = Scratch.File("cats.kvr");
  WriteBytes(file, CatFileBytes());
  // Both starting values are tried, because a load that simply set or cleared the flag would pass
  // with one of them.
  for (bool changed : {false, true}) {
    TKnowledgeBase kb;
    TReply reply;
    BuildDog(kb);
    // BuildDog leaves the flag set, so only the round that wants it clear has to act.
    if (!changed) kb.ClearNetChanged();
    ASSERT_TRUE(LoadNetwork(kb, TFilePath(file), reply));
    // The load message has two spaces on each side of "and", the save message one. The comparison
    // is exact, so the difference must be kept.
    EXPECT_EQ(reply.Lines(),
              std::vector<std::string>{"4 nodes  and  2 links loaded from " + file + "."});
    EXPECT_TRUE(test::Errors(reply).empty());
    TKnowledgeBase expected;
    BuildCat(expected);
    EXPECT_TRUE(test::SameNodeTable(kb.NodeTable(), expected.NodeTable()));
    EXPECT_EQ(kb.NodeCount(), 4);
    EXPECT_EQ(kb.GetNetTitle(), "Cats");
    EXPECT_EQ(kb.GetNetAuthor(), "Tom's owner");
    EXPECT_TRUE(kb.IsNetInUse());
    EXPECT_EQ(kb.IsNetChanged(), changed);
  }
}

TEST_F(NetworkFile, AnEmptyNetworkRoundTrips) {
  const std::string file = Scratch.File("empty.kvr");
  ASSERT_TRUE(SaveNetwork(Kb, TFilePath(file), Reply));
  // A file without nodes is 92 bytes long. The 91-byte case among the refused files is therefore
  // one byte short of the smallest file that loads.
  EXPECT_EQ(std::filesystem::file_size(file), 92u);
  // Gives the load something to replace. Without it, the zero count and the empty title below
  // would also hold if the load did nothing.
  BuildDog(Kb);
  ASSERT_TRUE(LoadNetwork(Kb, TFilePath(file), Reply));
  // Reply still holds the line from the save, so only the last line belongs to the load.
  EXPECT_EQ(Reply.Lines().back(), "0 nodes  and  0 links loaded from " + file + ".");
  EXPECT_EQ(Kb.NodeCount(), 0);
  EXPECT_EQ(Kb.GetNetTitle(), "");
}

TEST_F(NetworkFile, RefusedFilesChangeNothing) {
  const std::string cat = CatFileBytes();
  std::string badSignature = cat;
  badSignature[1] = 'X';
  std::string slot102 = cat;
  slot102[kHeaderSize + 36] = 102;
  struct TCase {
    const char* Name;
    std::optional<std::string> Bytes;  // nullopt: no such file
    std::string Dialog;
  };
  const std::vector<TCase> cases = {
      {"missing.kvr", std::nullopt, "ERROR : %F file not found!"},
      {"short.kvr", cat.substr(0, 91), "ERROR in %F file!"},
      {"empty.kvr", "", "ERROR in %F file!"},
      {"foreign.kvr", badSignature, "ERROR : Not a valid KVR file!"},
      {"slot102.kvr", slot102,
       "ERROR in %F file!\rNode record 1 names slot 102; slots are 1 to 101."},
      {"cut.kvr", cat.substr(0, cat.size() - 1),
       "ERROR in %F file!\rIt ends inside node record 4."},
  };
  for (const TCase& c : cases) {
    TKnowledgeBase kb;
    TReply reply;
    BuildDog(kb);
    const TNetState before(kb);
    const std::string file = Scratch.File(c.Name);
    if (c.Bytes) WriteBytes(file, *c.Bytes);
    EXPECT_FALSE(LoadNetwork(kb, TFilePath(file), reply)) << c.Name;
    std::string dialog = c.Dialog;
    if (const auto at = dialog.find("%F"); at != std::string::npos) dialog.replace(at, 2, file);
    EXPECT_EQ(test::Errors(reply), std::vector<std::string>{dialog}) << c.Name;
    EXPECT_TRUE(reply.Lines().empty()) << c.Name;
    EXPECT_TRUE(TNetState(kb) == before) << c.Name;
    if (c.Bytes) {
      EXPECT_EQ(ReadBytes(file), *c.Bytes) << c.Name;
    }
  }
}

#ifndef _WIN32
// (FIFOs and devices on Windows: the Windows file system's own tests.)
// What is not a regular file is refused at once: a FIFO without a writer
// would otherwise keep the load waiting for ever.
TEST_F(NetworkFile, WhatIsNotARegularFileIsRefusedWithoutWaiting) {
  const std::string fifo = Scratch.File("fifo.kvr");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string linkToDevice = Scratch.File("device.kvr");
  ASSERT_EQ(::symlink("/dev/zero", linkToDevice.c_str()), 0);
  for (const std::string& path : {Scratch.Path, fifo, linkToDevice}) {
    TKnowledgeBase kb;
    TReply reply;
    BuildDog(kb);
    const TNetState before(kb);
    EXPECT_FALSE(LoadNetwork(kb, TFilePath(path), reply)) << path;
    EXPECT_EQ(test::Errors(reply),
              std::vector<std::string>{"ERROR : " + path + " is not a regular file!"});
    EXPECT_TRUE(TNetState(kb) == before) << path;
  }
}

#endif

// "Not found" is said only of a file that is not there; a file that is there
// but cannot be opened names the system's reason, and a device that refuses
// to open (a terminal without one) is no regular file.
TEST_F(NetworkFile, AFileThatDoesNotOpenSaysWhy) {
  const std::string file = Scratch.File("cat.kvr");
  WriteBytes(file, CatFileBytes());
  TSystemFileSystem system;
  struct TCase {
    std::string Path;
    int FailWith;  // an error the open fails with, or 0 for the real one
    std::string Dialog;
  };
  const std::vector<TCase> cases = {
      {Scratch.File("missing.kvr"), 0, "file not found!"},
      {file + "/inner.kvr", 0, "file not found!"},
      {file, EACCES, "could not be read: Permission denied"},
      {file, EIO, "could not be read: Input/output error"},
#ifndef _WIN32
      {"/dev/tty", 0, "is not a regular file!"},
#endif
  };
  for (const TCase& c : cases) {
    TKnowledgeBase kb;
    TReply reply;
    BuildDog(kb);
    const TNetState before(kb);
    bool loaded = false;
    if (c.FailWith != 0) {
      test::TFailingFileSystem fs(system, "OpenForReading", c.FailWith);
      loaded = LoadNetwork(kb, TFilePath(c.Path), reply, fs);
    } else {
      loaded = LoadNetwork(kb, TFilePath(c.Path), reply);
    }
    EXPECT_FALSE(loaded) << c.Path;
    EXPECT_EQ(test::Errors(reply), std::vector<std::string>{"ERROR : " + c.Path + " " + c.Dialog})
        << c.Path;
    EXPECT_TRUE(TNetState(kb) == before) << c.Path;
  }
#ifndef _WIN32
  // Without permission, for real (root reads every file).
  if (::geteuid() != 0) {
    ASSERT_EQ(::chmod(file.c_str(), 0), 0);
    TReply reply;
    EXPECT_FALSE(LoadNetwork(Kb, TFilePath(file), reply));
    EXPECT_EQ(
        test::Errors(reply),
        std::vector<std::string>{"ERROR : " + file + " could not be read: Permission denied"});
  }
#endif
}

TEST_F(NetworkFile, AMaxLinkThatDisagreesWarnsAndLoads) {
  std::string bytes = CatFileBytes();
  // The byte at offset 88 belongs to the link count stored in the file. The two links themselves
  // stay, so the load counts LCount = 2 against a stored MaxLink = 7. The history line then
  // repeats the stored 7, not the counted 2.
  bytes[88] = 7;
  const std::string file = Scratch.File("odd.kvr");
  WriteBytes(file, bytes);
  ASSERT_TRUE(LoadNetwork(Kb, TFilePath(file), Reply));
  // The warning first, then the line that reports the load.
  EXPECT_EQ(test::SaidText(Reply),
            (std::vector<std::string>{"error: ERROR : MaxLink = 7  <>  LCount = 2!",
                                      "history: 4 nodes  and  7 links loaded from " + file + "."}));
  EXPECT_EQ(Kb.NodeCount(), 4);
  EXPECT_TRUE(Kb.IsNetInUse());
}

TEST_F(NetworkFile, AReadOnlyFileLoads) {
  const std::string file = Scratch.File("locked.kvr");
  WriteBytes(file, CatFileBytes());
  ASSERT_TRUE(MakeReadOnly(file));
  ASSERT_TRUE(LoadNetwork(Kb, TFilePath(file), Reply));
  EXPECT_EQ(Kb.NodeCount(), 4);
}

TEST_F(NetworkFile, AFileOnAReadOnlyFileSystemLoads) {
  test::TTmpfsMount mount("size=64k");
  if (!mount.Mounted) GTEST_SKIP() << "no read-only file system to try: " << mount.WhyNot;
  const std::string file = mount.Folder.File("cats.kvr");
  // The file has to be written before MakeReadOnly, since nothing can be created on the mount
  // afterwards.
  WriteBytes(file, CatFileBytes());
  ASSERT_TRUE(mount.MakeReadOnly("size=64k"));
  ASSERT_TRUE(LoadNetwork(Kb, TFilePath(file), Reply));
  EXPECT_EQ(Kb.NodeCount(), 4);
  // Saving there fails before anything is written, and says why.
  Kb.MarkNetChanged();
  EXPECT_FALSE(SaveNetwork(Kb, TFilePath(file), Reply));
  EXPECT_EQ(
      test::Errors(Reply),
      std::vector<std::string>{"ERROR : " + file +
                               " could not be saved!\rWriting over the old file failed: Read-only "
                               "file system."});
  EXPECT_TRUE(Kb.IsNetChanged());
  EXPECT_EQ(ReadBytes(file), CatFileBytes());
}

// A name is used as the system's bytes and only shown in the program's
// character set: names that it shows alike are still different files.
TEST_F(NetworkFile, FileNamesAreTheSystemsBytesAndAreOnlyShownInTheCharacterSet) {
  BuildCat(Kb);
  const struct {
    std::string Name;   // the system's bytes (UTF-8)
    std::string Shown;  // in the program's character set
  } cases[] = {
      {"árvíztűrő.kvr", "\xE1rv\xEDzt\xFBr\xF5.kvr"},
      {"net😀.kvr", "net?.kvr"},
      {"net😁.kvr", "net?.kvr"},
      {"\xFF\xFE.kvr", "??.kvr"},  // not UTF-8 at all
#ifndef _WIN32
      {"tab\tbell\a.kvr", "tab?bell?.kvr"},  // no name on Windows holds these
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string file = Scratch.File(c.Name);
    Kb.SetNetTitle(c.Name.substr(0, 10));  // each file's own content
    ASSERT_TRUE(SaveNetwork(Kb, TFilePath(file), Reply));
    EXPECT_EQ(Reply.Lines().back(),
              "4 nodes and 2 links saved in " + Scratch.Path + "/" + c.Shown + ".");
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TKnowledgeBase kb;
    TReply reply;
    ASSERT_TRUE(LoadNetwork(kb, TFilePath(Scratch.File(c.Name)), reply));
    EXPECT_EQ(kb.GetNetTitle(), c.Name.substr(0, 10));
    EXPECT_EQ(reply.Lines().back(),
              "4 nodes  and  2 links loaded from " + Scratch.Path + "/" + c.Shown + ".");
  }
  EXPECT_EQ(FolderEntries(Scratch.Path).size(), std::size(cases));
}

// A name the system cannot be given is refused with the reason, before
// anything is read or written.
TEST_F(NetworkFile, ANameTheSystemCannotBeGivenIsRefusedAndNothingIsWritten) {
  const std::string nul = Scratch.File(std::string("nul\0junk.kvr", 12));
  const struct {
    TFilePath Path;
    std::string Shown;
    std::string Why;
  } cases[] = {
      {TFilePath(nul), Scratch.File("nul?junk.kvr"), "A file name cannot hold a NUL character."},
      {TFilePath("x.kvr"), "x.kvr",
       "The working folder, where a relative name is taken, no longer exists."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Shown);
    TKnowledgeBase kb;
    TReply reply;
    BuildCat(kb);
    kb.MarkNetChanged();
    EXPECT_FALSE(SaveNetwork(kb, c.Path, reply));
    EXPECT_FALSE(LoadNetwork(kb, c.Path, reply));
    EXPECT_EQ(test::Errors(reply),
              (std::vector<std::string>{"ERROR : " + c.Shown + " could not be saved!\r" + c.Why,
                                        "ERROR : " + c.Shown + " could not be read!\r" + c.Why}));
    EXPECT_TRUE(kb.IsNetChanged());
    EXPECT_EQ(kb.GetNetTitle(), "Cats");
  }
  EXPECT_TRUE(FolderEntries(Scratch.Path).empty());
}

#ifndef _WIN32
TEST_F(NetworkFile, SaveKeepsTheOldFilesPermissionsAndGivesANewOneTheDefault) {
  BuildCat(Kb);
  const std::string old = Scratch.File("old.kvr");
  WriteBytes(old, "old");
  ASSERT_EQ(::chmod(old.c_str(), 0640), 0);
  ASSERT_TRUE(SaveNetwork(Kb, TFilePath(old), Reply));
  EXPECT_EQ(ModeOf(old), 0640u);

  const mode_t mask = ::umask(0);
  ::umask(mask);
  const std::string fresh = Scratch.File("new.kvr");
  ASSERT_TRUE(SaveNetwork(Kb, TFilePath(fresh), Reply));
  EXPECT_EQ(ModeOf(fresh), 0666u & ~static_cast<unsigned>(mask));
}
#endif

// Each step of a save fails once in turn. Until the new file is in place the
// old one stays byte for byte and no new file is left behind; once it is, only
// the final flush of the folder can fail, and then the complete new file is
// there. A new file that cannot take the old one's owner or permissions gives
// way to writing in place, which then succeeds. The network and NetChanged
// stay as they were whenever the save fails.
TEST_F(NetworkFile, ASaveThatFailsAtAnyStepHarmsNothing) {
  const std::string old = Scratch.File("net.kvr");
  const std::string oldBytes = CatFileBytes();
  BuildDog(Kb);
  const std::string newBytes = EncodeNetwork(Kb).Bytes;
  const TNetState before(Kb);
  TSystemFileSystem system;
  std::vector<std::string> failedSteps;
  for (int failAt = 1;; ++failAt) {
    WriteBytes(old, oldBytes);
#ifndef _WIN32
    ASSERT_EQ(::chmod(old.c_str(), 0604), 0);
#endif
    Reply.Clear();
    test::TFailingFileSystem fs(system, failAt, ENOSPC);
    const bool saved = SaveNetwork(Kb, TFilePath(old), Reply, fs);
    if (!fs.Failed()) {
      ASSERT_TRUE(saved);
      EXPECT_EQ(ReadBytes(old), newBytes);
      EXPECT_FALSE(Kb.IsNetChanged());
      break;
    }
    const std::string step = fs.FailedOperation;
    failedSteps.push_back(step);
    EXPECT_EQ(FolderEntries(Scratch.Path), std::vector<std::string>{"net.kvr"}) << step;
#ifndef _WIN32
    EXPECT_EQ(ModeOf(old), 0604u) << step;
#endif
    const bool givesWay = step == "SetOwner" || step == "SetMode" || step == "HandleInfo";
    if (givesWay || step == "Close") {
      EXPECT_TRUE(saved) << step;
      EXPECT_EQ(ReadBytes(old), newBytes) << step;
      Kb.MarkNetChanged();
      continue;
    }
    EXPECT_FALSE(saved) << step;
    EXPECT_TRUE(TNetState(Kb) == before) << step;
    EXPECT_TRUE(Reply.Lines().empty()) << step;
    ASSERT_EQ(test::Errors(Reply).size(), 1u) << step;
    EXPECT_EQ(test::Errors(Reply)[0].rfind("ERROR : " + old + " could not be saved!\r", 0), 0u)
        << step;
    EXPECT_NE(test::Errors(Reply)[0].find("No space left on device."), std::string::npos) << step;
    EXPECT_EQ(ReadBytes(old), step == "SyncFolder" ? newBytes : oldBytes) << step;
  }
  EXPECT_EQ(failedSteps,
            (std::vector<std::string>{"ResolveLinks", "Stat", "CreateUniqueFile", "SetOwner",
                                      "SetMode", "HandleInfo", "Reserve", "WriteWhole", "Sync",
                                      "Rename", "Close", "SyncFolder"}));
}

TEST_F(NetworkFile, ASaveOfANewFileThatFailsLeavesNoFile) {
  BuildDog(Kb);
  TSystemFileSystem system;
  for (int failAt = 1; failAt <= 6; ++failAt) {  // every step before the rename
    test::TFailingFileSystem fs(system, failAt);
    EXPECT_FALSE(SaveNetwork(Kb, TFilePath(Scratch.File("new.kvr")), Reply, fs));
    EXPECT_TRUE(FolderEntries(Scratch.Path).empty()) << fs.Operations.back();
  }
}

TEST_F(NetworkFile, ASaveOnAFullFileSystemLeavesTheOldFile) {
  test::TTmpfsMount mount("size=64k");
  if (!mount.Mounted) GTEST_SKIP() << "no small file system to fill: " << mount.WhyNot;
  const std::string old = mount.Folder.File("net.kvr");
  const std::string oldBytes = CatFileBytes();
  WriteBytes(old, oldBytes);
  // Fill what is left, then ask for a file that cannot fit.
  WriteBytes(mount.Folder.File("filler"), std::string(64 * 1024, 'F'));
  TNodeTable table = Kb.NodeTable();
  for (char c = 'A'; c <= 'Z'; ++c) {
    // FindSlot asks Kb, whose own table stays empty until ReplaceNodeTable; it does not see the
    // names already put into this copy. The loops therefore rely on the 26 letters leading to 26
    // different slots, and on the same letter giving the same slot each time.
    const int s = Kb.FindSlot(std::string(1, c));
    table[static_cast<std::size_t>(s)].Name = TName(std::string(1, c));
  }
  // Each node gets 26 * 9 = 234 links, 6084 in all. That makes the file large while staying under
  // the limit of 255 links per node, so the save fails for lack of space and not because of the
  // links.
  for (char c = 'A'; c <= 'Z'; ++c)
    for (char d = 'A'; d <= 'Z'; ++d)
      for (char e = 'A'; e <= 'I'; ++e)
        table[static_cast<std::size_t>(Kb.FindSlot(std::string(1, c)))].Links.push_back(
            TLink{lkSlot, static_cast<std::uint8_t>(Kb.FindSlot(std::string(1, d))),
                  static_cast<std::uint8_t>(Kb.FindSlot(std::string(1, e)))});
  Kb.ReplaceNodeTable(table);
  Kb.MarkNetChanged();
  const TNetState before(Kb);
  EXPECT_FALSE(SaveNetwork(Kb, TFilePath(old), Reply));
  ASSERT_EQ(test::Errors(Reply).size(), 1u);
  EXPECT_NE(test::Errors(Reply)[0].find("No space left on device."), std::string::npos)
      << test::Errors(Reply)[0];
  EXPECT_EQ(ReadBytes(old), oldBytes);
  EXPECT_EQ(FolderEntries(mount.Folder.Path), (std::vector<std::string>{"filler", "net.kvr"}));
  EXPECT_TRUE(TNetState(Kb) == before);
  EXPECT_TRUE(Reply.Lines().empty());
}

TEST_F(NetworkFile, AWriteProtectedFileIsNotReplaced) {
  BuildDog(Kb);
  const TNetState before(Kb);
  test::TMemoryFileSystem fs;
  const std::string locked = kMemoryRoot + "locked.kvr";
  fs.Files[locked] = {"old bytes", 0444};
  EXPECT_FALSE(SaveNetwork(Kb, TFilePath(locked), Reply, fs));
  EXPECT_EQ(test::Errors(Reply),
            std::vector<std::string>{"ERROR : " + locked +
                                     " could not be saved!\rWriting over the old file failed: "
                                     "Permission denied."});
  EXPECT_EQ(fs.Files[locked].Data, "old bytes");
  EXPECT_EQ(fs.Files.size(), 1u);
  EXPECT_TRUE(TNetState(Kb) == before);
}

TEST_F(NetworkFile, AWriteProtectedRealFileIsNotReplaced) {
#ifndef _WIN32
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
#endif
  BuildDog(Kb);
  const std::string file = Scratch.File("locked.kvr");
  WriteBytes(file, "old bytes");
  ASSERT_TRUE(MakeReadOnly(file));
  EXPECT_FALSE(SaveNetwork(Kb, TFilePath(file), Reply));
  EXPECT_EQ(ReadBytes(file), "old bytes");
  EXPECT_EQ(FolderEntries(Scratch.Path), std::vector<std::string>{"locked.kvr"});
}

TEST_F(NetworkFile, ANodeWithMoreThan255LinksIsNotSaved) {
  TNodeTable table = Kb.NodeTable();
  const int hub = Kb.FindSlot("HUB");
  table[static_cast<std::size_t>(hub)].Name = TName("HUB");
  // 256 links are one more than a node may have. The expression i % 101 + 1 keeps the targets
  // within slots 1 to 101: 100 gives 101, 101 gives 1 again, and the last, 255, gives 54.
  for (int i = 0; i < 256; ++i)
    table[static_cast<std::size_t>(hub)].Links.push_back(
        TLink{lkInst, static_cast<std::uint8_t>(i % 101 + 1), 1});
  Kb.ReplaceNodeTable(table);
  Kb.MarkNetChanged();
  const std::string file = Scratch.File("hub.kvr");
  EXPECT_FALSE(SaveNetwork(Kb, TFilePath(file), Reply));
  EXPECT_EQ(test::Errors(Reply),
            std::vector<std::string>{"ERROR : " + file + " could not be saved!\rSlot " +
                                     std::to_string(hub) + " holds more than 255 links."});
  EXPECT_TRUE(Kb.IsNetChanged());
  // The refusal comes from encoding the network, so not even an empty file may be left under the
  // new name.
  EXPECT_FALSE(std::filesystem::exists(file));
}

// A load whose reading fails at any step is refused with nothing changed; a
// failure to close a file that was read whole loses nothing, so that load goes on.
TEST_F(NetworkFile, ALoadThatFailsAtAnyStepChangesNothing) {
  const std::string file = Scratch.File("cats.kvr");
  WriteBytes(file, CatFileBytes());
  TSystemFileSystem system;
  for (int failAt = 1; failAt <= 3; ++failAt) {
    TKnowledgeBase kb;
    TReply reply;
    BuildDog(kb);
    const TNetState before(kb);
    test::TFailingFileSystem fs(system, failAt);
    const bool loaded = LoadNetwork(kb, TFilePath(file), reply, fs);
    const std::string step = fs.FailedOperation;
    if (step == "Close") {
      EXPECT_TRUE(loaded);
      EXPECT_EQ(kb.NodeCount(), 4);
    } else {
      EXPECT_FALSE(loaded) << step;
      EXPECT_TRUE(TNetState(kb) == before) << step;
      EXPECT_EQ(test::Errors(reply).size(), 1u) << step;
    }
  }
}

TEST_F(NetworkFile, RandomNetworksSurviveASaveAndALoad) {
  std::mt19937 rng(4);
  test::TMemoryFileSystem fs;
  for (int round = 0; round < 50; ++round) {
    TKnowledgeBase kb;
    TReply reply;
    test::FillRandomNetwork(kb, rng);
    ASSERT_TRUE(SaveNetwork(kb, TFilePath(kMemoryRoot + "net.kvr"), reply, fs));
    TKnowledgeBase back;
    ASSERT_TRUE(LoadNetwork(back, TFilePath(kMemoryRoot + "net.kvr"), reply, fs));
    ASSERT_TRUE(test::SameNodeTable(back.NodeTable(), kb.NodeTable()));
    for (int s = 1; s <= kSlotCount; ++s)
      if (!back.IsFree(s)) {
        EXPECT_EQ(back.FindSlot(back.Node(s).Name.View()), s);
      }
    EXPECT_EQ(test::TableInvariantViolation(back, true), "");
    EXPECT_EQ(back.GetNetTitle(), kb.GetNetTitle());
    EXPECT_EQ(back.GetNetAuthor(), kb.GetNetAuthor());
  }
}

}  // namespace
}  // namespace kovira
