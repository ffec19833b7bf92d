// Undo and redo of the network through the command interpreter: every step
// taken back restores the network exactly as it was before it (listing,
// table, title, author, flags), every step brought back restores it as it
// was after, and the unsaved flag says whether the state is the one saved.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/interpreter.h"
#include "core/model/knowledge_base.h"
#include "core/model/undo_history.h"
#include "core/views/network_listing.h"
#include "support/network_samples.h"
#include "support/recording_console.h"
#include "support/scratch_folder.h"
#include "support/table_invariants.h"

namespace kovira {
namespace {

using test::TRecordingConsole;

std::string Listing(const TKnowledgeBase& kb) {
  std::string text;
  ListNetwork(kb, [&text](std::string_view line) {
    text += line;
    text += '\n';
  });
  return text;
}

// Everything an undo must bring back, apart from NetChanged, which follows
// the saved state and is checked on its own.
struct TSnapshot {
  std::string Listing;
  TNodeTable Table;
  int NodeCount = 0;
  std::string Title;
  std::string Author;
  bool NetInUse = false;

  explicit TSnapshot(const TKnowledgeBase& kb)
      : Listing(kovira::Listing(kb)),
        Table(kb.NodeTable()),
        NodeCount(kb.NodeCount()),
        Title(kb.GetNetTitle()),
        Author(kb.GetNetAuthor()),
        NetInUse(kb.NetInUse) {}

  bool SameNetwork(const TSnapshot& other) const {
    return test::SameNodeTable(Table, other.Table) && Title == other.Title &&
           Author == other.Author;
  }
};

void ExpectSame(const TSnapshot& expected, const TKnowledgeBase& kb, const std::string& where) {
  const TSnapshot now(kb);
  EXPECT_EQ(now.Listing, expected.Listing) << where;
  EXPECT_TRUE(test::SameNodeTable(now.Table, expected.Table)) << where;
  EXPECT_EQ(now.NodeCount, expected.NodeCount) << where;
  EXPECT_EQ(now.Title, expected.Title) << where;
  EXPECT_EQ(now.Author, expected.Author) << where;
  EXPECT_EQ(now.NetInUse, expected.NetInUse) << where;
  EXPECT_EQ(test::TableInvariantViolation(kb), "") << where;
}

class UndoTest : public ::testing::Test {
 public:
  void SetUp() override {
    ASSERT_FALSE(folder.Path.empty());
    interpreter.FormCreate();
  }

  void Type(const std::string& line) {
    console.CommandText = line;
    interpreter.btOkClick();
  }
  std::string Undo() {
    interpreter.mnUndoClick();
    return console.History.back();
  }
  std::string Redo() {
    interpreter.mnRedoClick();
    return console.History.back();
  }
  void SetTitle(const std::string& title) {
    console.InputAnswers = {title};
    interpreter.mnTitleClick();
  }
  void SetAuthor(const std::string& author) {
    console.InputAnswers = {author};
    interpreter.mnAuthorClick();
  }
  // SAVE. into the scratch folder, giving title and author when asked.
  void Save(const std::string& name) {
    console.InputAnswers = {"Title", "Author"};
    console.FileNames = {folder.File(name)};
    Type("SAVE.");
  }
  // NEW. and OPEN. answer Yes when asked about a changed network.
  void New() {
    console.DialogAnswers = {drYes};
    Type("NEW.");
  }
  void Open(const std::string& name, const std::string& command = "OPEN.") {
    console.DialogAnswers = {drYes};
    console.FileNames = {folder.File(name)};
    Type(command);
  }
  TUndoHistory& History() { return interpreter.UndoHistory(); }

