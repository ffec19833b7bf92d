/*
 * Turns a laid-out network into a flat list of positioned shapes and texts. BuildPicturePlan gives
 * an empty plan to a TPlanMaker, which appends items in whatever order suits the geometry, and
 * then sorts them stably by layer, so the layer numbers alone decide what covers what. The sizing
 * functions measure names through the same conversion and fonts as the drawing, which keeps texts
 * and boxes in step. FitBoxesToNames changes a layout in place and has to run before the plan is
 * built, because the plan copies the boxes.
 */
#include "core/picture/picture_plan.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/picture/picture_legend.h"
#include "core/storage/charset.h"
#include "core/views/visible_text.h"

namespace kovira {

namespace {

constexpr double kPadX = 8;
constexpr double kPadY = 4;
constexpr double kLegendGap = 24;  // between the legend and the network below it
constexpr double kMargin = 12;     // around everything drawn
constexpr double kHintLineGap = 6;
// Alpha 200 of 255 lets about a fifth of a crossing link show through.
constexpr TRgb kLabelGround{255, 255, 255, 200};

// A name or slot name as the picture shows it.
std::string Shown(const std::string& cp1250) {
  // Both the sizing functions and the drawing come through here, so the text measured is exactly
  // the text drawn.
  return VisibleText(Cp1250ToUtf8(cp1250));
}

// Fills one plan. It holds references to the plan and the measuring function, so both must outlive
// it.
class TPlanMaker {
 public:
  TPlanMaker(TPicturePlan& plan, int nameSize, const TTextMeasure& measure)
      : Plan(plan), NameSize(nameSize), Measure(measure) {}

  // The reference returned points into Plan.Items and holds only until the next Add, which may
  // move the items. Callers therefore fill an item completely before adding another.
  TPlanItem& Add(TPlanPart part, int layer, int slot, int edge, bool emphasised) {
    TPlanItem& item = Plan.Items.emplace_back();
    item.Part = part;
    item.Layer = layer;
    item.Slot = slot;
    item.Edge = edge;
    item.Emphasised = emphasised;
    return item;
  }

  // A text of this style whose measured box has its top left corner where
  // place says, given the box's size.
  template <class Place>
  TRectF Text(std::string text, TTextStyle style, TRgb colour, Place&& place, TPlanItem& item) {
    // The text is measured before it is moved into the item. The box is returned so that callers
    // can draw a ground of the same size or enlarge the drawn area by it.
    const TFontSpec font = PictureFont(style, NameSize);
    const TRectF box = place(Measure(text, font));
    item.What = TPlanText{std::move(text), box, style, font, colour};
    return box;
  }

  // Centres both lines on x = 0 and stacks them downwards from y = 0: if the first is 20 high, the
  // second starts at 20 + 6 = 26.
  void EmptyNetwork() {
    TRectF drawn;
    double top = 0;
    for (const auto& [text, style] : {std::pair{kStartHint, TTextStyle::StartHint},
                                      std::pair{kStartHintMore, TTextStyle::StartHintMore}}) {
      TPlanItem& item = Add(TPlanPart::Hint, kLayerHint, 0, -1, false);
      const TRectF box = Text(
          text, style, kBlack,
          [&](TSizeF size) {
            return TRectF::At({-size.Width / 2, top}, size);
          },
          item);
      drawn |= box;
      top += box.Height + kHintLineGap;
    }
    Plan.Area = drawn.Adjusted(-kMargin, -kMargin, kMargin, kMargin);
  }

