// The command interpreter against a console that records every call.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/interpreter.h"
#include "core/model/knowledge_base.h"
#include "support/recording_console.h"
#include "support/scratch_folder.h"

namespace kovira {
namespace {

using test::TRecordingConsole;
using Lines = std::vector<std::string>;

std::string ReadFile(const std::filesystem::path& path) {
  return test::ReadBytes(path.string());
}

class InterpreterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    interpreter.FormCreate();
    console.Calls.clear();
    dir = std::filesystem::temp_directory_path() /
          ("kovira-interp-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Types a line and confirms it; returns the calls it made.
  Lines Type(const std::string& line) {
    console.Calls.clear();
    console.CommandText = line;
    interpreter.btOkClick();
    return console.Calls;
  }
  Lines HistoryAfter(const std::string& line) {
    Type(line);
    return console.Filter("history: ");
  }

  TRecordingConsole console;
  TKnowledgeBase kb{console};
  TInterpreter interpreter{kb};
  std::filesystem::path dir;
};

TEST_F(InterpreterTest, StartUpWritesTheTranscriptAndCommandList) {
  TRecordingConsole fresh;
  TKnowledgeBase freshKb(fresh);
  freshKb.SetTraceOn(true);
  TInterpreter(freshKb).FormCreate();
  EXPECT_EQ(fresh.History.size(), 5u);
  EXPECT_EQ(fresh.History[1],
            "        Natural language frontend to semantic network knowledge base.      ");
  EXPECT_EQ(fresh.History[3],
            "        If you need information about commands and rules of the sentences type HELP.");
  EXPECT_EQ(fresh.Commands, (Lines{"NEW.", "OPEN.", "SAVE.", "CLOSE.", "NETINFO.", "CLEAR DESKTOP.",
                                   "SAVE HISTORY.", "SAVE COMMANDS.", "HELP.", "ABOUT."}));
  EXPECT_FALSE(freshKb.IsNetChanged());
  EXPECT_FALSE(freshKb.IsTraceOn());
  EXPECT_FALSE(freshKb.NetInUse);
}

TEST_F(InterpreterTest, EveryLineIsEchoedAndRecordedAsTyped) {
  EXPECT_EQ(Type(""), (Lines{"history: ", "history:  > "}));  // no entry, no answer
  EXPECT_EQ(Type("Hello"), (Lines{"history: ", "history:  > Hello", "command entry: Hello",
                                  "history: I don't understand."}));
  EXPECT_EQ(console.CommandText, "");
  const std::string longLine(90, 'w');
  Type(longLine);
  EXPECT_EQ(console.History[console.History.size() - 2], " > " + longLine);
  EXPECT_EQ(console.Commands.back(), longLine);
}

TEST_F(InterpreterTest, CommandsMatchOnlyTheWholeUpperCasedLine) {
  const struct {
    std::string line;
    std::string call;  // the call that shows the command ran, "" when none did
  } cases[] = {
      {"quit.", "close main window"},
      {"Exit.", "close main window"},
      {"CLOSE.", "close main window"},
      {"netinfo.", "netinfo window"},
      {"NETWORK INFORMATION.", "netinfo window"},
      {"help.", "help window modal"},
      {"about.", "about window"},
      {"QUIT", ""},
      {"NEW. ", ""},
      {" NEW.", ""},
      {"NEW..", ""},
  };
  for (const auto& c : cases) {
    const Lines calls = Type(c.line);
    const bool understood = calls.back() != "history: I don't understand.";
    if (c.call.empty()) {
      EXPECT_FALSE(understood) << c.line;
    } else {
      EXPECT_NE(std::find(calls.begin(), calls.end(), c.call), calls.end()) << c.line;
      EXPECT_TRUE(understood) << c.line;
    }
  }
}

TEST_F(InterpreterTest, OnlyTheFirst80CharactersAreExamined) {
  // The statement's full stop as the 80th character counts; as the 81st it is cut off.
  const std::string statement = "TOM IS A CAT";
  EXPECT_EQ(HistoryAfter(statement + std::string(67, ' ') + ".").back(), "Understood.");
  EXPECT_EQ(HistoryAfter(statement + std::string(68, ' ') + ".").back(), "I don't understand.");
}

TEST_F(InterpreterTest, SentencesAreRoutedByTheirLastCharacters) {
  EXPECT_EQ(HistoryAfter("tom is a cat.").back(), "Understood.");
  EXPECT_TRUE(kb.NetInUse);
  EXPECT_EQ(HistoryAfter("is tom a cat?").back(), "YES");
  // ".?" goes through both dispatchers, the question seeing the full stop; the statement's
  // outcome decides.
  EXPECT_EQ(HistoryAfter("IS TOM A CAT.?"),
            (Lines{"", " > IS TOM A CAT.?", "I dont know CAT.", "I don't understand."}));
  EXPECT_EQ(HistoryAfter("TOM IS A DOG.?").back(), "Understood.");
  for (const std::string line : {"?", ".", "TOM IS A CAT", "IS TOM A CAT"})
    EXPECT_EQ(HistoryAfter(line).back(), "I don't understand.") << line;
  // Accented letters are not upper-cased: a different name.
  Type("T\xE1M IS A CAT.");
  EXPECT_FALSE(kb.IsFree(kb.FindSlot("T\xE1M")));
  EXPECT_TRUE(kb.IsFree(kb.FindSlot("T\xC1M")));
}

TEST_F(InterpreterTest, AnUnderstoodQuestionMarksTheNetworkInUseButNotChanged) {
  Type("TOM IS A CAT.");
  kb.ClearNetChanged();
  kb.NetInUse = false;
  Type("IS TOM A CAT?");
  EXPECT_TRUE(kb.NetInUse);
  EXPECT_FALSE(kb.IsNetChanged());
}

TEST_F(InterpreterTest, NewNetworkClearsEverythingAndAsksOnlyWhenChanged) {
  kb.SetNetTitle("T");
  kb.SetNetAuthor("A");
  kb.AddName("TOM");
  kb.NetInUse = true;

  console.DialogAnswers = {drNo};
  EXPECT_EQ(HistoryAfter("NEW.").back(), "Clearing network canceled");
  EXPECT_EQ(kb.NodeCount(), 1);
  console.DialogAnswers = {};  // the close box: drCancel keeps the network too
  EXPECT_EQ(HistoryAfter("NEW.").back(), "Clearing network canceled");
  EXPECT_EQ(kb.NodeCount(), 1);
  EXPECT_EQ(console.Dialogs().back(), "Network is unsaved.\rAre you sure? kind=3 buttons=3 help=0");

  console.DialogAnswers = {drYes};
  const Lines calls = Type("new.");
  EXPECT_EQ(Lines(calls.begin() + 3, calls.end()),
            (Lines{"dialog: Network is unsaved.\rAre you sure? kind=3 buttons=3 help=0",
                   "caption: Kovira", "status: ", "history: Network cleared"}));
  EXPECT_EQ(kb.NodeCount(), 0);
  EXPECT_FALSE(kb.NetInUse);
  EXPECT_FALSE(kb.IsNetChanged());
  EXPECT_EQ(kb.GetNetTitle(), "");
  EXPECT_EQ(kb.GetNetAuthor(), "");

  // Unchanged: no question at all.
  EXPECT_EQ(Type("NEW.").back(), "history: Network cleared");
  EXPECT_TRUE(console.Dialogs().empty());
}

TEST_F(InterpreterTest, OpenAsksBeforeDiscardingAndReportsCancellation) {
  for (const std::string line : {"OPEN.", "load."}) {
    console.FileNames = {std::nullopt};
    EXPECT_EQ(HistoryAfter(line).back(), "Opening canceled") << line;
    EXPECT_EQ(console.Filter("file dialog: "), Lines{"Open network"});
  }
  kb.MarkNetChanged();
  console.DialogAnswers = {drNo};
  EXPECT_EQ(HistoryAfter("OPEN.").back(), "Opening canceled");
  EXPECT_TRUE(console.Filter("file dialog: ").empty());
  EXPECT_TRUE(kb.IsNetChanged());
}

TEST_F(InterpreterTest, SaveAsksForFileInformationOnlyWhenTitleOrAuthorIsEmpty) {
  console.InputAnswers = {std::nullopt};  // the box cancelled: the save dialog still follows
  console.FileNames = {std::nullopt};
  const Lines calls = Type("SAVE.");
  EXPECT_EQ(console.Filter("input: "), Lines{"File information / Title: /  / Author: / "});
  EXPECT_EQ(console.Filter("file dialog: "), Lines{"Save network"});
  EXPECT_EQ(calls.back(), "history: Saving canceled");

  console.InputAnswers = {"My net", "Me"};
  console.FileNames = {std::nullopt};
  Type("SAVE.");
  EXPECT_EQ(kb.GetNetTitle(), "My net");
  EXPECT_EQ(console.Caption, "Kovira - My net");
  EXPECT_EQ(console.Status, "Author: Me");

  console.FileNames = {std::nullopt};
  Type("SAVE.");
  EXPECT_TRUE(console.Filter("input: ").empty());
}

TEST_F(InterpreterTest, SaveHistoryWritesEveryLineWithCrLf) {
  console.FileNames = {std::nullopt};
  EXPECT_EQ(HistoryAfter("SAVE HISTORY.").back(), "Saving history canceled");

  const std::string file = (dir / "History.txt").string();
  console.FileNames = {file};
  Type("save history.");
  EXPECT_EQ(console.History.back(), "History saved into " + file);
  const std::string text = ReadFile(file);
  EXPECT_TRUE(text.starts_with("\r\n        Natural language"));
  EXPECT_TRUE(text.ends_with(
      "\r\n > SAVE HISTORY.\r\nSaving history canceled\r\n\r\n > save history.\r\n"));
}

TEST_F(InterpreterTest, SaveCommandsWritesTheCommandList) {
  console.FileNames = {std::nullopt};
  EXPECT_EQ(HistoryAfter("SAVE COMMANDS.").back(), "Saving commands canceled");
  const std::string file = (dir / "Commands.txt").string();
  console.FileNames = {file};
  Type("Save Commands.");
  EXPECT_EQ(console.History.back(), "Commands saved into " + file);
  EXPECT_TRUE(ReadFile(file).starts_with("NEW.\r\nOPEN.\r\n"));
  EXPECT_TRUE(ReadFile(file).ends_with("ABOUT.\r\nSAVE COMMANDS.\r\nSave Commands.\r\n"));
}

TEST_F(InterpreterTest, AFileThatCannotBeCreatedEndsTheCommandInTheErrorBox) {
  const std::string file = (dir / "no" / "such" / "folder.txt").string();
  console.FileNames = {file};
  const std::size_t before = console.History.size();
  const Lines calls = Type("SAVE HISTORY.");
  EXPECT_EQ(calls.back(), "application error: Cannot create file " + file + ".");
  EXPECT_EQ(console.History.size(), before + 2);  // the echo only: no "saved into" line
}

TEST_F(InterpreterTest, ClearDesktopLeavesOnlyTheStartState) {
  Type("Hello");
  Type("CLEAR DESKTOP.");
  EXPECT_EQ(console.History.size(), 5u);
  EXPECT_EQ(console.Commands.size(), 10u);
  EXPECT_EQ(console.Commands.front(), "NEW.");
}

TEST_F(InterpreterTest, CloseQueryAsksToSaveAChangedNetwork) {
  EXPECT_TRUE(interpreter.FormCloseQuery());
  EXPECT_TRUE(console.Dialogs().empty());

  kb.MarkNetChanged();
  console.DialogAnswers = {drCancel};
  EXPECT_FALSE(interpreter.FormCloseQuery());
  EXPECT_EQ(console.Dialogs().back(),
            "Network has changed\rSave before exit. kind=3 buttons=11 help=0");
  console.DialogAnswers = {drNo};
  EXPECT_TRUE(interpreter.FormCloseQuery());

  // Yes, then the save dialog cancelled: the window stays open with the network.
  kb.SetNetTitle("T");
  kb.SetNetAuthor("A");
  console.DialogAnswers = {drYes};
  console.FileNames = {std::nullopt};
  EXPECT_FALSE(interpreter.FormCloseQuery());
  EXPECT_TRUE(kb.IsNetChanged());
}

TEST_F(InterpreterTest, MenuSetTitleAndSetAuthor) {
  console.InputAnswers = {std::string(60, 'x')};
  interpreter.mnTitleClick();
  EXPECT_EQ(console.Caption, "Kovira - " + std::string(50, 'x'));
  EXPECT_EQ(console.Filter("status: ").size(), 0u);

  console.InputAnswers = {std::nullopt};
  interpreter.mnAuthorClick();
  EXPECT_EQ(kb.GetNetAuthor(), "");

  kb.ClearNetChanged();
  console.InputAnswers = {""};
  interpreter.mnTitleClick();
  EXPECT_EQ(console.Caption, "Kovira");
  EXPECT_TRUE(kb.IsNetChanged());

  console.InputAnswers = {"Anna"};
  interpreter.mnAuthorClick();
  EXPECT_EQ(console.Status, "Author: Anna");
}

}  // namespace
}  // namespace kovira
