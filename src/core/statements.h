#pragma once
// The four statement forms and their dispatcher.

#include <cstdint>

#include "core/knowledge_base.h"

namespace kovira {

// sentence: upper-cased, its final "." removed. Sets understood to 1 when a
// form matched (and has stored and answered), else to 0.
void UnderstandStatement(TKnowledgeBase& kb, const TSentence& sentence, std::uint8_t& understood);

}  // namespace kovira