  void Network(const TNetworkGraph& graph, const TGraphLayout& layout,
               const TGraphHighlight& highlight) {
    // A crowded network's links are drawn together, one path for each kind,
    // without their slot names: thousands of items, labels and translucent
    // grounds would take a window many seconds to paint at every scroll.
    const bool crowded = graph.Edges.size() > kMostLinksDrawnOneByOne;
    std::array<TPlanShape, 3> crowdLinks, crowdArrows;  // by kind

    // Edges and curves are matched by index, so the loop stops at the end of the shorter list.
    for (std::size_t e = 0; e < graph.Edges.size() && e < layout.Curves.size(); ++e) {
      const TGraphEdge& edge = graph.Edges[e];
      const TEdgeCurve& curve = layout.Curves[e];
      const std::uint8_t kind = edge.Link.Kind;
      const bool emphasised = highlight.HasLink(edge.Link);
      // Emphasised links are drawn singly even in a crowded picture, and so is a link whose kind
      // is 3 or more, which has no entry in the arrays.
      if (crowded && !emphasised && kind < crowdLinks.size()) {
        crowdLinks[kind].Paths.push_back(curve.Points);
        if (!curve.Points.empty())
          crowdArrows[kind].Paths.push_back(ArrowHead(curve.Points.back(), curve.ArrowTip));
        continue;
      }
      const TStroke stroke = LinkStroke(kind, emphasised);
      const int index = static_cast<int>(e);
      TPlanShape line;
      line.Paths = {curve.Points};
      line.Stroke = stroke;
      Add(TPlanPart::Link, kLayerLinks, edge.From, index, emphasised).What = std::move(line);
      // A curve without points has no end to put an arrowhead on, and back() must not be called on
      // it.
      if (!curve.Points.empty()) {
        TPlanShape arrow;
        arrow.Kind = TPlanShape::TKind::Polygons;
        arrow.Paths = {ArrowHead(curve.Points.back(), curve.ArrowTip)};
        arrow.Stroke = ArrowStroke(kind, emphasised);
        arrow.Filled = true;
        arrow.Fill = ArrowFill(kind, emphasised);
        Add(TPlanPart::Arrow, kLayerArrows, edge.From, index, emphasised).What = std::move(arrow);
      }
      if (curve.HasLabel) {
        // The label is filled before its ground is added, since that Add may invalidate this
        // reference. The ground needs the measured box anyway, and its lower layer, 24 against 25,
        // puts it beneath the label after the sort.
        TPlanItem& label = Add(TPlanPart::Label, kLayerLabels, edge.From, index, emphasised);
        const TRectF box = Text(
            Shown(edge.Label), TTextStyle::Label, stroke.Colour,
            [&](TSizeF size) { return TRectF::Around(curve.LabelCentre, size); }, label);
        // A light ground keeps a name readable where links cross it.
        TPlanShape ground;
        ground.Kind = TPlanShape::TKind::RoundedRect;
        ground.Box = box;
        ground.Filled = true;
        ground.Fill = kLabelGround;
        Add(TPlanPart::LabelGround, kLayerLabelGrounds, edge.From, index, emphasised).What =
            std::move(ground);
      }
    }
    // One item of curves and one of arrowheads for each kind, even for a kind without links, whose
    // paths are then empty. They stand for no single link, hence slot 0 and edge -1.
    for (std::uint8_t kind = 0; crowded && kind < crowdLinks.size(); ++kind) {
      crowdLinks[kind].Stroke = LinkStroke(kind, false);
      Add(TPlanPart::Links, kLayerLinks, 0, -1, false).What = std::move(crowdLinks[kind]);
      TPlanShape& arrows = crowdArrows[kind];
      arrows.Kind = TPlanShape::TKind::Polygons;
      arrows.Stroke = ArrowStroke(kind, false);
      arrows.Filled = true;
      arrows.Fill = ArrowFill(kind, false);
      Add(TPlanPart::Arrows, kLayerArrows, 0, -1, false).What = std::move(arrows);
    }

    for (const TGraphNode& node : graph.Nodes) {
      // A node the layout gave no box is left out together with its name.
      const auto found = layout.Boxes.find(node.Slot);
      if (found == layout.Boxes.end()) continue;
      const TRectF& box = found->second;
      const bool emphasised = highlight.HasNode(node.Slot);
      TPlanShape outline;
      outline.Kind = TPlanShape::TKind::RoundedRect;
      outline.Box = box;
      outline.Radius = kNodeCornerRadius;
      outline.Stroke = NodeStroke(node.FreeSlot, emphasised);
      outline.Filled = true;
      outline.Fill = NodeFill(emphasised);
      Add(TPlanPart::Node, kLayerNodes, node.Slot, -1, emphasised).What = std::move(outline);
      // The name is centred in the box instead of being placed by the padding, so it also sits
      // right in a box that is wider than the name needs.
      Text(
          Shown(node.Label), TTextStyle::Name, kBlack,
          [&](TSizeF size) { return TRectF::Around(box.Centre(), size); },
          Add(TPlanPart::Name, kLayerNames, node.Slot, -1, emphasised));
    }

    // The legend above the network, where a picture too big to fit starts.
    const bool freeSlots = std::any_of(graph.Nodes.begin(), graph.Nodes.end(),
                                       [](const TGraphNode& node) { return node.FreeSlot; });
    // Since y runs downwards, subtracting the gap puts the legend's lower edge 24 units above the
    // network's top, aligned with its left side.
    TRectF legend = AddLegend(Plan, layout.Bounds.TopLeft() - TPointF{0, kLegendGap}, NameSize,
                              Measure, freeSlots);
    if (crowded) {
      // The note goes above the legend: with the legend's top at -200 and a note 15 high, the
      // note's top is at -200 - 15 - 6 = -221. Joining its box to the legend's makes the page area
      // below include it.
      const TPointF above = legend.TopLeft();
      legend |= Text(
          CrowdedNote(graph.Edges.size()), TTextStyle::Note, kBlack,
          [&](TSizeF size) {
            return TRectF::At({above.X, above.Y - size.Height - kHintLineGap}, size);
          },
          Add(TPlanPart::Note, kLayerHint, 0, -1, false));
    }
    Plan.Area = layout.Bounds.United(legend).Adjusted(-kMargin, -kMargin, kMargin, kMargin);
  }

