#pragma once
// Draws a laid-out network into a graphics scene from the core's picture
// plan: nodes as rounded boxes with their names, links as curves with
// arrowheads in the colours and line styles of their kind, slot links
// labelled with their slot names, the highlighted nodes and links
// emphasised, and a legend above it all. An empty network gets a line on
// how to start instead.

#include <QFont>
#include <QSizeF>

#include "core/picture/graph_layout.h"
#include "core/picture/picture_plan.h"
#include "core/views/network_graph.h"

class QGraphicsScene;

namespace kovira {

// What each drawn item stands for, kept in the item's data.
enum TPictureItemData : int {
  // QString: "node", "name", "link", "arrow", "label", "legend", "legend label", "hint"; in a
  // crowded picture also "links" and "arrows" (all of a kind in one item) and "note"
  kItemRole = 0,
  kItemSlot = 1,        // int: the node's slot, or the link's owner
  kItemEdge = 2,        // int: the link's index in the graph's edges
  kItemEmphasised = 3,  // bool
};

// The size of a node's box and of a link's label in the given font.
TSizeF NodeBoxSize(const TGraphNode& node, const QFont& font);
TSizeF EdgeLabelSize(const TGraphEdge& edge, const QFont& font);

// Clears the scene and draws the plan in it, the scene's area the plan's.
void DrawPlan(QGraphicsScene& scene, const TPicturePlan& plan, const QFont& font);
// The same for the plan of this network, its names in font.
void DrawNetwork(QGraphicsScene& scene, const TNetworkGraph& graph, const TGraphLayout& layout,
                 const TGraphHighlight& highlight, const QFont& font);

}  // namespace kovira
