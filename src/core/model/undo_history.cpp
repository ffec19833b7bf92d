#include "core/model/undo_history.h"

#include <algorithm>
#include <string>

namespace kovira {

// A name or a link that a step added.
struct TUndoHistory::TAddition {
  TName Name;
  TLink Link;
  std::uint8_t Slot = 0;  // the name's slot, or the link's owner
  bool IsLink = false;
};

struct TUndoHistory::TStep {
  ShortStr<255> Label;  // held in place: naming a step allocates nothing
  // In the order they were made; empty when the step holds a whole table.
  std::vector<TAddition> Additions;
  // The table on the other side of the step: before it while the step is in
  // effect, after it once it has been undone.
  std::unique_ptr<TNodeTable> OtherTable;
  // Title and author on the other side, likewise, when the step changed them.
  TTitle OtherTitle;
  TAuthor OtherAuthor;
  bool TitleAuthorSeen = false;  // while recording: the old ones are kept
  bool SwapsTitle = false;
  bool SwapsAuthor = false;
  bool OtherNetInUse = false;  // NetInUse on the other side
  std::size_t Bytes = 0;

  void Reset() {
    Additions.clear();
    OtherTable.reset();
    TitleAuthorSeen = SwapsTitle = SwapsAuthor = false;
    Bytes = 0;
  }

