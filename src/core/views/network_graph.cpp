#include "core/views/network_graph.h"

#include <algorithm>
#include <array>

#include "core/storage/charset.h"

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
  std::array<bool, kSlotCount + 1> joined{};    // an end of a drawn link
  std::array<bool, kSlotCount + 1> slotName{};  // the slot of a drawn slot link
  auto label = [&](int slot) {
    // Drawn as the listing shows it: a control character from a file is "?".
    return kb.IsFree(slot) ? FreeSlotLabel(slot) : WithVisibleControls(kb.Node(slot).Name.View());
  };

  for (int owner = 1; owner <= kSlotCount; ++owner) {
    const TNodeSlot& node = kb.Node(owner);
    for (const TLink& link : node.Links) {
      const bool slotLink = link.Kind == lkSlot;
      if (link.Kind > lkSlot || !InTable(link.Slot)) continue;
      if (slotLink && !InTable(link.Fill)) continue;
      TGraphEdge edge;
      edge.From = owner;
      edge.To = slotLink ? link.Fill : link.Slot;
      edge.Link = {static_cast<std::uint8_t>(owner), link.Kind, link.Slot, link.Fill};
      if (slotLink) {
        edge.Label = label(link.Slot);
        slotName[link.Slot] = true;
      }
      joined[static_cast<std::size_t>(edge.From)] = true;
      joined[static_cast<std::size_t>(edge.To)] = true;
      graph.Edges.push_back(std::move(edge));
    }
  }
  // A name that only ever names the slot of slot links (COLOUR in TOM'S
  // COLOUR IS BLACK.) is shown as their label: a box of its own would join
  // nothing. Any other stored name gets a box, even one that nothing joins.
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const auto at = static_cast<std::size_t>(slot);
    const bool free = kb.IsFree(slot);
    if (!joined[at] && (free || slotName[at])) continue;
    graph.Nodes.push_back({slot, label(slot), free});
  }
  return graph;
}

}  // namespace kovira
