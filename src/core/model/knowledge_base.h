#pragma once
// The semantic network and its state: a fixed table of 101 named node slots,
// each owning a list of links, placed by an open-addressing hash with linear
// probing; beside it the counters, flags, title and author that the rest of
// the program consults. One object holds all of it, so any number of
// independent networks can exist side by side.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/short_str.h"
#include "core/model/table_journal.h"

namespace kovira {

enum TLinkKind : std::uint8_t { lkInst = 0, lkSubc = 1, lkSlot = 2 };

struct TLink {
  std::uint8_t Kind = lkInst;
  std::uint8_t Slot = 0;  // the target class, or the slot name of a slot link
  std::uint8_t Fill = 0;  // 1 for instance and subclass links, the filler of a slot link
  friend bool operator==(const TLink&, const TLink&) = default;
};

// A link named from outside its node: its owner's slot number and its fields.
struct TLinkRef {
  std::uint8_t From = 0;
  std::uint8_t Kind = lkInst;
  std::uint8_t Slot = 0;
  std::uint8_t Fill = 0;
  friend bool operator==(const TLinkRef&, const TLinkRef&) = default;
};

struct TNodeSlot {
  TName Name;
  // The node's links, head first: Links[0] is the newest.
  std::vector<TLink> Links;
};

constexpr int kSlotCount = 101;         // slots 1..101
constexpr int kMaxNames = 100;          // one slot always stays free to end every probe
constexpr std::size_t kMaxLinks = 255;  // a node's link count must fit the file's one byte

// 32 asterisks: the name of a free slot.
extern const TName EmptyName;

// Index 0 is never a stored name: it is what FindSlot answers when a name is
// not stored and no free slot is left (only a file can fill all 101 slots),
// and it always reads as free.
using TNodeTable = std::array<TNodeSlot, kSlotCount + 1>;

// The links of a node by number. Links name only slots 1..101, so any other
// number a link or a file may hold has none.
inline std::span<const TLink> LinksOf(const TNodeTable& table, int node) {
  if (node < 0 || node > kSlotCount) return {};
  return table[static_cast<std::size_t>(node)].Links;
}

// What adding a name or a link came to. Anything but Added leaves the table
// as it was; the caller tells the user why.
enum class TAddOutcome : std::uint8_t {
  Added,
  TableFull,     // no room for one more name
  NameUnusable,  // 32 asterisks: it could not be told from a free slot
  NameTaken,     // the name is stored already
  LinkExists,    // the owner has an equal link
  TooManyLinks,  // the owner has kMaxLinks links
  NoSuchOwner,   // the owner is no slot number
};

// Told just before the table changes: whoever reads the table later than it
// was asked of keeps what it needs. A node about to change is named; a change
// of the whole table (or the network going, or another watch beginning) ends
// the watch.
class TTableWatch {
 public:
  virtual void BeforeNodeChange(int slot) = 0;
  virtual void BeforeTableChange() = 0;

 protected:
  ~TTableWatch() = default;
};

class TKnowledgeBase {
 public:
  TKnowledgeBase();
  ~TKnowledgeBase();
  TKnowledgeBase(const TKnowledgeBase&) = delete;
  TKnowledgeBase& operator=(const TKnowledgeBase&) = delete;

  // One watch at a time; watching changes nothing in the network.
  void Watch(TTableWatch* watch) const;
  void Unwatch(const TTableWatch* watch) const {
    if (Watcher == watch) Watcher = nullptr;
  }

  // --- the node table ---
  void InitNodeTable();
  void ClearNetwork();
  static int NameHash(std::string_view name);
  // The slot of a stored name, or where it would go; 0 when it is not stored
  // and the table has no free slot left.
  int FindSlot(std::string_view name) const { return FindSlotIn(Table, name); }
  // The same probe over any table (a network file being checked).
  static int FindSlotIn(const TNodeTable& table, std::string_view name);
  TAddOutcome AddName(std::string_view name);
  // The new link goes to the head of the owner's list.
  TAddOutcome AddLink(int owner, std::uint8_t kind, std::uint8_t slot, std::uint8_t fill);

  const TNodeTable& NodeTable() const { return Table; }
  const TNodeSlot& Node(int slot) const { return Table.at(static_cast<std::size_t>(slot)); }
  bool IsFree(int slot) const {
    return slot < 1 || slot > kSlotCount || Node(slot).Name == EmptyName;
  }
  int NodeCount() const { return Count; }
  // Puts a whole table in place at once (a loaded network file); the caller
  // has checked it. Slot 0 of the given table is ignored.
  void ReplaceNodeTable(TNodeTable table);

  // --- undo and redo ---
  // The listener told of every change (none when null).
  void SetJournal(TTableJournal* journal) { Journal = journal; }
  // The newest name or link taken back, or made again exactly where it was;
  // the caller keeps the table's invariants by going strictly backwards or
  // forwards through the changes. None of these tells the journal.
  void TakeBackName(int slot);
  void TakeBackNewestLink(int owner);
  void RestoreName(int slot, const TName& name);
  void RestoreNewestLink(int owner, TLink link);
  // Exchanges the whole table with another one (a step that emptied or
  // replaced it).
  void SwapNodeTable(TNodeTable& other);

  // --- flags, title, author ---
  // Whether the network holds anything a NEW. would clear: set by a
  // statement or question that was understood and by a load, cleared by NEW.
  bool IsNetInUse() const { return NetInUse; }
  void SetNetInUse(bool inUse) { NetInUse = inUse; }

  void SetNetTitle(std::string_view title);
  void SetNetAuthor(std::string_view author);
  std::string GetNetTitle() const { return Title.Str(); }
  std::string GetNetAuthor() const { return Author.Str(); }
  // Title and author as read from a network file: NetChanged is left alone.
  void StoreTitleAndAuthor(std::string_view title, std::string_view author);
  void ClearNetChanged() { NetChanged = false; }
  void MarkNetChanged() { NetChanged = true; }
  bool IsNetChanged() const { return NetChanged; }

 private:
  void CountNames();
  void BeforeChange() const;
  void BeforeNodeChange(int slot) const {
    if (Watcher != nullptr) Watcher->BeforeNodeChange(slot);
  }

  TTableJournal* Journal = nullptr;
  mutable TTableWatch* Watcher = nullptr;
  TNodeTable Table;
  int Count = 0;
  bool NetChanged = false;
  bool NetInUse = false;
  TTitle Title;
  TAuthor Author;
};

}  // namespace kovira
