#pragma once
// Lines typed into a Windows console, read as UTF-16 (ReadConsoleW): the
// console's own line editing and its history of typed lines (Up, F7), and
// text offered for editing put into the line as characters already typed.
// Ctrl+Z at the start of a line ends the input, as everywhere on Windows.

#include <windows.h>

#include "tty/line_reader.h"
#include "tty/output_stream.h"

namespace kovira {

class TConsoleLineReader : public TLineReader {
 public:
  // Prompts go to promptTo (standard error), so that standard output keeps
  // only the screen's content; the offered text goes to the console's
  // screen, where the typing is echoed.
  TConsoleLineReader(HANDLE input, TOutputStream& promptTo);
  ~TConsoleLineReader() override;
  TConsoleLineReader(const TConsoleLineReader&) = delete;
  TConsoleLineReader& operator=(const TConsoleLineReader&) = delete;

  // A line longer than kMaxLineBytes keeps its first kMaxLineBytes; a
  // control character of the offered text is offered as "?", never as a key.
  bool ReadLine(std::string_view prompt, std::string_view initial, std::string& line) override;
  bool Interactive() const override { return true; }
  int ReadError() const override { return Error; }
  // The console keeps the lines typed; the program's command list cannot be
  // handed to it line by line, but it is emptied with the list.
  void ClearHistory() override;

 private:
  HANDLE Input;
  HANDLE Screen;  // the console's screen, where typing is echoed
  TOutputStream& PromptTo;
  int Error = 0;
};

}  // namespace kovira