  test::TScratchFolder folder;
  TRecordingConsole console;
  TKnowledgeBase kb{console};
  TInterpreter interpreter{kb};
};

// One action of a session, named as its undo line names it.
struct TAction {
  std::string Label;
  std::function<void(UndoTest&)> Run;
};

TEST_F(UndoTest, EveryStepIsTakenBackAndBroughtBackExactly) {
  // A file to open later, made in a network of its own.
  {
    TRecordingConsole other;
    TKnowledgeBase otherKb(other);
    TInterpreter otherInterpreter(otherKb);
    otherInterpreter.FormCreate();
    for (const char* line : {"REX IS A DOG.", "A DOG IS AN ANIMAL.", "A DOG'S SOUND IS BARK."}) {
      other.CommandText = line;
      otherInterpreter.btOkClick();
    }
    other.InputAnswers = {"Dogs", "Ann"};
    other.FileNames = {folder.File("dogs")};
    other.CommandText = "SAVE.";
    otherInterpreter.btOkClick();
  }

  const std::vector<TAction> actions{
      {"TOM IS A CAT.", [](UndoTest& t) { t.Type("tom is a cat."); }},
      {"A CAT IS AN ANIMAL.", [](UndoTest& t) { t.Type("A CAT IS AN ANIMAL."); }},
      {"A CAT'S COLOUR IS GREY.", [](UndoTest& t) { t.Type("A CAT'S COLOUR IS GREY."); }},
      {"TOM'S COLOUR IS BLACK.", [](UndoTest& t) { t.Type("TOM'S COLOUR IS BLACK."); }},
      {"Set title", [](UndoTest& t) { t.SetTitle("Cats"); }},
      {"SAVE.", [](UndoTest& t) { t.Save("cats"); }},
      {"FELIX IS A CAT.", [](UndoTest& t) { t.Type("FELIX IS A CAT."); }},
      {"Set author", [](UndoTest& t) { t.SetAuthor("Bob"); }},
      {"NEW.", [](UndoTest& t) { t.New(); }},
      {"A BIRD'S SOUND IS SONG.", [](UndoTest& t) { t.Type("A BIRD'S SOUND IS SONG."); }},
      {"OPEN.", [](UndoTest& t) { t.Open("dogs"); }},
      {"REX'S SOUND IS WOOF.", [](UndoTest& t) { t.Type("REX'S SOUND IS WOOF."); }},
      {"LOAD.", [](UndoTest& t) { t.Open("cats", "load."); }},
  };

  std::vector<TSnapshot> states{TSnapshot(kb)};
  // The saved state: the last one after which NetChanged was false.
  std::size_t savedAt = 0;
  for (const TAction& action : actions) {
    action.Run(*this);
    states.emplace_back(kb);
    ASSERT_FALSE(states.back().SameNetwork(states[states.size() - 2])) << action.Label;
    if (!kb.IsNetChanged()) savedAt = states.size() - 1;
  }
  EXPECT_EQ(History().UndoCount(), actions.size());

  for (std::size_t i = actions.size(); i-- > 0;) {
    EXPECT_EQ(Undo(), "Undone: " + actions[i].Label);
    ExpectSame(states[i], kb, "after undoing " + actions[i].Label);
    EXPECT_EQ(kb.IsNetChanged(), i != savedAt) << "after undoing " << actions[i].Label;
  }
  EXPECT_EQ(Undo(), "Nothing to undo.");
  for (std::size_t i = 0; i < actions.size(); ++i) {
    EXPECT_EQ(Redo(), "Redone: " + actions[i].Label);
    ExpectSame(states[i + 1], kb, "after redoing " + actions[i].Label);
    EXPECT_EQ(kb.IsNetChanged(), i + 1 != savedAt) << "after redoing " << actions[i].Label;
  }
  EXPECT_EQ(Redo(), "Nothing to redo.");
}

TEST_F(UndoTest, TheSavedStateCountsAsSavedFromEitherSide) {
  Type("TOM IS A CAT.");
  Save("cats");
  ASSERT_FALSE(kb.IsNetChanged());
  Type("A CAT IS AN ANIMAL.");
  Type("A DOG IS AN ANIMAL.");
  struct TMove {
    bool Forwards;
    bool Changed;
  };
  // States: 0 start, 1 TOM, 2 the saved one (SAVE. gave title and author), 3, 4.
  for (const TMove move : {TMove{false, true}, TMove{false, false}, TMove{false, true},
                           TMove{true, false}, TMove{true, true}, TMove{false, false}}) {
    if (move.Forwards)
      Redo();
    else
      Undo();
    EXPECT_EQ(kb.IsNetChanged(), move.Changed) << console.History.back();
  }
  // Back at the saved state, NEW. asks nothing.
  console.DialogAnswers.clear();
  Type("NEW.");
  EXPECT_TRUE(console.Dialogs().empty());
  EXPECT_EQ(console.History.back(), "Network cleared");
}

TEST_F(UndoTest, ANewChangeAfterUndoDropsTheRedoStepsAndTheSavedStateAmongThem) {
  Type("TOM IS A CAT.");
  Save("cats");
  Undo();  // the file information of SAVE.
  Undo();  // TOM
  ASSERT_TRUE(History().CanRedo());
  Type("REX IS A DOG.");
  EXPECT_FALSE(History().CanRedo());
  EXPECT_EQ(Redo(), "Nothing to redo.");
  EXPECT_TRUE(kb.IsNetChanged());
  EXPECT_EQ(Undo(), "Undone: REX IS A DOG.");
  EXPECT_TRUE(kb.IsNetChanged());  // SAVE. moved the saved state, and it is gone
  EXPECT_EQ(kb.NodeCount(), 0);
}

// Lines and menu actions that leave the network, title and author as they
// were make no step: the steps to undo stay as they were, and so do those to
// redo. NetChanged still does what the action does to it.
TEST_F(UndoTest, WhatChangesNothingMakesNoStep) {
  struct TCase {
    const char* Name;
    std::function<void(UndoTest&)> Run;
    bool NetChanged;  // as the action leaves a saved network
  };
  const std::vector<TCase> cases{
      {"a question", [](UndoTest& t) { t.Type("IS TOM A CAT?"); }, false},
      {"a link that exists", [](UndoTest& t) { t.Type("TOM IS A CAT."); }, true},
      {"a line not understood", [](UndoTest& t) { t.Type("HELLO"); }, false},
      {"the same title again", [](UndoTest& t) { t.SetTitle(t.kb.GetNetTitle()); }, true},
      {"a cancelled title", [](UndoTest& t) { t.interpreter.mnTitleClick(); }, false},
      {"an open of a missing file", [](UndoTest& t) { t.Open("missing"); }, false},
      {"an open cancelled", [](UndoTest& t) { t.Type("OPEN."); }, false},
      {"a cancelled save", [](UndoTest& t) { t.Type("SAVE."); }, false},
      {"the close query answered No",
       [](UndoTest& t) {
         t.console.DialogAnswers = {drNo};
         t.interpreter.FormCloseQuery();
       },
       false},
      {"CLEAR DESKTOP.", [](UndoTest& t) { t.Type("CLEAR DESKTOP."); }, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    interpreter.FormCreate();
    Type("REX IS A DOG.");
    Type("TOM IS A CAT.");
    Save("start");  // gives a title and an author: a step, and the saved state
    for (const bool withRedo : {false, true}) {
      SCOPED_TRACE(withRedo ? "with a step to redo" : "at the saved state");
      if (withRedo) Undo();
      const TSnapshot before(kb);
      const bool changedBefore = kb.IsNetChanged();
      const std::size_t undo = History().UndoCount();
      const std::size_t redo = History().RedoCount();
      console.InputAnswers.clear();
      console.FileNames.clear();
      console.DialogAnswers.clear();
      c.Run(*this);
      EXPECT_TRUE(TSnapshot(kb).SameNetwork(before));
      EXPECT_EQ(History().UndoCount(), undo);
      EXPECT_EQ(History().RedoCount(), redo);
      EXPECT_EQ(kb.IsNetChanged(), changedBefore || c.NetChanged);
    }
    EXPECT_EQ(Redo(), "Redone: SAVE.");
  }
}

TEST_F(UndoTest, NewOnAFreshNetworkMakesNoStep) {
  New();
  EXPECT_EQ(console.History.back(), "Network cleared");
  EXPECT_FALSE(History().CanUndo());
}

TEST_F(UndoTest, RedoStepsSurviveWhatChangesNothing) {
  Type("TOM IS A CAT.");
  Undo();
  for (const char* line : {"IS TOM A CAT?", "HELLO", "NETINFO.", "TOM IS A CAT?"}) Type(line);
  EXPECT_EQ(Redo(), "Redone: TOM IS A CAT.");
}

TEST_F(UndoTest, TitleAndAuthorStepsRefreshCaptionAndStatus) {
  SetTitle("Cats");
  SetAuthor("Ann");
  EXPECT_EQ(console.Caption, "Kovira - Cats");
  EXPECT_EQ(console.Status, "Author: Ann");
  console.Calls.clear();
  EXPECT_EQ(Undo(), "Undone: Set author");
  EXPECT_EQ(console.Calls, (std::vector<std::string>{"history: Undone: Set author", "status: "}));
  console.Calls.clear();
  EXPECT_EQ(Undo(), "Undone: Set title");
  EXPECT_EQ(console.Calls,
            (std::vector<std::string>{"history: Undone: Set title", "caption: Kovira"}));
  EXPECT_FALSE(kb.IsNetChanged());
  EXPECT_EQ(Redo(), "Redone: Set title");
  EXPECT_EQ(console.Caption, "Kovira - Cats");
  EXPECT_EQ(Redo(), "Redone: Set author");
  EXPECT_EQ(console.Status, "Author: Ann");

  // A statement's step touches neither.
  Type("TOM IS A CAT.");
  console.Calls.clear();
  Undo();
  EXPECT_EQ(console.Calls, (std::vector<std::string>{"history: Undone: TOM IS A CAT."}));

  // NEW. and OPEN. change both.
  New();
  EXPECT_EQ(Undo(), "Undone: NEW.");
  EXPECT_EQ(console.Caption, "Kovira - Cats");
  EXPECT_EQ(console.Status, "Author: Ann");
  EXPECT_EQ(Redo(), "Redone: NEW.");
  EXPECT_EQ(console.Caption, "Kovira");
  EXPECT_EQ(console.Status, "");
}

// A console whose window runs the close query when asked to close, as both
// front ends do.
class TClosingConsole : public TRecordingConsole {
 public:
  TInterpreter* Interpreter = nullptr;
  void CloseMainWindow() override {
    TRecordingConsole::CloseMainWindow();
    Interpreter->FormCloseQuery();
  }
};

// The close query that QUIT. runs belongs to the line's step; run from the
// window's close box it is a step of its own.
TEST(UndoCloseQuery, IsPartOfTheStepOfTheLineThatRanIt) {
  test::TScratchFolder folder;
  TClosingConsole console;
  TKnowledgeBase kb(console);
  TInterpreter interpreter(kb);
  console.Interpreter = &interpreter;
  interpreter.FormCreate();
  auto type = [&](const std::string& line) {
    console.CommandText = line;
    interpreter.btOkClick();
  };
  auto undo = [&] {
    interpreter.mnUndoClick();
    return console.History.back();
  };

  type("TOM IS A CAT.");
  console.DialogAnswers = {drYes};
  console.InputAnswers = {"Cats", "Ann"};
  console.FileNames = {folder.File("cats")};
  type("quit.");
  ASSERT_EQ(console.CloseRequests, 1);
  EXPECT_FALSE(kb.IsNetChanged());
  EXPECT_EQ(kb.GetNetTitle(), "Cats");
  EXPECT_EQ(interpreter.UndoHistory().UndoCount(), 2u);
  EXPECT_EQ(undo(), "Undone: QUIT.");
  EXPECT_EQ(kb.GetNetTitle(), "");
  EXPECT_EQ(kb.GetNetAuthor(), "");
  EXPECT_TRUE(kb.IsNetChanged());
  EXPECT_EQ(undo(), "Undone: TOM IS A CAT.");

  console.DialogAnswers = {drYes};
  console.InputAnswers = {"Dogs", "Bob"};
  console.FileNames = {std::nullopt};  // the save is cancelled: the window stays
  EXPECT_FALSE(interpreter.FormCloseQuery());
  EXPECT_EQ(kb.GetNetTitle(), "Dogs");
  EXPECT_EQ(undo(), "Undone: File information");
  EXPECT_EQ(kb.GetNetTitle(), "");
}

TEST_F(UndoTest, AChangeOutsideAnyStepForgetsTheSteps) {
  Type("TOM IS A CAT.");
  Type("TOM IS A DOG.");
  Undo();
  kb.AddName("REX");  // not through the interpreter
  EXPECT_FALSE(History().CanUndo());
  EXPECT_FALSE(History().CanRedo());
  EXPECT_EQ(Undo(), "Nothing to undo.");
  EXPECT_TRUE(kb.IsNetChanged());
}

// The interpreter keeps the newest 1000 steps; older ones are dropped.
TEST_F(UndoTest, TheOldestStepsAreDroppedBeyondTheStepLimit) {
  const std::size_t limit = TUndoLimits{}.MaxSteps;
  const std::size_t extra = 20;
  std::vector<std::string> lines;
  for (int owner = 0; lines.size() < limit + extra; ++owner)
    for (int slot = 0; slot < 10; ++slot)
      for (int fill = 0; fill < 12; ++fill)
        lines.push_back("N" + std::to_string(owner) + "'S S" + std::to_string(slot) + " IS V" +
                        std::to_string(fill) + ".");
  lines.resize(limit + extra);
  std::optional<TSnapshot> oldestReachable;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i == extra) oldestReachable.emplace(kb);
    Type(lines[i]);
  }
  EXPECT_EQ(History().UndoCount(), limit);
  std::size_t undone = 0;
  while (Undo() != "Nothing to undo.") ++undone;
  EXPECT_EQ(undone, limit);
  ExpectSame(*oldestReachable, kb, "after undoing all that is kept");
  EXPECT_TRUE(kb.IsNetChanged());
}

// Whole tables are kept for NEW. and OPEN.; their memory is bounded as well.
TEST(UndoHistory, KeptTablesStayWithinTheMemoryLimit) {
  TRecordingConsole console;
  TKnowledgeBase kb(console);
  std::mt19937 rng(6);
  test::FillRandomNetwork(kb, rng);
  while (kb.NodeCount() < 50) test::FillRandomNetwork(kb, rng);
  const TNodeTable big = kb.NodeTable();
  kb.InitNodeTable();

  const TUndoLimits limits{1000, 256 * 1024};
  TUndoHistory history(kb, limits);
  std::vector<TSnapshot> states{TSnapshot(kb)};
  for (int i = 0; i < 200; ++i) {
    history.BeginStep(i % 2 == 0 ? "load" : "clear");
    if (i % 2 == 0)
      kb.ReplaceNodeTable(big);
    else
      kb.InitNodeTable();
    history.EndStep();
    states.emplace_back(kb);
    ASSERT_LE(history.KeptBytes(), limits.MaxBytes);
  }
  const std::size_t kept = history.UndoCount();
  EXPECT_GT(kept, 2u);
  EXPECT_LT(kept, 200u);
  for (std::size_t i = 0; i < kept; ++i) history.Undo();
  EXPECT_FALSE(history.CanUndo());
  ExpectSame(states[states.size() - 1 - kept], kb, "after undoing all that is kept");
  for (std::size_t i = 0; i < kept; ++i) history.Redo();
  ExpectSame(states.back(), kb, "after redoing it all");
}

// Random sessions with undo and redo mixed in, against a record of every
// state: after each action the network is the recorded state at the
// history's position, and NetChanged is false exactly at the saved one.
TEST_F(UndoTest, RandomSessionsMatchTheRecordedStates) {
  const std::vector<std::string> individuals{"TOM", "REX", "FELIX", "Z", "BY"};
  const std::vector<std::string> classes{"CAT", "DOG", "ANIMAL", "THING", "YB"};
  const std::vector<std::string> slots{"COLOUR", "SOUND", "ZA"};
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    auto pick = [&rng](const std::vector<std::string>& words) {
      return words[std::uniform_int_distribution<std::size_t>(0, words.size() - 1)(rng)];
    };
    interpreter.FormCreate();
    std::vector<TSnapshot> states{TSnapshot(kb)};
    std::size_t at = 0;
    std::ptrdiff_t savedAt = 0;
    int files = 0;
    for (int n = 0; n < 300; ++n) {
      const int r = std::uniform_int_distribution<int>(0, 99)(rng);
      std::string what;
      if (r < 20) {
        what = "undo";
        const bool could = at > 0;
        Undo();
        if (could) --at;
      } else if (r < 32) {
        what = "redo";
        const bool could = at + 1 < states.size();
        Redo();
        if (could) ++at;
      } else {
        if (r < 45)
          what = pick(individuals) + " IS A " + pick(classes) + ".";
        else if (r < 55)
          what = "A " + pick(classes) + " IS A " + pick(classes) + ".";
        else if (r < 70)
          what = pick(individuals) + "'S " + pick(slots) + " IS " + pick(classes) + ".";
        else if (r < 78)
          what = "A " + pick(classes) + "'S " + pick(slots) + " IS " + pick(individuals) + ".";
        else if (r < 82)
          what = "IS " + pick(individuals) + " A " + pick(classes) + "?";
        if (!what.empty()) {
          Type(what);
        } else if (r < 85) {
          what = "title";
          SetTitle(pick(classes));
        } else if (r < 88) {
          what = "author";
          SetAuthor(pick(individuals));
        } else if (r < 91) {
          what = "NEW.";
          New();
        } else if (r < 95) {
          what = "SAVE.";
          Save("net" + std::to_string(++files));
        } else {
          what = "OPEN.";
          Open("net" + std::to_string(std::uniform_int_distribution<int>(1, files + 1)(rng)));
        }
        const TSnapshot now(kb);
        if (now.SameNetwork(states[at])) {
          states[at] = now;  // NetInUse may have changed without a step
        } else {
          states.erase(states.begin() + static_cast<std::ptrdiff_t>(at) + 1, states.end());
          if (savedAt > static_cast<std::ptrdiff_t>(at)) savedAt = -1;
          states.push_back(now);
          ++at;
        }
        if (!kb.IsNetChanged()) savedAt = static_cast<std::ptrdiff_t>(at);
      }
      SCOPED_TRACE("action " + std::to_string(n) + ": " + what);
      ExpectSame(states[at], kb, what);
      if (what == "undo" || what == "redo") {
        EXPECT_EQ(kb.IsNetChanged(), static_cast<std::ptrdiff_t>(at) != savedAt);
      }
      ASSERT_EQ(History().UndoCount(), at);
      ASSERT_EQ(History().RedoCount(), states.size() - 1 - at);
      ASSERT_EQ(test::TableInvariantViolation(kb, true), "");
    }
  }
}

}  // namespace
}  // namespace kovira
