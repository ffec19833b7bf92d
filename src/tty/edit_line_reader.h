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

  bool ReadLine(std::string_view prompt, std::string_view initial, std::string& line) override;
  bool Interactive() const override { return true; }
  void AddHistory(std::string_view utf8) override;
  void ClearHistory() override;

 private:
  static char* PromptOf(EditLine* el);
  // The prompt callback is given only the EditLine: it finds its reader
  // through the library's el_get, which is the same for every reader.
  static inline int (*ElGet)(EditLine*, int, ...) = nullptr;

  TLibEdit Lib;
  EditLine* El = nullptr;
  History* Hist = nullptr;
  std::string Prompt;
};

}  // namespace kovira
