#pragma once
// Lines from an interactive terminal through libedit: a prompt, line editing,
// the command list as history (up arrow), and text offered for editing.

#include <histedit.h>

#include <string>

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

  EditLine* El;
  History* Hist;
  std::string Prompt;
};

}  // namespace kovira
