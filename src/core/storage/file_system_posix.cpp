// The file system on POSIX systems (and under Emscripten, whose calls are POSIX's).

#include "core/storage/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace kovira {

namespace {

// Symbolic links followed before the chain is taken for a loop, as the kernel does.
constexpr int kMostLinksFollowed = 40;

// The errno of a failed call, never 0 (a call that failed without saying why is an I/O error).
int LastError() {
  return errno != 0 ? errno : EIO;
}

void Fill(const struct stat& st, TFileInfo& info) {
  info.Exists = true;
  info.Regular = S_ISREG(st.st_mode);
  info.Mode = static_cast<unsigned>(st.st_mode & 07777);
  info.Links = static_cast<unsigned>(st.st_nlink);
  info.Owner = static_cast<unsigned>(st.st_uid);
  info.Group = static_cast<unsigned>(st.st_gid);
}

// Opens path without waiting (a FIFO without a writer, a device) and keeps it
// only when it is a regular file; then reads and writes wait again as usual.
int OpenRegular(const std::string& path, int flags, int& handle) {
  handle = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (handle < 0) {
    // A device may refuse to open at all (/dev/tty without a terminal); it
    // is still no file to read, whatever its own error says.
    const int error = LastError();
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) ? kNotARegularFile : error;
  }
  struct stat st {};
  int error = ::fstat(handle, &st) != 0 ? LastError() : 0;
  if (error == 0 && !S_ISREG(st.st_mode)) error = kNotARegularFile;
  if (error == 0 && ::fcntl(handle, F_SETFL, flags & ~O_ACCMODE) != 0) error = LastError();
  if (error != 0) {
    ::close(handle);
    handle = -1;
  }
  return error;
}

// True when the file at path is still the one open as handle.
bool StillNamed(int handle, const std::string& path) {
  struct stat open {
  }, named{};
  return ::fstat(handle, &open) == 0 && ::lstat(path.c_str(), &named) == 0 &&
         open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

}  // namespace

std::string DescribeFileError(int error) {
  if (error == kNotARegularFile) return "it is not a regular file";
  return std::strerror(error);
}

int TPosixFileSystem::OpenForReading(const std::string& path, int& handle) {
  return OpenRegular(path, O_RDONLY, handle);
}

int TPosixFileSystem::ReadAll(int handle, std::size_t maxBytes, std::string& data) {
  data.clear();
  char buffer[8192];
  while (data.size() < maxBytes) {
    const std::size_t want = std::min(sizeof buffer, maxBytes - data.size());
    const ssize_t got = ::read(handle, buffer, want);
    if (got < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    if (got == 0) break;
    data.append(buffer, static_cast<std::size_t>(got));
  }
  return 0;
}

int TPosixFileSystem::Close(int handle) {
  return ::close(handle) != 0 ? LastError() : 0;
}

int TPosixFileSystem::ResolveLinks(const std::string& path, std::string& target) {
  target = path;
  for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) return errno == ENOENT ? 0 : LastError();
    if (!S_ISLNK(st.st_mode)) return 0;
    std::vector<char> text(static_cast<std::size_t>(std::max<off_t>(st.st_size, 255)) + 1);
    const ssize_t length = ::readlink(target.c_str(), text.data(), text.size());
    if (length < 0) return LastError();
    if (static_cast<std::size_t>(length) >= text.size()) return ENAMETOOLONG;
    const std::string next(text.data(), static_cast<std::size_t>(length));
    target = next.starts_with('/') ? next : FolderOf(target) + "/" + next;
  }
  return ELOOP;
}

int TPosixFileSystem::Stat(const std::string& path, TFileInfo& info) {
  info = {};
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? 0 : LastError();
  Fill(st, info);
  info.WriteError = ::access(path.c_str(), W_OK) == 0 ? 0 : LastError();
  return 0;
}

namespace {

// A save holds a lock on its files until it ends, and the system lets go of
// the lock of a process that is killed: a file with the prefix that can be
// locked belongs to no running save. (Process ids in the names would not
// tell: they are reused, and other machines on a network file system have
// their own.) Each such file is removed while its lock is held, or listed.
void UnheldFiles(const std::string& folder, const std::string& prefix, bool remove,
                 std::vector<std::string>* found) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  std::vector<std::string> candidates;
  while (const dirent* entry = ::readdir(dir))
    if (std::string_view(entry->d_name).starts_with(prefix)) candidates.emplace_back(entry->d_name);
  ::closedir(dir);
  for (const std::string& name : candidates) {
    std::string path = (folder == "/" ? "" : folder) + "/" + name;
    const int handle =
        ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0) continue;
    struct stat st {};
    if (::fstat(handle, &st) == 0 && S_ISREG(st.st_mode) &&
        ::flock(handle, LOCK_EX | LOCK_NB) == 0 && StillNamed(handle, path)) {
      if (remove)
        ::unlink(path.c_str());
      else
        found->push_back(std::move(path));
    }
    ::close(handle);
  }
}

}  // namespace

