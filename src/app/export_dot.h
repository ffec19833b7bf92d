#pragma once
// `kovira --export-dot FILE.kvr`: the network of a file in the DOT language.

#include <string>

#include "tty/output_stream.h"

namespace kovira {

// Loads the network file (name as the system's bytes) and writes its DOT text in UTF-8 to
// out; a load's error dialogs go to err as the terminal front end writes
// them. Returns the exit status: 0 when the file was loaded, 1 otherwise.
int ExportDot(const std::string& fileName, TOutputStream& out, TOutputStream& err);

}  // namespace kovira
