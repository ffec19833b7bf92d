#include "core/storage/safe_file_write.h"

#include <cerrno>
#include <vector>

namespace kovira {

namespace {

// An old file written over in place is kept in memory until the new content
// is on disk; a bigger one is not written over.
constexpr std::size_t kLargestKeptCopy = 256u << 20;

constexpr unsigned kSetIdBits = 06000;

std::string Failed(std::string_view step, int error) {
  return std::string(step) + " failed: " + DescribeFileError(error) + ".";
}

// A folder whose file system cannot flush folders (some network and FUSE
// file systems) has nothing more to flush.
bool FlushNotSupported(int error) {
  return error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP;
}

enum class TRenameResult { Done, Failed, CannotStandIn };

struct TRenameOutcome {
  TRenameResult Result;
  TFileWriteOutcome Outcome;
};

// Writes a new file beside target and renames it over target. With an old
// file, the new one must first take its owner, group and permissions;
// when it cannot, nothing has changed and the answer is CannotStandIn.
TRenameOutcome ReplaceByRename(TFileSystem& fs, const std::string& target, const TFileInfo* old,
                               std::string_view data) {
  std::string tempPath;
  int handle = -1;
  if (int error = fs.CreateUniqueFile(FolderOf(target), TempPrefixFor(target), tempPath, handle)) {
    // A folder that may not be written in still lets its files be written.
    if (old != nullptr && (error == EACCES || error == EPERM))
      return {TRenameResult::CannotStandIn, {}};
    return {TRenameResult::Failed, {Failed("Creating the new file", error), old == nullptr}};
  }
  // Any failure from here on removes the new file; the old one is untouched.
  bool open = true;
  auto drop = [&] {
    if (open) fs.Close(handle);
    fs.Remove(tempPath);
  };
  auto abandon = [&](std::string_view step, int error) {
    drop();
    return TRenameOutcome{TRenameResult::Failed, {Failed(step, error)}};
  };
  if (old != nullptr) {
    const unsigned mode = old->Mode & ~kSetIdBits;
    TFileInfo made;
    if (fs.SetOwner(handle, old->Owner, old->Group) != 0 || fs.SetMode(handle, mode) != 0 ||
        fs.HandleInfo(handle, made) != 0 || made.Owner != old->Owner || made.Group != old->Group ||
        made.Mode != mode) {
      drop();
      return {TRenameResult::CannotStandIn, {}};
    }
  }
  if (int error = fs.Reserve(handle, data.size()))
    return abandon("Making room for the file", error);
  if (int error = fs.WriteWhole(handle, data)) return abandon("Writing the new file", error);
  // A failed flush may have dropped data for good: the save fails, it is not retried.
  if (int error = fs.Sync(handle)) return abandon("Flushing the new file to disk", error);
  // Renamed while still open and locked, so that no other save takes it for a stale one.
  if (int error = fs.Rename(tempPath, target))
    return abandon("Putting the new file in place of the old one", error);
  open = false;
  // The data is on disk already: what a failed close says is no longer news.
  fs.Close(handle);
  const int error = fs.SyncFolder(FolderOf(target));
  if (error != 0 && !FlushNotSupported(error))
    return {TRenameResult::Failed,
            {"The new file is in place, but " + Failed("flushing its folder to disk", error)}};
  return {TRenameResult::Done, {}};
}

// The folders a backup of target may go to: beside it where the folder
// allows, else the temporary folder.
std::vector<std::string> BackupFolders(TFileSystem& fs, const std::string& target) {
  return {FolderOf(target), fs.TempFolder()};
}

// A copy of a file's old content on disk, flushed, held (and so locked) while
// the file is written over; a save that is killed leaves it behind for the
// next open of the file to name.
class TBackup {
 public:
  TBackup(TFileSystem& fs, const std::string& target, const std::string& oldData) : Fs(fs) {
    for (const std::string& folder : BackupFolders(Fs, target)) {
      if (Fs.CreateUniqueFile(folder, BackupPrefixFor(target), Path, Handle) != 0) continue;
      // Flushed with its folder entry, so that it outlasts a crash of the machine too.
      if (Fs.WriteWhole(Handle, oldData) == 0 && Fs.Sync(Handle) == 0) {
        const int error = Fs.SyncFolder(folder);
        if (error == 0 || FlushNotSupported(error)) return;
      }
      Drop();
    }
    Path.clear();
  }
  ~TBackup() {
    if (Handle >= 0) Drop();
  }
  TBackup(const TBackup&) = delete;
  TBackup& operator=(const TBackup&) = delete;

