#pragma once
// What the knowledge base tells a listener just before or after it changes
// the network: enough for an undo history to record each change as it
// happens, without comparing whole tables.

namespace kovira {

class TTableJournal {
 public:
  virtual ~TTableJournal() = default;
  // After a name was stored in the slot.
  virtual void NameAdded(int slot) = 0;
  // After a link was put at the head of the owner's list.
  virtual void LinkAdded(int owner) = 0;
  // Before the whole table is emptied or replaced.
  virtual void TableReplacing() = 0;
  // Before the title or the author is stored.
  virtual void TitleOrAuthorChanging() = 0;
};

}  // namespace kovira
