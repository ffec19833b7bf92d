#include "tty/tty_app.h"

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "core/interpreter.h"
#include "core/model/knowledge_base.h"
#include "core/reasoning/answer_explanation.h"
#include "core/storage/outside_file.h"
#include "tty/edit_line_reader.h"
#include "tty/line_reader.h"
#include "tty/tty_console.h"

namespace kovira {

namespace {

// The main window's menu items, as lines of their own.
bool RunMenuLine(const std::string& line, TTtyConsole& console, TKnowledgeBase& kb,
                 TInterpreter& interpreter) {
  if (line.empty() || line[0] != ':') return false;  // every menu line starts so
  std::string lower = line;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  if (lower == ":title") {
    interpreter.mnTitleClick();
  } else if (lower == ":author") {
    interpreter.mnAuthorClick();
  } else if (lower == ":trace") {
    kb.SetTraceOn(!kb.IsTraceOn());
    console.FrameLine(kb.IsTraceOn() ? "Show trim comment: on" : "Show trim comment: off");
  } else if (lower == ":netinfo") {
    console.ShowNetInfoWindow();
  } else if (lower == ":help") {
    console.ShowHelpWindow(false);
  } else if (lower == ":about") {
    console.ShowAboutWindow();
  } else if (lower == ":why") {  // Explain answer
    console.ShowWindowText(ExplainAnswer(kb));
  } else if (lower == ":close") {
    console.CloseMainWindow();
  } else if (lower == ":undo") {
    interpreter.mnUndoClick();
  } else if (lower == ":redo") {
    interpreter.mnRedoClick();
  } else {
    return false;
  }
  return true;
}

// Line editing needs a UTF-8 locale to take accented letters.
void UseUtf8Locale() {
  const char* locale = std::setlocale(LC_CTYPE, "");
  if (locale == nullptr ||
      (std::strstr(locale, "UTF-8") == nullptr && std::strstr(locale, "utf8") == nullptr))
    std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

int RunTty(const std::optional<std::string>& fileName) {
  const bool interactive = isatty(STDIN_FILENO) != 0;
  std::unique_ptr<TLineReader> reader;
  if (interactive) {
    UseUtf8Locale();
    reader = std::make_unique<TEditLineReader>(stdin, stderr);
  } else {
    reader = std::make_unique<TPlainLineReader>(STDIN_FILENO);
  }
  // Kept as the system's bytes; with no working folder, relative names are
  // refused rather than taken somewhere else.
  std::error_code error;
  std::string workDir = std::filesystem::current_path(error).native();
  if (error) workDir.clear();

  TTtyConsole console(*reader, stdout, stderr, workDir);
  if (auto* plain = dynamic_cast<TPlainLineReader*>(reader.get()))
    plain->BeforeWait = [&console] { console.Flush(); };
  TKnowledgeBase kb(console);
  TInterpreter interpreter(kb);
  console.Attach(kb, interpreter);
  interpreter.FormCreate();
  if (fileName) OpenOutsideFile(interpreter, *fileName, false);

  // In a terminal, end of input (Ctrl+D) is a close request that may be
  // refused; input that keeps ending cannot answer the question, so it ends.
  int endsInARow = 0;
  std::string raw;  // both kept between lines so that their room is reused
  std::string line;
  while (!console.Closing()) {
    if (interactive) console.Flush();
    if (!reader->ReadLine("> ", "", raw)) {
      if (!interactive || ++endsInARow >= 3) break;
      console.FrameLine("");  // the terminal's cursor still stands after the prompt
      console.CloseMainWindow();
      continue;
    }
    endsInARow = 0;
    console.Charset().FromUtf8(raw, line);
    if (!RunMenuLine(line, console, kb, interpreter)) {
      console.SetCommandText(line);
      interpreter.btOkClick();
    }
  }
  console.Flush();
  return 0;
}

}  // namespace kovira
