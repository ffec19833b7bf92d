#pragma once
// The invariants of the node table that every operation must keep, checked
// from outside: used after loads in tests and after every line in fuzzing.

#include <algorithm>
#include <string>

#include "core/model/knowledge_base.h"

namespace kovira::test {

// Empty when the table is sound; otherwise what is wrong. A loaded file may
// hold links to slots without a name (older networks do), instance and
// subclass links with another Fill than 1, and 101 names; a network built by
// sentences never does, which strict checks too.
inline std::string TableInvariantViolation(const TKnowledgeBase& kb, bool strict = false) {
  const TNodeTable& table = kb.NodeTable();
  if (!(table[0].Name == EmptyName) || !table[0].Links.empty()) return "slot 0 is in use";
  int named = 0;
  for (int s = 1; s <= kSlotCount; ++s) {
    const TNodeSlot& slot = table[static_cast<std::size_t>(s)];
    const std::string where = "slot " + std::to_string(s) + ": ";
    if (slot.Name == EmptyName) {
      if (!slot.Links.empty()) return where + "a free slot has links";
      continue;
    }
    ++named;
    // Every name is found where FindSlot looks, so it is stored only once.
    if (kb.FindSlot(slot.Name.View()) != s) return where + "its name is not found at its slot";
    if (slot.Links.size() > kMaxLinks) return where + "more than 255 links";
    for (std::size_t i = 0; i < slot.Links.size(); ++i) {
      const TLink& link = slot.Links[i];
      if (link.Kind > lkSlot) return where + "a link of unknown kind";
      if (link.Slot < 1 || link.Slot > kSlotCount)
        return where + "a link to a slot outside the table";
      if (link.Kind == lkSlot && (link.Fill < 1 || link.Fill > kSlotCount))
        return where + "a slot link with a filler outside the table";
      if (strict && (kb.IsFree(link.Slot) || (link.Kind == lkSlot && kb.IsFree(link.Fill))))
        return where + "a link to a free slot";
      if (strict && link.Kind != lkSlot && link.Fill != 1)
        return where + "an instance or subclass link whose Fill is not 1";
      if (std::find(slot.Links.begin() + static_cast<std::ptrdiff_t>(i) + 1, slot.Links.end(),
                    link) != slot.Links.end())
        return where + "the same link twice";
    }
  }
  if (named != kb.NodeCount()) return "NodeCount disagrees with the named slots";
  if (strict && named > kMaxNames) return "more than 100 names";
  return "";
}

}  // namespace kovira::test
