// Opening a network file named from outside the open dialog (the command
// line, a drop, the recent networks): the same road as OPEN., the question
// about a changed network, and the report of every file opened or saved.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/storage/charset.h"
#include "core/interpreter.h"
#include "core/model/knowledge_base.h"
#include "core/storage/network_file.h"
#include "core/storage/outside_file.h"
#include "support/network_samples.h"
#include "support/recording_console.h"
#include "support/scratch_folder.h"

namespace kovira {
namespace {

using Lines = std::vector<std::string>;
using TOpenOutcome = TInterpreter::TOpenOutcome;
using test::TNetState;
using test::TRecordingConsole;

// A program as it stands after its start.
struct TProgram {
  TRecordingConsole Console;
  TKnowledgeBase Kb{Console};
  TInterpreter Interpreter{Kb};
  TProgram() {
    Interpreter.FormCreate();
    Console.Calls.clear();
  }
  void Type(const std::string& line) {
    Console.CommandText = line;
    Interpreter.btOkClick();
  }
  // The calls after the one that starts with prefix.
  Lines CallsAfter(const std::string& prefix) const {
    const Lines& calls = Console.Calls;
    for (std::size_t i = 0; i < calls.size(); ++i)
      if (calls[i].rfind(prefix, 0) == 0)
        return Lines(calls.begin() + static_cast<std::ptrdiff_t>(i) + 1, calls.end());
    return {"<no call " + prefix + ">"};
  }
};

class OpenNetworkFile : public testing::Test {
 protected:
  test::TScratchFolder Scratch;

