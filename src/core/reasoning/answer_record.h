#pragma once
// The record of the last question: which form was asked with which names,
// which name was not known, what was answered, and how the search came to it
// (the node that decided, the path to it, the values found there, the values
// farther up that they hid, the nodes taken). Names are copied as text, so the
// record keeps describing the network as it stood when the question was
// answered, whatever happens to the network afterwards. It is made when the
// question is asked, from the search's own walk.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "core/model/knowledge_base.h"
#include "core/model/short_str.h"
#include "core/reasoning/search_walk.h"

namespace kovira {

enum class TQuestionForm : std::uint8_t {
  IsIndividSlotFiller,  // IS TOM'S COLOUR BLACK
  IsClassSlotFiller,    // IS A CAT'S COLOUR GREY
  WhatIsIndividSlot,    // WHAT IS TOM'S COLOUR
  WhatIsClassSlot,      // WHAT IS A CAT'S COLOUR
  IsIndividClass,       // IS TOM A CAT
  IsClassClass,         // IS A CAT AN ANIMAL
};

enum class TAnswerKind : std::uint8_t {
  None,           // no question yet
  NotAQuestion,   // a line ending in "?" that no question form read
  Question,       // a question form read the line and answered
  NotUnderstood,  // a line that no command and no sentence form read
};

// A node as it stood: its slot number and its name then.
struct TNamedNode {
  std::uint8_t Slot = 0;
  TName Name;
};

// One link of the path, From to To, of Kind lkInst or lkSubc.
struct TPathStep {
  TNamedNode From;
  std::uint8_t Kind = 0;
  TNamedNode To;
  std::uint8_t Fill = 0;
};

// A link whose Slot is the key: its kind and its Fill with the name held in
// the slot of that number (what a WHAT question prints for it).
struct TFoundValue {
  std::uint8_t Kind = 0;
  std::uint8_t Fill = 0;
  TName FillName;
};

struct TNodeValues {
  TNamedNode Node;
  std::vector<TFoundValue> Values;  // oldest link first, as the search returns them
};

class TAnswerRecord {
 public:
  // A question form has matched: its words in order (2 or 3), and the nodes
  // of the first known of them; a word after those is not a stored name.
  // walk: the search from the first node for the second, when all are known
  // (the record keeps it: the second form takes it over).
  void NoteQuestion(TQuestionForm form, std::initializer_list<const TName*> words, const int* nodes,
                    int known, const TNodeTable& table, const TSearchWalk* walk);
  void NoteQuestion(TQuestionForm form, std::initializer_list<const TName*> words, const int* nodes,
                    int known, const TNodeTable& table, TSearchWalk&& walk);
  // A line ending in "?" that no question form matched.
  void NoteNotAQuestion(const TSentence& sentence);
  // A line answered "I don't understand.": upper-cased, with its end mark,
  // and whether it was longer than the part that was read.
  void NoteNotUnderstood(const TSentence& line, bool cut);
  // What was asked.
  TAnswerKind Kind() const { return AnswerKind; }
  // The line that was not a question: upper-cased, without its "?"; the
  // line that was not understood, with its end mark.
  const TSentence& Sentence() const { return Line; }
  // The line not understood was longer than the part that was read.
  bool SentenceWasCut() const { return LineCut; }
  TQuestionForm Form() const { return AskedForm; }
  bool AsksAboutIndividual() const;
  bool AsksMembership() const;  // IS ... A CLASS
  bool AsksWhat() const;        // WHAT IS ...'S SLOT
  int NameCount() const { return Names; }
  const TName& Name(int i) const { return Words.at(static_cast<std::size_t>(i)); }
  // The first word that was not a stored name (and was answered so), or -1.
  int UnknownName() const { return Unknown; }
  bool Searched() const { return AnswerKind == TAnswerKind::Question && Unknown < 0; }

  // The answer: YES or NO for the IS forms; for WHAT, the names printed.
  bool AnsweredYes() const { return Yes; }
  std::vector<TName> AnswerNames() const;

  // The search, when every name was known.
  const TNamedNode& Start() const { return StartNode; }
  const TNamedNode& Key() const { return KeyNode; }
  bool Decided() const { return Walk.Decided(); }
  // The deciding node and the values of its links that match the key.
  const TNodeValues& Decider() const { return Deciding; }
  // The links from the start node to the deciding node, start first.
  std::vector<TPathStep> Path() const;
  // Nodes the search took, in order: up to and with the deciding node, or
  // every node it could reach when none decided.
  std::vector<TNamedNode> Taken() const;
  // Nodes the walk reaches after the deciding one that have values of their
  // own for the key, in walk order: the values the answer hid.
  const std::vector<TNodeValues>& Hidden() const { return HiddenValues; }

  // For a picture of the network, by slot numbers as they were when the
  // question was answered: the nodes taken, the path's links, and the links
  // of the deciding node that matched.
  std::vector<std::uint8_t> TakenSlots() const;
  std::vector<TLinkRef> PathLinks() const;
  std::vector<TLinkRef> DecidingLinks() const;

 private:
  void NoteLineWithoutAnswer(TAnswerKind kind, const TSentence& line, bool cut);
  void NoteWords(TQuestionForm form, std::initializer_list<const TName*> words, const int* nodes,
                 int known);
  // Keeps Walk with the names its nodes have now, and the values found.
  void KeepWalk(const TNodeTable& table);
  std::size_t TakenCount() const;
  TNamedNode StepNode(std::size_t step) const;
  void ClearSearch();

  TAnswerKind AnswerKind = TAnswerKind::None;
  TSentence Line;
  bool LineCut = false;
  TQuestionForm AskedForm = TQuestionForm::IsIndividClass;
  std::array<TName, 3> Words;
  int Names = 0;
  std::array<std::uint8_t, 3> Nodes{};
  int Unknown = -1;
  bool Yes = false;

  TNamedNode StartNode;
  TNamedNode KeyNode;
  // The search's own walk, and the name of each step's node when asked.
  TSearchWalk Walk;
  std::vector<TName> StepNames;
  TNodeValues Deciding;
  std::vector<TNodeValues> HiddenValues;
};

}  // namespace kovira
