#pragma once
// The six question forms and their dispatcher. The forms only read the
// network: they find the names of the question and answer from the
// inheritance search. Twin forms keep their own answer texts.

#include <cstdint>

#include "core/model/knowledge_base.h"

namespace kovira {

// sentence: upper-cased, its final "?" removed. Sets understood to 1 when a
// form matched (and has answered), else to 0.
void UnderstandQuestion(TKnowledgeBase& kb, const TSentence& sentence, std::uint8_t& understood);

// The forms, tried in this order. Each sets flag to 0 first and to 1 as soon
// as its whole grammar has matched.
void QIsIndividSlotFiller(TKnowledgeBase& kb, TSentence sentence,
                          std::uint8_t& flag);  // IS TOM'S COLOUR BLACK
void QIsClassSlotFiller(TKnowledgeBase& kb, TSentence sentence,
                        std::uint8_t& flag);  // IS A CAT'S COLOUR GREY
void QWhatIsIndividSlot(TKnowledgeBase& kb, TSentence sentence,
                        std::uint8_t& flag);  // WHAT IS TOM'S COLOUR
void QWhatIsClassSlot(TKnowledgeBase& kb, TSentence sentence,
                      std::uint8_t& flag);  // WHAT IS A CAT'S COLOUR
void QIsIndividClass(TKnowledgeBase& kb, TSentence sentence, std::uint8_t& flag);  // IS TOM A CAT
void QIsClassClass(TKnowledgeBase& kb, TSentence sentence,
                   std::uint8_t& flag);  // IS A CAT AN ANIMAL

}  // namespace kovira
