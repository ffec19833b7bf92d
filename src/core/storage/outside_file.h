#pragma once
// A network file named from outside the program: on the command line, by a
// file dropped on the window, or from the list of recent networks. Its name
// comes as the system's bytes, and is used as such.

#include <string>
#include <string_view>

#include "core/file_path.h"

namespace kovira {

// The full path of a name: a relative name is taken in the working folder.
// When that folder is gone the name stays relative, and is refused where it
// is used.
TFilePath OutsideFilePath(std::string_view systemName);

}  // namespace kovira
