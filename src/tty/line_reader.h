#pragma once
// Where the terminal front end takes its lines from: a line editor on an
// interactive terminal, plain lines from a script.

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kovira {

class TLineReader {
 public:
  virtual ~TLineReader() = default;
  // Reads one line (UTF-8, without its line end); false at the end of input.
  // prompt and initial (text offered for editing) are used only by an
  // interactive reader.
  virtual bool ReadLine(std::string_view prompt, std::string_view initial, std::string& line) = 0;
  virtual bool Interactive() const = 0;
  // The line editor's history: the command list.
  virtual void AddHistory(std::string_view /*utf8*/) {}
  virtual void ClearHistory() {}
};

// Plain lines from a file descriptor; a CR before the line feed is dropped,
// so scripts written with CR LF read the same. Input is read in large blocks;
// before the reader has to wait for more, it calls BeforeWait, so that a
// program driving Kovira line by line through pipes sees every answer before
// Kovira waits for its next line.
class TPlainLineReader : public TLineReader {
 public:
  explicit TPlainLineReader(int fd) : Fd(fd) {}
  bool ReadLine(std::string_view prompt, std::string_view initial, std::string& line) override;
  bool Interactive() const override { return false; }

  std::function<void()> BeforeWait;

 private:
  bool Fill();  // reads more input; false at its end

  int Fd;
  std::vector<char> Buffer = std::vector<char>(std::size_t{1} << 16);
  std::size_t Begin = 0;  // the unread input is Buffer[Begin, End)
  std::size_t End = 0;
  bool Ended = false;
};

}  // namespace kovira
