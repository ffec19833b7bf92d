#pragma once
// The four statement forms and their dispatcher. Each form reads its
// elements from the front of its own copy of the sentence; words after the
// last element are ignored. A form that matched enters the names it lacks,
// adds one link, answers and marks the network changed.

#include <cstdint>

#include "core/model/knowledge_base.h"

namespace kovira {

// sentence: upper-cased, its final "." removed. Sets understood to 1 when a
// form matched (and has stored and answered), else to 0.
void UnderstandStatement(TKnowledgeBase& kb, const TSentence& sentence, std::uint8_t& understood);

// The forms, tried in this order. Each sets flag to 0 first and to 1 once its
// whole grammar has matched.
void SIndividIsClass(TKnowledgeBase& kb, TSentence sentence, std::uint8_t& flag);  // TOM IS A CAT
void SClassIsClass(TKnowledgeBase& kb, TSentence sentence,
                   std::uint8_t& flag);  // A CAT IS AN ANIMAL
void SIndividSlotIsFiller(TKnowledgeBase& kb, TSentence sentence,
                          std::uint8_t& flag);  // TOM'S COLOUR IS BLACK
void SClassSlotIsFiller(TKnowledgeBase& kb, TSentence sentence,
                        std::uint8_t& flag);  // A CAT'S COLOUR IS GREY

}  // namespace kovira
