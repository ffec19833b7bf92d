#pragma once
// The record of the last question: which form was asked with which names,
// which name was not known, what was answered, and how the search came to it
// (the node that decided, the path to it, the values found there, the values
// farther up that they hid, the nodes taken). Names are copied as text, so the
// record keeps describing the network as it stood when the question was
// answered, whatever happens to the network afterwards. It is made when the
// question is asked, from the search's own walk.
//
// The search walks only as far as the deciding node. The rest of the walk
// (the nodes after it, whose values the answer hid) and the names along it
// are worked out when the record is first read. Until then the network
// tells the record of every node about to change, which it copies as it
// stands (a change of the whole table has the record worked out at once), so
// it still reads the network that was asked of. Worked out at every
// question, the walk makes a script of questions and statements on nodes with
// many links take half as long again (bench/throughput.sh).

#include <array>
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <utility>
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

class TAnswerRecord final : private TTableWatch {
 public:
  TAnswerRecord() = default;
  ~TAnswerRecord();
  // A copy is settled: it reads the network as it was asked of.
  TAnswerRecord(const TAnswerRecord& other);
  TAnswerRecord& operator=(const TAnswerRecord& other);

  // A question form has matched: its words in order (2 or 3), and the nodes
  // of the first known of them; a word after those is not a stored name.
  // walk: the search from the first node for the second, when all are known
  // (the record keeps it: the second form takes it over).
  void NoteQuestion(TQuestionForm form, std::initializer_list<const TName*> words, const int* nodes,
                    int known, const TNodeTable& table, const TSearchWalk* walk);
  // The same with the search's walk as far as it went on the network kb, and
  // its answer (the walk's Fillers): the record keeps the walk, and the rest
  // of it as said above.
  void NoteQuestion(TQuestionForm form, std::initializer_list<const TName*> words, const int* nodes,
                    int known, const TKnowledgeBase& kb, TSearchWalk&& walk,
                    const TNodeList& answer);
  // A walk the record has given up (the one before the last), for the next
  // search to be made in: its room serves again, so that a question takes
  // no new blocks from the heap for its walk.
  TSearchWalk TakeSpareWalk() { return std::move(Spare); }
  // Room for a question's answer, its values, reused from question to
  // question for the same reason: what it holds is read before the next one.
  TNodeList& AnswerRoom() { return AnswerValues; }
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
  // The line (not understood, or the question answered) was longer than the
  // part that was read.
  bool SentenceWasCut() const { return LineCut; }
  // The question just noted was read from a line that was longer.
  void NoteLineCut(bool cut) { LineCut = cut; }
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
  const TNamedNode& Start() const { return Settled().StartNode; }
  const TNamedNode& Key() const { return Settled().KeyNode; }
  bool Decided() const { return Walk.Decided(); }
  // The deciding node and the values of its links that match the key.
  const TNodeValues& Decider() const { return Settled().Deciding; }
  // The links from the start node to the deciding node, start first.
  std::vector<TPathStep> Path() const;
  // Nodes the search took, in order: up to and with the deciding node, or
  // every node it could reach when none decided.
  std::vector<TNamedNode> Taken() const;
  // Nodes the walk reaches after the deciding one that have values of their
  // own for the key, in walk order: the values the answer hid.
  const std::vector<TNodeValues>& Hidden() const { return Settled().HiddenValues; }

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
  // Keeps Walk with the names its nodes have in nodes, and the values found.
  void KeepWalk(const TNodeView& nodes) const;
  // The record with the rest of its walk kept (see above).
  const TAnswerRecord& Settled() const;
  void BeforeNodeChange(int slot) override;
  void BeforeTableChange() override { Settled(); }
  void StopWatching() const;
  void NoteAnswer(const TNodeList& answer);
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

  // While the rest of the walk is still to be kept: the network asked of,
  // and its nodes that changed since, as they stood.
  mutable const TKnowledgeBase* Watched = nullptr;
  mutable std::bitset<kSlotCount + 1> Kept;
  mutable std::vector<std::pair<std::uint8_t, TNodeSlot>> KeptNodes;  // the first KeptCount
  mutable std::size_t KeptCount = 0;
  mutable TNamedNode StartNode;
  mutable TNamedNode KeyNode;
  // The search's own walk, and the name of each step's node when asked.
  mutable TSearchWalk Walk;
  TSearchWalk Spare;       // a walk given up, its room kept (never copied: it holds nothing)
  TNodeList AnswerValues;  // AnswerRoom (never copied: read only while the question runs)
  mutable std::vector<TName> StepNames;
  mutable TNodeValues Deciding;
  mutable std::vector<TNodeValues> HiddenValues;
};

}  // namespace kovira
