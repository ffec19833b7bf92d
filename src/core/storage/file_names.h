#pragma once
// What the program says of a file's name: how it shows it, and whether the
// system can be given it.

#include <string>
#include <string_view>

#include "core/file_path.h"

namespace kovira {

// The name as the program's text shows it (in its 8-bit character set): a
// character the set lacks, a malformed sequence or a control character is "?".
// Only the part of the path that names the file to the user is shown.
std::string DisplayName(const TFilePath& path);

// Why the system cannot be given this name, or "" when it can: a NUL byte
// would cut it short, and a relative name would be taken in whatever folder
// the process stands in (front ends make names full, and leave one relative
// only when the folder it belongs in is gone).
std::string WhyUnusable(const TFilePath& path);

}  // namespace kovira
