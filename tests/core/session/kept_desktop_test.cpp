// A session kept across a reload as a page keeps it: the network written as
// a network file and the history, the command list and the undo history
// packed (PackDesktop); a fresh session puts both back (RestoreNetwork, then
// RestoreDesktop) and goes on as the first one would have.

#include "core/session/kept_desktop.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/storage/network_format.h"
#include "support/network_samples.h"
#include "support/recording_console.h"
#include "support/scratch_folder.h"
#include "support/table_invariants.h"

namespace kovira {
namespace {

using test::TNetState;
using test::TSessionUnderTest;
using Lines = std::vector<std::string>;

class KeptDesktopTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(folder.Path.empty()); }

  void Type(const std::string& line) { before.Send(line); }
  void Save(const std::string& name) {
    before.Console.InputAnswers = {"Title", "Author"};
    before.Console.FileNames = {folder.File(name)};
    Type("SAVE.");
  }
  void Open(const std::string& name) {
    before.Console.DialogAnswers = {drYes};
    before.Console.FileNames = {folder.File(name)};
    Type("OPEN.");
  }

  // What a reload of the page would find: a fresh session with the network
  // and the desktop of the first one put back. restored: what RestoreDesktop
  // answered.
  std::unique_ptr<TSessionUnderTest> Reload(std::size_t budget = std::size_t{1} << 20) {
    const std::string kept = folder.File("kept.kvr");
    std::ofstream(kept, std::ios::binary) << EncodeNetwork(before.Session.Network()).Bytes;
    auto after = std::make_unique<TSessionUnderTest>();
    EXPECT_EQ(
        after->Session.RestoreNetwork(TFilePath(kept), before.Session.Network().IsNetChanged()),
        TSession::TOpenOutcome::Opened);
    restored = RestoreDesktop(after->Session, PackDesktop(before.Session, budget));
    return after;
  }

  // Undo (false) or redo (true) in both sessions: the same line and the same
  // network, unsaved or not, in each.
  static void StepBoth(TSessionUnderTest& a, TSessionUnderTest& b, bool redo) {
    for (TSessionUnderTest* s : {&a, &b}) {
      if (redo)
        s->Session.RedoStep();
      else
        s->Session.UndoStep();
    }
    EXPECT_EQ(b.Console.History.back(), a.Console.History.back());
    EXPECT_TRUE(TNetState(b.Session.Network()) == TNetState(a.Session.Network()))
        << a.Console.History.back();
    EXPECT_EQ(test::TableInvariantViolation(b.Session.Network()), "");
    EXPECT_EQ(b.Console.Caption, a.Console.Caption);
    EXPECT_EQ(b.Console.Status, a.Console.Status);
  }

  test::TScratchFolder folder;
  TSessionUnderTest before;
  bool restored = false;
};

// Statements, title and author, a save, NEW. and OPEN. (whole tables), and
// two steps undone: after the reload every step is undone and redone as the
// first session undoes and redoes it, the saved state among them.
TEST_F(KeptDesktopTest, EveryStepIsUndoneAndRedoneAfterAReloadAsBefore) {
  {
    TSessionUnderTest other;
    for (const char* line : {"REX IS A DOG.", "A DOG IS AN ANIMAL.", "A DOG'S SOUND IS BARK."})
      other.Send(line);
    other.Console.InputAnswers = {"Dogs", "Ann"};
    other.Console.FileNames = {folder.File("dogs")};
    other.Send("SAVE.");
  }
  Type("tom is a cat.");
  Type("A CAT IS AN ANIMAL.");
  Type("A CAT'S COLOUR IS GREY.");
  Save("cats");
  Type("TOM'S COLOUR IS BLACK.");
  before.Console.InputAnswers = {"Bob"};
  before.Session.SetAuthor();
  before.Console.DialogAnswers = {drYes};
  Type("NEW.");
  Type("A BIRD'S SOUND IS SONG.");
  Open("dogs");
  Type("REX'S SOUND IS WOOF.");
  before.Session.UndoStep();
  before.Session.UndoStep();
  const std::size_t undo = before.Session.UndoHistory().UndoCount();
  const std::size_t redo = before.Session.UndoHistory().RedoCount();
  ASSERT_EQ(undo + redo, 10u);

  const std::unique_ptr<TSessionUnderTest> after = Reload();
  ASSERT_TRUE(restored);
  EXPECT_TRUE(TNetState(after->Session.Network()) == TNetState(before.Session.Network()));
  EXPECT_EQ(after->Session.UndoHistory().UndoCount(), undo);
  EXPECT_EQ(after->Session.UndoHistory().RedoCount(), redo);
  for (std::size_t i = 0; i < undo + 1; ++i) StepBoth(before, *after, false);
  EXPECT_EQ(after->Console.History.back(), "Nothing to undo.");
  for (std::size_t i = 0; i < undo + redo + 1; ++i) StepBoth(before, *after, true);
  EXPECT_EQ(after->Console.History.back(), "Nothing to redo.");
  for (std::size_t i = 0; i < 3; ++i) StepBoth(before, *after, false);
}

