#pragma once
// Text written to a Windows console: the console takes UTF-16
// (WriteConsoleW), whatever its code page, so every character shows as it
// is. Written out at the end of each line, as a terminal's standard output
// is.

#include <windows.h>

#include <string>

#include "tty/output_stream.h"

namespace kovira {

class TConsoleOutputStream : public TOutputStream {
 public:
  explicit TConsoleOutputStream(HANDLE console) : Console(console) {}
  void Write(std::string_view bytes) override;
  bool Flush() override;
  // True once text could not be written to the console.
  bool Failed() const { return Lost; }

 private:
  HANDLE Console;
  std::string Pending;  // UTF-8 not written yet
  bool Lost = false;
};

// Whether handle is a console's screen (or its input, for an input handle).
bool IsConsole(HANDLE handle);

}  // namespace kovira
