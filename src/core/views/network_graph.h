#pragma once
// The network seen as a graph: one edge for every link, and one node for every
// stored name except those that only name the slots of slot links (they are
// the labels of those edges), plus a stand-in for a free slot that a link
// still points at, which only a file can leave. The picture of the network
// and its DOT text are both drawn from this.

#include <cstdint>
#include <string>
#include <vector>

#include "core/model/knowledge_base.h"

namespace kovira {

// What to draw emphasised: nodes by slot number, and links.
struct TGraphHighlight {
  std::vector<std::uint8_t> Nodes;
  std::vector<TLinkRef> Links;

  bool HasNode(int slot) const;
  bool HasLink(const TLinkRef& link) const;
  friend bool operator==(const TGraphHighlight&, const TGraphHighlight&) = default;
};

struct TGraphNode {
  int Slot = 0;
  std::string Label;      // the stored name (Windows-1250); "#N" for a free slot
  bool FreeSlot = false;  // a slot that holds no name but is named by a link
  friend bool operator==(const TGraphNode&, const TGraphNode&) = default;
};

struct TGraphEdge {
  int From = 0;  // slot numbers of both ends
  int To = 0;
  TLinkRef Link;
  std::string Label;  // a slot link's slot name ("#N" for a free slot); empty for the others
  friend bool operator==(const TGraphEdge&, const TGraphEdge&) = default;
};

struct TNetworkGraph {
  std::vector<TGraphNode> Nodes;  // in slot order
  std::vector<TGraphEdge> Edges;  // by owner in slot order, each owner's newest link first
  friend bool operator==(const TNetworkGraph&, const TNetworkGraph&) = default;
};

// Links whose ends lie outside slots 1-101, or whose kind is unknown, are
// left out: there is nothing to point them at.
TNetworkGraph BuildNetworkGraph(const TKnowledgeBase& kb);

}  // namespace kovira
