#pragma once
// Where the terminal front end takes its lines from: a line editor on an
// interactive terminal, plain lines from a script.

#include <cstdio>
#include <string>
#include <string_view>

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

// Plain lines from a stream; a CR before the line feed is dropped, so
// scripts written with CR LF read the same.
class TPlainLineReader : public TLineReader {
 public:
  explicit TPlainLineReader(std::FILE* in) : In(in) {}
  ~TPlainLineReader() override;
  bool ReadLine(std::string_view prompt, std::string_view initial, std::string& line) override;
  bool Interactive() const override { return false; }

 private:
  std::FILE* In;
  char* Buffer = nullptr;
  std::size_t Capacity = 0;
};

}  // namespace kovira
