// kovira.com, the console program on Windows: the terminal front end,
// --export-dot, --help and --version. Without a mode it starts the window
// program beside it and returns. Arguments come as UTF-16 and are kept as
// the system's bytes (WTF-8), as every file name is.

#include <io.h>
#include <windows.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/export_dot.h"
#include "app/standard_streams.h"
#include "app/usage.h"
#include "tty/line_reader.h"
#include "tty/tty_console.h"
#include "tty/tty_session.h"
#include "win/console/console_line_reader.h"
#include "win/console/console_output_stream.h"
#include "win/console/stream_relation.h"
#include "win/console/wide_text.h"
#include "win/console/window_launch.h"

namespace {

using namespace kovira;

// Standard output or error: a console takes UTF-16, anything else UTF-8
// through the C stream.
class TStandardStream {
 public:
  // Members are set in the order they are declared, so Handle is ready when Console is built from
  // it. File is made in either case and is what Stream() returns when Console is null.
  TStandardStream(std::FILE* file, DWORD which)
      : Handle(GetStdHandle(which)),
        Console(IsConsole(Handle) ? std::make_unique<TConsoleOutputStream>(Handle) : nullptr),
        File(file) {}
  TOutputStream& Stream() { return Console ? static_cast<TOutputStream&>(*Console) : File; }
  // True once text for a console could not be written.
  bool Lost() { return Console && (!Console->Flush() || Console->Failed()); }
  void Line(std::string_view utf8) {
    Stream().Write(utf8);
    Stream().Write("\n");
    Stream().Flush();
  }

 private:
  HANDLE Handle;
  std::unique_ptr<TConsoleOutputStream> Console;
  TFileOutputStream File;
};

// The first call, with no buffer, gives the size with the closing null; the second gives the
// length without it: 5 and then 4 for C:\x. A length that no longer fits means the folder changed
// in between, and then the result is empty, as on failure.
std::string WorkingFolder() {
  const DWORD needed = GetCurrentDirectoryW(0, nullptr);
  if (needed == 0) return {};
  std::wstring folder(needed, L'\0');
  const DWORD length = GetCurrentDirectoryW(needed, folder.data());
  if (length == 0 || length >= needed) return {};
  folder.resize(length);
  return BytesFromWide(folder);
}

int RunTty(const std::optional<std::string>& fileName, TStandardStream& out, TStandardStream& err) {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  std::unique_ptr<TLineReader> reader;
  if (IsConsole(input))
    reader = std::make_unique<TConsoleLineReader>(input, err.Stream());
  else
    reader = std::make_unique<TPlainLineReader>(_fileno(stdin));
  // When the relation is Unknown, errors go through ordered, which flushes output before each
  // line. When it is Same, the console is told so by its flag instead.
  const TStreamRelation relation = RelationOf(stdout, stderr);
  TOrderedStream ordered(out.Stream(), err.Stream());
  TTtyConsole console(*reader, out.Stream(),
                      relation == TStreamRelation::Unknown ? ordered : err.Stream(),
                      relation == TStreamRelation::Same, WorkingFolder());
  // Only the plain reader has this hook: what the console holds back goes out before a wait for
  // input, so a program at the other end of a pipe sees it before it answers. The hook refers to
  // console, so it must not run once this function has returned.
  if (auto* plain = dynamic_cast<TPlainLineReader*>(reader.get()))
    plain->BeforeWait = [&console] { console.Flush(); };
  return RunTtySession(*reader, console, fileName);
}

int Run(const std::vector<char*>& argv, TStandardStream& out, TStandardStream& err) {
  std::string error;
  // The last element of argv is the closing null pointer and is not counted: for "kovira --help"
  // the vector holds 3 pointers and 2 are passed.
  const std::optional<TCommandLine> line =
      ParseCommandLine(static_cast<int>(argv.size()) - 1, argv.data(), error);
  if (!line) {
    err.Line("kovira: " + error + " (try --help)");
    return 2;
  }
  switch (line->Mode) {
    case TRunMode::Help:
      return PrintUsage();
    case TRunMode::Version:
      return PrintVersion();
    case TRunMode::ExportDot:
      return ExportDot(*line->FileName, out.Stream(), err.Stream());
    case TRunMode::Tty:
      return RunTty(line->FileName, out, err);
    case TRunMode::Auto:
      break;
  }
  // Only Auto gets here. If the window program does not start, the session runs in the console
  // with the same file, after a line on standard error saying why.
  const TWindowLaunch launch = StartWindowProgram();
  if (launch.Started) return 0;
  if (launch.Program.empty())
    err.Line("kovira: the window program kovira.exe is not beside this one; using the console");
  else
    err.Line("kovira: cannot start " + launch.Program + ": " + launch.Reason +
             "; using the console");
  return RunTty(line->FileName, out, err);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  KeepStandardStreamsOpen();
  std::vector<std::string> args;
  for (int i = 0; i < argc; ++i) args.push_back(BytesFromWide(argv[i]));
  std::vector<char*> pointers;
  // Pointers are taken only once args is complete, since a growing vector moves its strings and
  // would leave earlier pointers dangling.
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);

  TStandardStream out(stdout, STD_OUTPUT_HANDLE);
  TStandardStream err(stderr, STD_ERROR_HANDLE);
  // This status stands when Run throws.
  int status = 1;
  try {
    status = Run(pointers, out, err);
  } catch (const std::bad_alloc&) {
    // Output written before the failure goes out first, so that the error line follows it.
    out.Stream().Flush();
    err.Line("kovira: out of memory");
  } catch (const std::exception& error) {
    out.Stream().Flush();
    err.Line(std::string("kovira: ") + error.what());
  }
  // Lost() flushes, so a last line without a line feed is written here too. An earlier failure
  // status, such as 2, is kept.
  if (out.Lost()) {
    err.Line("kovira: write error");
    if (status == 0) status = 1;
  }
  if (err.Lost() && status == 0) status = 1;
  return CloseStandardStreams(status);
}
