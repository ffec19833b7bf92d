/*
 * Answers six forms of question about the network. UnderstandQuestion offers the sentence to one
 * form after another until one returns true; each parses a copy of its own, so a form that gives
 * up leaves the sentence whole for the next. A form whose words fit hands them to Search, which
 * finds their nodes, runs the inheritance search and notes the question in the record; the form
 * then words the reply from the values found. True means that the question was understood, not
 * that the answer was yes.
 */
#include "core/language/questions.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/language/word_scanner.h"
#include "core/reasoning/inheritance_search.h"

namespace kovira {

namespace {

// The texts in which twin forms differ.
struct TAnswerTexts {
  std::string_view Yes;
  std::string_view No;
  std::string_view DontKnow;  // followed by the first word that is not a name
};

// The nodes of the words, in order, and the search from the first for the
// second, both noted in the record; none once a word is not a name, after
// answering so for the first such word. The values found stay in the record's
// room until the next question.
const TNodeList* Search(const TQuestionTurn& turn, TQuestionForm form,
                        std::initializer_list<const TName*> words, int* nodes,
                        std::string_view dontKnow) {
  // Counts the nodes filled in, so that the record reads no further. In IS TOM'S COLOR RED with
  // COLOR unknown it ends at 1, and RED is never looked up.
  int known = 0;
  const TName* unknown = nullptr;
  for (const TName* word : words) {
    const int node = turn.Kb.FindSlot(word->View());
    if (turn.Kb.IsFree(node)) {
      unknown = word;
      break;
    }
    nodes[known++] = node;
  }
  const TNodeTable& table = turn.Kb.NodeTable();
  if (unknown != nullptr) {
    turn.Record.NoteQuestion(form, words, nodes, known, table, nullptr);
    std::string line(dontKnow);
    line += unknown->View();
    turn.Reply.Line(line);
    return nullptr;
  }
  TSearchWalk walk = turn.Record.TakeSpareWalk();
  // Only the first two nodes steer the search. A third word, the filler, is looked up above just
  // so that an unknown one gets its answer.
  InheritanceSearch(turn.Kb, nodes[0], nodes[1], turn.Reply, walk);
  TNodeList& fillers = turn.Record.AnswerRoom();
  // The fillers must be collected before the walk is moved into the record below.
  walk.FillersInto(table, nodes[1], fillers);
  turn.Record.NoteQuestion(form, words, nodes, known, turn.Kb, std::move(walk), fillers);
  return &fillers;
}

// IS Individual's / Class's Slot Filler.
bool IsSlotFiller(const TQuestionTurn& turn, TSentence s, TPhraseRead read,
                  const TAnswerTexts& texts, TQuestionForm form) {
  TReply& reply = turn.Reply;
  TName owner, slot, filler;
  if (!IsKeyword(reply, s, owner, "IS")) return false;
  TrimWord(reply, s, owner);
  if (!read(reply, s, owner) || !IsPossessive(owner)) return false;
  TrimWord(reply, s, owner);  // cut with the ending still on the word
  // TOM'S becomes TOM, the name to look up.
  owner.DropLast(2);
  if (!Pslot(reply, s, slot)) return false;
  TrimWord(reply, s, slot);
  if (!Pfiller(reply, s, filler)) return false;
  int nodes[3];
  const TNodeList* values = Search(turn, form, {&owner, &slot, &filler}, nodes, texts.DontKnow);
  // An unknown word has already been answered, so the sentence counts as understood and no further
  // form is tried.
  if (!values) return true;
  bool found = false;
  // The values are node numbers, compared with the filler's own node; an empty list gives the No
  // text.
  for (std::uint8_t value : *values)
    if (value == nodes[2]) found = true;
  reply.Line(found ? texts.Yes : texts.No);
  return true;
}

// WHAT IS Individual's / Class's Slot.
bool WhatIsSlot(const TQuestionTurn& turn, TSentence s, TPhraseRead read, TQuestionForm form) {
  TReply& reply = turn.Reply;
  TName owner, slot;
  if (!IsKeyword(reply, s, owner, "WHAT")) return false;
  TrimWord(reply, s, owner);
  if (!IsKeyword(reply, s, owner, "IS")) return false;
  TrimWord(reply, s, owner);
  if (!read(reply, s, owner) || !IsPossessive(owner)) return false;
  TrimWord(reply, s, owner);
  owner.DropLast(2);
  if (!Pslot(reply, s, slot)) return false;
  int nodes[2];
  const TNodeList* values = Search(turn, form, {&owner, &slot}, nodes, "I don't know ");
  if (!values) return true;
  // One line for each value, in the list's order, and none for an empty list. A number above
  // kSlotCount has no node to read and gives an empty line.
  for (std::uint8_t value : *values)
    reply.Line(value <= kSlotCount ? turn.Kb.Node(value).Name.View() : std::string_view());
  return true;
}

// IS Individual / Class Class.
bool IsInClass(const TQuestionTurn& turn, TSentence s, TPhraseRead read, TQuestionForm form) {
  TReply& reply = turn.Reply;
  TName member, word;
  if (!IsKeyword(reply, s, member, "IS")) return false;
  TrimWord(reply, s, member);
  if (!read(reply, s, member)) return false;
  TrimWord(reply, s, member);
  if (!Pclass(reply, s, word)) return false;
  TrimWord(reply, s, word);
  int nodes[2];
  const TNodeList* values = Search(turn, form, {&member, &word}, nodes, "I dont know ");
  if (!values) return true;
  bool found = false;
  for (std::uint8_t value : *values) {
    // With value 3 and the class at node 7 the trace line is A:3:A:7.
    if (reply.Tracing())
      reply.Line("A:" + std::to_string(value) + ":A:" + std::to_string(nodes[1]));
    // One value other than 0 is enough for YES; an empty list, or zeros alone, gives NO.
    if (value != 0) found = true;
  }
  reply.Line(found ? "YES" : "NO");
  return true;
}

}  // namespace

bool QIsIndividSlotFiller(const TQuestionTurn& turn, TSentence sentence) {
  // The blanks inside the quotes are part of the reply and differ from those of the class form
  // below.
  return IsSlotFiller(turn, sentence, Pindivid, {"  YES ", "  NO", " I don't know "},
                      TQuestionForm::IsIndividSlotFiller);
}

bool QIsClassSlotFiller(const TQuestionTurn& turn, TSentence sentence) {
  return IsSlotFiller(turn, sentence, Pclass, {"  YES", "  NO", "I don't know "},
                      TQuestionForm::IsClassSlotFiller);
}

bool QWhatIsIndividSlot(const TQuestionTurn& turn, TSentence sentence) {
  return WhatIsSlot(turn, sentence, Pindivid, TQuestionForm::WhatIsIndividSlot);
}

bool QWhatIsClassSlot(const TQuestionTurn& turn, TSentence sentence) {
  return WhatIsSlot(turn, sentence, Pclass, TQuestionForm::WhatIsClassSlot);
}

bool QIsIndividClass(const TQuestionTurn& turn, TSentence sentence) {
  return IsInClass(turn, sentence, Pindivid, TQuestionForm::IsIndividClass);
}

bool QIsClassClass(const TQuestionTurn& turn, TSentence sentence) {
  return IsInClass(turn, sentence, Pclass, TQuestionForm::IsClassClass);
}

bool UnderstandQuestion(const TQuestionTurn& turn, const TSentence& sentence) {
  // The order decides when a sentence fits several forms: the individual reading is tried before
  // its class twin.
  for (auto form : {QIsIndividSlotFiller, QIsClassSlotFiller, QWhatIsIndividSlot, QWhatIsClassSlot,
                    QIsIndividClass, QIsClassClass})
    if (form(turn, sentence)) return true;
  turn.Record.NoteNotAQuestion(sentence);
  return false;
}

}  // namespace kovira
