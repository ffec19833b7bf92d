#include "tty/tty_app.h"

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "tty/edit_line_reader.h"
#include "tty/line_reader.h"
#include "tty/tty_console.h"
#include "tty/tty_session.h"

namespace kovira {

namespace {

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
  return RunTtySession(*reader, console, fileName);
}

}  // namespace kovira
