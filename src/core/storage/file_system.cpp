#include "core/storage/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace kovira {

namespace {

// The errno of a failed call, never 0 (a call that failed without saying why is an I/O error).
int LastError() {
  return errno != 0 ? errno : EIO;
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

int TPosixFileSystem::OpenForReading(const std::string& path, int& handle) {
  handle = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  return handle < 0 ? LastError() : 0;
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

int TPosixFileSystem::Stat(const std::string& path, TFileInfo& info) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    info = {};
    return errno == ENOENT ? 0 : LastError();
  }
  info.Exists = true;
  info.Mode = static_cast<unsigned>(st.st_mode & 07777);
  info.WriteError = ::access(path.c_str(), W_OK) == 0 ? 0 : LastError();
  return 0;
}

int TPosixFileSystem::CreateTempBeside(const std::string& path, std::string& tempPath,
                                       int& handle) {
  const std::string folder = FolderOf(path);
  const std::size_t slash = path.find_last_of('/');
  const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  // A name that another save (or one that crashed) already uses is skipped.
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = folder + "/." + base + "." + std::to_string(::getpid());
    if (attempt > 0) tempPath.append("-").append(std::to_string(attempt));
    tempPath += ".tmp";
    handle = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (handle >= 0) return 0;
    if (errno != EEXIST) return LastError();
  }
  return EEXIST;
}

int TPosixFileSystem::SetMode(int handle, unsigned mode) {
  return ::fchmod(handle, static_cast<mode_t>(mode)) != 0 ? LastError() : 0;
}

int TPosixFileSystem::Write(int handle, std::string_view data) {
  while (!data.empty()) {
    const ssize_t put = ::write(handle, data.data(), data.size());
    if (put < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    if (put == 0) return ENOSPC;
    data.remove_prefix(static_cast<std::size_t>(put));
  }
  return 0;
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

}  // namespace kovira
