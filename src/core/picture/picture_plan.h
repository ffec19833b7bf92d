#pragma once
// The picture of the network as a list of things to draw, toolkit-free:
// rounded boxes, Bezier curves, arrowheads, texts with their boxes, and the
// legend, in the picture's units (points at its 100%, y downwards), in the
// order they are painted. Each front end draws the plan with its own
// painter and the core writes it as SVG (picture_svg.h), so the pictures of
// all of them show the same thing.

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "core/picture/geometry.h"
#include "core/picture/graph_layout.h"
#include "core/picture/picture_fonts.h"
#include "core/picture/picture_style.h"
#include "core/views/network_graph.h"

namespace kovira {

// What a drawn thing stands for.
enum class TPlanPart : std::uint8_t {
  Node,         // a name's box
  Name,         // the name in it
  Link,         // a link's curve
  Arrow,        // its arrowhead
  Label,        // a slot link's slot name
  LabelGround,  // the light ground under a label
  Links,        // a crowded picture's links of one kind, together
  Arrows,       // and their arrowheads
  Legend,       // the legend's frame, samples and lines
  LegendLabel,  // the slot name on its slot sample, and its ground
  Note,         // a crowded picture's note
  Hint,         // an empty network's lines on how to start
};

struct TPlanShape {
  enum class TKind : std::uint8_t {
    Curves,       // each path a chain of cubic Beziers: a start, then three points a segment
    Polygons,     // each path a polygon, closed
    RoundedRect,  // Box with corners of Radius (0: square corners)
  };
  TKind Kind = TKind::Curves;
  std::vector<std::vector<TPointF>> Paths;
  TRectF Box;
  double Radius = 0;
  TStroke Stroke;  // not visible: no outline
  bool Filled = false;
  TRgb Fill;
};

// One line of text, drawn from the left of Box with its line's top at Box's
// top (Box is the text as measured). Its control characters are already "?".
struct TPlanText {
  std::string Text;  // UTF-8
  TRectF Box;
  TTextStyle Style = TTextStyle::Name;
  TFontSpec Font;
  TRgb Colour;
};

struct TPlanItem {
  TPlanPart Part = TPlanPart::Node;
  // Painting layer: the items are in this order; the desktop stacks its
  // items by it (Layer / 10 as the height).
  int Layer = 0;
  int Slot = 0;   // the node's slot, or the link's owner; 0 for the rest
  int Edge = -1;  // the link's index in the graph's edges
  bool Emphasised = false;
  std::variant<TPlanShape, TPlanText> What;
};

// The layers, bottom up.
inline constexpr int kLayerHint = 0;
inline constexpr int kLayerLinks = 10;
inline constexpr int kLayerArrows = 20;
inline constexpr int kLayerLabelGrounds = 24;
inline constexpr int kLayerLabels = 25;  // above the links, below the boxes
inline constexpr int kLayerNodes = 30;
inline constexpr int kLayerNames = 40;
inline constexpr int kLayerLegend = 50;  // above anything of the network it might touch
inline constexpr int kLayerLegendLabel = 60;

struct TPicturePlan {
  TRectF Area;                   // all that is drawn, with a margin: the picture's page
  std::vector<TPlanItem> Items;  // in painting order
};

// What the picture of an empty network says, on two lines.
inline constexpr const char* kStartHint = "Teach me: TOM IS A CAT.";
inline constexpr const char* kStartHintMore =
    "Type a sentence like that in the main window's command line; its names and links appear "
    "here.";

// Above this many links the picture draws them together, without slot
// names, and says so in a note (CrowdedNote) above the legend. The links of
// the search are still drawn one by one, with their names.
inline constexpr std::size_t kMostLinksDrawnOneByOne = 1500;
std::string CrowdedNote(std::size_t links);

// The sizes the layout needs, from the measured text of a name and of a
// slot name (TTextStyle::Name and Label).
TSizeF NodeBoxSize(TSizeF nameText);
TSizeF EdgeLabelSize(TSizeF labelText);
TSizeF NodeBoxSize(const TGraphNode& node, int nameSize, const TTextMeasure& measure);
TSizeF EdgeLabelSize(const TGraphEdge& edge, int nameSize, const TTextMeasure& measure);

// dot measures names in its own font: each box narrower than its name
// needs in ours is widened about its centre (Graphviz's layouts only).
void FitBoxesToNames(TGraphLayout& layout, const TNetworkGraph& graph, int nameSize,
                     const TTextMeasure& measure);

// The plan of a laid-out network, with the highlight's nodes and links in
// red and the legend above it all; an empty network's says how to start.
// nameSize: the names' font size (TFontSpec::Size).
TPicturePlan BuildPicturePlan(const TNetworkGraph& graph, const TGraphLayout& layout,
                              const TGraphHighlight& highlight, int nameSize,
                              const TTextMeasure& measure);

}  // namespace kovira