// The history and the command list are shown again as they were, and the
// session keeps them for SAVE HISTORY. and SAVE COMMANDS.; the lines sent
// after the reload follow them. Packed again, the desktop is the same.
TEST_F(KeptDesktopTest, TheHistoryAndTheCommandListComeBackAsTheyWere) {
  Type("GARFIELD IS A CAT.");
  Type("IS GARFIELD A CAT?");
  Type("HELLO");
  const std::unique_ptr<TSessionUnderTest> after = Reload();
  ASSERT_TRUE(restored);
  EXPECT_EQ(after->Session.Transcript(), before.Session.Transcript());
  EXPECT_EQ(after->Session.CommandList(), before.Session.CommandList());
  EXPECT_EQ(after->Console.History, before.Console.History);
  EXPECT_EQ(after->Console.Commands, before.Console.Commands);
  EXPECT_EQ(PackDesktop(after->Session, 1 << 20), PackDesktop(before.Session, 1 << 20));

  after->Session.UndoStep();
  EXPECT_EQ(after->Console.History.back(), "Undone: GARFIELD IS A CAT.");
  EXPECT_TRUE(after->Session.Network().IsFree(after->Session.Network().FindSlot("GARFIELD")));
  EXPECT_EQ(after->Send("IS TOM A CAT?").front(), "");
  EXPECT_EQ(after->Session.CommandList().back(), "IS TOM A CAT?");
}

// The network undone to nothing, reloaded, is reloaded again: the step can
// still be redone, and the history holds every line.
TEST_F(KeptDesktopTest, ANetworkUndoneToNothingKeepsItsStepToRedo) {
  Type("GARFIELD IS A CAT.");
  before.Session.UndoStep();
  ASSERT_FALSE(before.Session.Network().IsNetChanged());
  const std::unique_ptr<TSessionUnderTest> after = Reload();
  ASSERT_TRUE(restored);
  EXPECT_FALSE(after->Session.UndoHistory().CanUndo());
  EXPECT_FALSE(after->Session.Network().IsNetChanged());
  EXPECT_EQ(after->Console.History.back(), "Undone: GARFIELD IS A CAT.");
  after->Session.RedoStep();
  EXPECT_EQ(after->Console.History.back(), "Redone: GARFIELD IS A CAT.");
  EXPECT_TRUE(after->Session.Network().IsNetChanged());
  // A page keeps no empty unchanged network: the desktop goes back on the
  // network a fresh session starts with.
  TSessionUnderTest fresh;
  ASSERT_TRUE(RestoreDesktop(fresh.Session, PackDesktop(before.Session, 1 << 20)));
  EXPECT_EQ(fresh.Console.History, before.Console.History);
  fresh.Session.RedoStep();
  EXPECT_FALSE(fresh.Session.Network().IsFree(fresh.Session.Network().FindSlot("GARFIELD")));
}

