// The terminal console's history and command list, as saved by SAVE HISTORY.
// and SAVE COMMANDS.

#include "tty/tty_console.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/scratch_folder.h"
#include "tty/line_reader.h"

namespace kovira {
namespace {

std::string ReadFile(const std::filesystem::path& path) {
  return test::ReadBytes(path.string());
}

class TtyConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dir = std::filesystem::temp_directory_path() /
          ("kovira-tty-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dir);
  }
  void TearDown() override {
    std::fclose(In);
    std::fclose(Out);
    std::fclose(Err);
    std::filesystem::remove_all(Dir);
  }

  std::filesystem::path Dir;
  std::FILE* In = std::tmpfile();
  std::FILE* Out = std::tmpfile();
  std::FILE* Err = std::tmpfile();
  TPlainLineReader Reader{fileno(In)};
};

// The session keeps what the terminal has shown: a save writes every line
// since the last CLEAR DESKTOP., the start-up lines included.
TEST_F(TtyConsoleTest, SavesEveryHistoryLineAndCommandSinceTheLastClear) {
  const std::string answers = "history.txt\ncommands.txt\n";
  std::fputs(answers.c_str(), In);
  std::rewind(In);
  TTtyConsole console(Reader, Out, Err, Dir.string());
  TSession& session = console.Session();
  session.Start();
  session.LineSent("GONE.");
  session.LineSent("CLEAR DESKTOP.");
  session.LineSent("\xC1LOM.");  // Á in the program's character set
  for (int i = 0; i < 3000; ++i) session.LineSent("IS TOM A CAT" + std::to_string(i) + "?");
  session.LineSent("SAVE HISTORY.");
  session.LineSent("SAVE COMMANDS.");

  const std::string history = ReadFile(Dir / "history.txt");
  EXPECT_EQ(history.find("GONE"), std::string::npos);
  EXPECT_EQ(
      history.rfind("\r\n\r\n > \xC3\x81LOM.\r\nI don't understand.\r\n", 300) != std::string::npos,
      true)
      << history.substr(0, 300);
  EXPECT_TRUE(history.ends_with(" > SAVE HISTORY.\r\n"));
  std::string commands;
  for (std::string_view start : TSession::StartCommands()) commands += std::string(start) + "\r\n";
  commands += "\xC3\x81LOM.\r\n";
  for (int i = 0; i < 3000; ++i) commands += "IS TOM A CAT" + std::to_string(i) + "?\r\n";
  commands += "SAVE HISTORY.\r\nSAVE COMMANDS.\r\n";
  EXPECT_EQ(ReadFile(Dir / "commands.txt"), commands);
}

TEST_F(TtyConsoleTest, DialogsKeepTheirPlaceAmongHistoryLinesWhenBothStreamsShareAFile) {
  // As with 2>&1: standard error is a second handle on standard output's file.
  std::FILE* shared = fdopen(dup(fileno(Out)), "w");
  ASSERT_NE(shared, nullptr);
  {
    TTtyConsole console(Reader, Out, shared, Dir.string());
    console.AddHistoryLine("one");
    console.ShowError({"two", "lines"});
    console.AddHistoryLine("three");
    console.Flush();
  }
  std::fclose(shared);
  std::rewind(Out);
  char buffer[256] = {};
  const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, Out);
  EXPECT_EQ(std::string(buffer, n), "one\nError: two\nlines\nthree\n");
}

TEST_F(TtyConsoleTest, ControlCharactersFromOutsideAreShownAsTextAndOnlyTheDialogsCrBreaksALine) {
  {
    TTtyConsole console(Reader, Out, Err, Dir.string());
    console.AddHistoryLine("48. TOM\x1b]0;PWNED\x07, Links : nil");
    console.ShowWindowText({"COL\nOUR", "BLACK\r\x7f"});
    console.SetWindowCaption("Kovira - Cats\nError: forged");
    console.SetStatusText("Author: Anna\x1b[2J");
    console.ShowError({"ERROR in /tmp/n\x1b[2J\x07.kvr file!", "It ends\ninside a record."});
    console.Flush();
  }
  std::rewind(Out);
  std::rewind(Err);
  char buffer[512] = {};
  std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, Out);
  EXPECT_EQ(std::string(buffer, n), "48. TOM?]0;PWNED?, Links : nil\nCOL?OUR\nBLACK??\n");
  n = std::fread(buffer, 1, sizeof buffer - 1, Err);
  EXPECT_EQ(std::string(buffer, n),
            "Kovira - Cats?Error: forged\n"
            "Author: Anna?[2J\n"
            "Error: ERROR in /tmp/n?[2J?.kvr file!\n"
            "It ends?inside a record.\n");
}

// A typed name is kept as the terminal's bytes; a relative one is taken in
// the working folder while that very folder is there, and stays relative
// (for the core to refuse) once it is gone or another stands in its place.
// The session adds the dialog's extension to a typed name without one.
TEST_F(TtyConsoleTest, FileDialogAnswersAreTheSystemsBytesInTheWorkingFolder) {
  const std::filesystem::path work = Dir / "\xD0\xBF\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0";  // Cyrillic
  std::filesystem::create_directory(work);
  const std::string answers = "net\xF0\x9F\x98\x80\n/abs/x\nsub/y.txt\nz\nz\nz\n";
  std::fputs(answers.c_str(), In);
  std::rewind(In);
  TTtyConsole console(Reader, Out, Err, work.string());
  const auto ask = [&console] {
    const std::optional<TChosenFile> chosen = console.AskFileName({TFileDialog::sdSave, {}});
    EXPECT_TRUE(chosen && chosen->Typed);
    return chosen ? chosen->Path.System() : std::string();
  };
  EXPECT_EQ(ask(), work.string() + "/net\xF0\x9F\x98\x80");
  EXPECT_EQ(ask(), "/abs/x");
  EXPECT_EQ(ask(), work.string() + "/sub/y.txt");
  EXPECT_EQ(ask(), work.string() + "/z");

  std::filesystem::rename(work, Dir / "moved");
  std::filesystem::create_directory(work);  // another folder under its name
  EXPECT_EQ(ask(), "z");
  std::filesystem::remove(work);
  EXPECT_EQ(ask(), "z");
}

}  // namespace
}  // namespace kovira
