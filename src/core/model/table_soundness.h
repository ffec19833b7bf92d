#pragma once
// Whether a node table is sound: every name where FindSlot looks for it (so
// stored only once), no links on a free slot, at most 255 links a node, every
// link of a known kind to a slot inside the table, no link twice, and the
// name count right. What a loaded file or kept steps from outside lead to is
// checked against it. (A file may hold links to slots without a name, and
// instance and subclass links with another Fill than 1: those are sound.)

#include <algorithm>
#include <string>

#include "core/model/knowledge_base.h"

namespace kovira {

// Empty when the table is sound; otherwise what is wrong.
inline std::string TableProblem(const TKnowledgeBase& kb) {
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
    if (kb.FindSlot(slot.Name.View()) != s) return where + "its name is not found at its slot";
    if (slot.Links.size() > kMaxLinks) return where + "more than 255 links";
    for (std::size_t i = 0; i < slot.Links.size(); ++i) {
      const TLink& link = slot.Links[i];
      if (link.Kind > lkSlot) return where + "a link of unknown kind";
      if (link.Slot < 1 || link.Slot > kSlotCount)
        return where + "a link to a slot outside the table";
      if (link.Kind == lkSlot && (link.Fill < 1 || link.Fill > kSlotCount))
        return where + "a slot link with a filler outside the table";
      if (std::find(slot.Links.begin() + static_cast<std::ptrdiff_t>(i) + 1, slot.Links.end(),
                    link) != slot.Links.end())
        return where + "the same link twice";
    }
  }
  if (named != kb.NodeCount()) return "NodeCount disagrees with the named slots";
  return "";
}

}  // namespace kovira
