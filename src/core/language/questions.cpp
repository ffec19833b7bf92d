#include "core/language/questions.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/language/word_scanner.h"
#include "core/reasoning/answer_record.h"
#include "core/reasoning/inheritance_search.h"

namespace kovira {

namespace {

// The texts in which twin forms differ.
struct TAnswerTexts {
  std::string_view Yes;
  std::string_view No;
  std::string_view DontKnow;  // followed by the first word that is not a name
};

// The nodes of the words, in order, noted with the question; false once a
// word is not a name, after answering so for the first such word.
bool FindNodes(TKnowledgeBase& kb, TQuestionForm form, std::initializer_list<const TName*> words,
               int* nodes, std::string_view dontKnow) {
  int known = 0;
  const TName* unknown = nullptr;
  for (const TName* word : words) {
    const int node = kb.FindSlot(word->View());
    if (kb.IsFree(node)) {
      unknown = word;
      break;
    }
    nodes[known++] = node;
  }
  kb.NoteAnswer().NoteQuestion(form, words, nodes, known);
  if (unknown == nullptr) return true;
  std::string line(dontKnow);
  line += unknown->View();
  kb.History(line);
  return false;
}

// IS Individual's / Class's Slot Filler.
void IsSlotFiller(TKnowledgeBase& kb, TSentence s, std::uint8_t& flag, TPhraseRead read,
                  const TAnswerTexts& texts, TQuestionForm form) {
  flag = 0;
  TName owner, slot, filler;
  if (!IsKeyword(kb, s, owner, "IS")) return;
  TrimWord(kb, s, owner);
  if (!read(kb, s, owner) || !IsPossessive(owner)) return;
  TrimWord(kb, s, owner);  // cut with the ending still on the word
  owner.DropLast(2);
  if (!Pslot(kb, s, slot)) return;
  TrimWord(kb, s, slot);
  if (!Pfiller(kb, s, filler)) return;
  flag = 1;
  int nodes[3];
  if (!FindNodes(kb, form, {&owner, &slot, &filler}, nodes, texts.DontKnow)) return;
  bool found = false;
  for (std::uint8_t value : InheritedFillers(kb, nodes[0], nodes[1]))
    if (value == nodes[2]) found = true;
  kb.History(found ? texts.Yes : texts.No);
}

// WHAT IS Individual's / Class's Slot.
void WhatIsSlot(TKnowledgeBase& kb, TSentence s, std::uint8_t& flag, TPhraseRead read,
                TQuestionForm form) {
  flag = 0;
  TName owner, slot;
  if (!IsKeyword(kb, s, owner, "WHAT")) return;
  TrimWord(kb, s, owner);
  if (!IsKeyword(kb, s, owner, "IS")) return;
  TrimWord(kb, s, owner);
  if (!read(kb, s, owner) || !IsPossessive(owner)) return;
  TrimWord(kb, s, owner);
  owner.DropLast(2);
  if (!Pslot(kb, s, slot)) return;
  flag = 1;
  int nodes[2];
  if (!FindNodes(kb, form, {&owner, &slot}, nodes, "I don't know ")) return;
  for (std::uint8_t value : InheritedFillers(kb, nodes[0], nodes[1]))
    kb.History(value <= kSlotCount ? kb.Node(value).Name.View() : std::string_view());
}

// IS Individual / Class Class.
void IsInClass(TKnowledgeBase& kb, TSentence s, std::uint8_t& flag, TPhraseRead read,
               TQuestionForm form) {
  flag = 0;
  TName member, word;
  if (!IsKeyword(kb, s, member, "IS")) return;
  TrimWord(kb, s, member);
  if (!read(kb, s, member)) return;
  TrimWord(kb, s, member);
  if (!Pclass(kb, s, word)) return;
  TrimWord(kb, s, word);
  flag = 1;
  int nodes[2];
  if (!FindNodes(kb, form, {&member, &word}, nodes, "I dont know ")) return;
  bool found = false;
  for (std::uint8_t value : InheritedFillers(kb, nodes[0], nodes[1])) {
    if (kb.IsTraceOn()) kb.History("A:" + std::to_string(value) + ":A:" + std::to_string(nodes[1]));
    if (value != 0) found = true;
  }
  kb.History(found ? "YES" : "NO");
}

}  // namespace

void QIsIndividSlotFiller(TKnowledgeBase& kb, TSentence sentence, std::uint8_t& flag) {
  IsSlotFiller(kb, sentence, flag, Pindivid, {"  YES ", "  NO", " I don't know "},
               TQuestionForm::IsIndividSlotFiller);
}

void QIsClassSlotFiller(TKnowledgeBase& kb, TSentence sentence, std::uint8_t& flag) {
  IsSlotFiller(kb, sentence, flag, Pclass, {"  YES", "  NO", "I don't know "},
               TQuestionForm::IsClassSlotFiller);
}

void QWhatIsIndividSlot(TKnowledgeBase& kb, TSentence sentence, std::uint8_t& flag) {
  WhatIsSlot(kb, sentence, flag, Pindivid, TQuestionForm::WhatIsIndividSlot);
}

void QWhatIsClassSlot(TKnowledgeBase& kb, TSentence sentence, std::uint8_t& flag) {
  WhatIsSlot(kb, sentence, flag, Pclass, TQuestionForm::WhatIsClassSlot);
}

void QIsIndividClass(TKnowledgeBase& kb, TSentence sentence, std::uint8_t& flag) {
  IsInClass(kb, sentence, flag, Pindivid, TQuestionForm::IsIndividClass);
}

void QIsClassClass(TKnowledgeBase& kb, TSentence sentence, std::uint8_t& flag) {
  IsInClass(kb, sentence, flag, Pclass, TQuestionForm::IsClassClass);
}

void UnderstandQuestion(TKnowledgeBase& kb, const TSentence& sentence, std::uint8_t& understood) {
  for (auto form : {QIsIndividSlotFiller, QIsClassSlotFiller, QWhatIsIndividSlot, QWhatIsClassSlot,
                    QIsIndividClass, QIsClassClass}) {
    form(kb, sentence, understood);
    if (understood != 0) return;
  }
  kb.NoteAnswer().NoteNotAQuestion(sentence);
}

}  // namespace kovira
