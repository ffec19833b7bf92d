// The terminal front end's loop when things go wrong: running out of memory
// in a line, and input that cannot be read.

#include "tty/tty_session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <new>
#include <string>

#include "tty/line_reader.h"
#include "tty/tty_console.h"

namespace kovira {
namespace {

std::string Contents(std::FILE* file) {
  std::fflush(file);
  std::rewind(file);
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
  return text;
}

// A console that runs out of memory while it echoes the line "BOOM.".
class TOutOfMemoryConsole : public TTtyConsole {
 public:
  using TTtyConsole::TTtyConsole;
  void AddHistoryLine(std::string_view text) override {
    // Throws before the base class gets the echo, so this line is not added there; the text
    // compared includes the " > " put before a sent line.
    if (text == " > BOOM.") throw std::bad_alloc();
    TTtyConsole::AddHistoryLine(text);
  }
};

class TtySessionTest : public ::testing::Test {
 protected:
  void TearDown() override {
    std::fclose(In);
    std::fclose(Out);
    std::fclose(Err);
  }
  void Script(const std::string& lines) {
    std::fputs(lines.c_str(), In);
    // The reader takes bytes from the descriptor, not from this stream, so they must have left its
    // buffer and the shared file offset must be back at 0.
    std::fflush(In);
    std::rewind(In);
  }

  std::FILE* In = std::tmpfile();
  std::FILE* Out = std::tmpfile();
  std::FILE* Err = std::tmpfile();
};

TEST_F(TtySessionTest, ALineThatRunsOutOfMemoryIsReportedAndTheNetworkLivesOn) {
  Script("TOM IS A CAT.\nBOOM.\nIS TOM A CAT?\n");
  TPlainLineReader reader(fileno(In));
  TOutOfMemoryConsole console(reader, Out, Err, "/");
  // The result is 1 although the loop goes on to the third line: one failed line is enough.
  EXPECT_EQ(RunTtySession(reader, console, std::nullopt), 1);
  EXPECT_EQ(Contents(Err), "kovira: out of memory: the last line was not carried out in full\n");
  const std::string out = Contents(Out);
  // The YES rests on the fact from the first line, so the network outlived the exception.
  EXPECT_NE(out.find(" > IS TOM A CAT?\nYES\n"), std::string::npos) << out;
}

TEST_F(TtySessionTest, InputThatCannotBeReadEndsTheSessionWithAMessage) {
  // A folder opens for reading, but read() on it fails with EISDIR, whose system text ends the
  // expected message.
  const int folder = open("/", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(folder, 0);
  TPlainLineReader reader(folder);
  TTtyConsole console(reader, Out, Err, "/");
  EXPECT_EQ(RunTtySession(reader, console, std::nullopt), 1);
  close(folder);
  EXPECT_EQ(Contents(Err), "kovira: cannot read standard input: Is a directory\n");
}

}  // namespace
}  // namespace kovira
