#pragma once
// Graphviz's dot as a separate process: found on the search path, fed the
// network's DOT text on its standard input, its -Tplain layout read from
// its standard output, and ended (with anything it started: a job object)
// when it takes too long, writes too much or is no longer wanted.

#include <windows.h>

#include <optional>
#include <string>

#include "win/window/logic/picture_dot_output.h"

namespace kovira::win {

// dot.exe on the search path (looked up at every layout: the path may
// change), or nothing.
std::optional<std::wstring> FindDot();

// Runs dot on the DOT text (UTF-8) and waits for it, at most limitMs, or
// until cancel (an event) is set. Blocks: run it on a thread of its own.
TDotResult RunDot(const std::wstring& program, const std::string& dot, DWORD limitMs,
                  HANDLE cancel);

}  // namespace kovira::win
