#pragma once
// Reads the layout that Graphviz's `dot -Tplain` writes for the network's DOT
// text: node boxes and edge splines, turned into points with y downwards.

#include <optional>
#include <string_view>

#include "core/picture/graph_layout.h"
#include "core/views/network_graph.h"

namespace kovira {

// nullopt when the output is not a layout of this graph: malformed lines,
// a node or an edge of the graph missing, or one it does not have.
std::optional<TGraphLayout> ParseDotPlain(std::string_view plain, const TNetworkGraph& graph);

}  // namespace kovira