 private:
  TPicturePlan& Plan;
  int NameSize;
  const TTextMeasure& Measure;
};

}  // namespace

std::string CrowdedNote(std::size_t links) {
  return std::to_string(links) +
         " links: too many to draw each with its slot name; the Listing shows them all.";
}

TSizeF NodeBoxSize(TSizeF nameText) {
  // The padding counts on both sides and the width has a floor of 28: a name 10 wide gives 26 and
  // so 28, a name 40 wide gives 56. A text 15 high gives a box 23 high.
  return {std::max(28.0, nameText.Width + 2 * kPadX), nameText.Height + 2 * kPadY};
}

TSizeF EdgeLabelSize(TSizeF labelText) {
  return {labelText.Width + 2, labelText.Height};
}

TSizeF NodeBoxSize(const TGraphNode& node, int nameSize, const TTextMeasure& measure) {
  return NodeBoxSize(measure(Shown(node.Label), PictureFont(TTextStyle::Name, nameSize)));
}

TSizeF EdgeLabelSize(const TGraphEdge& edge, int nameSize, const TTextMeasure& measure) {
  // Room is made for the name upright: the italic one drawn is hardly wider,
  // and its ground is measured with it.
  return EdgeLabelSize(measure(Shown(edge.Label), PictureFont(TTextStyle::Name, nameSize)));
}

// Changes the boxes and bounds of the layout itself. Nodes without a box are passed over.
void FitBoxesToNames(TGraphLayout& layout, const TNetworkGraph& graph, int nameSize,
                     const TTextMeasure& measure) {
  for (const TGraphNode& node : graph.Nodes) {
    const auto found = layout.Boxes.find(node.Slot);
    if (found == layout.Boxes.end()) continue;
    TRectF& box = found->second;
    const TSizeF need = NodeBoxSize(node, nameSize, measure);
    // Only the width is compared; the height stays as the layout set it. A box 50 wide centred on
    // x = 100 that needs 70 comes to span 65 to 135.
    if (box.Width >= need.Width) continue;
    box = TRectF::Around(box.Centre(), {need.Width, box.Height});
    // The legend's place and the page area are computed from the bounds, so a widened box has to
    // be included in them or it could stick out of the page.
    layout.Bounds |= box;
  }
}

TPicturePlan BuildPicturePlan(const TNetworkGraph& graph, const TGraphLayout& layout,
                              const TGraphHighlight& highlight, int nameSize,
                              const TTextMeasure& measure) {
  TPicturePlan plan;
  TPlanMaker make(plan, nameSize, measure);
  // Without nodes the plan holds just the two hint lines, with no legend.
  if (graph.Nodes.empty())
    make.EmptyNetwork();
  else
    make.Network(graph, layout, highlight);
  // Painted bottom layer first; within a layer, in the order made.
  std::stable_sort(plan.Items.begin(), plan.Items.end(),
                   [](const TPlanItem& a, const TPlanItem& b) { return a.Layer < b.Layer; });
  return plan;
}

}  // namespace kovira
