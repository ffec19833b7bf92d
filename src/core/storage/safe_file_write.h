#pragma once
// Replacing a file so that a failure at any point leaves the old one whole:
// the new content goes to a new file beside it, which is flushed to disk and
// only then renamed over the old one; finally the folder is flushed.

#include <string>
#include <string_view>

#include "core/storage/file_system.h"

namespace kovira {

// Empty when the file was replaced; otherwise a sentence that says which
// step failed and why. A file this process may not write is not replaced.
// Until the rename the old file is untouched and the new one is removed again.
std::string ReplaceFileSafely(TFileSystem& fs, const std::string& path, std::string_view data);

}  // namespace kovira
