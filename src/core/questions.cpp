#include "core/questions.h"

namespace kovira {

void UnderstandQuestion(TKnowledgeBase& /*kb*/, const TSentence& /*sentence*/, std::uint8_t& understood) {
  understood = 0;
}

}  // namespace kovira
