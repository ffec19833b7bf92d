#pragma once
// The invariants of the node table that every operation must keep, checked
// from outside: used after loads in tests and after every line in fuzzing.

#include <algorithm>
#include <string>

#include "core/model/knowledge_base.h"
#include "core/model/table_soundness.h"

namespace kovira::test {

// Empty when the table is sound; otherwise what is wrong. A loaded file may
// hold links to slots without a name (older networks do), instance and
// subclass links with another Fill than 1, and 101 names; a network built by
// sentences never does, which strict checks too.
inline std::string TableInvariantViolation(const TKnowledgeBase& kb, bool strict = false) {
  if (std::string problem = TableProblem(kb); !problem.empty() || !strict) return problem;
  int named = 0;
  for (int s = 1; s <= kSlotCount; ++s) {
    const TNodeSlot& slot = kb.NodeTable()[static_cast<std::size_t>(s)];
    if (slot.Name == EmptyName) continue;
    ++named;
    const std::string where = "slot " + std::to_string(s) + ": ";
    for (const TLink& link : slot.Links) {
      if (kb.IsFree(link.Slot) || (link.Kind == lkSlot && kb.IsFree(link.Fill)))
        return where + "a link to a free slot";
      if (link.Kind != lkSlot && link.Fill != 1)
        return where + "an instance or subclass link whose Fill is not 1";
    }
  }
  if (named > kMaxNames) return "more than 100 names";
  return "";
}

}  // namespace kovira::test
