/*
 * Keeps what a question asked and how its search went, so that the answer can be explained later
 * even if the network has changed since. The work of collecting names and values can be put off:
 * the record then watches the knowledge base, BeforeNodeChange saves each node before its first
 * change, and Settled rebuilds the network as it was, collects the details and stops watching.
 * Taken, Path, AnswerNames and DecidingLinks settle the record before they read it, and PathLinks
 * does so through Path.
 */
#include "core/reasoning/answer_record.h"

namespace kovira {

namespace {

// The name held in a slot; nothing for a number that names no slot.
TName NameIn(const TNodeView& nodes, int slot) {
  // kSlotCount itself is a valid slot, so the view is indexed from 0 up to and including it.
  if (slot < 0 || slot > kSlotCount) return TName();
  return nodes[static_cast<std::size_t>(slot)]->Name;
}

TNamedNode Named(const TNodeView& nodes, std::uint8_t slot) {
  return TNamedNode{slot, NameIn(nodes, slot)};
}

// Collects the values a node has under the slot key. The links are walked from the back, as the
// newest stand first.
TNodeValues ValuesOf(const TNodeView& nodes, std::uint8_t node, int key) {
  TNodeValues found{Named(nodes, node), {}};
  const std::span<const TLink> links = LinksOf(nodes, node);
  for (auto link = links.rbegin(); link != links.rend(); ++link)  // oldest first
    if (link->Slot == key)
      found.Values.push_back({link->Kind, link->Fill, NameIn(nodes, link->Fill)});
  return found;
}

}  // namespace

// The knowledge base holds a pointer to a watching record, which must be withdrawn before the
// record is gone.
TAnswerRecord::~TAnswerRecord() {
  StopWatching();
}

TAnswerRecord::TAnswerRecord(const TAnswerRecord& other) : TTableWatch() {
  *this = other;
}

TAnswerRecord& TAnswerRecord::operator=(const TAnswerRecord& other) {
  if (this == &other) return *this;
  // The source is settled first, so the copy receives finished results and needs neither a watch
  // of its own nor the saved nodes. Copying thus also ends the source's watch.
  other.Settled();
  StopWatching();
  AnswerKind = other.AnswerKind;
  Line = other.Line;
  LineCut = other.LineCut;
  AskedForm = other.AskedForm;
  Words = other.Words;
  Names = other.Names;
  Nodes = other.Nodes;
  Unknown = other.Unknown;
  Yes = other.Yes;
  StartNode = other.StartNode;
  KeyNode = other.KeyNode;
  Walk = other.Walk;
  StepNames = other.StepNames;
  Deciding = other.Deciding;
  HiddenValues = other.HiddenValues;
  return *this;
}

// Drops the watch and forgets which nodes were saved, without collecting anything from them.
// KeptNodes is not shortened; KeptCount alone says how many entries count, so their memory can be
// reused.
void TAnswerRecord::StopWatching() const {
  if (Watched == nullptr) return;
  Watched->Unwatch(this);
  Watched = nullptr;
  Kept.reset();
  KeptCount = 0;
}

void TAnswerRecord::BeforeNodeChange(int slot) {
  // Only the first change of a node since the question matters. Saving it again would replace the
  // asked state with one already changed.
  if (slot < 0 || slot > kSlotCount || Kept.test(static_cast<std::size_t>(slot))) return;
  Kept.set(static_cast<std::size_t>(slot));
  // The copies of earlier questions are reused, and with them their room.
  if (KeptCount == KeptNodes.size()) KeptNodes.emplace_back();
  auto& [keptSlot, node] = KeptNodes[KeptCount++];
  keptSlot = static_cast<std::uint8_t>(slot);
  node.Name = Watched->Node(slot).Name;
  node.Links.assign(Watched->Node(slot).Links.begin(), Watched->Node(slot).Links.end());
}

const TAnswerRecord& TAnswerRecord::Settled() const {
  // A record that watches nothing has its details already, so calling this again costs nothing.
  if (Watched == nullptr) return *this;
  // The network as it was asked of: the table, with the nodes changed since
  // as they were before.
  TNodeView view = ViewOf(Watched->NodeTable());
  // The view points into the live table and, for changed nodes, into KeptNodes, so it is used only
  // while the watch lasts. KeepWalk must run before StopWatching.
  for (std::size_t i = 0; i < KeptCount; ++i) view[KeptNodes[i].first] = &KeptNodes[i].second;
  // A walk that is not whole is done again from the start node, on the rebuilt view and not on the
  // live table, so that it belongs to the network that was asked.
  if (!Walk.Whole) Walk = WalkFrom(view, Nodes[0], Nodes[1]);
  KeepWalk(view);
  StopWatching();
  return *this;
}

void TAnswerRecord::NoteWords(TQuestionForm form, std::initializer_list<const TName*> words,
                              const int* nodes, int known) {
  AnswerKind = TAnswerKind::Question;
  Line = TSentence();
  LineCut = false;
  AskedForm = form;
  Names = 0;
  for (const TName* word : words) {
    // Words beyond the room in Words are dropped.
    if (Names == static_cast<int>(Words.size())) break;
    Words[static_cast<std::size_t>(Names++)] = *word;
  }
  // known counts the leading words that have a node, so it is also the index of the first that has
  // none: with 3 names, known = 1 gives Unknown = 1, and known = 3 gives -1.
  Unknown = known < Names ? known : -1;
  for (int i = 0; i < known && i < Names; ++i)
    Nodes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(nodes[i]);
  Yes = false;
  ClearSearch();
}

void TAnswerRecord::NoteQuestion(TQuestionForm form, std::initializer_list<const TName*> words,
                                 const int* nodes, int known, const TNodeTable& table,
                                 const TSearchWalk* walk) {
  NoteWords(form, words, nodes, known);
  // A name that is not stored is answered without a search.
  if (Unknown >= 0 || walk == nullptr) return;
  // This form finishes at once while the table is at hand: a whole walk is copied, any other is
  // redone, and the names are collected without a watch.
  Walk = walk->Whole ? *walk : WalkFrom(table, Nodes[0], Nodes[1]);
  NoteAnswer(Walk.Fillers(table, Nodes[1]));
  KeepWalk(ViewOf(table));
}

void TAnswerRecord::NoteQuestion(TQuestionForm form, std::initializer_list<const TName*> words,
                                 const int* nodes, int known, const TKnowledgeBase& kb,
                                 TSearchWalk&& walk, const TNodeList& answer) {
  NoteWords(form, words, nodes, known);
  if (Unknown >= 0) return;
  // The answer is already known here, so just YES is worked out; names and values wait for
  // Settled.
  Walk = std::move(walk);
  NoteAnswer(answer);
  // The watch starts after NoteWords, whose ClearSearch would end it again.
  Watched = &kb;
  kb.Watch(this);
}

// YES for a membership question when a value was found, for a slot question
// when the asked filler is among the values.
void TAnswerRecord::NoteAnswer(const TNodeList& answer) {
  for (std::uint8_t fill : answer)
    if (AsksMembership() ? fill != 0 : fill == Nodes[2]) Yes = true;
}

void TAnswerRecord::NoteNotAQuestion(const TSentence& sentence) {
  NoteLineWithoutAnswer(TAnswerKind::NotAQuestion, sentence, false);
}

void TAnswerRecord::NoteNotUnderstood(const TSentence& line, bool cut) {
  NoteLineWithoutAnswer(TAnswerKind::NotUnderstood, line, cut);
}

// Shared by both kinds of line without an answer. Names = 0 makes the words of an earlier question
// count no longer, though they stay in the array.
void TAnswerRecord::NoteLineWithoutAnswer(TAnswerKind kind, const TSentence& line, bool cut) {
  AnswerKind = kind;
  Line = line;
  LineCut = cut;
  Names = 0;
  Unknown = -1;
  Yes = false;
  ClearSearch();
}

bool TAnswerRecord::AsksAboutIndividual() const {
  return AskedForm == TQuestionForm::IsIndividSlotFiller ||
         AskedForm == TQuestionForm::WhatIsIndividSlot ||
         AskedForm == TQuestionForm::IsIndividClass;
}

bool TAnswerRecord::AsksMembership() const {
  return AskedForm == TQuestionForm::IsIndividClass || AskedForm == TQuestionForm::IsClassClass;
}

bool TAnswerRecord::AsksWhat() const {
  return AskedForm == TQuestionForm::WhatIsIndividSlot ||
         AskedForm == TQuestionForm::WhatIsClassSlot;
}

// Ends an old watch without settling it, since the earlier question's details are about to be
// discarded.
void TAnswerRecord::ClearSearch() {
  StopWatching();
  StartNode = {};
  KeyNode = {};
  // Its room is kept for the next search (TakeSpareWalk).
  Spare = std::move(Walk);
  // A moved-from walk is not sure to be empty, so it is replaced by a fresh one.
  Walk = {};
  StepNames.clear();
  Deciding = {};
  HiddenValues.clear();
}

// Copies out all that the answers need from the view, which may not outlive the call. It appends
// to StepNames and HiddenValues, so both must be empty, as ClearSearch leaves them.
void TAnswerRecord::KeepWalk(const TNodeView& nodes) const {
  const std::uint8_t start = Nodes[0];
  const std::uint8_t key = Nodes[1];
  StartNode = Named(nodes, start);
  KeyNode = Named(nodes, key);
  StepNames.reserve(Walk.Steps.size());
  for (const TWalkStep& step : Walk.Steps) StepNames.push_back(NameIn(nodes, step.Node));
  if (!Walk.Decided()) return;

  Deciding = ValuesOf(nodes, Walk.Steps[Walk.Deciding].Node, key);
  // Later steps that also match were overruled by the deciding one; their values are kept apart as
  // hidden.
  for (std::size_t i = Walk.Deciding + 1; i < Walk.Steps.size(); ++i)
    if (Walk.Steps[i].Matches) HiddenValues.push_back(ValuesOf(nodes, Walk.Steps[i].Node, key));
}

// Needs StepNames, which KeepWalk fills with one name for each step, so callers settle the record
// first.
TNamedNode TAnswerRecord::StepNode(std::size_t step) const {
  return TNamedNode{Walk.Steps[step].Node, StepNames[step]};
}

std::size_t TAnswerRecord::TakenCount() const {
  // The deciding step counts too: Deciding = 2 gives 3 steps. An undecided search took all its
  // steps.
  return Walk.Decided() ? Walk.Deciding + 1 : Walk.Steps.size();
}

std::vector<TNamedNode> TAnswerRecord::Taken() const {
  Settled();
  std::vector<TNamedNode> taken;
  taken.reserve(TakenCount());
  for (std::size_t i = 0; i < TakenCount(); ++i) taken.push_back(StepNode(i));
  return taken;
}

std::vector<TPathStep> TAnswerRecord::Path() const {
  Settled();
  std::vector<TPathStep> path;
  if (!Walk.Decided()) return path;
  for (std::size_t i : Walk.PathTo(Walk.Deciding)) {
    const TWalkStep& step = Walk.Steps[i];
    // A step without a parent was reached by no link and adds nothing to the path.
    if (step.HasParent)
      path.push_back({StepNode(step.ParentStep), step.Kind, StepNode(i), step.Fill});
  }
  return path;
}

std::vector<TName> TAnswerRecord::AnswerNames() const {
  Settled();
  std::vector<TName> names;
  // Stays empty for yes-or-no questions and for a search that found no value.
  if (!AsksWhat() || !Walk.Decided()) return names;
  for (const TFoundValue& value : Deciding.Values) names.push_back(value.FillName);
  return names;
}

std::vector<std::uint8_t> TAnswerRecord::TakenSlots() const {
  std::vector<std::uint8_t> slots;
  for (std::size_t i = 0; i < TakenCount(); ++i) slots.push_back(Walk.Steps[i].Node);
  return slots;
}

std::vector<TLinkRef> TAnswerRecord::PathLinks() const {
  std::vector<TLinkRef> links;
  for (const TPathStep& step : Path())
    links.push_back({step.From.Slot, step.Kind, step.To.Slot, step.Fill});
  return links;
}

std::vector<TLinkRef> TAnswerRecord::DecidingLinks() const {
  Settled();
  std::vector<TLinkRef> links;
  // Each value found at the deciding node becomes one link, owned by that node and lying in the
  // slot asked for.
  if (!Walk.Decided()) return links;
  for (const TFoundValue& value : Deciding.Values)
    links.push_back({Deciding.Node.Slot, value.Kind, KeyNode.Slot, value.Fill});
  return links;
}

}  // namespace kovira
