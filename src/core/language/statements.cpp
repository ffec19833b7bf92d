#include "core/language/statements.h"

#include <initializer_list>
#include <string>

#include "core/language/word_scanner.h"

namespace kovira {

namespace {

// Enters the words that are not names yet, adds the link (owner, kind, slot,
// fill), answers and marks the network changed. fill is a third word for a
// slot link; instance and subclass links carry the truth value 1.
void StoreAndAnswer(TKnowledgeBase& kb, const TName& owner, TLinkKind kind, const TName& slot,
                    const TName* fill, std::string_view answer) {
  // Words in order; a stored name never moves, so a word's slot is looked up
  // again only when it has just been entered (a word used twice is then found
  // stored at its second mention).
  int nodes[3] = {};
  const TName* words[3] = {&owner, &slot, fill};
  for (int i = 0; i < 3; ++i) {
    if (words[i] == nullptr) continue;
    nodes[i] = kb.FindSlot(words[i]->View());
    if (kb.IsFree(nodes[i])) {
      kb.AddName(words[i]->View());
      nodes[i] = kb.FindSlot(words[i]->View());
    }
  }
  // A name the table refused (table full, or one that reads as a free slot)
  // has no node: a link to it would point at a free slot, so none is made.
  const bool allStored =
      !kb.IsFree(nodes[0]) && !kb.IsFree(nodes[1]) && (fill == nullptr || !kb.IsFree(nodes[2]));
  if (allStored)
    kb.AddLink(nodes[0], kind, static_cast<std::uint8_t>(nodes[1]),
               static_cast<std::uint8_t>(fill != nullptr ? nodes[2] : 1));
  kb.History(answer);
  kb.MarkNetChanged();
}

// With tracing on: word, the gap and the rest of the sentence.
void TraceWordAndRest(TKnowledgeBase& kb, const TName& word, std::string_view gap,
                      const TSentence& rest) {
  if (!kb.IsTraceOn()) return;
  std::string line(word.View());
  line += gap;
  line += rest.View();
  kb.History(line);
}

// Individual's or Class's Slot IS Filler; read names the owner phrase.
void SlotIsFiller(TKnowledgeBase& kb, TSentence s, std::uint8_t& flag, TPhraseRead read) {
  flag = 0;
  TName owner, slot, filler;
  if (!read(kb, s, owner) || !IsPossessive(owner)) return;
  TrimWord(kb, s, owner);  // cut with the ending still on the word
  owner.DropLast(2);
  if (!Pslot(kb, s, slot)) return;
  TrimWord(kb, s, slot);
  if (!IsKeyword(kb, s, filler, "IS")) return;
  TrimWord(kb, s, filler);
  if (!Pfiller(kb, s, filler)) return;
  flag = 1;
  StoreAndAnswer(kb, owner, lkSlot, slot, &filler, " Understood. ");
}

}  // namespace

void SIndividIsClass(TKnowledgeBase& kb, TSentence s, std::uint8_t& flag) {
  flag = 0;
  TName individual, word;
  if (!Pindivid(kb, s, individual)) {
    kb.ShowError("Internal error!\rcode=S1");
    return;
  }
  TrimWord(kb, s, individual);
  TraceWordAndRest(kb, individual, " ", s);
  if (!IsKeyword(kb, s, word, "IS")) return;
  TrimWord(kb, s, word);
  TraceWordAndRest(kb, word, " ", s);
  if (!Pclass(kb, s, word)) return;
  // The form's copy still begins with the article: Pclass cut only its own.
  TraceWordAndRest(kb, word, "          ", s);
  flag = 1;
  StoreAndAnswer(kb, individual, lkInst, word, nullptr, "Understood.");
}

void SClassIsClass(TKnowledgeBase& kb, TSentence s, std::uint8_t& flag) {
  flag = 0;
  TName subclass, word;
  if (!Pclass(kb, s, subclass)) return;
  TrimWord(kb, s, subclass);
  if (!IsKeyword(kb, s, word, "IS")) return;
  TrimWord(kb, s, word);
  if (!Pclass(kb, s, word)) return;
  flag = 1;
  StoreAndAnswer(kb, subclass, lkSubc, word, nullptr, " Understood. ");
}

void SIndividSlotIsFiller(TKnowledgeBase& kb, TSentence sentence, std::uint8_t& flag) {
  SlotIsFiller(kb, sentence, flag, Pindivid);
}

void SClassSlotIsFiller(TKnowledgeBase& kb, TSentence sentence, std::uint8_t& flag) {
  SlotIsFiller(kb, sentence, flag, Pclass);
}

void UnderstandStatement(TKnowledgeBase& kb, const TSentence& sentence, std::uint8_t& understood) {
  for (auto form : {SIndividIsClass, SClassIsClass, SIndividSlotIsFiller, SClassSlotIsFiller}) {
    form(kb, sentence, understood);
    if (understood != 0) return;
  }
}

}  // namespace kovira
