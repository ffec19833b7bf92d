#pragma once
// The six question forms and their dispatcher. The forms only read the
// network: they find the names of the question and answer from the
// inheritance search. Twin forms keep their own answer texts. Every form
// that matched notes what was asked and how it was answered in the record of
// the last question.

#include "core/model/knowledge_base.h"
#include "core/model/reply.h"
#include "core/reasoning/answer_record.h"

namespace kovira {

// What a question form reads and writes.
struct TQuestionTurn {
  const TKnowledgeBase& Kb;
  TReply& Reply;
  TAnswerRecord& Record;
};

// sentence: upper-cased, its final "?" removed. True when a form matched
// (and has answered); otherwise the record notes a line that is no question.
bool UnderstandQuestion(const TQuestionTurn& turn, const TSentence& sentence);

// The forms, tried in this order; each is true as soon as its whole grammar
// has matched.
bool QIsIndividSlotFiller(const TQuestionTurn& turn, TSentence sentence);  // IS TOM'S COLOUR BLACK
bool QIsClassSlotFiller(const TQuestionTurn& turn, TSentence sentence);    // IS A CAT'S COLOUR GREY
bool QWhatIsIndividSlot(const TQuestionTurn& turn, TSentence sentence);    // WHAT IS TOM'S COLOUR
bool QWhatIsClassSlot(const TQuestionTurn& turn, TSentence sentence);      // WHAT IS A CAT'S COLOUR
bool QIsIndividClass(const TQuestionTurn& turn, TSentence sentence);       // IS TOM A CAT
bool QIsClassClass(const TQuestionTurn& turn, TSentence sentence);         // IS A CAT AN ANIMAL

}  // namespace kovira