  void SetUp() override {
    ASSERT_FALSE(Scratch.Path.empty());
    // TOM IS A CAT. with a title and an author, saved.
    TProgram maker;
    for (const char* line : {"TOM IS A CAT.", "TOM'S COLOUR IS BLACK."}) maker.Type(line);
    maker.Kb.SetNetTitle("Cats");
    maker.Kb.SetNetAuthor("Ann");
    ASSERT_TRUE(SaveNetwork(maker.Kb, Scratch.File("cats.kvr")));
    const std::string bytes = test::ReadBytes(Scratch.File("cats.kvr"));
    test::WriteBytes(Scratch.File("short.kvr"), bytes.substr(0, 50));
    test::WriteBytes(Scratch.File("letter.kvr"), std::string(120, 'x'));
    test::WriteBytes(Scratch.File("cut.kvr"), bytes.substr(0, bytes.size() - 2));
  }
};

TEST_F(OpenNetworkFile, DoesWhatOpenDoesOnceTheFileIsChosen) {
  for (const char* name : {"cats.kvr", "missing.kvr", "short.kvr", "letter.kvr", "cut.kvr"}) {
    SCOPED_TRACE(name);
    const std::string file = Scratch.File(name);
    TProgram byDialog;
    byDialog.Console.FileNames = {file};
    byDialog.Type("OPEN.");
    TProgram direct;
    direct.Interpreter.OpenNetworkFile(file, true);

    EXPECT_EQ(direct.Console.Calls, byDialog.CallsAfter("file dialog: "));
    EXPECT_TRUE(TNetState(direct.Kb) == TNetState(byDialog.Kb));
    EXPECT_EQ(direct.Console.Caption, byDialog.Console.Caption);
    EXPECT_EQ(direct.Console.Status, byDialog.Console.Status);
  }
}

TEST_F(OpenNetworkFile, OutcomeTellsOpenedFromFailed) {
  const struct {
    const char* Name;
    TOpenOutcome Outcome;
  } cases[] = {{"cats.kvr", TOpenOutcome::Opened},
               {"missing.kvr", TOpenOutcome::Failed},
               {"short.kvr", TOpenOutcome::Failed},
               {"letter.kvr", TOpenOutcome::Failed}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TProgram program;
    EXPECT_EQ(program.Interpreter.OpenNetworkFile(Scratch.File(c.Name), false), c.Outcome);
    EXPECT_EQ(program.Kb.FindSlot("TOM") != 0 && !program.Kb.IsFree(program.Kb.FindSlot("TOM")),
              c.Outcome == TOpenOutcome::Opened);
  }
}

TEST_F(OpenNetworkFile, AChangedNetworkIsGivenUpOnlyForYes) {
  const struct {
    bool Changed;
    bool AskFirst;
    std::optional<TMsgResult> Answer;  // nullopt: no question expected
    TOpenOutcome Outcome;
  } cases[] = {
      {false, true, std::nullopt, TOpenOutcome::Opened},
      {true, false, std::nullopt, TOpenOutcome::Opened},
      {true, true, drYes, TOpenOutcome::Opened},
      {true, true, drNo, TOpenOutcome::Cancelled},
      {true, true, drCancel, TOpenOutcome::Cancelled},  // the close box keeps the network
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "changed " << c.Changed << " ask " << c.AskFirst
                                    << " answer " << (c.Answer ? int(*c.Answer) : -1));
    TProgram program;
    program.Type("REX IS A DOG.");
    if (!c.Changed) program.Kb.ClearNetChanged();
    if (c.Answer) program.Console.DialogAnswers = {*c.Answer};
    const TNetState before(program.Kb);
    program.Console.Calls.clear();

    EXPECT_EQ(program.Interpreter.OpenNetworkFile(Scratch.File("cats.kvr"), c.AskFirst), c.Outcome);
    const Lines dialogs = program.Console.Dialogs();
    if (c.Answer) {
      EXPECT_EQ(dialogs, Lines{"Network is unsaved.\rAre you sure? kind=3 buttons=3 help=0"});
    } else {
      EXPECT_TRUE(dialogs.empty());
    }
    // Opening leaves the flag as it was, as OPEN. does.
    EXPECT_EQ(program.Kb.IsNetChanged(), c.Changed);
    if (c.Outcome == TOpenOutcome::Cancelled) {
      EXPECT_EQ(program.Console.Filter("history: "), Lines{"Opening canceled"});
      EXPECT_TRUE(TNetState(program.Kb) == before);
      EXPECT_TRUE(program.Console.Filter("network file used: ").empty());
    } else {
      EXPECT_EQ(program.Kb.GetNetTitle(), "Cats");
    }
  }
}

TEST_F(OpenNetworkFile, OnlyFilesOpenedOrSavedAreReportedAsUsed) {
  const std::string cats = Scratch.File("cats.kvr");
  const std::string saved = Scratch.File("saved.kvr");
  const std::string nowhere = Scratch.File("no folder/saved.kvr");
  const struct {
    const char* What;
    std::vector<std::optional<std::string>> FileNames;
    std::deque<TMsgResult> Answers;
    std::function<void(TProgram&)> Act;
    Lines Used;
  } cases[] = {
      {"OPEN. a network", {cats}, {}, [](TProgram& p) { p.Type("OPEN."); }, {cats}},
      {"OPEN. a missing file",
       {Scratch.File("missing.kvr")},
       {},
       [](TProgram& p) { p.Type("OPEN."); },
       {}},
      {"OPEN. a damaged file",
       {Scratch.File("cut.kvr")},
       {},
       [](TProgram& p) { p.Type("LOAD."); },
       {}},
      {"OPEN. cancelled", {std::nullopt}, {}, [](TProgram& p) { p.Type("OPEN."); }, {}},
      {"SAVE.", {saved}, {}, [](TProgram& p) { p.Type("SAVE."); }, {saved}},
      {"SAVE. that fails", {nowhere}, {}, [](TProgram& p) { p.Type("SAVE."); }, {}},
      {"SAVE. cancelled", {std::nullopt}, {}, [](TProgram& p) { p.Type("SAVE."); }, {}},
      {"saved when closing",
       {saved},
       {drYes},
       [](TProgram& p) {
         p.Kb.MarkNetChanged();
         EXPECT_TRUE(p.Interpreter.FormCloseQuery());
       },
       {saved}},
      {"not saved when closing",
       {},
       {drNo},
       [](TProgram& p) {
         p.Kb.MarkNetChanged();
         EXPECT_TRUE(p.Interpreter.FormCloseQuery());
       },
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    std::filesystem::remove(saved);
    TProgram program;
    program.Kb.SetNetTitle("T");  // SAVE. and closing then ask no file information
    program.Kb.SetNetAuthor("A");
    program.Kb.ClearNetChanged();  // OPEN. then asks nothing before its dialog
    program.Console.FileNames.assign(c.FileNames.begin(), c.FileNames.end());
    program.Console.DialogAnswers = c.Answers;
    c.Act(program);
    EXPECT_EQ(program.Console.Filter("network file used: "), c.Used);
  }
}

TEST(OutsideFileName, IsTheFullPathInTheProgramsCharacterSet) {
  const std::string here = std::filesystem::current_path().string();
  const struct {
    std::string Utf8;
    bool Held;
    std::string Expected;  // in the program's character set
  } cases[] = {
      {"my cats.kvr", true, here + "/my cats.kvr"},
      {"nets/../cats.kvr", true, here + "/cats.kvr"},
      {"./cats.kvr", true, here + "/cats.kvr"},
      {"/srv/nets/cats.kvr", true, "/srv/nets/cats.kvr"},
      {"/srv/\xC5\x91z.kvr", true, "/srv/\xF5z.kvr"},    // o with double acute
      {"/srv/\xD0\xBA\xD0\xBE\xD1\x82.kvr", false, ""},  // Cyrillic
      {"/srv/\xFF.kvr", false, ""},                      // not UTF-8 at all
      {"/srv/what?.kvr", true, "/srv/what?.kvr"},        // a real "?" is kept
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Utf8);
    std::string fileName;
    EXPECT_EQ(OutsideFileName(c.Utf8, fileName), c.Held);
    if (c.Held) {
      EXPECT_EQ(fileName, c.Expected);
    }
  }
}

TEST_F(OpenNetworkFile, ANameTheProgramCannotHoldIsRefusedWithoutAsking) {
  const std::string cyrillic = Scratch.Path + "/\xD0\xBA\xD0\xBE\xD1\x82.kvr";
  test::WriteBytes(cyrillic, test::ReadBytes(Scratch.File("cats.kvr")));
  TProgram program;
  program.Type("REX IS A DOG.");
  const TNetState before(program.Kb);
  program.Console.Calls.clear();

  EXPECT_EQ(OpenOutsideFile(program.Interpreter, program.Console, cyrillic, true),
            TOpenOutcome::Failed);
  ASSERT_EQ(program.Console.Calls.size(), 1u);
  const std::string dialog = program.Console.Calls[0];
  EXPECT_EQ(dialog.rfind("dialog: ERROR : The name " + Scratch.Path + "/???.kvr", 0), 0u) << dialog;
  EXPECT_NE(dialog.find("cannot use"), std::string::npos);
  EXPECT_NE(dialog.find("kind=1 buttons=4"), std::string::npos);
  EXPECT_TRUE(TNetState(program.Kb) == before);
}

TEST_F(OpenNetworkFile, AnOutsideNameIsOpenedByItsFullPath) {
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(Scratch.Path);
  const std::string here = std::filesystem::current_path().string();
  std::filesystem::create_directory("my nets");
  std::filesystem::copy_file("cats.kvr", "my nets/\xC5\x91z.kvr");
  TProgram program;
  const TOpenOutcome outcome =
      OpenOutsideFile(program.Interpreter, program.Console, "my nets/\xC5\x91z.kvr", false);
  std::filesystem::current_path(previous);

  EXPECT_EQ(outcome, TOpenOutcome::Opened);
  const std::string fileName = here + "/my nets/\xF5z.kvr";
  EXPECT_EQ(program.Console.Filter("network file used: "), Lines{fileName});
  EXPECT_EQ(program.Console.History.back(), "4 nodes  and  2 links loaded from " + fileName + ".");
}

// Opening without a typed line (a drop, a recent file, the command line) is
// a step of its own: undo brings the network it replaced back, redo the file's.
TEST_F(OpenNetworkFile, IsOneStepThatUndoTakesBack) {
  TProgram program;
  program.Type("REX IS A DOG.");
  const TNetState before(program.Kb);
  ASSERT_EQ(program.Interpreter.OpenNetworkFile(Scratch.File("cats.kvr"), false),
            TOpenOutcome::Opened);
  const TNetState opened(program.Kb);
  ASSERT_FALSE(opened == before);

  program.Interpreter.mnUndoClick();
  EXPECT_EQ(program.Console.History.back(), "Undone: Open " + Scratch.File("cats.kvr"));
  EXPECT_TRUE(TNetState(program.Kb) == before);
  program.Interpreter.mnRedoClick();
  EXPECT_TRUE(TNetState(program.Kb) == opened);

  // A file that does not load changes nothing and makes no step.
  program.Interpreter.mnUndoClick();
  program.Interpreter.OpenNetworkFile(Scratch.File("short.kvr"), false);
  EXPECT_TRUE(TNetState(program.Kb) == before);
  EXPECT_TRUE(program.Interpreter.UndoHistory().CanRedo());
  program.Interpreter.mnUndoClick();
  EXPECT_EQ(program.Console.History.back(), "Undone: REX IS A DOG.");
}

}  // namespace
}  // namespace kovira
