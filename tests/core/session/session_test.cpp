// The session against a console that records every call.

#include "core/session/session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/errors.h"
#include "core/model/knowledge_base.h"
#include "core/storage/file_names.h"
#include "support/recording_console.h"
#include "support/scratch_folder.h"

namespace kovira {
namespace {

using test::TRecordingConsole;
using Lines = std::vector<std::string>;

std::string ReadFile(const std::filesystem::path& path) {
  return test::ReadBytes(path.string());
}

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    console.Calls.clear();
    dir = std::filesystem::temp_directory_path() /
          ("kovira-session-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
           "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // Sends a line; returns the calls it made.
  Lines Type(const std::string& line) {
    console.Calls.clear();
    session.LineSent(line);
    return console.Calls;
  }
  Lines HistoryAfter(const std::string& line) {
    Type(line);
    return console.Filter("history: ");
  }
  void SetTitle(const std::string& title) {
    console.InputAnswers = {title};
    session.SetTitle();
  }
  void SetAuthor(const std::string& author) {
    console.InputAnswers = {author};
    session.SetAuthor();
  }
  const TKnowledgeBase& Network() const { return session.Network(); }

  test::TSessionUnderTest program;
  TRecordingConsole& console = program.Console;
  TSession& session = program.Session;
  std::filesystem::path dir;
};

TEST_F(SessionTest, StartUpWritesTheTranscriptAndCommandList) {
  TRecordingConsole fresh;
  TSession freshSession(fresh);
  freshSession.SetTracing(true);
  freshSession.Start();
  EXPECT_EQ(fresh.History.size(), 5u);
  EXPECT_EQ(fresh.History[1],
            "        Natural language frontend to semantic network knowledge base.      ");
  EXPECT_EQ(fresh.History[3],
            "        If you need information about commands and rules of the sentences type HELP.");
  EXPECT_EQ(fresh.Commands, (Lines{"NEW.", "OPEN.", "SAVE.", "CLOSE.", "NETINFO.", "CLEAR DESKTOP.",
                                   "SAVE HISTORY.", "SAVE COMMANDS.", "HELP.", "ABOUT."}));
  // The session keeps what it showed.
  EXPECT_EQ(freshSession.Transcript(), fresh.History);
  EXPECT_EQ(freshSession.CommandList(), fresh.Commands);
  EXPECT_FALSE(freshSession.Network().IsNetChanged());
  EXPECT_FALSE(freshSession.Tracing());
  EXPECT_FALSE(freshSession.Network().IsNetInUse());
  EXPECT_EQ(freshSession.Caption(), "Kovira");
  EXPECT_EQ(freshSession.StatusText(), "");
}

TEST_F(SessionTest, EveryLineIsEchoedAndRecordedAsTyped) {
  EXPECT_EQ(Type(""), (Lines{"history: ", "history:  > "}));  // no entry, no answer
  EXPECT_EQ(Type("Hello"), (Lines{"history: ", "history:  > Hello", "command entry: Hello",
                                  "history: I don't understand."}));
  const std::string longLine(90, 'w');
  Type(longLine);
  EXPECT_EQ(console.History[console.History.size() - 2], " > " + longLine);
  EXPECT_EQ(console.Commands.back(), longLine);
  EXPECT_EQ(session.Transcript(), console.History);
  EXPECT_EQ(session.CommandList(), console.Commands);
}

TEST_F(SessionTest, CommandsMatchOnlyTheWholeUpperCasedLine) {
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

// Accented small letters name the same node as their capitals (Windows-1250
// bytes); the echo keeps the line as typed.
TEST_F(SessionTest, AccentedSmallLettersAreUpperCasedLikeAToZ) {
  const struct {
    std::string statement;
    std::string restated;  // in capitals: names the same nodes
    std::string question;
    std::string answer;
  } cases[] = {
      {"\xE9va is a cat.", "\xC9VA IS A CAT.", "IS \xC9VA A CAT?", "YES"},  // e acute
      {"kati's macsk\xE1ja is tom.", "KATI'S MACSK\xC1JA IS TOM.", "WHAT IS KATI'S MACSK\xC1JA?",
       "TOM"},  // a acute
      {"\xB3\xF3"
       "d\xBA is a \xB9\x9A\x9C\x9D\x9E\x9F\xBE\xBF\xFE.",
       "\xA3\xD3"
       "D\xAA IS A \xA5\x8A\x8C\x8D\x8E\x8F\xBC\xAF\xDE.",
       "is \xA3\xD3"
       "D\xAA a \xB9\x8A\x9C\x8D\x9E\x8F\xBE\xAF\xFE?",
       "YES"},
      {"stra\xDF"
       "e is a \xF7.",
       "STRA\xDF"
       "E IS A \xF7.",
       "IS STRA\xDF"
       "E A \xF7?",
       "YES"},  // sharp s and the division sign stay
  };
  for (const auto& c : cases) {
    const int before = Network().NodeCount();
    const Lines told = HistoryAfter(c.statement);
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(told[1], " > " + c.statement);
    const int after = Network().NodeCount();
    EXPECT_GT(after, before) << c.statement;
    HistoryAfter(c.restated);
    EXPECT_EQ(Network().NodeCount(), after) << c.restated;
    EXPECT_EQ(HistoryAfter(c.question).back(), c.answer) << c.question;
  }
}

TEST_F(SessionTest, OnlyTheFirst80CharactersAreExamined) {
  // The statement's full stop as the 80th character counts; as the 81st it is cut off.
  const std::string statement = "TOM IS A CAT";
  EXPECT_EQ(HistoryAfter(statement + std::string(67, ' ') + ".").back(), "Understood.");
  EXPECT_EQ(HistoryAfter(statement + std::string(68, ' ') + ".").back(), "I don't understand.");
}

TEST_F(SessionTest, SentencesAreRoutedByTheirLastCharacters) {
  EXPECT_EQ(HistoryAfter("tom is a cat.").back(), "Understood.");
  EXPECT_TRUE(Network().IsNetInUse());
  EXPECT_EQ(HistoryAfter("is tom a cat?").back(), "YES");
  // ".?" goes through both dispatchers, the question seeing the full stop; the statement's
  // outcome decides.
  EXPECT_EQ(HistoryAfter("IS TOM A CAT.?"),
            (Lines{"", " > IS TOM A CAT.?", "I dont know CAT.", "I don't understand."}));
  EXPECT_EQ(HistoryAfter("TOM IS A DOG.?").back(), "Understood.");
  for (const std::string line : {"?", ".", "TOM IS A CAT", "IS TOM A CAT"})
    EXPECT_EQ(HistoryAfter(line).back(), "I don't understand.") << line;
  // Accented letters are upper-cased too: one name.
  Type("T\xE1M IS A CAT.");
  EXPECT_TRUE(Network().IsFree(Network().FindSlot("T\xE1M")));
  EXPECT_FALSE(Network().IsFree(Network().FindSlot("T\xC1M")));
}

TEST_F(SessionTest, AnUnderstoodQuestionMarksTheNetworkInUseButNotChanged) {
  Type("WHAT?");  // no form reads it
  EXPECT_FALSE(Network().IsNetInUse());
  Type("IS TOM A CAT?");  // read, though no name is known
  EXPECT_TRUE(Network().IsNetInUse());
  EXPECT_FALSE(Network().IsNetChanged());

  Type("TOM IS A CAT.");
  session.SetNetChanged(false);
  EXPECT_EQ(HistoryAfter("IS TOM A CAT?").back(), "YES");
  EXPECT_TRUE(Network().IsNetInUse());
  EXPECT_FALSE(Network().IsNetChanged());
}

TEST_F(SessionTest, NewNetworkClearsEverythingAndAsksOnlyWhenChanged) {
  SetTitle("T");
  SetAuthor("A");
  Type("TOM IS A CAT.");
  ASSERT_TRUE(Network().IsNetInUse());

  console.DialogAnswers = {drNo};
  EXPECT_EQ(HistoryAfter("NEW.").back(), "Clearing network canceled");
  EXPECT_EQ(Network().NodeCount(), 2);
  console.DialogAnswers = {};  // the close box: drCancel keeps the network too
  EXPECT_EQ(HistoryAfter("NEW.").back(), "Clearing network canceled");
  EXPECT_EQ(Network().NodeCount(), 2);
  EXPECT_EQ(console.Dialogs().back(), "Network is unsaved.\rAre you sure? [Yes/No]");

  console.DialogAnswers = {drYes};
  const Lines calls = Type("new.");
  EXPECT_EQ(Lines(calls.begin() + 3, calls.end()),
            (Lines{"dialog: Network is unsaved.\rAre you sure? [Yes/No]", "caption: Kovira",
                   "status: ", "history: Network cleared"}));
  EXPECT_EQ(Network().NodeCount(), 0);
  EXPECT_FALSE(Network().IsNetInUse());
  EXPECT_FALSE(Network().IsNetChanged());
  EXPECT_EQ(Network().GetNetTitle(), "");
  EXPECT_EQ(Network().GetNetAuthor(), "");
  EXPECT_EQ(session.Caption(), "Kovira");
  EXPECT_EQ(session.StatusText(), "");

  // Unchanged: no question at all.
  EXPECT_EQ(Type("NEW.").back(), "history: Network cleared");
  EXPECT_TRUE(console.Dialogs().empty());
}

TEST_F(SessionTest, OpenAsksBeforeDiscardingAndReportsCancellation) {
  for (const std::string line : {"OPEN.", "load."}) {
    console.FileNames = {std::nullopt};
    EXPECT_EQ(HistoryAfter(line).back(), "Opening canceled") << line;
    EXPECT_EQ(console.Filter("file dialog: "), Lines{"Open network"});
  }
  session.SetNetChanged(true);
  console.DialogAnswers = {drNo};
  EXPECT_EQ(HistoryAfter("OPEN.").back(), "Opening canceled");
  EXPECT_TRUE(console.Filter("file dialog: ").empty());
  EXPECT_TRUE(Network().IsNetChanged());
}

TEST_F(SessionTest, SaveAsksForFileInformationOnlyWhenTitleOrAuthorIsEmpty) {
  console.InputAnswers = {std::nullopt};  // the box cancelled: the save dialog still follows
  console.FileNames = {std::nullopt};
  const Lines calls = Type("SAVE.");
  EXPECT_EQ(console.Filter("input: "), Lines{"File information / Title: /  / Author: / "});
  EXPECT_EQ(console.Filter("file dialog: "), Lines{"Save network"});
  EXPECT_EQ(calls.back(), "history: Saving canceled");

  console.InputAnswers = {"My net", "Me"};
  console.FileNames = {std::nullopt};
  Type("SAVE.");
  EXPECT_EQ(Network().GetNetTitle(), "My net");
  EXPECT_EQ(console.Caption, "Kovira - My net");
  EXPECT_EQ(console.Status, "Author: Me");
  EXPECT_EQ(session.Caption(), console.Caption);
  EXPECT_EQ(session.StatusText(), console.Status);

  console.FileNames = {std::nullopt};
  Type("SAVE.");
  EXPECT_TRUE(console.Filter("input: ").empty());
}

TEST_F(SessionTest, SaveHistoryWritesEveryLineWithCrLf) {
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

TEST_F(SessionTest, SaveCommandsWritesTheCommandList) {
  console.FileNames = {std::nullopt};
  EXPECT_EQ(HistoryAfter("SAVE COMMANDS.").back(), "Saving commands canceled");
  const std::string file = (dir / "Commands.txt").string();
  console.FileNames = {file};
  Type("Save Commands.");
  EXPECT_EQ(console.History.back(), "Commands saved into " + file);
  EXPECT_TRUE(ReadFile(file).starts_with("NEW.\r\nOPEN.\r\n"));
  EXPECT_TRUE(ReadFile(file).ends_with("ABOUT.\r\nSAVE COMMANDS.\r\nSave Commands.\r\n"));
}

TEST_F(SessionTest, AFileThatCannotBeCreatedEndsTheCommandInTheErrorBox) {
  const std::string file = (dir / "no" / "such" / "folder.txt").string();
  console.FileNames = {file};
  const std::size_t before = console.History.size();
  const Lines calls = Type("SAVE HISTORY.");
  EXPECT_EQ(calls.back(), "application error: Cannot create file " + file + ".");
  EXPECT_EQ(console.History.size(), before + 2);  // the echo only: no "saved into" line
  EXPECT_EQ(session.Transcript(), console.History);

  // The listing of Network information fails the same way, for its window to tell.
  EXPECT_THROW(session.SaveListing(TFilePath(file)), EKoviraError);
  EXPECT_FALSE(session.RunHandler([] { throw EKoviraError("Disk gone."); }));
  EXPECT_EQ(console.Calls.back(), "application error: Disk gone.");
  EXPECT_TRUE(session.RunHandler([] {}));
}

TEST_F(SessionTest, ClearDesktopLeavesOnlyTheStartState) {
  Type("Hello");
  Type("CLEAR DESKTOP.");
  EXPECT_EQ(console.History.size(), 5u);
  EXPECT_EQ(console.Commands.size(), 10u);
  EXPECT_EQ(console.Commands.front(), "NEW.");
  EXPECT_EQ(session.Transcript(), console.History);
  EXPECT_EQ(session.CommandList(), console.Commands);
}

TEST_F(SessionTest, CloseQueryAsksToSaveAChangedNetwork) {
  EXPECT_TRUE(session.MayClose());
  EXPECT_TRUE(console.Dialogs().empty());

  session.SetNetChanged(true);
  console.DialogAnswers = {drCancel};
  EXPECT_FALSE(session.MayClose());
  EXPECT_EQ(console.Dialogs().back(), "Network has changed\rSave before exit. [Yes/No/Cancel]");
  console.DialogAnswers = {drNo};
  EXPECT_TRUE(session.MayClose());

  // Yes, then the save dialog cancelled: the window stays open with the network.
  SetTitle("T");
  SetAuthor("A");
  console.DialogAnswers = {drYes};
  console.FileNames = {std::nullopt};
  EXPECT_FALSE(session.MayClose());
  EXPECT_TRUE(Network().IsNetChanged());

  // QUIT. and the menu's Close ask the same, and close only when it may.
  EXPECT_EQ(console.CloseRequests, 0);
  for (const bool byMenu : {false, true}) {
    SCOPED_TRACE(byMenu ? "by the menu" : "by a line");
    const int closed = console.CloseRequests;
    console.DialogAnswers = {drCancel};
    if (byMenu)
      EXPECT_TRUE(session.MenuItem("close"));
    else
      Type("QUIT.");
    EXPECT_EQ(console.CloseRequests, closed);
    console.DialogAnswers = {drNo};
    if (byMenu)
      session.CloseRequested();
    else
      Type("EXIT.");
    EXPECT_EQ(console.CloseRequests, closed + 1);
    EXPECT_EQ(console.Calls.back(), "close main window");
  }
}

TEST_F(SessionTest, MenuSetTitleAndSetAuthor) {
  console.InputAnswers = {std::string(60, 'x')};
  session.SetTitle();
  EXPECT_EQ(console.Caption, "Kovira - " + std::string(50, 'x'));
  EXPECT_EQ(console.Filter("status: ").size(), 0u);

  console.InputAnswers = {std::nullopt};
  session.SetAuthor();
  EXPECT_EQ(Network().GetNetAuthor(), "");

  session.SetNetChanged(false);
  console.InputAnswers = {""};
  session.SetTitle();
  EXPECT_EQ(console.Caption, "Kovira");
  EXPECT_TRUE(Network().IsNetChanged());

  console.InputAnswers = {"Anna"};
  session.SetAuthor();
  EXPECT_EQ(console.Status, "Author: Anna");
}

// The author keeps the 32 characters that the network file keeps, asked
// for by Set author or by SAVE.'s file information, even from a console that
// gives more; it comes back whole from the file.
TEST_F(SessionTest, TheAuthorKeepsTheThirtyTwoCharactersTheFileKeeps) {
  const std::string typed =
      "Kov\xE1"
      "cs \xC9va and \x9Aim\xF3n Kert\xE9sz of Szeged!!";  // 40
  ASSERT_EQ(typed.size(), 40u);
  const std::string kept = typed.substr(0, 32);
  const std::string file = (dir / "author.kvr").string();
  console.HonourInputLimits = false;
  const struct {
    std::string way;
    std::vector<std::size_t> limits;  // the fields' limits, as asked
  } cases[] = {{"Set author", {32}}, {"SAVE.", {255, 32}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    Type("NEW.");  // the network is saved or new: nothing is asked
    console.FileNames = {file};
    if (c.way == "SAVE.") {
      console.InputLimits.clear();
      console.InputAnswers = {"Cats", typed};
    } else {
      SetTitle("Cats");
      console.InputLimits.clear();
      SetAuthor(typed);
    }
    Type("SAVE.");
    EXPECT_EQ(console.InputLimits, c.limits);
    EXPECT_EQ(Network().GetNetAuthor(), kept);
    EXPECT_EQ(console.Status, "Author: " + kept);
    Type("NEW.");
    console.FileNames = {file};
    Type("OPEN.");
    EXPECT_EQ(Network().GetNetAuthor(), kept);
    EXPECT_EQ(console.Status, "Author: " + kept);
  }
}

// Each menu item by its name, and what shows that it ran.
TEST_F(SessionTest, MenuItemsByName) {
  Type("TOM IS A CAT.");
  const struct {
    const char* Name;
    std::string Call;  // the call that shows the item ran
  } cases[] = {
      {"netinfo", "netinfo window"},
      {"help", "help window"},  // not modal, unlike HELP.
      {"about", "about window"},
      {"undo", "history: Undone: TOM IS A CAT."},
      {"redo", "history: Redone: TOM IS A CAT."},
      {"title", "input: Set title / Title: / "},
      {"author", "input: Set author / Author: / "},
      {"close", "dialog: Network has changed\rSave before exit. [Yes/No/Cancel]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    console.Calls.clear();
    console.InputAnswers.clear();
    console.DialogAnswers = {drCancel};
    EXPECT_TRUE(session.MenuItem(c.Name));
    EXPECT_EQ(console.Calls, Lines{c.Call});
  }
  EXPECT_EQ(console.CloseRequests, 0);
  console.Calls.clear();
  EXPECT_FALSE(session.MenuItem("nothing"));
  EXPECT_FALSE(session.MenuItem("Close"));
  EXPECT_FALSE(session.MenuItem("explain"));  // a window of the front end's own
  EXPECT_TRUE(console.Calls.empty());

  // "trace" switches the trace lines on and off again.
  ASSERT_FALSE(session.Tracing());
  EXPECT_TRUE(session.MenuItem("trace"));
  EXPECT_TRUE(session.Tracing());
  const Lines traced = HistoryAfter("IS TOM A CAT?");
  EXPECT_GT(traced.size(), 3u);
  EXPECT_EQ(traced.back(), "YES");
  EXPECT_TRUE(session.MenuItem("trace"));
  EXPECT_FALSE(session.Tracing());
  EXPECT_EQ(HistoryAfter("IS TOM A CAT?"), (Lines{"", " > IS TOM A CAT?", "YES"}));
}

// The search's "Nil loop" boxes can be hidden; every other box still shows,
// and the trace lines are written in their place among the boxes.
TEST_F(SessionTest, SearchMessagesCanBeHiddenAndTraceLinesComeInOrder) {
  Type("TOM IS A CAT.");
  Type("A CAT'S COLOUR IS GREY.");
  const std::string nilLoop = "dialog: Internal error: Nil loop kind=error";
  EXPECT_TRUE(session.SearchMessagesShown());

  const Lines shown = Type("WHAT IS TOM'S COLOUR?");
  EXPECT_EQ(Lines(shown.begin() + 3, shown.end()), (Lines{nilLoop, "history: GREY"}));

  session.SetTracing(true);
  const Lines traced = Type("WHAT IS TOM'S COLOUR?");
  // TOM's class, then the nodes taken: TOM, which has no COLOUR, and CAT.
  const auto box = std::find(traced.begin(), traced.end(), nilLoop);
  ASSERT_NE(box, traced.end());
  EXPECT_EQ(std::count(traced.begin(), traced.end(), nilLoop), 1);
  ASSERT_GE(box - traced.begin(), 2);
  EXPECT_EQ(Lines(box - 2, traced.end()),
            (Lines{"history: CAT", "history: TOM", nilLoop, "history: CAT", "history: GREY"}));

  session.ShowSearchMessages(false);
  EXPECT_FALSE(session.SearchMessagesShown());
  const Lines hidden = Type("WHAT IS TOM'S COLOUR?");
  EXPECT_EQ(std::count(hidden.begin(), hidden.end(), nilLoop), 0);
  Lines withoutBox = traced;
  withoutBox.erase(std::find(withoutBox.begin(), withoutBox.end(), nilLoop));
  EXPECT_EQ(hidden, withoutBox);
  // Other error boxes are not search messages.
  session.SetTracing(false);
  EXPECT_EQ(console.Dialogs(), Lines{});
  Type("TOM IS A CAT.");
  EXPECT_EQ(console.Dialogs(), Lines{"ERROR: That link already exists! kind=error"});
}

// With the search messages hidden, a question whose search decided nothing
// says so once, where the last hidden box would be; the rest is as with the
// boxes shown, traced or not.
TEST_F(SessionTest, HiddenSearchMessagesLeaveOneLineWhenNothingWasFound) {
  Type("TOM IS A CAT.");
  Type("A CAT'S COLOUR IS GREY.");
  Type("REX IS A DOG.");
  Type("A DOG IS AN ANIMAL.");
  Type("A CAT'S SIZE IS SMALL.");  // SIZE is a known name, but not on a dog's way up
  const std::string nilLoop = "dialog: Internal error: Nil loop kind=error";
  const std::string nothing = "history: I found nothing to answer with.";
  session.ShowSearchMessages(false);
  EXPECT_EQ(HistoryAfter("WHAT IS REX'S SIZE?"),
            (Lines{"", " > WHAT IS REX'S SIZE?", "I found nothing to answer with."}));
  const struct {
    std::string question;
    bool foundNothing;
  } cases[] = {
      {"WHAT IS REX'S SIZE?", true},     // no SIZE on the way up
      {"WHAT IS A DOG'S SIZE?", true},   // from a class
      {"WHAT IS TOM'S COLOUR?", false},  // CAT decides
      {"WHAT IS BOB'S SIZE?", false},    // an unknown name: no search
      {"TOM IS A CAT.", false},          // a statement
  };
  for (const bool tracing : {false, true}) {
    session.SetTracing(tracing);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.question + (tracing ? " traced" : ""));
      session.ShowSearchMessages(true);
      Lines expected = Type(c.question);
      const auto last = std::find(expected.rbegin(), expected.rend(), nilLoop);
      if (c.foundNothing) {
        ASSERT_NE(last, expected.rend());
        *last = nothing;
      }
      expected.erase(std::remove(expected.begin(), expected.end(), nilLoop), expected.end());
      session.ShowSearchMessages(false);
      EXPECT_EQ(Type(c.question), expected);
    }
  }
}

// A console that shows which name a file dialog offers and answers with a
// name as if typed or picked; it keeps the files reported written.
class TFileNameConsole : public TRecordingConsole {
 public:
  Lines Offered;
  Lines Saved;
  std::deque<TChosenFile> Answers;  // none left: cancelled
  void FileSaved(const TFilePath& path) override { Saved.push_back(path.System()); }
  std::optional<TChosenFile> AskFileName(const TFileRequest& request) override {
    Offered.push_back(request.Offered.System());
    if (Answers.empty()) return std::nullopt;
    TChosenFile answer = Answers.front();
    Answers.pop_front();
    return answer;
  }
};

// A typed name without an extension gets the dialog's; a picked file keeps
// its own name. Each dialog offers the name chosen in it last, at first its
// default name.
TEST_F(SessionTest, FileDialogsOfferTheLastNameAndCompleteATypedOne) {
  TFileNameConsole files;
  TSession own(files);
  own.Start();
  const std::string base = dir.string() + "/";
  const struct {
    const char* Line;
    std::string Answer;
    bool Typed;
    std::string Offered;  // what the dialog offered
    std::string Written;  // the file written
  } cases[] = {
      {"SAVE HISTORY.", base + "log", true, "History", base + "log.txt"},
      {"SAVE HISTORY.", base + "picked", false, base + "log.txt", base + "picked"},
      {"SAVE HISTORY.", base + "notes.v1", true, base + "picked", base + "notes.v1"},
      {"SAVE COMMANDS.", base + "cmds", true, "Commands", base + "cmds.txt"},
      {"SAVE HISTORY.", base + "a.b/log", true, base + "notes.v1", base + "a.b/log.txt"},
      {"SAVE.", base + "net", true, "", base + "net.kvr"},
      {"SAVE.", base + "net.kvr", false, base + "net.kvr", base + "net.kvr"},
      {"OPEN.", base + "net", true, "", base + "net.kvr"},
  };
  std::filesystem::create_directory(base + "a.b");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Line) + " " + c.Answer);
    const bool opens = std::string(c.Line) == "OPEN.";
    if (!opens) std::filesystem::remove(c.Written);
    files.Offered.clear();
    files.Saved.clear();
    files.Answers = {TChosenFile{TFilePath(c.Answer), c.Typed}};
    own.LineSent(c.Line);
    EXPECT_EQ(files.Offered, Lines{c.Offered});
    if (opens) {
      EXPECT_EQ(files.History.back(), "0 nodes  and  0 links loaded from " + c.Written + ".");
      EXPECT_TRUE(files.Saved.empty());
    } else {
      EXPECT_TRUE(std::filesystem::exists(c.Written));
      EXPECT_EQ(files.Saved, Lines{c.Written});  // every file written is reported
    }
  }
  // An empty name is no file: the dialog counts as cancelled.
  files.Saved.clear();
  files.Answers = {TChosenFile{TFilePath(""), true}};
  own.LineSent("SAVE COMMANDS.");
  EXPECT_EQ(files.History.back(), "Saving commands canceled");
  EXPECT_TRUE(files.Saved.empty());
  files.Offered.clear();
  own.LineSent("SAVE COMMANDS.");
  EXPECT_EQ(files.Offered, Lines{base + "cmds.txt"});
}

// A network opened without a typed line shows the opening as OPEN. does,
// after an empty line of its own.
TEST_F(SessionTest, AFileOpenedFromOutsideIsShownAfterAnEmptyLine) {
  const std::string file = (dir / "cats.kvr").string();
  Type("TOM IS A CAT.");
  console.FileNames = {file};
  Type("SAVE.");
  Type("NEW.");
  console.Calls.clear();
  EXPECT_EQ(session.OpenFromOutside(TFilePath(file), true), TSession::TOpenOutcome::Opened);
  EXPECT_EQ(console.Filter("history: "),
            (Lines{"", "2 nodes  and  1 links loaded from " + file + "."}));
  EXPECT_EQ(console.Filter("network file used: "), Lines{file});
  EXPECT_FALSE(Network().IsFree(Network().FindSlot("TOM")));
}

// A page keeps its files in a file system of its own, in one folder the user
// never sees: the history names them as the user named them, also when the
// dialog's extension is added. Other names stay whole.
TEST_F(SessionTest, NamesInAFolderTheUserNeverSeesAreShownAlone) {
  const std::string folder = dir.string() + "/";
  console.FileNamesHidden = folder.size();
  console.FileNamesTyped = true;
  Type("TOM IS A CAT.");
  console.InputAnswers = {"Cats", "Eva"};
  console.FileNames = {folder + "cats"};
  EXPECT_EQ(HistoryAfter("SAVE.").back(), "2 nodes and 1 links saved in cats.kvr.");
  EXPECT_TRUE(std::filesystem::exists(folder + "cats.kvr"));
  console.FileNames = {folder + "history.txt"};
  EXPECT_EQ(HistoryAfter("SAVE HISTORY.").back(), "History saved into history.txt");
  std::ofstream(folder + "garbage.kvr") << "KVR";
  console.DialogAnswers = {drYes};
  console.FileNames = {folder + "garbage.kvr"};
  Type("OPEN.");
  EXPECT_EQ(console.Dialogs(), Lines{"ERROR in garbage.kvr file! kind=error"});
  const std::string elsewhere =
      (std::filesystem::temp_directory_path() / "kovira-none.kvr").string();
  console.Calls.clear();
  EXPECT_EQ(session.OpenFromOutside(TFilePath(elsewhere), false), TSession::TOpenOutcome::Failed);
  EXPECT_EQ(console.Dialogs(), Lines{"ERROR : " + elsewhere + " file not found! kind=error"});
  EXPECT_EQ(DisplayName(TFilePath(folder + "cats.kvr")), folder + "cats.kvr");
}

// A network a page kept and puts back at its next visit is where undo
// starts: taking it back would leave the page with nothing.
TEST_F(SessionTest, ARestoredNetworkIsNoStepThatUndoTakesBack) {
  const std::string file = (dir / "kept.kvr").string();
  Type("GARFIELD IS A CAT.");
  console.FileNames = {file};
  Type("SAVE.");
  for (const bool changed : {false, true}) {
    test::TSessionUnderTest next;
    EXPECT_EQ(next.Session.RestoreNetwork(TFilePath(file), changed),
              TSession::TOpenOutcome::Opened);
    EXPECT_EQ(next.Session.Network().IsNetChanged(), changed);
    EXPECT_FALSE(next.Session.UndoHistory().CanUndo());
    next.Session.UndoStep();
    EXPECT_EQ(next.Console.History.back(), "Nothing to undo.");
    EXPECT_FALSE(next.Session.Network().IsFree(next.Session.Network().FindSlot("GARFIELD")));
    // A line after it is taken back to the network as restored, changed or not.
    next.Send("TOM IS A CAT.");
    next.Session.UndoStep();
    EXPECT_EQ(next.Session.Network().IsNetChanged(), changed);
    EXPECT_FALSE(next.Session.Network().IsFree(next.Session.Network().FindSlot("GARFIELD")));
    EXPECT_TRUE(next.Session.Network().IsFree(next.Session.Network().FindSlot("TOM")));
  }
  test::TSessionUnderTest missing;
  EXPECT_EQ(missing.Session.RestoreNetwork(TFilePath((dir / "gone.kvr").string()), true),
            TSession::TOpenOutcome::Failed);
}

}  // namespace
}  // namespace kovira