  std::size_t Size() const {
    std::size_t bytes = sizeof(TStep) + Additions.capacity() * sizeof(TAddition);
    if (OtherTable) {
      bytes += sizeof(TNodeTable);
      for (const TNodeSlot& slot : *OtherTable) bytes += slot.Links.capacity() * sizeof(TLink);
    }
    return bytes;
  }
};

namespace {

TUndoResult Nothing() {
  TUndoResult result;
  result.Outcome = TUndoResult::Nothing;
  return result;
}

void PackLink(std::string& out, const TLink& link) {
  PackNumber(out, link.Kind);
  PackNumber(out, link.Slot);
  PackNumber(out, link.Fill);
}

TLink UnpackLink(TUnpacker& in) {
  TLink link;
  link.Kind = static_cast<std::uint8_t>(in.Number(lkSlot));
  link.Slot = static_cast<std::uint8_t>(in.Number(255));
  link.Fill = static_cast<std::uint8_t>(in.Number(255));
  return link;
}

bool SameTable(const TNodeTable& a, const TNodeTable& b) {
  for (std::size_t s = 0; s < a.size(); ++s)
    if (!(a[s].Name == b[s].Name) || a[s].Links != b[s].Links) return false;
  return true;
}

}  // namespace

TUndoHistory::TUndoHistory(TKnowledgeBase& kb, TUndoLimits limits)
    : Kb(kb), Limits(limits), Pending(std::make_unique<TStep>()) {
  Limits.MaxSteps = std::max<std::size_t>(Limits.MaxSteps, 1);
  SavedAt = Kb.IsNetChanged() ? -1 : 0;
  Kb.SetJournal(this);
}

TUndoHistory::~TUndoHistory() {
  Kb.SetJournal(nullptr);
}

void TUndoHistory::Clear() {
  Steps.clear();
  Current = Bytes = 0;
  SavedAt = Kb.IsNetChanged() ? -1 : 0;
  Changed();
}

void TUndoHistory::BeginStep(std::string_view label) {
  if (Depth++ > 0) return;
  Pending->Reset();
  Pending->Label.Assign(label);
  Pending->OtherNetInUse = Kb.IsNetInUse();
}

void TUndoHistory::LabelStep(std::string_view label) {
  if (Depth == 1) Pending->Label.Assign(label);
}

void TUndoHistory::EndStep() {
  if (Depth == 0 || --Depth > 0) return;
  TStep& step = *Pending;
  if (step.OtherTable && SameTable(*step.OtherTable, Kb.NodeTable())) step.OtherTable.reset();
  if (step.TitleAuthorSeen) {
    step.SwapsTitle = step.OtherTitle.View() != Kb.GetNetTitle();
    step.SwapsAuthor = step.OtherAuthor.View() != Kb.GetNetAuthor();
  }
  const bool changed =
      !step.Additions.empty() || step.OtherTable || step.SwapsTitle || step.SwapsAuthor;
  if (changed) Commit();
  if (!Kb.IsNetChanged()) SavedAt = static_cast<std::ptrdiff_t>(Current);
  if (changed) Changed();
}

// A change made outside any step (a network set up directly) leaves the
// steps describing a network that no longer exists: they are forgotten.
bool TUndoHistory::RecordingChanges() {
  if (Applying) return false;
  if (Depth == 0) {
    if (!Steps.empty()) Clear();
    SavedAt = -1;
    return false;
  }
  return true;
}

void TUndoHistory::NameAdded(int slot) {
  if (!RecordingChanges() || Pending->OtherTable) return;
  TAddition& added = Pending->Additions.emplace_back();
  added.Name = Kb.Node(slot).Name;
  added.Slot = static_cast<std::uint8_t>(slot);
}

void TUndoHistory::LinkAdded(int owner) {
  if (!RecordingChanges() || Pending->OtherTable) return;
  TAddition& added = Pending->Additions.emplace_back();
  added.Link = Kb.Node(owner).Links.front();
  added.Slot = static_cast<std::uint8_t>(owner);
  added.IsLink = true;
}

// The first whole-table change of a step keeps the table as it was when the
// step began; whatever the step adds after it needs no record of its own.
void TUndoHistory::TableReplacing() {
  if (!RecordingChanges() || Pending->OtherTable) return;
  auto before = std::make_unique<TNodeTable>(Kb.NodeTable());
  for (auto added = Pending->Additions.rbegin(); added != Pending->Additions.rend(); ++added) {
    TNodeSlot& slot = (*before)[added->Slot];
    if (added->IsLink)
      slot.Links.erase(slot.Links.begin());
    else
      slot.Name = EmptyName;
  }
  Pending->Additions.clear();
  Pending->OtherTable = std::move(before);
}

void TUndoHistory::TitleOrAuthorChanging() {
  if (!RecordingChanges() || Pending->TitleAuthorSeen) return;
  Pending->TitleAuthorSeen = true;
  Pending->OtherTitle.Assign(Kb.GetNetTitle());
  Pending->OtherAuthor.Assign(Kb.GetNetAuthor());
}

void TUndoHistory::DropOldest() {
  Bytes -= Steps.front()->Bytes;
  Steps.pop_front();
  if (Current > 0) --Current;
  // The state before the oldest step cannot be reached any more.
  if (SavedAt >= 0) --SavedAt;
}

void TUndoHistory::DropRedoSteps() {
  while (Steps.size() > Current) {
    Bytes -= Steps.back()->Bytes;
    Steps.pop_back();
  }
  if (SavedAt > static_cast<std::ptrdiff_t>(Current)) SavedAt = -1;
}

void TUndoHistory::Commit() {
  DropRedoSteps();
  Pending->Bytes = Pending->Size();
  Bytes += Pending->Bytes;
  Steps.push_back(std::move(Pending));
  Pending = std::make_unique<TStep>();
  ++Current;
  if (Steps.size() > Limits.MaxSteps) DropOldest();
  while (Steps.size() > 1 && Bytes > Limits.MaxBytes) DropOldest();
}

TUndoResult TUndoHistory::Apply(TStep& step, bool forwards) {
  Applying = true;
  if (step.OtherTable) {
    Kb.SwapNodeTable(*step.OtherTable);
    Bytes -= step.Bytes;  // the table it now holds may take other room
    step.Bytes = step.Size();
    Bytes += step.Bytes;
  } else if (forwards) {
    for (const TAddition& added : step.Additions) {
      if (added.IsLink)
        Kb.RestoreNewestLink(added.Slot, added.Link);
      else
        Kb.RestoreName(added.Slot, added.Name);
    }
  } else {
    for (auto added = step.Additions.rbegin(); added != step.Additions.rend(); ++added) {
      if (added->IsLink)
        Kb.TakeBackNewestLink(added->Slot);
      else
        Kb.TakeBackName(added->Slot);
    }
  }
  if (step.SwapsTitle || step.SwapsAuthor) {
    const std::string title = Kb.GetNetTitle();
    const std::string author = Kb.GetNetAuthor();
    Kb.StoreTitleAndAuthor(step.SwapsTitle ? step.OtherTitle.View() : title,
                           step.SwapsAuthor ? step.OtherAuthor.View() : author);
    step.OtherTitle.Assign(title);
    step.OtherAuthor.Assign(author);
  }
  const bool netInUse = Kb.IsNetInUse();
  Kb.SetNetInUse(step.OtherNetInUse);
  step.OtherNetInUse = netInUse;
  Applying = false;
  return {TUndoResult::Done, step.Label.Str(), step.SwapsTitle, step.SwapsAuthor};
}

void TUndoHistory::FollowSavedState() {
  if (SavedAt == static_cast<std::ptrdiff_t>(Current))
    Kb.ClearNetChanged();
  else
    Kb.MarkNetChanged();
}

void TUndoHistory::Changed() {
  if (OnChange) OnChange();
}

// Undo and redo run between steps; one asked for while a step is open (a
// window left usable during a dialog) does nothing.
TUndoResult TUndoHistory::Undo() {
  if (Depth > 0) return {};
  if (!CanUndo()) return Nothing();
  const TUndoResult result = Apply(*Steps[Current - 1], false);
  --Current;
  FollowSavedState();
  Changed();
  return result;
}

TUndoResult TUndoHistory::Redo() {
  if (Depth > 0) return {};
  if (!CanRedo()) return Nothing();
  const TUndoResult result = Apply(*Steps[Current], true);
  ++Current;
  FollowSavedState();
  Changed();
  return result;
}

// Each step: its label, what it swaps (bits: title, author, a whole table,
// NetInUse on its other side), the title and the author on its other side,
// then the table on its other side (each named slot: its number, its name,
// its links head first; then 0), or its additions (slot, 1 for a link, the
// link or the name).
void TUndoHistory::PackStep(std::string& out, const TStep& step) {
  PackText(out, step.Label.View());
  PackNumber(out, step.SwapsTitle | step.SwapsAuthor << 1 | (step.OtherTable != nullptr) << 2 |
                      step.OtherNetInUse << 3);
  PackText(out, step.OtherTitle.View());
  PackText(out, step.OtherAuthor.View());
  if (step.OtherTable) {
    for (int s = 1; s <= kSlotCount; ++s) {
      const TNodeSlot& slot = (*step.OtherTable)[static_cast<std::size_t>(s)];
      if (slot.Name == EmptyName) continue;
      PackNumber(out, static_cast<std::size_t>(s));
      PackText(out, slot.Name.View());
      PackNumber(out, slot.Links.size());
      for (const TLink& link : slot.Links) PackLink(out, link);
    }
    PackNumber(out, 0);
    return;
  }
  PackNumber(out, step.Additions.size());
  for (const TAddition& added : step.Additions) {
    PackNumber(out, added.Slot);
    PackNumber(out, added.IsLink);
    if (added.IsLink)
      PackLink(out, added.Link);
    else
      PackText(out, added.Name.View());
  }
}

// The size of each step is found by packing it and taking it back again.
void TUndoHistory::Pack(std::string& out, std::size_t budget) const {
  const auto size = [&](std::size_t step) {
    const std::size_t at = out.size();
    PackStep(out, *Steps[step]);
    const std::size_t bytes = out.size() - at;
    out.resize(at);
    return bytes;
  };
  std::size_t from = 0;
  std::size_t to = Steps.size();
  std::size_t bytes = 0;
  for (std::size_t step = from; step < to; ++step) bytes += size(step);
  while (bytes > budget) bytes -= size(from < Current ? from++ : --to);
  const auto first = static_cast<std::ptrdiff_t>(from);
  PackNumber(out, to - from);
  PackNumber(out, Current - from);
  PackNumber(out, SavedAt >= first && SavedAt <= static_cast<std::ptrdiff_t>(to)
                      ? static_cast<std::size_t>(SavedAt - first + 1)
                      : 0);
  for (std::size_t step = from; step < to; ++step) PackStep(out, *Steps[step]);
}

void TUndoHistory::UnpackTable(TUnpacker& in, TStep& step) {
  step.OtherTable = std::make_unique<TNodeTable>();
  for (TNodeSlot& slot : *step.OtherTable) slot.Name = EmptyName;
  while (const std::size_t s = in.Number(kSlotCount)) {
    TNodeSlot& slot = (*step.OtherTable)[s];
    slot.Name.Assign(in.Text(TName::kCapacity));
    for (std::size_t n = in.Number(kMaxLinks); n > 0; --n) slot.Links.push_back(UnpackLink(in));
  }
}

bool TUndoHistory::Unpack(TUnpacker& in) {
  Clear();
  const std::size_t count = in.Number(Limits.MaxSteps);
  const std::size_t current = in.Number(count);
  const std::size_t saved = in.Number(count + 1);
  while (Steps.size() < count && !in.Failed()) {
    Steps.push_back(std::make_unique<TStep>());
    TStep& step = *Steps.back();
    step.Label.Assign(in.Text(255));
    const std::size_t swaps = in.Number(15);
    step.SwapsTitle = (swaps & 1) != 0;
    step.SwapsAuthor = (swaps & 2) != 0;
    step.OtherNetInUse = (swaps & 8) != 0;
    step.OtherTitle.Assign(in.Text(TTitle::kCapacity));
    step.OtherAuthor.Assign(in.Text(TAuthor::kCapacity));
    if ((swaps & 4) != 0) {
      UnpackTable(in, step);
    } else {
      for (std::size_t n = in.Number(in.Left()); n > 0 && !in.Failed(); --n) {
        TAddition& added = step.Additions.emplace_back();
        added.Slot = static_cast<std::uint8_t>(in.Number(kSlotCount));
        added.IsLink = in.Number(1) != 0;
        if (added.IsLink)
          added.Link = UnpackLink(in);
        else
          added.Name.Assign(in.Text(TName::kCapacity));
      }
    }
    step.Bytes = step.Size();
    Bytes += step.Bytes;
  }
  if (in.Failed()) {
    Clear();
    return false;
  }
  Current = current;
  SavedAt = static_cast<std::ptrdiff_t>(saved) - 1;
  // The network as it stands says whether it is saved; kept steps that say
  // otherwise would have a changed network count as saved once its steps are
  // undone and redone, and so be closed without the question.
  const auto here = static_cast<std::ptrdiff_t>(Current);
  if (Kb.IsNetChanged() && SavedAt == here) SavedAt = -1;
  if (!Kb.IsNetChanged()) SavedAt = here;
  Changed();
  return true;
}

}  // namespace kovira
