#pragma once
// The undo history of a network: what each line or menu action changed in
// the node table, the title or the author, kept as one step that can be
// taken back and brought back exactly (names in their slots, links in their
// order, the name count and NetInUse as they were).
//
// Statements only ever add names and links, so their steps hold just those
// additions and taking one back removes them again, newest first. A step
// that emptied or replaced the whole table (a new or opened network) holds
// the table on its other side instead. The history is bounded by a number
// of steps and by the memory its whole tables take; the oldest go first.

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/knowledge_base.h"
#include "core/model/packed_bytes.h"
#include "core/model/table_journal.h"

namespace kovira {

struct TUndoLimits {
  std::size_t MaxSteps = 1000;
  std::size_t MaxBytes = std::size_t{16} << 20;  // roughly what the kept steps hold
};

// What an undo or redo did, for the caller to tell the user and refresh the
// window.
struct TUndoResult {
  enum TOutcome : unsigned char {
    Busy,     // asked for while a step is open: nothing happens, nothing is said
    Nothing,  // there was no step to take back or bring back
    Done,
  };
  TOutcome Outcome = Busy;
  std::string Label;  // the step's, when Done
  bool TitleChanged = false;
  bool AuthorChanged = false;
};

class TUndoHistory : private TTableJournal {
 public:
  explicit TUndoHistory(TKnowledgeBase& kb, TUndoLimits limits = {});
  ~TUndoHistory() override;
  TUndoHistory(const TUndoHistory&) = delete;
  TUndoHistory& operator=(const TUndoHistory&) = delete;

  // Forgets every step; the network as it stands counts as saved unless it
  // is marked changed.
  void Clear();

  // Everything changed between BeginStep and its EndStep is one step; pairs
  // inside an open step (the close query run by QUIT.) belong to it. A step
  // that changed nothing is not kept. EndStep also notes the network as
  // saved when NetChanged is then false (a save, a new or opened network).
  void BeginStep(std::string_view label);
  // Renames the open step (a typed line is known only once it is read).
  void LabelStep(std::string_view label);
  void EndStep();

  bool CanUndo() const { return Current > 0; }
  bool CanRedo() const { return Current < Steps.size(); }
  std::size_t UndoCount() const { return Current; }
  std::size_t RedoCount() const { return Steps.size() - Current; }
  std::size_t KeptBytes() const { return Bytes; }

  // NetChanged is false exactly at the state last saved.
  TUndoResult Undo();
  TUndoResult Redo();

  // The steps packed for a front end that keeps them with the network between
  // runs (a page across a reload), appended to out, with where the network
  // stands among them and which state was saved: the newest that fit in
  // budget bytes, the oldest dropped first, then the redo steps farthest ahead.
  void Pack(std::string& out, std::size_t budget) const;
  // Puts back steps that Pack wrote for the network as it now stands, in
  // place of any kept; false, with no steps kept, when they cannot be read.
  bool Unpack(TUnpacker& in);

  // Called whenever CanUndo or CanRedo may have changed.
  std::function<void()> OnChange;

 private:
  struct TAddition;
  struct TStep;

  void NameAdded(int slot) override;
  void LinkAdded(int owner) override;
  void TableReplacing() override;
  void TitleOrAuthorChanging() override;

  bool RecordingChanges();
  void Commit();
  void DropOldest();
  void DropRedoSteps();
  TUndoResult Apply(TStep& step, bool forwards);
  void FollowSavedState();
  void Changed();
  static void PackStep(std::string& out, const TStep& step);
  static void UnpackTable(TUnpacker& in, TStep& step);

  TKnowledgeBase& Kb;
  TUndoLimits Limits;
  int Depth = 0;          // open BeginStep calls
  bool Applying = false;  // an undo or redo is changing the network
  std::unique_ptr<TStep> Pending;
  // The steps kept, oldest first; the first Current of them are in effect,
  // the rest may be redone.
  std::deque<std::unique_ptr<TStep>> Steps;
  std::size_t Current = 0;
  std::size_t Bytes = 0;
  // How many steps were in effect when the network was last saved; none
  // when that state is no longer in the history.
  std::ptrdiff_t SavedAt = 0;
};

// Opens a step for the life of a scope: the one line an entry point of the
// session needs to make its changes one step.
class TUndoStepScope {
 public:
  TUndoStepScope(TUndoHistory& history, std::string_view label) : History(history) {
    History.BeginStep(label);
  }
  ~TUndoStepScope() { History.EndStep(); }
  TUndoStepScope(const TUndoStepScope&) = delete;
  TUndoStepScope& operator=(const TUndoStepScope&) = delete;

 private:
  TUndoHistory& History;
};

}  // namespace kovira
