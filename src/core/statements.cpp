#include "core/statements.h"

namespace kovira {

void UnderstandStatement(TKnowledgeBase& /*kb*/, const TSentence& /*sentence*/, std::uint8_t& understood) {
  understood = 0;
}

}  // namespace kovira
