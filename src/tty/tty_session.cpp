#include "tty/tty_session.h"

#include <cstring>
#include <new>

#include "core/session/session.h"
#include "core/storage/outside_file.h"

namespace kovira {

namespace {

// The main window's menu items, as lines of their own.
bool RunMenuLine(const std::string& line, TTtyConsole& console) {
  if (line.empty() || line[0] != ':') return false;  // every menu line starts so
  std::string lower = line;
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  TSession& session = console.Session();
  if (lower == ":trace") {
    session.MenuItem("trace");
    console.FrameLine(session.Tracing() ? "Show trim comment: on" : "Show trim comment: off");
  } else if (lower == ":help en") {  // the English version of the help text
    console.ShowHelpText(THelpLanguage::English);
  } else if (lower == ":why") {  // Explain answer
    console.ShowWindowText(session.Explanation());
  } else {
    for (std::string_view item :
         {"title", "author", "netinfo", "help", "about", "close", "undo", "redo"})
      if (lower.substr(1) == item) return session.MenuItem(item);
    return false;
  }
  return true;
}

}  // namespace

int RunTtySession(TLineReader& reader, TTtyConsole& console,
                  const std::optional<std::string>& fileName) {
  TSession& session = console.Session();
  session.Start();
  if (fileName) session.OpenNetworkFile(OutsideFilePath(*fileName), false);

  const bool interactive = reader.Interactive();
  int status = 0;
  // In a terminal, end of input (Ctrl+D) is a close request that may be
  // refused; input that keeps ending cannot answer the question, so it ends.
  int endsInARow = 0;
  std::string raw;  // both kept between lines so that their room is reused
  std::string line;
  while (!console.Closing()) {
    bool lineRead = false;
    try {
      if (interactive) console.Flush();
      lineRead = reader.ReadLine("> ", "", raw);
      if (!lineRead) {
        if (reader.ReadError() != 0 || !interactive || ++endsInARow >= 3) break;
        console.FrameLine("");  // the terminal's cursor still stands after the prompt
        session.CloseRequested();
        continue;
      }
      endsInARow = 0;
      console.Charset().FromUtf8(raw, line);
      if (!RunMenuLine(line, console)) session.LineSent(line);
    } catch (const std::bad_alloc&) {
      status = 1;
      if (!lineRead) {
        console.FrameLine("kovira: out of memory while reading a line");
        break;
      }
      console.FrameLine("kovira: out of memory: the last line was not carried out in full");
    }
  }
  if (reader.ReadError() != 0) {
    console.FrameLine(std::string("kovira: cannot read standard input: ") +
                      std::strerror(reader.ReadError()));
    status = 1;
  }
  console.Flush();
  return status;
}

}  // namespace kovira
