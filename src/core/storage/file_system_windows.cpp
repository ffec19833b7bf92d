// The file system on Windows, through the Win32 API. Names come as WTF-8
// bytes and go to the system as UTF-16, always as full "\\?\" paths, so that
// no name is read in a code page and no path is cut at MAX_PATH. Errors are
// told as errno values, so that the program's messages are those of Linux.

#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/storage/file_system.h"
#include "core/storage/path_syntax.h"
#include "core/storage/wide_names.h"

namespace kovira {

namespace {

// The errno value for a Win32 error, never 0.
int ErrnoFor(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_NOT_READY:  // a drive with no medium in it
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
    case ERROR_CANNOT_MAKE:
    case ERROR_NETWORK_ACCESS_DENIED:
    case ERROR_DELETE_PENDING:
      return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_SHARING_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
      return EBUSY;
    case ERROR_LOCK_VIOLATION:
    case ERROR_LOCK_FAILED:
      return EWOULDBLOCK;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
      return ENAMETOOLONG;
    case ERROR_INVALID_NAME:
    case ERROR_DIRECTORY:
      return EINVAL;
    case ERROR_NOT_SAME_DEVICE:
      return EXDEV;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_TOO_MANY_OPEN_FILES:
      return EMFILE;
    case ERROR_DIR_NOT_EMPTY:
      return ENOTEMPTY;
    case ERROR_CANT_RESOLVE_FILENAME:
      return ELOOP;
    case ERROR_NOT_SUPPORTED:
    case ERROR_INVALID_FUNCTION:
    case ERROR_CALL_NOT_IMPLEMENTED:
      return ENOTSUP;
    default:
      return EIO;
  }
}

int LastError() {
  return ErrnoFor(GetLastError());
}

std::wstring Wide(std::string_view bytes) {
  const std::u16string wide = Utf16FromSystemBytes(bytes);
  return std::wstring(wide.begin(), wide.end());
}

std::string Bytes(std::wstring_view wide) {
  return SystemBytesFromUtf16(std::u16string(wide.begin(), wide.end()));
}

bool StartsWith(std::wstring_view text, std::wstring_view start) {
  return text.substr(0, start.size()) == start;
}

// "\\.\" and "\\?\" with either separator, as the system reads them.
bool HasPrefix(std::string_view path, char mark) {
  return path.size() >= 4 && IsFolderSeparator(path[0]) && IsFolderSeparator(path[1]) &&
         path[2] == mark && IsFolderSeparator(path[3]);
}

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A name that the system takes for a device in any folder: CON, PRN, AUX,
// NUL, COM1-9, LPT1-9 (and COM and LPT with a superscript 1, 2 or 3),
// CONIN$ and CONOUT$, in any case, also with an extension or a stream after
// it and with spaces or dots before that.
bool IsDeviceName(std::string_view name) {
  name = name.substr(0, name.find_first_of(".:"));
  while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.remove_suffix(1);
  std::string upper(name);
  for (char& c : upper) c = Upper(c);
  for (const char* device : {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"})
    if (upper == device) return true;
  if (upper.size() < 4 || (upper.compare(0, 3, "COM") != 0 && upper.compare(0, 3, "LPT") != 0))
    return false;
  const std::string_view number = std::string_view(upper).substr(3);
  return (number.size() == 1 && number[0] >= '1' && number[0] <= '9') || number == "\xC2\xB9" ||
         number == "\xC2\xB2" || number == "\xC2\xB3";
}

// Whether path names no file on a disk by its spelling alone: a device in
// the "\\.\" name space (a pipe, a drive, a port) or a device name.
bool NamesADevice(std::string_view path) {
  if (HasPrefix(path, '.')) return true;
  // A "\\?\" path is taken literally: a file there may be called CON.
  if (HasPrefix(path, '?')) return false;
  return IsDeviceName(path.substr(NameStart(path)));
}

// The path for the system: full, and as "\\?\C:\..." or "\\?\UNC\server\..."
// so that neither MAX_PATH nor a trailing space or dot changes what it names.
// A relative name is made full first, in the working folder.
std::wstring SystemPath(std::string_view path) {
  std::wstring wide = Wide(path);
  if (HasPrefix(path, '?') || HasPrefix(path, '.')) {
    for (wchar_t& c : wide)
      if (c == L'/') c = L'\\';
    return wide;
  }
  std::wstring full(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length =
        GetFullPathNameW(wide.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (length == 0) return wide;  // the open then says what is wrong with it
    if (length < full.size()) {
      full.resize(length);
      break;
    }
    full.resize(length);
  }
  if (StartsWith(full, L"\\\\?\\") || StartsWith(full, L"\\\\.\\")) return full;
  if (StartsWith(full, L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

// The path as the user writes it: without the "\\?\" that SystemPath adds.
std::string UserPath(std::wstring_view path) {
  if (StartsWith(path, L"\\\\?\\UNC\\")) return "\\\\" + Bytes(path.substr(8));
  if (StartsWith(path, L"\\\\?\\") && path.size() >= 6 && path[5] == L':')
    return Bytes(path.substr(4));
  return Bytes(path);
}

// Sharing that lets other programs read, write, rename and delete the file
// while it is open: a save holds nothing it does not need.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A handle that is not kept: closed at the end of the scope.
struct TScopedHandle {
  HANDLE Handle;
  explicit TScopedHandle(HANDLE handle) : Handle(handle) {}
  ~TScopedHandle() {
    if (Valid()) CloseHandle(Handle);
  }
  TScopedHandle(const TScopedHandle&) = delete;
  TScopedHandle& operator=(const TScopedHandle&) = delete;
  bool Valid() const { return Handle != INVALID_HANDLE_VALUE; }
};

HANDLE OpenExisting(const std::wstring& path, DWORD access, DWORD share, DWORD flags = 0) {
  return CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING, flags, nullptr);
}

// The attributes that say what a file is for rather than what it holds:
// kept when a save puts a new file in its place.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// A plain file on a disk: no folder, no device, no pipe. Opened handles only.
bool IsRegular(HANDLE handle, const BY_HANDLE_FILE_INFORMATION& info) {
  return GetFileType(handle) == FILE_TYPE_DISK &&
         (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) == 0;
}

void Fill(const BY_HANDLE_FILE_INFORMATION& info, bool regular, TFileInfo& out) {
  out.Exists = true;
  out.Regular = regular;
  // Windows has no permission bits: a file may be written unless it is read-only.
  out.Mode = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0 ? 0444 : 0666;
  out.Links = static_cast<unsigned>(info.nNumberOfLinks);
  out.Owner = 0;
  out.Group = 0;
}

// The byte a save of a file written over in place locks: far past any end,
// so that locking it keeps no reader from the file's content.
constexpr DWORD kLockOffsetLow = 0xFFFFFFF0u;
constexpr DWORD kLockOffsetHigh = 0x7FFFFFFFu;

bool LockSaveByte(HANDLE handle) {
  OVERLAPPED at{};
  at.Offset = kLockOffsetLow;
  at.OffsetHigh = kLockOffsetHigh;
  return LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

// A save keeps its new file and its backup open with write access until it
// has put them in place or dropped them; an open for deleting that shares
// nothing then fails. A file with the prefix that opens so belongs to no
// running save: it is removed through that handle, or listed.
void UnheldFiles(const std::string& folder, const std::string& prefix, bool remove,
                 std::vector<std::string>* found) {
  std::wstring systemFolder = SystemPath(folder);
  // "\\?\" paths are taken as written: one separator before a name ("C:\" has its own).
  if (!systemFolder.ends_with(L'\\')) systemFolder += L'\\';
  WIN32_FIND_DATAW entry;
  HANDLE search = FindFirstFileExW((systemFolder + Wide(prefix) + L"*").c_str(), FindExInfoBasic,
                                   &entry, FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return;
  std::vector<std::wstring> candidates;
  do {
    // The pattern matches short 8.3 names too: the long name must start so.
    if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
        Bytes(entry.cFileName).starts_with(prefix))
      candidates.emplace_back(entry.cFileName);
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  for (const std::wstring& name : candidates) {
    TScopedHandle file(
        OpenExisting(systemFolder + name, DELETE | GENERIC_READ, 0, FILE_FLAG_OPEN_REPARSE_POINT));
    if (!file.Valid()) continue;
    BY_HANDLE_FILE_INFORMATION info;
    if (!GetFileInformationByHandle(file.Handle, &info) || !IsRegular(file.Handle, info)) continue;
    if (remove) {
      FILE_DISPOSITION_INFO disposition{};
      disposition.DeleteFile = TRUE;
      SetFileInformationByHandle(file.Handle, FileDispositionInfo, &disposition,
                                 sizeof disposition);
    } else {
      const std::string separator =
          IsFolderSeparator(folder.empty() ? 'x' : folder.back()) ? "" : "\\";
      found->push_back(folder + separator + Bytes(name));
    }
  }
}

}  // namespace

std::string DescribeFileError(int error) {
  // The C library's own words differ from Linux's for some of these; the
  // program says the same on both.
  switch (error) {
    case kNotARegularFile:
      return "it is not a regular file";
    case EPERM:
      return "Operation not permitted";
    case ENOENT:
      return "No such file or directory";
    case EIO:
      return "Input/output error";
    case EBADF:
      return "Bad file descriptor";
    case ENOMEM:
      return "Cannot allocate memory";
    case EACCES:
      return "Permission denied";
    case EBUSY:
      return "Device or resource busy";
    case EEXIST:
      return "File exists";
    case EXDEV:
      return "Invalid cross-device link";
    case ENOTDIR:
      return "Not a directory";
    case EISDIR:
      return "Is a directory";
    case EINVAL:
      return "Invalid argument";
    case EMFILE:
      return "Too many open files";
    case ENOSPC:
      return "No space left on device";
    case EROFS:
      return "Read-only file system";
    case ENAMETOOLONG:
      return "File name too long";
    case ENOTEMPTY:
      return "Directory not empty";
    case ELOOP:
      return "Too many levels of symbolic links";
    case EAGAIN:
    case EWOULDBLOCK:
      return "Resource temporarily unavailable";
    case ENOTSUP:
    case EOPNOTSUPP:
      return "Operation not supported";
    default:
      return std::strerror(error);
  }
}

TWindowsFileSystem::~TWindowsFileSystem() {
  for (const THeld& held : Handles)
    if (held.Native != nullptr) CloseHandle(held.Native);
}

void* TWindowsFileSystem::Native(int handle) const {
  if (handle < 0 || static_cast<std::size_t>(handle) >= Handles.size()) return nullptr;
  return Handles[static_cast<std::size_t>(handle)].Native;
}

int TWindowsFileSystem::Keep(void* native, std::string made) {
  auto free = std::find_if(Handles.begin(), Handles.end(), [](const THeld& h) { return !h.InUse; });
  if (free == Handles.end()) free = Handles.insert(Handles.end(), THeld{});
  *free = THeld{native, true, std::move(made)};
  return static_cast<int>(free - Handles.begin());
}

namespace {

// Opens a regular file; a device, pipe or folder is refused without being
// opened where its name tells, and without a read or write otherwise.
int OpenRegular(const std::string& path, DWORD access, HANDLE& handle) {
  handle = INVALID_HANDLE_VALUE;
  if (NamesADevice(path)) return kNotARegularFile;
  const std::wstring systemPath = SystemPath(path);
  // Backup semantics let a folder open, so that it is told as one and not as
  // "access denied".
  handle = OpenExisting(systemPath, access, kShareAll, FILE_FLAG_BACKUP_SEMANTICS);
  if (handle == INVALID_HANDLE_VALUE) return LastError();
  BY_HANDLE_FILE_INFORMATION info;
  int error = 0;
  if (GetFileType(handle) != FILE_TYPE_DISK)
    error = kNotARegularFile;
  else if (!GetFileInformationByHandle(handle, &info))
    error = LastError();
  else if (!IsRegular(handle, info))
    error = kNotARegularFile;
  if (error != 0) {
    CloseHandle(handle);
    handle = INVALID_HANDLE_VALUE;
  }
  return error;
}

}  // namespace

int TWindowsFileSystem::OpenForReading(const std::string& path, int& handle) {
  handle = -1;
  HANDLE native;
  if (const int error = OpenRegular(path, GENERIC_READ, native)) return error;
  handle = Keep(native);
  return 0;
}

int TWindowsFileSystem::ReadAll(int handle, std::size_t maxBytes, std::string& data) {
  data.clear();
  HANDLE native = Native(handle);
  if (native == nullptr) return EBADF;
  char buffer[65536];
  while (data.size() < maxBytes) {
    const DWORD want = static_cast<DWORD>(std::min(sizeof buffer, maxBytes - data.size()));
    DWORD got = 0;
    if (!ReadFile(native, buffer, want, &got, nullptr)) return LastError();
    if (got == 0) break;
    data.append(buffer, got);
  }
  return 0;
}

int TWindowsFileSystem::Close(int handle) {
  if (handle < 0 || static_cast<std::size_t>(handle) >= Handles.size() ||
      !Handles[static_cast<std::size_t>(handle)].InUse)
    return EBADF;
  THeld& held = Handles[static_cast<std::size_t>(handle)];
  HANDLE native = held.Native;
  held = THeld{};
  // A handle that a rename has closed already.
  if (native == nullptr) return 0;
  return CloseHandle(native) ? 0 : LastError();
}

int TWindowsFileSystem::ResolveLinks(const std::string& path, std::string& target) {
  target = path;
  if (NamesADevice(path)) return 0;
  const std::wstring systemPath = SystemPath(path);
  const DWORD attributes = GetFileAttributesW(systemPath.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0)
    return 0;
  // A symbolic link (or a junction on the way): the system follows it on
  // open and tells where it led.
  TScopedHandle file(
      OpenExisting(systemPath, FILE_READ_ATTRIBUTES, kShareAll, FILE_FLAG_BACKUP_SEMANTICS));
  if (!file.Valid()) {
    const DWORD error = GetLastError();
    // A link to nothing leads to the name it holds; it is not followed here
    // and the link itself is what a save replaces.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? 0 : ErrnoFor(error);
  }
  std::wstring final(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetFinalPathNameByHandleW(
        file.Handle, final.data(), static_cast<DWORD>(final.size()), FILE_NAME_NORMALIZED);
    if (length == 0) return LastError();
    if (length < final.size()) {
      final.resize(length);
      break;
    }
    final.resize(length + 1);
  }
  target = UserPath(final);
  return 0;
}

int TWindowsFileSystem::Stat(const std::string& path, TFileInfo& info) {
  info = {};
  if (NamesADevice(path)) {
    // A device exists and is no file; nothing of it is opened.
    info.Exists = true;
    return 0;
  }
  const std::wstring systemPath = SystemPath(path);
  TScopedHandle file(OpenExisting(systemPath, FILE_READ_ATTRIBUTES, kShareAll,
                                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT));
  if (!file.Valid()) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? 0 : ErrnoFor(error);
  }
  // A pipe (a FIFO, seen through Wine) exists and is no file; it has no
  // file information to give.
  if (GetFileType(file.Handle) != FILE_TYPE_DISK) {
    info.Exists = true;
    return 0;
  }
  BY_HANDLE_FILE_INFORMATION native;
  if (!GetFileInformationByHandle(file.Handle, &native)) return LastError();
  Fill(native, IsRegular(file.Handle, native), info);
  if (!info.Regular) return 0;
  // Read-only by its attribute, or by the file's security or another
  // program's lock: tried by opening it for writing (which changes nothing).
  if ((native.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
    info.WriteError = EACCES;
  } else {
    TScopedHandle writable(
        OpenExisting(systemPath, FILE_WRITE_DATA, kShareAll, FILE_FLAG_OPEN_REPARSE_POINT));
    const DWORD error = writable.Valid() ? ERROR_SUCCESS : GetLastError();
    // A program that has the file open without sharing it keeps it only for
    // a while: the save then says so when it gets there.
    if (error != ERROR_SUCCESS && error != ERROR_SHARING_VIOLATION)
      info.WriteError = ErrnoFor(error);
  }
  return 0;
}

void TWindowsFileSystem::RemoveStaleTemps(const std::string& path) {
  UnheldFiles(FolderOf(path), TempPrefixFor(path), true, nullptr);
}

std::vector<std::string> TWindowsFileSystem::StaleFiles(const std::string& folder,
                                                        const std::string& prefix) {
  std::vector<std::string> stale;
  UnheldFiles(folder, prefix, false, &stale);
  return stale;
}

int TWindowsFileSystem::CreateUniqueFile(const std::string& folder, const std::string& prefix,
                                         std::string& path, int& handle) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  handle = -1;
  std::random_device Random;  // the system's random numbers
  const std::string separator =
      !folder.empty() && IsFolderSeparator(folder.back()) ? "" : std::string("\\");
  for (int attempt = 0; attempt < 100; ++attempt) {
    path = folder + separator + prefix;
    for (int i = 0; i < 6; ++i) path += kLetters[Random() % (sizeof kLetters - 1)];
    // Open with write access until the save is done: that is what tells the
    // file from one that a killed save left (UnheldFiles). Shared, so that
    // it can be renamed and removed while open.
    HANDLE native = CreateFileW(SystemPath(path).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                                kShareAll, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (native == INVALID_HANDLE_VALUE) {
      const DWORD error = GetLastError();
      if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) continue;
      return ErrnoFor(error);
    }
    handle = Keep(native, path);
    return 0;
  }
  return EEXIST;
}

int TWindowsFileSystem::OpenForUpdate(const std::string& path, int& handle) {
  handle = -1;
  HANDLE native;
  if (const int error = OpenRegular(path, GENERIC_READ | GENERIC_WRITE, native)) return error;
  // Another save holds the file for a moment only; a lock held longer is
  // another program's, and the save gives up rather than hang.
  for (int tries = 0; tries < 1000; ++tries) {
    if (LockSaveByte(native)) {
      handle = Keep(native);
      return 0;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_LOCK_VIOLATION && error != ERROR_IO_PENDING) {
      CloseHandle(native);
      return ErrnoFor(error);
    }
    Sleep(10);
  }
  CloseHandle(native);
  return EWOULDBLOCK;
}

int TWindowsFileSystem::HandleInfo(int handle, TFileInfo& info) {
  info = {};
  HANDLE native = Native(handle);
  if (native == nullptr) return EBADF;
  BY_HANDLE_FILE_INFORMATION details;
  if (!GetFileInformationByHandle(native, &details)) return LastError();
  Fill(details, IsRegular(native, details), info);
  return 0;
}

// Windows files have no owner and group of this kind, nor permission bits:
// only what Stat tells of every file is "set", as a no-op.
int TWindowsFileSystem::SetOwner(int handle, unsigned owner, unsigned group) {
  if (Native(handle) == nullptr) return EBADF;
  return owner == 0 && group == 0 ? 0 : EPERM;
}

int TWindowsFileSystem::SetMode(int handle, unsigned mode) {
  TFileInfo info;
  if (const int error = HandleInfo(handle, info)) return error;
  return mode == info.Mode ? 0 : EPERM;
}

int TWindowsFileSystem::Reserve(int handle, std::size_t size) {
  if (size == 0) return 0;
  HANDLE native = Native(handle);
  if (native == nullptr) return EBADF;
  // An allocation below the file's end would cut the file: room it has
  // already is left alone (the old content stays until it is written over).
  LARGE_INTEGER current;
  if (!GetFileSizeEx(native, &current)) return LastError();
  if (static_cast<unsigned long long>(current.QuadPart) >= size) return 0;
  FILE_ALLOCATION_INFO allocation;
  allocation.AllocationSize.QuadPart = static_cast<LONGLONG>(size);
  if (SetFileInformationByHandle(native, FileAllocationInfo, &allocation, sizeof allocation))
    return 0;
  // Not every file system can reserve room ahead; then the writing finds out.
  const int error = LastError();
  return error == ENOTSUP || error == EINVAL ? 0 : error;
}

int TWindowsFileSystem::WriteWhole(int handle, std::string_view data) {
  HANDLE native = Native(handle);
  if (native == nullptr) return EBADF;
  LARGE_INTEGER start{};
  if (!SetFilePointerEx(native, start, nullptr, FILE_BEGIN)) return LastError();
  while (!data.empty()) {
    const DWORD want = static_cast<DWORD>(std::min<std::size_t>(data.size(), 1u << 20));
    DWORD put = 0;
    if (!WriteFile(native, data.data(), want, &put, nullptr)) return LastError();
    if (put == 0) return ENOSPC;
    data.remove_prefix(put);
  }
  return SetEndOfFile(native) ? 0 : LastError();
}

int TWindowsFileSystem::Sync(int handle) {
  HANDLE native = Native(handle);
  if (native == nullptr) return EBADF;
  return FlushFileBuffers(native) ? 0 : LastError();
}

int TWindowsFileSystem::Rename(const std::string& from, const std::string& to) {
  if (NamesADevice(from) || NamesADevice(to)) return kNotARegularFile;
  const std::wstring systemFrom = SystemPath(from), systemTo = SystemPath(to);
  const DWORD oldAttributes = GetFileAttributesW(systemTo.c_str());
  if (oldAttributes != INVALID_FILE_ATTRIBUTES && (oldAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    // A file that another program holds open without letting it be
    // replaced: said so, and ReplaceFileW is not tried (Wine's leaves a
    // file of its own beside a file it could not replace).
    {
      TScopedHandle old(OpenExisting(systemTo, DELETE | FILE_READ_ATTRIBUTES, kShareAll,
                                     FILE_FLAG_OPEN_REPARSE_POINT));
      if (!old.Valid()) return LastError();
    }
    // ReplaceFileW opens the new file sharing nothing: a handle of ours on it
    // is closed first (Close then knows). Until the rename, a save of the
    // same file in another process could take the new file for one a killed
    // save left and remove it; then this rename fails and the old file stays.
    for (THeld& held : Handles)
      if (held.Native != nullptr && !held.Made.empty() && held.Made == from) {
        CloseHandle(held.Native);
        held.Native = nullptr;
      }
    // The new file takes the old one's hidden, system and archive flags
    // (ReplaceFileW does so itself, but not everywhere).
    const DWORD newAttributes = GetFileAttributesW(systemFrom.c_str());
    if (newAttributes != INVALID_FILE_ATTRIBUTES &&
        (newAttributes & kKeptAttributes) != (oldAttributes & kKeptAttributes))
      SetFileAttributesW(systemFrom.c_str(),
                         (newAttributes & ~kKeptAttributes) | (oldAttributes & kKeptAttributes));
    // Keeps the old file's security and streams and, where the file system
    // can, its identity.
    if (ReplaceFileW(systemTo.c_str(), systemFrom.c_str(), nullptr,
                     REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                     nullptr))
      return 0;
    // A file system that cannot replace so still renames.
  }
  // A new file is renamed while still open, and so held.
  return MoveFileExW(systemFrom.c_str(), systemTo.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
             ? 0
             : LastError();
}

int TWindowsFileSystem::SyncFolder(const std::string&) {
  // A folder's entries are flushed with the files (MOVEFILE_WRITE_THROUGH).
  return 0;
}

int TWindowsFileSystem::Remove(const std::string& path) {
  if (NamesADevice(path)) return kNotARegularFile;
  return DeleteFileW(SystemPath(path).c_str()) ? 0 : LastError();
}

std::string TWindowsFileSystem::TempFolder() {
  std::wstring folder(MAX_PATH + 1, L'\0');
  const DWORD length = GetTempPathW(static_cast<DWORD>(folder.size()), folder.data());
  if (length == 0 || length >= folder.size()) return "C:\\Windows\\Temp";
  folder.resize(length);
  // Without its last separator, as FolderOf gives folders (but "C:\" keeps it).
  if (folder.size() > 3 && folder.back() == L'\\') folder.pop_back();
  return Bytes(folder);
}

}  // namespace kovira
