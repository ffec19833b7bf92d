#include "tty/edit_line_reader.h"

#include <stdexcept>

namespace kovira {

TEditLineReader::TEditLineReader(std::FILE* in, std::FILE* err) {
  if (!Lib.Loaded()) throw std::runtime_error("cannot load the line editor: " + Lib.Error());
  ElGet = Lib.el_get;
  El = Lib.el_init("kovira", in, err, err);
  Hist = Lib.history_init();
  if (El == nullptr || Hist == nullptr) {
    if (El != nullptr) Lib.el_end(El);
    if (Hist != nullptr) Lib.history_end(Hist);
    throw std::runtime_error("cannot start the line editor");
  }
  HistEvent event;
  Lib.history(Hist, &event, H_SETSIZE, 10000);
  Lib.el_set(El, EL_CLIENTDATA, this);
  Lib.el_set(El, EL_PROMPT, &TEditLineReader::PromptOf);
  Lib.el_set(El, EL_EDITOR, "emacs");
  Lib.el_set(El, EL_HIST, Lib.history, Hist);
  Lib.el_set(El, EL_SIGNAL, 1);
  Lib.el_source(El, nullptr);  // the user's own ~/.editrc, if any
}

TEditLineReader::~TEditLineReader() {
  Lib.el_end(El);
  Lib.history_end(Hist);
}

char* TEditLineReader::PromptOf(EditLine* el) {
  void* data = nullptr;
  ElGet(el, EL_CLIENTDATA, &data);
  return static_cast<TEditLineReader*>(data)->Prompt.data();
}

bool TEditLineReader::ReadLine(std::string_view prompt, std::string_view initial,
                               std::string& line) {
  Prompt.assign(prompt);
  if (!initial.empty()) Lib.el_push(El, std::string(initial).c_str());
  int count = 0;
  const char* text = Lib.el_gets(El, &count);
  if (text == nullptr || count <= 0) return false;
  std::string_view read(text, static_cast<std::size_t>(count));
  while (!read.empty() && (read.back() == '\n' || read.back() == '\r')) read.remove_suffix(1);
  line.assign(read);
  return true;
}

void TEditLineReader::AddHistory(std::string_view utf8) {
  HistEvent event;
  Lib.history(Hist, &event, H_ENTER, std::string(utf8).c_str());
}

void TEditLineReader::ClearHistory() {
  HistEvent event;
  Lib.history(Hist, &event, H_CLEAR);
}

}  // namespace kovira
