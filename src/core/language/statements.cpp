#include "core/language/statements.h"

#include <initializer_list>
#include <string>

#include "core/language/word_scanner.h"

namespace kovira {

namespace {

// What a form hands on to be stored: its words and the link they make.
struct TStatementParts {
  TStatementForm Form;
  const TName& Owner;
  TLinkKind Kind;
  const TName& Slot;
  const TName* Fill;  // a third word for a slot link
};

// Notes in record what the statement read and stored: outcome is Added when
// the link was stored, otherwise the first refusal; entered, bit i for the
// word i entered as a new name.
void NoteStatement(const TKnowledgeBase& kb, const TStatementParts& parts, int owner, int slot,
                   std::uint8_t entered, TAddOutcome outcome, TStatementRecord& record) {
  record.Form = parts.Form;
  record.Owner = parts.Owner;
  record.Target = parts.Slot;
  record.Filler = parts.Fill != nullptr ? *parts.Fill : TName();
  record.NewNames = entered;
  record.Outcome = outcome;
  record.Values.clear();
  if (parts.Kind != lkSlot || outcome != TAddOutcome::Added) return;
  const std::vector<TLink>& links = kb.Node(owner).Links;
  for (auto link = links.rbegin(); link != links.rend(); ++link)  // oldest first
    if (link->Kind == lkSlot && link->Slot == slot)
      record.Values.push_back(link->Fill <= kSlotCount ? kb.Node(link->Fill).Name : TName());
}

// Enters the words that are not names yet, adds the link (owner, kind, slot,
// fill), answers and marks the network changed. fill is a third word for a
// slot link; instance and subclass links carry the truth value 1.
void StoreAndAnswer(TKnowledgeBase& kb, TReply& reply, const TStatementParts& parts,
                    std::string_view answer, TStatementRecord* record) {
  // Words in order; a stored name never moves, so a word's slot is looked up
  // again only when it has just been entered (a word used twice is then found
  // stored at its second mention).
  int nodes[3] = {};
  const TName* words[3] = {&parts.Owner, &parts.Slot, parts.Fill};
  std::uint8_t entered = 0;
  TAddOutcome outcome = TAddOutcome::Added;
  for (int i = 0; i < 3; ++i) {
    if (words[i] == nullptr) continue;
    nodes[i] = kb.FindSlot(words[i]->View());
    if (kb.IsFree(nodes[i])) {
      const TAddOutcome added = kb.AddName(words[i]->View());
      if (added != TAddOutcome::Added) {
        reply.Error(AddOutcomeMessage(added));
        if (outcome == TAddOutcome::Added) outcome = added;
      } else {
        entered = static_cast<std::uint8_t>(entered | (1 << i));
      }
      nodes[i] = kb.FindSlot(words[i]->View());
    }
  }
  // A name the table refused (table full, or one that reads as a free slot)
  // has no node: a link to it would point at a free slot, so none is made.
  const bool allStored = !kb.IsFree(nodes[0]) && !kb.IsFree(nodes[1]) &&
                         (parts.Fill == nullptr || !kb.IsFree(nodes[2]));
  if (allStored) {
    outcome = kb.AddLink(nodes[0], parts.Kind, static_cast<std::uint8_t>(nodes[1]),
                         static_cast<std::uint8_t>(parts.Fill != nullptr ? nodes[2] : 1));
    if (outcome != TAddOutcome::Added) reply.Error(AddOutcomeMessage(outcome));
  }
  reply.Line(answer);
  kb.MarkNetChanged();
  if (record != nullptr) NoteStatement(kb, parts, nodes[0], nodes[1], entered, outcome, *record);
}

// With tracing on: word, the gap and the rest of the sentence.
void TraceWordAndRest(TReply& reply, const TName& word, std::string_view gap,
                      const TSentence& rest) {
  if (!reply.Tracing()) return;
  std::string line(word.View());
  line += gap;
  line += rest.View();
  reply.Line(line);
}

// Individual's or Class's Slot IS Filler; read names the owner phrase.
bool SlotIsFiller(TKnowledgeBase& kb, TSentence s, TReply& reply, TPhraseRead read,
                  TStatementForm form, TStatementRecord* record) {
  TName owner, slot, filler;
  if (!read(reply, s, owner) || !IsPossessive(owner)) return false;
  TrimWord(reply, s, owner);  // cut with the ending still on the word
  owner.DropLast(2);
  if (!Pslot(reply, s, slot)) return false;
  TrimWord(reply, s, slot);
  if (!IsKeyword(reply, s, filler, "IS")) return false;
  TrimWord(reply, s, filler);
  if (!Pfiller(reply, s, filler)) return false;
  StoreAndAnswer(kb, reply, {form, owner, lkSlot, slot, &filler}, " Understood. ", record);
  return true;
}

}  // namespace

bool SIndividIsClass(TKnowledgeBase& kb, TSentence s, TReply& reply, TStatementRecord* record) {
  TName individual, word;
  if (!Pindivid(reply, s, individual)) {
    reply.Error("Internal error!\rcode=S1");
    return false;
  }
  TrimWord(reply, s, individual);
  TraceWordAndRest(reply, individual, " ", s);
  if (!IsKeyword(reply, s, word, "IS")) return false;
  TrimWord(reply, s, word);
  TraceWordAndRest(reply, word, " ", s);
  if (!Pclass(reply, s, word)) return false;
  // The form's copy still begins with the article: Pclass cut only its own.
  TraceWordAndRest(reply, word, "          ", s);
  StoreAndAnswer(kb, reply, {TStatementForm::IndividIsClass, individual, lkInst, word, nullptr},
                 "Understood.", record);
  return true;
}

bool SClassIsClass(TKnowledgeBase& kb, TSentence s, TReply& reply, TStatementRecord* record) {
  TName subclass, word;
  if (!Pclass(reply, s, subclass)) return false;
  TrimWord(reply, s, subclass);
  if (!IsKeyword(reply, s, word, "IS")) return false;
  TrimWord(reply, s, word);
  if (!Pclass(reply, s, word)) return false;
  StoreAndAnswer(kb, reply, {TStatementForm::ClassIsClass, subclass, lkSubc, word, nullptr},
                 " Understood. ", record);
  return true;
}

bool SIndividSlotIsFiller(TKnowledgeBase& kb, TSentence sentence, TReply& reply,
                          TStatementRecord* record) {
  return SlotIsFiller(kb, sentence, reply, Pindivid, TStatementForm::IndividSlotIsFiller, record);
}

bool SClassSlotIsFiller(TKnowledgeBase& kb, TSentence sentence, TReply& reply,
                        TStatementRecord* record) {
  return SlotIsFiller(kb, sentence, reply, Pclass, TStatementForm::ClassSlotIsFiller, record);
}

bool UnderstandStatement(TKnowledgeBase& kb, const TSentence& sentence, TReply& reply,
                         TStatementRecord* record) {
  for (auto form : {SIndividIsClass, SClassIsClass, SIndividSlotIsFiller, SClassSlotIsFiller})
    if (form(kb, sentence, reply, record)) return true;
  return false;
}

std::string_view AddOutcomeMessage(TAddOutcome outcome) {
  switch (outcome) {
    case TAddOutcome::TableFull:
      return "ERROR: Network table is full!";
    case TAddOutcome::NameUnusable:
      return "ERROR: That name cannot be used!";
    case TAddOutcome::NameTaken:
      return "ERROR: That name has already been used!";
    case TAddOutcome::LinkExists:
      return "ERROR: That link already exists!";
    case TAddOutcome::TooManyLinks:
      return "ERROR: That name already has 255 links!";
    case TAddOutcome::Added:
    case TAddOutcome::NoSuchOwner:
      break;
  }
  return "";
}

}  // namespace kovira
