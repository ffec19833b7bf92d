#pragma once
// Draws a laid-out network into a graphics scene: nodes as rounded boxes with
// their names, links as curves with arrowheads in the colours and line styles
// of their kind, slot links labelled with their slot names, the highlighted
// nodes and links emphasised, and a legend above it all. An empty network
// gets a line on how to start instead.

#include <QFont>
#include <QString>
#include <cstddef>

#include "core/views/network_graph.h"
#include "gui/picture/graph_layout.h"

class QGraphicsScene;
class QGraphicsItem;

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

// What the picture of an empty network says, on two lines.
inline constexpr const char* kStartHint = "Teach me: TOM IS A CAT.";
inline constexpr const char* kStartHintMore =
    "Type a sentence like that in the main window's command line; its names and links appear "
    "here.";

// Above this many links the picture draws them together, without slot
// names, and says so in a note (CrowdedNote) above the legend.
inline constexpr std::size_t kMostLinksDrawnOneByOne = 1500;
QString CrowdedNote(std::size_t links);

// The size of a node's box and of a link's label in the given font.
QSizeF NodeBoxSize(const TGraphNode& node, const QFont& font);
QSizeF EdgeLabelSize(const TGraphEdge& edge, const QFont& font);

// Clears the scene and draws the network in it.
void DrawNetwork(QGraphicsScene& scene, const TNetworkGraph& graph, const TGraphLayout& layout,
                 const TGraphHighlight& highlight, const QFont& font);

}  // namespace kovira
