#pragma once
// Where the terminal front end takes its lines from: a line editor on an
// interactive terminal, plain lines from a script.

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kovira {

// The longest line kept from standard input, in bytes; the rest of a longer
// line is read and dropped, so that no input makes memory grow.
constexpr std::size_t kMaxLineBytes = std::size_t{64} * 1024;

class TLineReader {
 public:
  virtual ~TLineReader() = default;
  // Reads one line (UTF-8, without its line end); false at the end of input.
  // prompt and initial (text offered for editing) are used only by an
  // interactive reader.
  virtual bool ReadLine(std::string_view prompt, std::string_view initial, std::string& line) = 0;
  virtual bool Interactive() const = 0;
  // Once ReadLine has given false: the error (errno) that ended the input,
  // or 0 when the input came to its end.
  virtual int ReadError() const { return 0; }
  // The line editor's history: the command list.
  virtual void AddHistory(std::string_view /*utf8*/) {}
  virtual void ClearHistory() {}
};

// Plain lines from a file descriptor; a CR before the line feed is dropped,
// so scripts written with CR LF read the same. A line longer than
// kMaxLineBytes keeps its first kMaxLineBytes (cut between characters).
// Input is read in large blocks; before the reader has to wait for more, it
// calls BeforeWait, so that a program driving Kovira line by line through
// pipes sees every answer before Kovira waits for its next line. Input that
// is not ready yet (a non-blocking descriptor) is waited for.
class TPlainLineReader : public TLineReader {
 public:
  explicit TPlainLineReader(int fd) : Fd(fd) {}
  bool ReadLine(std::string_view prompt, std::string_view initial, std::string& line) override;
  bool Interactive() const override { return false; }
  int ReadError() const override { return Error; }

  std::function<void()> BeforeWait;

 private:
  bool Fill();  // reads more input; false at its end
  void DropRestOfLine();

  int Fd;
  // Room for the longest line kept and as much again, so that a line's
  // start never has to move far to make room.
  std::vector<char> Buffer = std::vector<char>(2 * kMaxLineBytes);
  std::size_t Begin = 0;  // the unread input is Buffer[Begin, End)
  std::size_t End = 0;
  bool Ended = false;
  int Error = 0;
};

}  // namespace kovira
