#include "core/reasoning/answer_record.h"


namespace kovira {

namespace {

// The name held in a slot; nothing for a number that names no slot.
TName NameIn(const TNodeTable& nodes, int slot) {
  if (slot < 0 || slot > kSlotCount) return TName();
  return nodes[static_cast<std::size_t>(slot)].Name;
}

TNamedNode Named(const TNodeTable& nodes, std::uint8_t slot) {
  return TNamedNode{slot, NameIn(nodes, slot)};
}

TNodeValues ValuesOf(const TNodeTable& nodes, std::uint8_t node, int key) {
  TNodeValues found{Named(nodes, node), {}};
  const std::span<const TLink> links = LinksOf(nodes, node);
  for (auto link = links.rbegin(); link != links.rend(); ++link)  // oldest first
    if (link->Slot == key)
      found.Values.push_back({link->Kind, link->Fill, NameIn(nodes, link->Fill)});
  return found;
}

}  // namespace

void TAnswerRecord::NoteQuestion(TQuestionForm form, std::initializer_list<const TName*> words,
                                 const int* nodes, int known, const TNodeTable& table,
                                 const TSearchWalk* walk) {
  AnswerKind = TAnswerKind::Question;
  Line = TSentence();
  LineCut = false;
  AskedForm = form;
  Names = 0;
  for (const TName* word : words) {
    if (Names == static_cast<int>(Words.size())) break;
    Words[static_cast<std::size_t>(Names++)] = *word;
  }
  Unknown = known < Names ? known : -1;
  for (int i = 0; i < known && i < Names; ++i)
    Nodes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(nodes[i]);
  Yes = false;
  ClearSearch();
  // A name that is not stored is answered without a search.
  if (Unknown < 0 && walk != nullptr) TakeWalk(table, *walk);
}

void TAnswerRecord::NoteNotAQuestion(const TSentence& sentence) {
  NoteLineWithoutAnswer(TAnswerKind::NotAQuestion, sentence, false);
}

void TAnswerRecord::NoteNotUnderstood(const TSentence& line, bool cut) {
  NoteLineWithoutAnswer(TAnswerKind::NotUnderstood, line, cut);
}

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

void TAnswerRecord::ClearSearch() {
  StartNode = {};
  KeyNode = {};
  HasDecider = false;
  Deciding = {};
  PathSteps.clear();
  TakenNodes.clear();
  HiddenValues.clear();
}

void TAnswerRecord::TakeWalk(const TNodeTable& nodes, const TSearchWalk& walk) {
  const std::uint8_t start = Nodes[0];
  const std::uint8_t key = Nodes[1];
  StartNode = Named(nodes, start);
  KeyNode = Named(nodes, key);

  const std::size_t taken = walk.Decided() ? walk.Deciding + 1 : walk.Steps.size();
  TakenNodes.reserve(taken);
  for (std::size_t i = 0; i < taken; ++i) TakenNodes.push_back(Named(nodes, walk.Steps[i].Node));
  if (!walk.Decided()) return;

  HasDecider = true;
  Deciding = ValuesOf(nodes, walk.Steps[walk.Deciding].Node, key);
  for (std::size_t i : walk.PathTo(walk.Deciding)) {
    const TWalkStep& step = walk.Steps[i];
    if (!step.HasParent) continue;
    PathSteps.push_back({Named(nodes, step.Parent), step.Kind, Named(nodes, step.Node), step.Fill});
  }
  for (std::size_t i = walk.Deciding + 1; i < walk.Steps.size(); ++i)
    if (walk.Steps[i].Matches) HiddenValues.push_back(ValuesOf(nodes, walk.Steps[i].Node, key));

  for (const TFoundValue& value : Deciding.Values) {
    if (AsksMembership() ? value.Fill != 0 : value.Fill == Nodes[2]) Yes = true;
  }
}

std::vector<TName> TAnswerRecord::AnswerNames() const {
  std::vector<TName> names;
  if (!AsksWhat() || !HasDecider) return names;
  for (const TFoundValue& value : Deciding.Values) names.push_back(value.FillName);
  return names;
}

std::vector<std::uint8_t> TAnswerRecord::TakenSlots() const {
  std::vector<std::uint8_t> slots;
  slots.reserve(TakenNodes.size());
  for (const TNamedNode& node : TakenNodes) slots.push_back(node.Slot);
  return slots;
}

std::vector<TLinkRef> TAnswerRecord::PathLinks() const {
  std::vector<TLinkRef> links;
  links.reserve(PathSteps.size());
  for (const TPathStep& step : PathSteps)
    links.push_back({step.From.Slot, step.Kind, step.To.Slot, step.Fill});
  return links;
}

std::vector<TLinkRef> TAnswerRecord::DecidingLinks() const {
  std::vector<TLinkRef> links;
  if (!HasDecider) return links;
  for (const TFoundValue& value : Deciding.Values)
    links.push_back({Deciding.Node.Slot, value.Kind, KeyNode.Slot, value.Fill});
  return links;
}

}  // namespace kovira