// With little room, the oldest steps go first, then the oldest lines of each
// list; what is kept is the newest part, in its order.
TEST_F(KeptDesktopTest, TheNewestStepsAndLinesThatFitAreKept) {
  for (int i = 0; i < 60; ++i) Type("N" + std::to_string(i) + " IS A CAT.");
  const std::unique_ptr<TSessionUnderTest> after = Reload(600);
  ASSERT_TRUE(restored);
  const std::size_t kept = after->Session.UndoHistory().UndoCount();
  EXPECT_GT(kept, 10u);
  EXPECT_LT(kept, 60u);
  for (std::size_t i = 0; i < kept; ++i) StepBoth(before, *after, false);
  after->Session.UndoStep();
  EXPECT_EQ(after->Console.History.back(), "Nothing to undo.");
  EXPECT_FALSE(after->Session.Network().IsFree(after->Session.Network().FindSlot("N0")));

  const Lines all = before.Session.Transcript();
  const Lines some = Reload(1200)->Session.Transcript();
  ASSERT_GT(some.size(), 10u);
  ASSERT_LT(some.size(), all.size());
  EXPECT_EQ(some, Lines(all.end() - static_cast<std::ptrdiff_t>(some.size()), all.end()));
}

// Steps to redo that do not all fit are dropped from the farthest.
TEST_F(KeptDesktopTest, StepsToRedoBeyondTheRoomGoFromTheFarthest) {
  for (int i = 0; i < 60; ++i) Type("N" + std::to_string(i) + " IS A CAT.");
  for (int i = 0; i < 60; ++i) before.Session.UndoStep();
  const std::unique_ptr<TSessionUnderTest> after = Reload(600);
  ASSERT_TRUE(restored);
  EXPECT_FALSE(after->Session.UndoHistory().CanUndo());
  const std::size_t kept = after->Session.UndoHistory().RedoCount();
  EXPECT_GT(kept, 10u);
  EXPECT_LT(kept, 60u);
  for (std::size_t i = 0; i < kept; ++i) StepBoth(before, *after, true);
  after->Session.RedoStep();
  EXPECT_EQ(after->Console.History.back(), "Nothing to redo.");
}

// Bytes cut short at any point, bytes added, garbage, nothing, or the desktop
// of another network: not restored; the history stays as the restored network
// left it, and there is no step to undo or redo.
TEST_F(KeptDesktopTest, WhatCannotBeReadChangesNothingAndLeavesNoStep) {
  Type("TOM IS A CAT.");
  Save("cats");
  before.Console.DialogAnswers = {drYes};
  Type("NEW.");
  Type("REX IS A DOG.");
  before.Session.UndoStep();
  const std::string packed = PackDesktop(before.Session, 1 << 20);
  TSessionUnderTest dogs;
  dogs.Send("REX IS A DOG.");
  std::vector<std::string> bad{packed + '\0', "garbage", "", PackDesktop(dogs.Session, 1 << 20)};
  for (std::size_t size = 0; size < packed.size(); ++size) bad.push_back(packed.substr(0, size));
  for (std::size_t at = 0; at < packed.size(); at += 7) {
    std::string changed = packed;
    changed[at] = static_cast<char>(0xFF);
    bad.push_back(changed);
  }
  const std::string kept = folder.File("kept.kvr");
  std::ofstream(kept, std::ios::binary) << EncodeNetwork(before.Session.Network()).Bytes;
  for (const std::string& bytes : bad) {
    TSessionUnderTest after;
    ASSERT_EQ(after.Session.RestoreNetwork(TFilePath(kept), true), TSession::TOpenOutcome::Opened);
    const Lines history = after.Console.History;
    const Lines commands = after.Console.Commands;
    const bool ok = RestoreDesktop(after.Session, bytes);
    if (ok) {
      // A changed byte may still read as a sound desktop: it is then whole.
      EXPECT_EQ(test::TableInvariantViolation(after.Session.Network()), "");
      continue;
    }
    EXPECT_EQ(after.Console.History, history);
    EXPECT_EQ(after.Console.Commands, commands);
    EXPECT_EQ(after.Session.Transcript(), history);
    EXPECT_FALSE(after.Session.UndoHistory().CanUndo());
    EXPECT_FALSE(after.Session.UndoHistory().CanRedo());
  }
  TSessionUnderTest missing;
  EXPECT_FALSE(RestoreDesktop(missing.Session, TFilePath(folder.File("none"))));
}

}  // namespace
}  // namespace kovira