void TPosixFileSystem::RemoveStaleTemps(const std::string& path) {
  UnheldFiles(FolderOf(path), TempPrefixFor(path), true, nullptr);
}

std::vector<std::string> TPosixFileSystem::StaleFiles(const std::string& folder,
                                                      const std::string& prefix) {
  std::vector<std::string> stale;
  UnheldFiles(folder, prefix, false, &stale);
  return stale;
}

int TPosixFileSystem::CreateUniqueFile(const std::string& folder, const std::string& prefix,
                                       std::string& path, int& handle) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  // A name taken is tried again with other letters; so is a file that a
  // cleaner took between its making and its locking.
  for (int attempt = 0; attempt < 100; ++attempt) {
    unsigned char random[6];
    if (::getentropy(random, sizeof random) != 0) return LastError();
    path = folder + "/" + prefix;
    for (const unsigned char r : random) path += kLetters[r % (sizeof kLetters - 1)];
    // Made as any new file is: 0666 less the umask.
    handle = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (handle < 0) {
      if (errno == EEXIST) continue;
      return LastError();
    }
    if (::flock(handle, LOCK_EX) != 0) {
      const int error = LastError();
      ::close(handle);
      ::unlink(path.c_str());
      return error;
    }
    if (StillNamed(handle, path)) return 0;
    ::close(handle);
  }
  return EEXIST;
}

int TPosixFileSystem::OpenForUpdate(const std::string& path, int& handle) {
  if (const int error = OpenRegular(path, O_RDWR, handle)) return error;
  // Another save holds the file for a moment only; a lock held longer is
  // another program's, and the save gives up rather than hang.
  for (int tries = 0; tries < 1000; ++tries) {
    if (::flock(handle, LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno != EWOULDBLOCK && errno != EINTR) break;
    ::usleep(10000);
  }
  const int error = errno == EINTR ? EWOULDBLOCK : LastError();
  ::close(handle);
  handle = -1;
  return error;
}

int TPosixFileSystem::HandleInfo(int handle, TFileInfo& info) {
  info = {};
  struct stat st {};
  if (::fstat(handle, &st) != 0) return LastError();
  Fill(st, info);
  return 0;
}

int TPosixFileSystem::SetOwner(int handle, unsigned owner, unsigned group) {
  return ::fchown(handle, static_cast<uid_t>(owner), static_cast<gid_t>(group)) != 0 ? LastError()
                                                                                     : 0;
}

int TPosixFileSystem::SetMode(int handle, unsigned mode) {
  return ::fchmod(handle, static_cast<mode_t>(mode)) != 0 ? LastError() : 0;
}

int TPosixFileSystem::Reserve(int handle, std::size_t size) {
  if (size == 0) return 0;
#ifdef __EMSCRIPTEN__
  // The web edition's files live in memory, which has no room to reserve ahead.
  (void)handle;
  return 0;
#else
  if (::fallocate(handle, 0, 0, static_cast<off_t>(size)) == 0) return 0;
  // Not every file system can reserve room ahead; then the writing finds out.
  if (errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL) return 0;
  return LastError();
#endif
}

int TPosixFileSystem::WriteWhole(int handle, std::string_view data) {
  off_t offset = 0;
  while (!data.empty()) {
    const ssize_t put = ::pwrite(handle, data.data(), data.size(), offset);
    if (put < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    if (put == 0) return ENOSPC;
    data.remove_prefix(static_cast<std::size_t>(put));
    offset += put;
  }
  return ::ftruncate(handle, offset) != 0 ? LastError() : 0;
}

int TPosixFileSystem::Sync(int handle) {
  return ::fsync(handle) != 0 ? LastError() : 0;
}

int TPosixFileSystem::Rename(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) != 0 ? LastError() : 0;
}

int TPosixFileSystem::SyncFolder(const std::string& folder) {
  const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return LastError();
  int result = ::fsync(handle) != 0 ? LastError() : 0;
  if (::close(handle) != 0 && result == 0) result = LastError();
  return result;
}

int TPosixFileSystem::Remove(const std::string& path) {
  return ::unlink(path.c_str()) != 0 ? LastError() : 0;
}

std::string TPosixFileSystem::TempFolder() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp != nullptr && tmp[0] != '\0' ? tmp : "/tmp";
}

}  // namespace kovira
