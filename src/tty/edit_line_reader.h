#pragma once
// Lines from an interactive terminal through libedit: a prompt, line editing,
// the command list as history (up arrow), and text offered for editing.

#include <histedit.h>

#include <string>

#include "tty/libedit_library.h"
#include "tty/line_reader.h"

namespace kovira {

class TEditLineReader : public TLineReader {
 public:
  // Prompts and editing are written to err, so standard output keeps only
  // the screen's content.
  TEditLineReader(std::FILE* in, std::FILE* err);
  ~TEditLineReader() override;
  TEditLineReader(const TEditLineReader&) = delete;
  TEditLineReader& operator=(const TEditLineReader&) = delete;

  // The text offered (a title read from a file, say) is put into the line as
  // text: its carriage returns and escapes are characters of the line, shown
  // by libedit as ^M and ^[, never keys that end the line or edit it.
  bool ReadLine(std::string_view prompt, std::string_view initial, std::string& line) override;
  bool Interactive() const override { return true; }
  int ReadError() const override { return Error; }
  void AddHistory(std::string_view utf8) override;
  void ClearHistory() override;

 private:
  static TEditLineReader& ReaderOf(EditLine* el);
  static char* PromptOf(EditLine* el);
  // Bound to a key sequence of its own, which ReadLine pushes: it runs once
  // libedit has made the line ready, and inserts the offered text.
  static unsigned char InsertOffered(EditLine* el, int key);
  // Reads each character through libedit's own reader, waits for input that
  // is not ready yet, keeps the error that ends the input, and keeps the
  // line within bounds.
  static int ReadChar(EditLine* el, wchar_t* c);
  int ReadCharBounded(wchar_t* c);
  bool Keeps(wchar_t c);

  // The callbacks are given only the EditLine: they find their reader
  // through the library's el_get, which is the same for every reader.
  static inline int (*ElGet)(EditLine*, int, ...) = nullptr;

  int InFd;
  TLibEdit Lib;
  EditLine* El = nullptr;
  History* Hist = nullptr;
  std::string Prompt;
  std::string Offered;
  int Error = 0;
  // Where the characters read stand in a key's escape sequence (ESC [ 1 ~,
  // ESC O A), which passes whole even when the line is full.
  enum class TKeySequence { None, AfterEsc, InCsi, AfterSs3 } Sequence = TKeySequence::None;
};

}  // namespace kovira
