#pragma once
// The one way every file is written, so that a failure at any point leaves
// what the user had.
//
// A new file, or an old one that a new file can stand in for (a regular file
// with one link, whose owner, group and permissions the new file can take),
// is written to a new file beside it, flushed to disk and renamed over it;
// then the folder is flushed. Any other old file (hard links, an owner or
// group this process cannot give, a folder it may not write in) is written
// over in place, after its content is kept in memory: a failure puts it back,
// and when even that fails the old content goes to a backup file that the
// error names. A symbolic link is written through to the file it leads to.
// FIFOs, devices, sockets and folders are refused. The setuid and setgid bits
// do not pass to new content.

#include <string>
#include <string_view>

#include "core/storage/file_system.h"

namespace kovira {

struct TFileWriteOutcome {
  std::string Failure;      // empty when the file holds the data; else why not
  bool NotCreated = false;  // there was no file, and none could be made
  bool Ok() const { return Failure.empty(); }
};

// path names the file as the system does (its bytes).
TFileWriteOutcome WriteFileSafely(TFileSystem& fs, const std::string& path, std::string_view data);

}  // namespace kovira
