/*
 * Keeps what is needed to explain the last answer: the question as asked, and the search through
 * the network that settled it. NoteQuestion stores just the form and the words; Work later
 * resolves them to slots, repeats the walk and fills in the nodes taken, the path, the deciding
 * values and the hidden ones. The remaining methods turn those findings into names, slots or
 * links. They read what the last Work left, so Work has to follow NoteQuestion before they
 * describe the new question.
 */
#include "core/answer_record.h"

#include "core/knowledge_base.h"
#include "core/search_path.h"

namespace kovira {

namespace {

// The name held in a slot; nothing for a number that names no slot.
TName NameIn(const TKnowledgeBase& kb, int slot) {
  // Both ends, 0 and kSlotCount, are accepted; a number outside them gives an empty name instead
  // of an index outside the table.
  if (slot < 0 || slot > kSlotCount) return TName();
  return kb.Node(slot).Name;
}

TNamedNode Named(const TKnowledgeBase& kb, std::uint8_t slot) {
  return TNamedNode{slot, NameIn(kb, slot)};
}

TNodeValues ValuesOf(const TKnowledgeBase& kb, std::uint8_t node, int key) {
  TNodeValues found{Named(kb, node), {}};
  // A node number beyond the table yields a result with an empty name and no values.
  if (node > kSlotCount) return found;
  const std::vector<TLink>& links = kb.Node(node).Links;
  for (auto link = links.rbegin(); link != links.rend(); ++link)  // oldest first
    if (link->Slot == key) found.Values.push_back({link->Kind, link->Fill, NameIn(kb, link->Fill)});
  return found;
}

}  // namespace

// Cheap on purpose of order: nothing is looked up here, and the findings of an earlier question
// stay until Work clears them. A null word3 marks a two-word question.
void TAnswerRecord::NoteQuestion(TQuestionForm form, const TName& word1, const TName& word2,
                                 const TName* word3) {
  AnswerKind = TAnswerKind::Question;
  Pending = true;
  Line = TSentence();
  AskedForm = form;
  Words[0] = word1;
  Words[1] = word2;
  Words[2] = word3 != nullptr ? *word3 : TName();
  Names = word3 != nullptr ? 3 : 2;
}

// Nothing is left for Work to do, so the earlier findings are cleared here.
void TAnswerRecord::NoteNotAQuestion(const TSentence& sentence) {
  AnswerKind = TAnswerKind::NotAQuestion;
  Pending = false;
  Line = sentence;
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

void TAnswerRecord::Work(const TKnowledgeBase& kb) {
  Pending = false;
  ClearSearch();
  Unknown = -1;
  Yes = false;
  // The names are checked in order, as the question forms check them.
  std::array<int, 3> slots{};
  // Unknown gets the index of the first name without a slot: with the second of three names
  // unknown it is 1, the third is not looked up, and the search findings stay empty.
  for (int i = 0; i < Names; ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    slots[at] = kb.FindSlot(Words[at].View());
    if (kb.IsFree(slots[at])) {
      Unknown = i;
      return;
    }
  }
  const auto start = static_cast<std::uint8_t>(slots[0]);
  const auto key = static_cast<std::uint8_t>(slots[1]);
  StartNode = Named(kb, start);
  KeyNode = Named(kb, key);

  const TSearchPath walk = WalkWithParents(kb, start, key);
  // The deciding node counts as taken: with five steps and Deciding 2, steps 0 to 2 are taken. An
  // undecided walk took them all.
  const std::size_t taken = walk.Decided() ? walk.Deciding + 1 : walk.Steps.size();
  TakenNodes.reserve(taken);
  for (std::size_t i = 0; i < taken; ++i) TakenNodes.push_back(Named(kb, walk.Steps[i].Node));
  if (!walk.Decided()) return;

  HasDecider = true;
  Deciding = ValuesOf(kb, walk.Steps[walk.Deciding].Node, key);
  for (std::size_t i : walk.PathTo(walk.Deciding)) {
    const TWalkStep& step = walk.Steps[i];
    // A step without a parent has no link leading to it, so it adds nothing to the path.
    if (!step.HasParent) continue;
    PathSteps.push_back({Named(kb, step.Parent), step.Kind, Named(kb, step.Node), step.Fill});
  }
  // Later steps that also match the key hold values the deciding node overrode.
  for (std::size_t i = walk.Deciding + 1; i < walk.Steps.size(); ++i)
    if (walk.Steps[i].Matches) HiddenValues.push_back(ValuesOf(kb, walk.Steps[i].Node, key));

  for (const TFoundValue& value : Deciding.Values) {
    // Membership needs a nonzero fill under the key; other forms compare with the third word's
    // slot. If that is 7 and the deciding fills are 4 and 7, Yes becomes true.
    if (AsksMembership() ? value.Fill != 0 : value.Fill == slots[2]) Yes = true;
  }
}

std::vector<TName> TAnswerRecord::AnswerNames() const {
  std::vector<TName> names;
  // Empty for yes-or-no forms and for a walk that nothing decided.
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

std::vector<TSlotLink> TAnswerRecord::PathLinks() const {
  std::vector<TSlotLink> links;
  links.reserve(PathSteps.size());
  for (const TPathStep& step : PathSteps)
    links.push_back({step.From.Slot, step.Kind, step.To.Slot, step.Fill});
  return links;
}

// Each link runs from the deciding node to the key, one for each value found, oldest first.
std::vector<TSlotLink> TAnswerRecord::DecidingLinks() const {
  std::vector<TSlotLink> links;
  if (!HasDecider) return links;
  for (const TFoundValue& value : Deciding.Values)
    links.push_back({Deciding.Node.Slot, value.Kind, KeyNode.Slot, value.Fill});
  return links;
}

}  // namespace kovira
