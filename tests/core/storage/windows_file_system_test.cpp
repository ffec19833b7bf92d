// The Windows file system on real files: names that no code page holds,
// paths longer than MAX_PATH, devices, folders and pipes, read-only files,
// what a replacement keeps, and saves that fail or meet another save.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "core/storage/file_system.h"
#include "core/storage/safe_file_write.h"
#include "core/storage/wide_names.h"
#include "support/scratch_folder.h"

namespace kovira {
namespace {

using test::FolderEntries;
using test::ReadBytes;
using test::WriteBytes;

std::wstring Wide(const std::string& bytes) {
  const std::u16string wide = Utf16FromSystemBytes(bytes);
  return std::wstring(wide.begin(), wide.end());
}

std::string Bytes(std::u16string_view wide) {
  return SystemBytesFromUtf16(wide);
}

// Wine answers to a function of its own in ntdll; Windows has none.
bool UnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

struct TIdentity {
  DWORD Volume = 0, High = 0, Low = 0;
  bool operator==(const TIdentity&) const = default;
};

TIdentity IdentityOf(const std::string& path) {
  TIdentity id;
  const HANDLE file = CreateFileW(Wide(path).c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  BY_HANDLE_FILE_INFORMATION info;
  if (file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &info))
    id = {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  return id;
}

DWORD AttributesOf(const std::string& path) {
  return GetFileAttributesW(Wide("\\\\?\\" + path).c_str());
}

class WindowsFileSystem : public testing::Test {
 protected:
  test::TScratchFolder Scratch;
  TWindowsFileSystem Files;

  void SetUp() override { ASSERT_FALSE(Scratch.Path.empty()); }
  // With Windows' own separator: these paths are also given to Win32 directly.
  std::string File(const std::string& name) const { return Scratch.Path + "\\" + name; }
  TFileWriteOutcome Write(const std::string& path, std::string_view data) {
    return WriteFileSafely(Files, path, data);
  }
  std::string Read(const std::string& path) {
    int handle = -1;
    std::string data;
    if (Files.OpenForReading(path, handle) != 0) return "(does not open)";
    EXPECT_EQ(Files.ReadAll(handle, 1 << 20, data), 0);
    EXPECT_EQ(Files.Close(handle), 0);
    return data;
  }
};

// The names in a folder, also in one whose path is longer than MAX_PATH.
std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW entry;
  const HANDLE search = FindFirstFileW(Wide("\\\\?\\" + folder + "\\*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::wstring name = entry.cFileName;
    if (name != L"." && name != L"..")
      names.push_back(Bytes(std::u16string(name.begin(), name.end())));
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  std::sort(names.begin(), names.end());
  return names;
}

// Whether the system takes name for a file in folder (Wine keeps names in
// the host's UTF-8, which has no unpaired surrogates).
bool SystemTakesName(const std::string& folder, const std::u16string& name) {
  const std::wstring path =
      Wide(folder) + L"\\" + std::wstring(name.begin(), name.end()) + L".probe";
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

// Names that Windows-1250 cannot show, and one that is not even valid
// UTF-16, are written and read under exactly the name given: Windows lists
// the same UTF-16 name, and its bytes come back unchanged.
TEST_F(WindowsFileSystem, EveryUtf16NameIsWrittenAndReadUnderItsOwnName) {
  const std::u16string names[] = {
      u"\u041a\u043e\u0448\u043a\u0430.kvr",                 // Cyrillic
      u"\U0001F431 cat.kvr",                                 // beyond the 16-bit plane
      std::u16string(1, char16_t(0xD83D)) + u" alone.kvr",   // an unpaired surrogate
      u"\u00e1rv\u00edzt\u0171r\u0151 t\u00fck\u00f6r.kvr",  // in the 8-bit set, not in ANSI
  };
  std::vector<std::string> expected;
  for (const std::u16string& name : names) {
    const std::string path = File(Bytes(name));
    SCOPED_TRACE(Bytes(name));
    if (!SystemTakesName(Scratch.Path, name)) {
      EXPECT_TRUE(UnderWine()) << "Windows takes every UTF-16 name";
      EXPECT_FALSE(Write(path, "first").Ok());
      continue;
    }
    expected.push_back(Bytes(name));
    ASSERT_TRUE(Write(path, "first " + Bytes(name)).Ok());
    ASSERT_TRUE(Write(path, "second " + Bytes(name)).Ok());  // replaced under the same name
    EXPECT_EQ(Read(path), "second " + Bytes(name));
    const std::wstring wide(name.begin(), name.end());
    EXPECT_NE(GetFileAttributesW((Wide(Scratch.Path) + L"\\" + wide).c_str()),
              INVALID_FILE_ATTRIBUTES);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(FolderEntries(Scratch.Path), expected);
  EXPECT_EQ(NamesIn(Scratch.Path), expected);
}

// A path of more than MAX_PATH characters, given plainly (no "\\?\"), with
// either separator, and relative to the working folder.
TEST_F(WindowsFileSystem, PathsLongerThanMaxPathAreWrittenReadAndReplaced) {
  std::string folder = Scratch.Path;
  for (int level = 0; level < 5; ++level) {
    folder += "\\" + std::string(60, static_cast<char>('a' + level));
    ASSERT_TRUE(CreateDirectoryW(Wide("\\\\?\\" + folder).c_str(), nullptr));
  }
  const std::string path = folder + "\\net.kvr";
  ASSERT_GT(path.size(), static_cast<std::size_t>(MAX_PATH));
  ASSERT_TRUE(Write(path, "old").Ok());
  const TFileWriteOutcome replaced = Write(path, "new");
  EXPECT_TRUE(replaced.Ok()) << replaced.Failure;
  EXPECT_EQ(Read(path), "new");
  std::string slashed = path;
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  EXPECT_EQ(Read(slashed), "new");
  TFileInfo info;
  ASSERT_EQ(Files.Stat(path, info), 0);
  EXPECT_TRUE(info.Exists && info.Regular);
  EXPECT_EQ(NamesIn(folder), std::vector<std::string>{"net.kvr"});

  wchar_t previous[MAX_PATH];
  ASSERT_GT(GetCurrentDirectoryW(MAX_PATH, previous), 0u);
  ASSERT_TRUE(SetCurrentDirectoryW(Wide(Scratch.Path).c_str()));
  const TFileWriteOutcome relative = Write("relative.kvr", "here");
  SetCurrentDirectoryW(previous);
  EXPECT_TRUE(relative.Ok()) << relative.Failure;
  EXPECT_EQ(ReadBytes(File("relative.kvr")), "here");
}

// A device name is a device in every folder, in any case, with an
// extension, spaces or dots after it; such a name is refused at once, for
// reading and writing, and nothing is made. Names that only look alike are
// files.
TEST_F(WindowsFileSystem, DeviceNamesAreNoFiles) {
  const std::string devices[] = {
      "CON",      "con.kvr", "NUL .kvr", "Nul..",  "aux.tar.gz",  "PRN",  "COM1",
      "com9.kvr", "LPT1",    "lpt9.txt", "CONIN$", "conout$.kvr", "NUL:", "COM\xC2\xB9",
  };
  for (const std::string& name : devices) {
    SCOPED_TRACE(name);
    const std::string path = File(name);
    int handle = -1;
    EXPECT_EQ(Files.OpenForReading(path, handle), kNotARegularFile);
    TFileInfo info;
    EXPECT_EQ(Files.Stat(path, info), 0);
    EXPECT_TRUE(info.Exists);
    EXPECT_FALSE(info.Regular);
    const TFileWriteOutcome outcome = Write(path, "data");
    EXPECT_EQ(outcome.Failure,
              "It is not a regular file (a FIFO, a device, a socket or a folder).");
  }
  for (const std::string& path :
       {std::string("\\\\.\\NUL"), std::string("//./nul"), std::string("\\\\.\\C:")}) {
    int handle = -1;
    EXPECT_EQ(Files.OpenForReading(path, handle), kNotARegularFile) << path;
  }
  EXPECT_TRUE(FolderEntries(Scratch.Path).empty());
  for (const char* name : {"console.kvr", "COM0.kvr", "com10", "LPT", "nul-x.kvr", "CONX"}) {
    SCOPED_TRACE(name);
    const TFileWriteOutcome outcome = Write(File(name), "a file");
    EXPECT_TRUE(outcome.Ok()) << outcome.Failure;
    EXPECT_EQ(Read(File(name)), "a file");
  }
}

// A folder and a pipe are refused as no regular file, without waiting for
// the pipe's other end, and stay what they were.
TEST_F(WindowsFileSystem, FoldersAndPipesAreRefusedWithoutWaiting) {
  const std::string folder = File("folder.kvr");
  ASSERT_TRUE(CreateDirectoryW(Wide(folder).c_str(), nullptr));
  const std::string pipe = "\\\\.\\pipe\\kovira-test-" + std::to_string(GetCurrentProcessId());
  const HANDLE server = CreateNamedPipeW(Wide(pipe).c_str(), PIPE_ACCESS_DUPLEX,
                                         PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 0, 0, nullptr);
  ASSERT_NE(server, INVALID_HANDLE_VALUE);
  for (const std::string& path : {folder, folder + "\\", pipe}) {
    SCOPED_TRACE(path);
    int handle = -1;
    EXPECT_EQ(Files.OpenForReading(path, handle), kNotARegularFile);
    EXPECT_EQ(Files.OpenForUpdate(path, handle), kNotARegularFile);
    TFileInfo info;
    EXPECT_EQ(Files.Stat(path, info), 0);
    EXPECT_TRUE(info.Exists);
    EXPECT_FALSE(info.Regular);
    EXPECT_EQ(Write(path, "data").Failure,
              "It is not a regular file (a FIFO, a device, a socket or a folder).");
  }
  // The pipe had no client, so its one instance is still free.
  const HANDLE client =
      CreateFileW(Wide(pipe).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  EXPECT_NE(client, INVALID_HANDLE_VALUE);
  if (client != INVALID_HANDLE_VALUE) CloseHandle(client);
  CloseHandle(server);
  EXPECT_NE(AttributesOf(folder) & FILE_ATTRIBUTE_DIRECTORY, 0u);
  EXPECT_EQ(FolderEntries(Scratch.Path), std::vector<std::string>{"folder.kvr"});
}

// A read-only file is reported with the reason, never replaced (which
// Windows would allow), and stays as it was, read-only.
TEST_F(WindowsFileSystem, AReadOnlyFileIsRefusedAndLeftAsItWas) {
  const std::string file = File("locked.kvr");
  WriteBytes(file, "old");
  ASSERT_TRUE(SetFileAttributesW(Wide(file).c_str(), FILE_ATTRIBUTE_READONLY));
  TFileInfo info;
  ASSERT_EQ(Files.Stat(file, info), 0);
  EXPECT_EQ(info.WriteError, EACCES);
  EXPECT_EQ(info.Mode, 0444u);
  const TFileWriteOutcome outcome = Write(file, "new");
  EXPECT_EQ(outcome.Failure, "Writing over the old file failed: Permission denied.");
  EXPECT_EQ(ReadBytes(file), "old");
  EXPECT_EQ(AttributesOf(file) & FILE_ATTRIBUTE_READONLY, DWORD{FILE_ATTRIBUTE_READONLY});
  EXPECT_EQ(Read(file), "old");  // it still loads
  EXPECT_EQ(FolderEntries(Scratch.Path), std::vector<std::string>{"locked.kvr"});
}

// A plain file is replaced by a new one renamed over it: it keeps its hidden
// and system flags and, where the file system can, stays the same file.
TEST_F(WindowsFileSystem, AReplacedFileKeepsItsFlagsAndIdentity) {
  const std::string file = File("net.kvr");
  WriteBytes(file, "old");
  ASSERT_TRUE(
      SetFileAttributesW(Wide(file).c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
  TFileInfo info;
  ASSERT_EQ(Files.Stat(file, info), 0);
  EXPECT_EQ(info.Mode, 0666u);
  EXPECT_EQ(info.Links, 1u);
  EXPECT_EQ(info.WriteError, 0);
  const TIdentity before = IdentityOf(file);
  const TFileWriteOutcome outcome = Write(file, "new");
  ASSERT_TRUE(outcome.Ok()) << outcome.Failure;
  EXPECT_EQ(ReadBytes(file), "new");
  const DWORD flags = AttributesOf(file) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  EXPECT_EQ(flags, DWORD{FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM});
  // Wine's ReplaceFileW renames the new file over the old one, as a fallback would.
  if (!UnderWine()) {
    EXPECT_TRUE(IdentityOf(file) == before);
  }
  EXPECT_EQ(FolderEntries(Scratch.Path), std::vector<std::string>{"net.kvr"});
}

// A file with a second name is written in place, so both names keep seeing
// one file with the new content.
TEST_F(WindowsFileSystem, AFileWithTwoNamesIsWrittenInPlace) {
  const std::string file = File("net.kvr"), other = File("other.kvr");
  WriteBytes(file, "old");
  ASSERT_TRUE(CreateHardLinkW(Wide(other).c_str(), Wide(file).c_str(), nullptr));
  const TIdentity before = IdentityOf(file);
  const TFileWriteOutcome outcome = Write(file, "the new content");
  ASSERT_TRUE(outcome.Ok()) << outcome.Failure;
  EXPECT_EQ(ReadBytes(other), "the new content");
  EXPECT_TRUE(IdentityOf(file) == before);
  TFileInfo info;
  ASSERT_EQ(Files.Stat(file, info), 0);
  EXPECT_EQ(info.Links, 2u);
  EXPECT_EQ(FolderEntries(Scratch.Path), (std::vector<std::string>{"net.kvr", "other.kvr"}));
}

// Another program holds the file open without letting it be replaced: the
// save fails with the reason, the old file stays whole and nothing is left
// beside it.
TEST_F(WindowsFileSystem, AFailedSaveLeavesTheOldFile) {
  const std::string file = File("net.kvr");
  WriteBytes(file, "old");
  const HANDLE holder = CreateFileW(Wide(file).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  const TFileWriteOutcome outcome = Write(file, "new");
  CloseHandle(holder);
  EXPECT_FALSE(outcome.Ok());
  EXPECT_NE(outcome.Failure.find("Device or resource busy"), std::string::npos) << outcome.Failure;
  EXPECT_EQ(ReadBytes(file), "old");
  EXPECT_EQ(FolderEntries(Scratch.Path), std::vector<std::string>{"net.kvr"});
  // Let go, it is saved.
  EXPECT_TRUE(Write(file, "new").Ok());
  EXPECT_EQ(ReadBytes(file), "new");
}

// A save's new file is held while the save runs, so that another save of the
// same file leaves it alone; once let go (as by a killed save) it is stale
// and the next save removes it.
TEST_F(WindowsFileSystem, ANewFileIsHeldUntilItsSaveLetsGo) {
  const std::string file = File("net.kvr");
  std::string live;
  int handle = -1;
  ASSERT_EQ(Files.CreateUniqueFile(Scratch.Path, TempPrefixFor(file), live, handle), 0);
  EXPECT_EQ(FolderOf(live), Scratch.Path);
  EXPECT_TRUE(Files.StaleFiles(Scratch.Path, TempPrefixFor(file)).empty());
  TWindowsFileSystem another;  // as another process would see it
  EXPECT_TRUE(Write(file, "first").Ok());
  EXPECT_TRUE(another.StaleFiles(Scratch.Path, TempPrefixFor(file)).empty());
  EXPECT_EQ(FolderEntries(Scratch.Path).size(), 2u);
  EXPECT_EQ(Files.Close(handle), 0);
  EXPECT_EQ(another.StaleFiles(Scratch.Path, TempPrefixFor(file)), std::vector<std::string>{live});
  EXPECT_TRUE(WriteFileSafely(another, file, "second").Ok());
  EXPECT_EQ(FolderEntries(Scratch.Path), std::vector<std::string>{"net.kvr"});
  EXPECT_EQ(ReadBytes(file), "second");
}

// The same in a drive's root, whose folder is written with its separator.
TEST_F(WindowsFileSystem, AStaleFileInADriveRootIsFoundAndRemoved) {
  const std::string file = "C:\\kovira-test-" + std::to_string(GetCurrentProcessId()) + ".kvr";
  std::string stale;
  int handle = -1;
  ASSERT_EQ(Files.CreateUniqueFile("C:\\", TempPrefixFor(file), stale, handle), 0);
  EXPECT_EQ(FolderOf(stale), "C:\\");
  EXPECT_EQ(Files.Close(handle), 0);
  EXPECT_EQ(Files.StaleFiles("C:\\", TempPrefixFor(file)), std::vector<std::string>{stale});
  EXPECT_TRUE(Write(file, "in the root").Ok());
  EXPECT_EQ(GetFileAttributesW(Wide(stale).c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(Read(file), "in the root");
  EXPECT_EQ(Files.Remove(file), 0);
}

// A file written in place is locked for the time of the write: a second
// save waits a while, then gives up, and the first one's file is untouched.
TEST_F(WindowsFileSystem, AFileWrittenInPlaceIsLockedAgainstASecondSave) {
  const std::string file = File("net.kvr");
  WriteBytes(file, "old");
  int first = -1, second = -1;
  ASSERT_EQ(Files.OpenForUpdate(file, first), 0);
  TWindowsFileSystem another;
  EXPECT_EQ(another.OpenForUpdate(file, second), EWOULDBLOCK);
  EXPECT_EQ(Read(file), "old");  // the lock keeps no reader out
  EXPECT_EQ(Files.Close(first), 0);
  ASSERT_EQ(another.OpenForUpdate(file, second), 0);
  EXPECT_EQ(another.WriteWhole(second, "new"), 0);
  EXPECT_EQ(another.Close(second), 0);
  EXPECT_EQ(ReadBytes(file), "new");
}

// Win32's errors are told as on Linux.
TEST_F(WindowsFileSystem, ErrorsAreToldAsOnLinux) {
  int handle = -1;
  EXPECT_EQ(Files.OpenForReading(File("missing.kvr"), handle), ENOENT);
  EXPECT_EQ(Files.OpenForReading(File("no folder\\net.kvr"), handle), ENOENT);
  EXPECT_EQ(Files.OpenForReading("Q:\\net.kvr", handle), ENOENT);
  EXPECT_EQ(DescribeFileError(ENOENT), "No such file or directory");
  EXPECT_EQ(DescribeFileError(EWOULDBLOCK), "Resource temporarily unavailable");
  EXPECT_EQ(DescribeFileError(EBUSY), "Device or resource busy");
  EXPECT_EQ(DescribeFileError(kNotARegularFile), "it is not a regular file");
  const std::string temp = Files.TempFolder();
  EXPECT_FALSE(temp.empty());
  EXPECT_NE(temp.back(), '\\');
  EXPECT_NE(AttributesOf(temp) & FILE_ATTRIBUTE_DIRECTORY, 0u) << temp;
}

}  // namespace
}  // namespace kovira
