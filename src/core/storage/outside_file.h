#pragma once
// A network file named from outside the program: on the command line, by a
// file dropped on the window, or from the list of recent networks. Its name
// comes in UTF-8, as the system gives it.

#include <string>
#include <string_view>

#include "core/console.h"
#include "core/interpreter.h"

namespace kovira {

// The full path of a name in the program's character set: a relative name is
// taken in the working folder. False when the name holds a character that the
// program's character set lacks: such a file could not be named again, so
// rather than open another file it is not opened at all.
bool OutsideFileName(std::string_view utf8Name, std::string& fileName);
// The error dialog for such a name (fileName as OutsideFileName gave it).
void RefuseUnusableName(TConsole& console, const std::string& fileName);

// Opens the file as OPEN. does once the file is chosen in its dialog (with
// askFirst, after the question about a changed network). A name that the
// program cannot hold is refused with an error dialog.
TInterpreter::TOpenOutcome OpenOutsideFile(TInterpreter& interpreter, TConsole& console,
                                           std::string_view utf8Name, bool askFirst);

}  // namespace kovira
