#pragma once
// The terminal front end's loop: one line at a time, from a reader, through a
// terminal console, until the program is closed or the input ends.

#include <optional>
#include <string>

#include "tty/line_reader.h"
#include "tty/tty_console.h"

namespace kovira {

// Runs a network of its own on console, opening the network file named (in
// UTF-8) after the start-up transcript; returns the exit status. Running out
// of memory while a line is carried out is reported and the program goes on,
// so that the network can still be saved; the status is then 1. Input that
// cannot be read ends the program with a message and status 1.
int RunTtySession(TLineReader& reader, TTtyConsole& console,
                  const std::optional<std::string>& fileName);

}  // namespace kovira
