#pragma once
// Text files written for people (the history, the command list, the network
// listing): UTF-8, every line ended by CR LF, the last one too.

#include <string>
#include <vector>

#include "core/file_path.h"

namespace kovira {

// lines are in the program's character set. An existing file is replaced as
// safe_file_write.h says. Throws EKoviraError "Cannot create file <name>." when
// the file cannot be made, one that says why for a name the system cannot be
// given, and one that names the reason when writing it fails.
void WriteTextFile(const TFilePath& path, const std::vector<std::string>& lines);

}  // namespace kovira
