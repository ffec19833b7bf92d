#include "core/views/network_graph.h"

#include <algorithm>
#include <array>

namespace kovira {

namespace {

bool InTable(int slot) {
  return slot >= 1 && slot <= kSlotCount;
}

std::string FreeSlotLabel(int slot) {
  // Appended, not "literal" + string, of which g++ 12 at -O3 warns falsely.
  return std::string("#").append(std::to_string(slot));
}

}  // namespace

bool TGraphHighlight::HasNode(int slot) const {
  return std::find(Nodes.begin(), Nodes.end(), slot) != Nodes.end();
}

bool TGraphHighlight::HasLink(const TLinkRef& link) const {
  return std::find(Links.begin(), Links.end(), link) != Links.end();
}

TNetworkGraph BuildNetworkGraph(const TKnowledgeBase& kb) {
  TNetworkGraph graph;
  std::array<bool, kSlotCount + 1> shown{};  // a node is drawn for this slot
  auto label = [&](int slot) {
    return kb.IsFree(slot) ? FreeSlotLabel(slot) : kb.Node(slot).Name.Str();
  };

  for (int owner = 1; owner <= kSlotCount; ++owner) {
    const TNodeSlot& node = kb.Node(owner);
    if (!kb.IsFree(owner)) shown[static_cast<std::size_t>(owner)] = true;
    for (const TLink& link : node.Links) {
      const bool slotLink = link.Kind == lkSlot;
      if (link.Kind > lkSlot || !InTable(link.Slot)) continue;
      if (slotLink && !InTable(link.Fill)) continue;
      TGraphEdge edge;
      edge.From = owner;
      edge.To = slotLink ? link.Fill : link.Slot;
      edge.Link = {static_cast<std::uint8_t>(owner), link.Kind, link.Slot, link.Fill};
      if (slotLink) edge.Label = label(link.Slot);
      shown[static_cast<std::size_t>(edge.From)] = true;
      shown[static_cast<std::size_t>(edge.To)] = true;
      graph.Edges.push_back(std::move(edge));
    }
  }
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (!shown[static_cast<std::size_t>(slot)]) continue;
    const bool free = kb.IsFree(slot);
    graph.Nodes.push_back({slot, label(slot), free});
  }
  return graph;
}

}  // namespace kovira
