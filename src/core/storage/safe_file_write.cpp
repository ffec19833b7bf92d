#include "core/storage/safe_file_write.h"

#include <cstring>

namespace kovira {

namespace {

std::string Failed(std::string_view step, int error) {
  return std::string(step) + " failed: " + std::strerror(error) + ".";
}

}  // namespace

std::string ReplaceFileSafely(TFileSystem& fs, const std::string& path, std::string_view data) {
  TFileInfo old;
  if (int error = fs.Stat(path, old)) return Failed("Reading the old file's permissions", error);
  // Renaming would replace a write-protected file as easily as any other.
  if (old.Exists && old.WriteError != 0) return Failed("Writing over the old file", old.WriteError);

  std::string tempPath;
  int handle = -1;
  if (int error = fs.CreateTempBeside(path, tempPath, handle))
    return Failed("Creating the new file", error);

  // Any failure from here on removes the new file; the old one is untouched.
  auto abandon = [&](std::string_view step, int error, bool open) {
    if (open) fs.Close(handle);
    fs.Remove(tempPath);
    return Failed(step, error);
  };
  // A new file gets the default permissions; a replaced one keeps its own.
  if (old.Exists)
    if (int error = fs.SetMode(handle, old.Mode))
      return abandon("Setting the new file's permissions", error, true);
  if (int error = fs.Write(handle, data)) return abandon("Writing the new file", error, true);
  // A failed flush may have dropped data for good: the save fails, it is not retried.
  if (int error = fs.Sync(handle)) return abandon("Flushing the new file to disk", error, true);
  if (int error = fs.Close(handle)) return abandon("Closing the new file", error, false);
  if (int error = fs.Rename(tempPath, path))
    return abandon("Putting the new file in place of the old one", error, false);

  if (int error = fs.SyncFolder(FolderOf(path)))
    return "The new file is in place, but " + Failed("flushing its folder to disk", error);
  return "";
}

}  // namespace kovira
