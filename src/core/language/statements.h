#pragma once
// The four statement forms and their dispatcher. Each form reads its
// elements from the front of its own copy of the sentence; words after the
// last element are ignored. A form that matched enters the names it lacks,
// adds one link, answers and marks the network changed; given a record, it
// notes there what it read and stored (all but the line, which the caller
// knows).

#include "core/language/statement_record.h"
#include "core/model/knowledge_base.h"
#include "core/model/reply.h"

namespace kovira {

// sentence: upper-cased, its final "." removed. True when a form matched
// (and has stored and answered).
bool UnderstandStatement(TKnowledgeBase& kb, const TSentence& sentence, TReply& reply,
                         TStatementRecord* record = nullptr);

// The forms, tried in this order; each is true once its whole grammar has
// matched.
bool SIndividIsClass(TKnowledgeBase& kb, TSentence sentence, TReply& reply,
                     TStatementRecord* record = nullptr);  // TOM IS A CAT
bool SClassIsClass(TKnowledgeBase& kb, TSentence sentence, TReply& reply,
                   TStatementRecord* record = nullptr);  // A CAT IS AN ANIMAL
bool SIndividSlotIsFiller(TKnowledgeBase& kb, TSentence sentence, TReply& reply,
                          TStatementRecord* record = nullptr);  // TOM'S COLOUR IS BLACK
bool SClassSlotIsFiller(TKnowledgeBase& kb, TSentence sentence, TReply& reply,
                        TStatementRecord* record = nullptr);  // A CAT'S COLOUR IS GREY

// The error box that tells why a name or a link was not added ("" for Added).
std::string_view AddOutcomeMessage(TAddOutcome outcome);

}  // namespace kovira
