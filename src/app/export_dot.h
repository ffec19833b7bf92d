#pragma once
// `kovira --export-dot FILE.kvr`: the network of a file in the DOT language.

#include <cstdio>
#include <string>

namespace kovira {

// Loads the network file (name in UTF-8) and writes its DOT text in UTF-8 to
// out; a load's error dialogs go to err as the terminal front end writes
// them. Returns the exit status: 0 when the file was loaded, 1 otherwise.
int ExportDot(const std::string& fileName, std::FILE* out, std::FILE* err);

}  // namespace kovira
