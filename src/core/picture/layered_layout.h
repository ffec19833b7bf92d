#pragma once
// Our own layout of the network, used when Graphviz is missing, fails or
// takes too long: classes above their subclasses and members (layers by the
// longest path along instance and subclass links), each layer ordered to cut
// down crossings, long layers wrapped into several rows; slot links drawn as
// labelled curves between their owner and their filler.

#include <functional>

#include "core/picture/graph_layout.h"
#include "core/picture/layout_hint.h"
#include "core/views/network_graph.h"

namespace kovira {

// nodeSize: the size of a node's box; labelSize: of an edge's label.
TGraphLayout LayeredLayout(const TNetworkGraph& graph,
                           const std::function<TSizeF(const TGraphNode&)>& nodeSize,
                           const std::function<TSizeF(const TGraphEdge&)>& labelSize);
// The same, keeping the boxes of the names in hint (what was drawn last) in
// their order within each layer and as near where they were as it can, so
// that a redraw after a new fact moves little. A hint that names none of the
// graph's nodes gives the layout from scratch.
TGraphLayout LayeredLayout(const TNetworkGraph& graph,
                           const std::function<TSizeF(const TGraphNode&)>& nodeSize,
                           const std::function<TSizeF(const TGraphEdge&)>& labelSize,
                           const TLayoutHint& hint);

}  // namespace kovira
