/*
 * Names are placed by hashing and walking on to a free slot, and links refer to nodes by slot
 * number, so a stored name has to stay where it is. Before the table changes, the watcher is told,
 * while it can still read the old contents. The journal hears of single additions afterwards and
 * of whole-table replacements beforehand; the undo calls replay its records without telling it
 * again.
 */
#include "core/model/knowledge_base.h"

#include <algorithm>

namespace kovira {

const TName EmptyName{"********************************"};

TKnowledgeBase::TKnowledgeBase() {
  InitNodeTable();
}

TKnowledgeBase::~TKnowledgeBase() {
  BeforeChange();
}

void TKnowledgeBase::Watch(TTableWatch* watch) const {
  // A different watcher, or null, first ends the running watch with a last call; the same watcher
  // again changes nothing.
  if (Watcher != watch) BeforeChange();
  Watcher = watch;
}

void TKnowledgeBase::BeforeChange() const {
  if (Watcher == nullptr) return;
  TTableWatch* watch = Watcher;
  // Cleared before the call, so the watch is already over if the watcher calls back into Watch or
  // Unwatch.
  Watcher = nullptr;
  watch->BeforeTableChange();
}

void TKnowledgeBase::InitNodeTable() {
  BeforeChange();
  if (Journal != nullptr) Journal->TableReplacing();
  for (TNodeSlot& slot : Table) {
    slot.Name = EmptyName;
    slot.Links.clear();
  }
  Count = 0;
}

void TKnowledgeBase::ClearNetwork() {
  if (!NetInUse) return;
  InitNodeTable();
  NetInUse = false;
}

int TKnowledgeBase::NameHash(std::string_view name) {
  int sum = 0;
  // The cast keeps accented letters from adding negative values where char is signed. The order of
  // letters does not count: "AB" and "BA" both give 131 % 101 = 30 and share a probe path.
  for (char c : name.substr(0, TName::kCapacity)) sum += static_cast<unsigned char>(c);
  return sum % kSlotCount;
}

int TKnowledgeBase::FindSlotIn(const TNodeTable& table, std::string_view name) {
  const TName key(name);
  int s = NameHash(key.View());
  // Slot 0 holds no name, so a sum such as 101 ("e") starts at slot 1. Hashes end at 100; slot 101
  // is reached only by walking on.
  if (s == 0) s = 1;
  // At most 100 names leave a free slot on every path; a file may have filled
  // all 101, so the walk is bounded by the table's size.
  for (int probes = 0; probes < kSlotCount; ++probes) {
    const TName& here = table[static_cast<std::size_t>(s)].Name;
    if (here == key || here == EmptyName) return s;
    s = (s == kSlotCount) ? 1 : s + 1;
  }
  return 0;
}

TAddOutcome TKnowledgeBase::AddName(std::string_view name) {
  const TName key(name);
  // Tested before the lookup, so at 100 names even a stored name answers TableFull, not NameTaken.
  if (Count >= kMaxNames) return TAddOutcome::TableFull;
  // A name of 32 asterisks could not be told from a free slot.
  if (key == EmptyName) return TAddOutcome::NameUnusable;
  const int s = FindSlot(key.View());
  if (s == 0) return TAddOutcome::TableFull;
  if (!IsFree(s)) return TAddOutcome::NameTaken;
  BeforeNodeChange(s);
  Table[static_cast<std::size_t>(s)].Name = key;
  ++Count;
  // Told after the store, because the undo history copies the name out of the slot.
  if (Journal != nullptr) Journal->NameAdded(s);
  return TAddOutcome::Added;
}

TAddOutcome TKnowledgeBase::AddLink(int owner, std::uint8_t kind, std::uint8_t slot,
                                    std::uint8_t fill) {
  if (owner < 1 || owner > kSlotCount) return TAddOutcome::NoSuchOwner;
  std::vector<TLink>& links = Table[static_cast<std::size_t>(owner)].Links;
  const TLink link{kind, slot, fill};
  if (std::find(links.begin(), links.end(), link) != links.end()) return TAddOutcome::LinkExists;
  if (links.size() >= kMaxLinks) return TAddOutcome::TooManyLinks;
  // The watcher is told only once the link is certain to go in; a refused link disturbs nobody.
  BeforeNodeChange(owner);
  links.insert(links.begin(), link);
  if (Journal != nullptr) Journal->LinkAdded(owner);
  return TAddOutcome::Added;
}

void TKnowledgeBase::ReplaceNodeTable(TNodeTable table) {
  BeforeChange();
  if (Journal != nullptr) Journal->TableReplacing();
  Table = std::move(table);
  Table[0].Name = EmptyName;
  Table[0].Links.clear();
  CountNames();
}

void TKnowledgeBase::CountNames() {
  Count = 0;
  for (int s = 1; s <= kSlotCount; ++s)
    if (!IsFree(s)) ++Count;
}

// Freeing a slot could cut the probe path of a name placed beyond it, so only the newest name may
// go. Its links are not touched here: those added after it must be taken back first.
void TKnowledgeBase::TakeBackName(int slot) {
  BeforeNodeChange(slot);
  Table.at(static_cast<std::size_t>(slot)).Name = EmptyName;
  --Count;
}

void TKnowledgeBase::TakeBackNewestLink(int owner) {
  BeforeNodeChange(owner);
  std::vector<TLink>& links = Table.at(static_cast<std::size_t>(owner)).Links;
  if (!links.empty()) links.erase(links.begin());
}

void TKnowledgeBase::RestoreName(int slot, const TName& name) {
  BeforeNodeChange(slot);
  Table.at(static_cast<std::size_t>(slot)).Name = name;
  ++Count;
}

void TKnowledgeBase::RestoreNewestLink(int owner, TLink link) {
  BeforeNodeChange(owner);
  std::vector<TLink>& links = Table.at(static_cast<std::size_t>(owner)).Links;
  links.insert(links.begin(), link);
}

// Afterwards other holds the table that was in place, so the same call serves both undo and redo.
void TKnowledgeBase::SwapNodeTable(TNodeTable& other) {
  BeforeChange();
  Table.swap(other);
  CountNames();
}

void TKnowledgeBase::SetNetTitle(std::string_view title) {
  if (Journal != nullptr) Journal->TitleOrAuthorChanging();
  NetChanged = true;
  Title.Assign(title);
}

void TKnowledgeBase::SetNetAuthor(std::string_view author) {
  if (Journal != nullptr) Journal->TitleOrAuthorChanging();
  NetChanged = true;
  Author.Assign(author);
}

void TKnowledgeBase::StoreTitleAndAuthor(std::string_view title, std::string_view author) {
  // The journal reads the old title and author from here, so it must be told before either is
  // overwritten.
  if (Journal != nullptr) Journal->TitleOrAuthorChanging();
  Title.Assign(title);
  Author.Assign(author);
}

}  // namespace kovira
