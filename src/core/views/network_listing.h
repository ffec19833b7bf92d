#pragma once
// The plain-text listing of the whole node table: one line per slot in slot
// order, and one more line for every further link of a slot.

#include <functional>
#include <string_view>

#include "core/model/knowledge_base.h"

namespace kovira {

using TLineSink = std::function<void(std::string_view line)>;

void ListNetwork(const TKnowledgeBase& kb, const TLineSink& sink);

}  // namespace kovira
