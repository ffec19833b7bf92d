// Opening a network file named from outside the open dialog (the command
// line, a drop, the recent networks): the same road as OPEN., the question
// about a changed network, and the report of every file opened or saved.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/model/knowledge_base.h"
#include "core/session/session.h"
#include "core/storage/charset.h"
#include "core/storage/outside_file.h"
#include "support/network_samples.h"
#include "support/recording_console.h"
#include "support/scratch_folder.h"

namespace kovira {
namespace {

using Lines = std::vector<std::string>;
using TOpenOutcome = TSession::TOpenOutcome;
using test::TNetState;
using test::TRecordingConsole;

// A path as OutsideFilePath gives it: on Windows with "\" between folders.
std::string Native(std::string path) {
#ifdef _WIN32
  std::replace(path.begin(), path.end(), '/', '\\');
#endif
  return path;
}

// A program as it stands after its start.
struct TProgram {
  test::TSessionUnderTest Program;
  TRecordingConsole& Console = Program.Console;
  TSession& Session = Program.Session;
  const TKnowledgeBase& Kb = Session.Network();
  TProgram() { Console.Calls.clear(); }
  void Type(const std::string& line) { Session.LineSent(line); }
  // Title and author through their menu items, then the network as saved.
  void GiveTitleAndAuthor(const std::string& title, const std::string& author) {
    Console.InputAnswers = {title, author};
    Session.SetTitle();
    Session.SetAuthor();
    Session.SetNetChanged(false);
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
    maker.Console.InputAnswers = {"Cats", "Ann"};
    maker.Console.FileNames = {Scratch.File("cats.kvr")};
    maker.Type("SAVE.");
    ASSERT_FALSE(maker.Kb.IsNetChanged());
    ASSERT_EQ(maker.Kb.GetNetTitle(), "Cats");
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
    direct.Session.OpenNetworkFile(TFilePath(file), true);

    EXPECT_EQ(direct.Console.Calls, byDialog.CallsAfter("file dialog: "));
    EXPECT_TRUE(TNetState(direct.Kb) == TNetState(byDialog.Kb));
    EXPECT_EQ(direct.Console.Caption, byDialog.Console.Caption);
    EXPECT_EQ(direct.Console.Status, byDialog.Console.Status);
    EXPECT_EQ(direct.Session.Caption(), direct.Console.Caption);
    EXPECT_EQ(direct.Session.StatusText(), direct.Console.Status);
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
    EXPECT_EQ(program.Session.OpenNetworkFile(TFilePath(Scratch.File(c.Name)), false), c.Outcome);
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
    if (!c.Changed) program.Session.SetNetChanged(false);
    if (c.Answer) program.Console.DialogAnswers = {*c.Answer};
    const TNetState before(program.Kb);
    program.Console.Calls.clear();

    EXPECT_EQ(program.Session.OpenNetworkFile(TFilePath(Scratch.File("cats.kvr")), c.AskFirst),
              c.Outcome);
    const Lines dialogs = program.Console.Dialogs();
    if (c.Answer) {
      EXPECT_EQ(dialogs, Lines{"Network is unsaved.\rAre you sure? [Yes/No]"});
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

// A file that does not open is reported at once: the changed network is not
// offered up for it. A file that opens but is damaged is found only once the
// question has let the load go on.
TEST_F(OpenNetworkFile, AFileThatDoesNotOpenIsReportedBeforeTheQuestion) {
  std::filesystem::create_directory(Scratch.File("folder.kvr"));
  const std::string unsaved = "Network is unsaved.\rAre you sure? [Yes/No]";
  const struct {
    const char* Name;
    Lines Dialogs;
  } cases[] = {
      {"missing.kvr", {"ERROR : " + Scratch.File("missing.kvr") + " file not found! kind=error"}},
      {"folder.kvr",
       {"ERROR : " + Scratch.File("folder.kvr") + " is not a regular file! kind=error"}},
      {"short.kvr", {unsaved, "ERROR in " + Scratch.File("short.kvr") + " file! kind=error"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TProgram program;
    program.Type("REX IS A DOG.");
    program.Console.DialogAnswers = {drYes};
    const TNetState before(program.Kb);
    program.Console.Calls.clear();

    EXPECT_EQ(program.Session.OpenNetworkFile(TFilePath(Scratch.File(c.Name)), true),
              TOpenOutcome::Failed);
    EXPECT_EQ(program.Console.Dialogs(), c.Dialogs);
    EXPECT_TRUE(program.Console.Filter("history: ").empty());
    EXPECT_TRUE(TNetState(program.Kb) == before);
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
         p.Session.SetNetChanged(true);
         EXPECT_TRUE(p.Session.MayClose());
       },
       {saved}},
      {"not saved when closing",
       {},
       {drNo},
       [](TProgram& p) {
         p.Session.SetNetChanged(true);
         EXPECT_TRUE(p.Session.MayClose());
       },
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.What);
    std::filesystem::remove(saved);
    TProgram program;
    // SAVE. and closing then ask no file information; OPEN. asks nothing before its dialog.
    program.GiveTitleAndAuthor("T", "A");
    program.Console.FileNames.assign(c.FileNames.begin(), c.FileNames.end());
    program.Console.DialogAnswers = c.Answers;
    c.Act(program);
    EXPECT_EQ(program.Console.Filter("network file used: "), c.Used);
  }
}

TEST(OutsideFilePath, IsTheFullPathAsTheSystemsBytes) {
  const std::string here = test::BytesOf(std::filesystem::current_path());
  const struct {
    std::string Given;
    std::string Expected;
  } cases[] = {
#ifdef _WIN32
      {"my cats.kvr", here + "\\my cats.kvr"},
      {"nets/../cats.kvr", here + "\\cats.kvr"},
      {".\\cats.kvr", here + "\\cats.kvr"},
      {"C:/srv/nets/cats.kvr", "C:\\srv\\nets\\cats.kvr"},
      {"\\srv\\cats.kvr", here.substr(0, 2) + "\\srv\\cats.kvr"},  // the working drive's
      {"\\\\server\\share\\cats.kvr", "\\\\server\\share\\cats.kvr"},
      {"//server/share/nets/../cats.kvr", "\\\\server\\share\\cats.kvr"},
      {"\\\\?\\C:\\nets\\cats.kvr", "\\\\?\\C:\\nets\\cats.kvr"},
      {"D:\\\xC5\x91z.kvr", "D:\\\xC5\x91z.kvr"},  // o with double acute
      {"D:\\\xD0\xBA\xD0\xBE\xD1\x82.kvr", "D:\\\xD0\xBA\xD0\xBE\xD1\x82.kvr"},  // Cyrillic
      {"D:\\\xED\xA0\xBD.kvr", "D:\\\xED\xA0\xBD.kvr"},  // a surrogate alone
#else
      {"my cats.kvr", here + "/my cats.kvr"},
      {"nets/../cats.kvr", here + "/cats.kvr"},
      {"./cats.kvr", here + "/cats.kvr"},
      {"/srv/nets/cats.kvr", "/srv/nets/cats.kvr"},
      {"/srv/\xC5\x91z.kvr", "/srv/\xC5\x91z.kvr"},  // o with double acute
      {"/srv/\xD0\xBA\xD0\xBE\xD1\x82.kvr", "/srv/\xD0\xBA\xD0\xBE\xD1\x82.kvr"},  // Cyrillic
      {"/srv/\xFF.kvr", "/srv/\xFF.kvr"},  // not UTF-8 at all
      {"/srv/what?.kvr", "/srv/what?.kvr"},
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Given);
    EXPECT_EQ(OutsideFilePath(c.Given).System(), c.Expected);
  }
}

// A name that the character set cannot show opens its own file, not one
// whose name is the "?" it is shown with.
TEST_F(OpenNetworkFile, ANameTheCharacterSetCannotShowOpensItsOwnFile) {
  const std::string cyrillic = Scratch.Path + "/\xD0\xBA\xD0\xBE\xD1\x82.kvr";
  test::WriteBytes(cyrillic, test::ReadBytes(Scratch.File("cats.kvr")));
  test::WriteBytes(Scratch.File("???.kvr"), test::ReadBytes(Scratch.File("letter.kvr")));
  TProgram program;

  EXPECT_EQ(program.Session.OpenFromOutside(OutsideFilePath(cyrillic), true), TOpenOutcome::Opened);
  EXPECT_EQ(program.Console.Filter("network file used: "), Lines{Native(cyrillic)});
  EXPECT_EQ(program.Console.History.back(),
            "4 nodes  and  2 links loaded from " + Native(Scratch.Path + "/???.kvr."));
  EXPECT_EQ(program.Kb.GetNetTitle(), "Cats");
}

TEST_F(OpenNetworkFile, AnOutsideNameIsOpenedByItsFullPath) {
  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(test::PathOf(Scratch.Path));
  const std::string here = test::BytesOf(std::filesystem::current_path());
  std::filesystem::create_directory("my nets");
  std::filesystem::copy_file("cats.kvr", test::PathOf("my nets/\xC5\x91z.kvr"));
  TProgram program;
  const TOpenOutcome outcome =
      program.Session.OpenFromOutside(OutsideFilePath("my nets/\xC5\x91z.kvr"), false);
  std::filesystem::current_path(previous);

  EXPECT_EQ(outcome, TOpenOutcome::Opened);
  EXPECT_EQ(program.Console.Filter("network file used: "),
            Lines{here + Native("/my nets/\xC5\x91z.kvr")});
  EXPECT_EQ(program.Console.History.back(),
            "4 nodes  and  2 links loaded from " + here + Native("/my nets/\xF5z.kvr."));
}

#ifndef _WIN32
// (Windows removes no folder that a process stands in.)
// With the working folder gone a relative name has nowhere to be taken: it is
// refused with the reason, and the network stays.
TEST_F(OpenNetworkFile, ARelativeNameIsRefusedOnceTheWorkingFolderIsGone) {
  const std::filesystem::path previous = std::filesystem::current_path();
  const std::string gone = Scratch.File("gone");
  std::filesystem::create_directory(gone);
  std::filesystem::current_path(gone);
  std::filesystem::remove(gone);
  TProgram program;
  program.Type("REX IS A DOG.");
  const TNetState before(program.Kb);
  program.Console.Calls.clear();
  const TOpenOutcome outcome = program.Session.OpenFromOutside(OutsideFilePath("cats.kvr"), false);
  std::filesystem::current_path(previous);

  EXPECT_EQ(outcome, TOpenOutcome::Failed);
  EXPECT_EQ(program.Console.Dialogs(),
            Lines{"ERROR : cats.kvr could not be read!\rThe working folder, where a relative name "
                  "is taken, no longer exists. kind=error"});
  EXPECT_TRUE(TNetState(program.Kb) == before);
}
#endif

// Opening without a typed line (a drop, a recent file, the command line) is
// a step of its own: undo brings the network it replaced back, redo the file's.
TEST_F(OpenNetworkFile, IsOneStepThatUndoTakesBack) {
  TProgram program;
  program.Type("REX IS A DOG.");
  const TNetState before(program.Kb);
  ASSERT_EQ(program.Session.OpenNetworkFile(TFilePath(Scratch.File("cats.kvr")), false),
            TOpenOutcome::Opened);
  const TNetState opened(program.Kb);
  ASSERT_FALSE(opened == before);

  program.Session.UndoStep();
  EXPECT_EQ(program.Console.History.back(), "Undone: Open " + Scratch.File("cats.kvr"));
  EXPECT_TRUE(TNetState(program.Kb) == before);
  program.Session.RedoStep();
  EXPECT_TRUE(TNetState(program.Kb) == opened);

  // A file that does not load changes nothing and makes no step.
  program.Session.UndoStep();
  program.Session.OpenNetworkFile(TFilePath(Scratch.File("short.kvr")), false);
  EXPECT_TRUE(TNetState(program.Kb) == before);
  EXPECT_TRUE(program.Session.UndoHistory().CanRedo());
  program.Session.UndoStep();
  EXPECT_EQ(program.Console.History.back(), "Undone: REX IS A DOG.");
}

}  // namespace
}  // namespace kovira