  bool Made() const { return Handle >= 0; }
  // Lets the backup stay on disk; answers where it is.
  std::string Keep() {
    Fs.Close(Handle);
    Handle = -1;
    return Path;
  }

 private:
  void Drop() {
    Fs.Close(Handle);
    Fs.Remove(Path);
    Handle = -1;
  }
  TFileSystem& Fs;
  std::string Path;
  int Handle = -1;
};

// Writes the old content back through the open handle; failing that, says
// where it is kept.
std::string PutBack(TFileSystem& fs, int handle, const std::string& oldData, TBackup& backup) {
  int error = fs.WriteWhole(handle, oldData);
  if (error == 0) error = fs.Sync(handle);
  if (error == 0) return " The old content is back in place.";
  if (backup.Made())
    return " The old content could not be put back (" + DescribeFileError(error) +
           "); it is kept in " + backup.Keep() + ".";
  return " The old content could not be put back (" + DescribeFileError(error) +
         ") nor kept in a backup file.";
}

// Writes data over target itself. The file is held locked throughout, so that
// two saves of it take turns, and its old content stays on disk in a backup
// (and in memory) until the new content is flushed.
TFileWriteOutcome ReplaceInPlace(TFileSystem& fs, const std::string& target, const TFileInfo& old,
                                 std::string_view data) {
  int handle = -1;
  if (int error = fs.OpenForUpdate(target, handle)) return {Failed("Opening the old file", error)};
  struct TClosing {
    TFileSystem& Fs;
    int& Handle;
    ~TClosing() {
      if (Handle >= 0) Fs.Close(Handle);
    }
  } closing{fs, handle};

  std::string oldData;
  if (int error = fs.ReadAll(handle, kLargestKeptCopy + 1, oldData))
    return {Failed("Reading the old file", error)};
  if (oldData.size() > kLargestKeptCopy)
    return {"The old file is too big to keep a copy of while it is written over."};
  // Where no backup can be made at all, the copy in memory still puts the
  // old content back after a failure.
  TBackup backup(fs, target, oldData);

  // Until a write has been tried the old file is untouched.
  if (int error = fs.Reserve(handle, data.size()))
    return {Failed("Making room for the file", error)};
  std::string step = "Writing the file";
  int error = fs.WriteWhole(handle, data);
  // As the system does for a user who does not own the file. Failing that, the
  // system has done it already.
  if (error == 0 && (old.Mode & kSetIdBits) != 0) fs.SetMode(handle, old.Mode & ~kSetIdBits);
  if (error == 0) {
    step = "Flushing the file to disk";
    error = fs.Sync(handle);
  }
  if (error != 0) return {Failed(step, error) + PutBack(fs, handle, oldData, backup)};
  // The content is on disk already: what a failed close says is no longer news.
  fs.Close(handle);
  handle = -1;
  return {};
}

}  // namespace

TFileWriteOutcome WriteFileSafely(TFileSystem& fs, const std::string& path, std::string_view data) {
  std::string target;
  if (int error = fs.ResolveLinks(path, target)) return {Failed("Following the link", error)};
  TFileInfo old;
  if (int error = fs.Stat(target, old))
    return {Failed("Reading the old file's permissions", error)};
  if (old.Exists && !old.Regular)
    return {"It is not a regular file (a FIFO, a device, a socket or a folder)."};
  // Renaming would replace a write-protected file as easily as any other.
  if (old.Exists && old.WriteError != 0)
    return {Failed("Writing over the old file", old.WriteError)};

  fs.RemoveStaleTemps(target);
  if (!old.Exists) return ReplaceByRename(fs, target, nullptr, data).Outcome;
  if (old.Links == 1) {
    TRenameOutcome renamed = ReplaceByRename(fs, target, &old, data);
    if (renamed.Result != TRenameResult::CannotStandIn) return renamed.Outcome;
  }
  return ReplaceInPlace(fs, target, old, data);
}

}  // namespace kovira
