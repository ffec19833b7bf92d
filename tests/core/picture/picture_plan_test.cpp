// The picture plan: every name and link of the network drawn once, in the
// style of its kind, the search's nodes and links and nothing else in red,
// the legend above the network showing the very strokes the links have, a
// crowded network's links drawn together with a note, an empty network's
// words on how to start, and texts that are safe to show.

#include "core/picture/picture_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/picture/layered_layout.h"
#include "core/picture/picture_legend.h"
#include "core/views/network_dot.h"
#include "core/views/network_graph.h"
#include "support/full_network.h"
#include "support/layout_sizes.h"
#include "support/network_samples.h"

namespace kovira {
namespace {

constexpr int kNameSize = 12;

TGraphLayout LayoutMeasured(const TNetworkGraph& graph) {
  const TTextMeasure measure = test::FixedWidthMeasure;
  return LayeredLayout(
      graph, [&](const TGraphNode& node) { return NodeBoxSize(node, kNameSize, measure); },
      [&](const TGraphEdge& edge) { return EdgeLabelSize(edge, kNameSize, measure); });
}

TPicturePlan Plan(const TNetworkGraph& graph, const TGraphHighlight& highlight = {}) {
  return BuildPicturePlan(graph, LayoutMeasured(graph), highlight, kNameSize,
                          test::FixedWidthMeasure);
}

std::vector<const TPlanItem*> ItemsOf(const TPicturePlan& plan, TPlanPart part) {
  std::vector<const TPlanItem*> items;
  for (const TPlanItem& item : plan.Items)
    if (item.Part == part) items.push_back(&item);
  return items;
}

const TPlanShape& Shape(const TPlanItem& item) {
  return std::get<TPlanShape>(item.What);
}
const TPlanText& Text(const TPlanItem& item) {
  return std::get<TPlanText>(item.What);
}

std::vector<std::string> TextsOf(const TPicturePlan& plan, TPlanPart part) {
  std::vector<std::string> texts;
  for (const TPlanItem* item : ItemsOf(plan, part))
    if (const auto* text = std::get_if<TPlanText>(&item->What)) texts.push_back(text->Text);
  std::sort(texts.begin(), texts.end());
  return texts;
}

TRectF AreaOf(const TPlanItem& item) {
  if (const auto* text = std::get_if<TPlanText>(&item.What)) return text->Box;
  const TPlanShape& shape = Shape(item);
  if (shape.Kind == TPlanShape::TKind::RoundedRect) return shape.Box;
  TRectF area;
  for (const auto& path : shape.Paths)
    for (const TPointF& p : path) area |= TRectF::At(p, {0.01, 0.01});
  return area;
}

TRectF AreaOf(const std::vector<const TPlanItem*>& items) {
  TRectF area;
  for (const TPlanItem* item : items) area |= AreaOf(*item);
  return area;
}

auto Byte(int slot) {
  return static_cast<std::uint8_t>(slot);
}

// TOM IS A CAT. A CAT IS AN ANIMAL. TOM'S COLOUR IS BLACK.
TNetworkGraph SmallGraph() {
  TKnowledgeBase kb;
  const int tom = test::Put(kb, "TOM"), cat = test::Put(kb, "CAT");
  kb.AddLink(tom, lkInst, Byte(cat), 1);
  kb.AddLink(cat, lkSubc, Byte(test::Put(kb, "ANIMAL")), 1);
  kb.AddLink(tom, lkSlot, Byte(test::Put(kb, "COLOUR")), Byte(test::Put(kb, "BLACK")));
  return BuildNetworkGraph(kb);
}

TEST(PicturePlan, EveryNameAndLinkIsDrawnOnceInThePaintingOrder) {
  TKnowledgeBase kb;
  test::FillFullNetwork(kb);
  const TNetworkGraph graph = BuildNetworkGraph(kb);
  const TPicturePlan plan = Plan(graph);
  const auto nodes = ItemsOf(plan, TPlanPart::Node);
  ASSERT_EQ(nodes.size(), graph.Nodes.size());
  EXPECT_EQ(ItemsOf(plan, TPlanPart::Name).size(), graph.Nodes.size());
  EXPECT_EQ(ItemsOf(plan, TPlanPart::Link).size(), graph.Edges.size());
  EXPECT_EQ(ItemsOf(plan, TPlanPart::Arrow).size(), graph.Edges.size());
  const auto slotLinks =
      static_cast<std::size_t>(std::count_if(graph.Edges.begin(), graph.Edges.end(),
                                             [](const TGraphEdge& e) { return !e.Label.empty(); }));
  EXPECT_EQ(ItemsOf(plan, TPlanPart::Label).size(), slotLinks);
  EXPECT_EQ(ItemsOf(plan, TPlanPart::LabelGround).size(), slotLinks);
  EXPECT_TRUE(ItemsOf(plan, TPlanPart::Links).empty());
  EXPECT_TRUE(ItemsOf(plan, TPlanPart::Hint).empty());
  // Each name in its own box, centred, and every box once.
  std::set<int> slots;
  for (const TPlanItem* name : ItemsOf(plan, TPlanPart::Name)) {
    const auto box = std::find_if(nodes.begin(), nodes.end(),
                                  [&](const TPlanItem* node) { return node->Slot == name->Slot; });
    ASSERT_NE(box, nodes.end());
    const TRectF text = Text(*name).Box;
    EXPECT_TRUE(Shape(**box).Box.Contains(text)) << Text(*name).Text;
    EXPECT_NEAR(text.Centre().X, Shape(**box).Box.Centre().X, 1e-9);
    slots.insert(name->Slot);
  }
  EXPECT_EQ(slots.size(), graph.Nodes.size());
  // Painted bottom up: links, arrows, labels, boxes, names, legend.
  EXPECT_TRUE(
      std::is_sorted(plan.Items.begin(), plan.Items.end(),
                     [](const TPlanItem& a, const TPlanItem& b) { return a.Layer < b.Layer; }));
  const auto layerOf = [&](TPlanPart part) { return ItemsOf(plan, part).front()->Layer; };
  EXPECT_LT(layerOf(TPlanPart::Link), layerOf(TPlanPart::Arrow));
  EXPECT_LT(layerOf(TPlanPart::LabelGround), layerOf(TPlanPart::Label));
  EXPECT_LT(layerOf(TPlanPart::Label), layerOf(TPlanPart::Node));
  EXPECT_LT(layerOf(TPlanPart::Node), layerOf(TPlanPart::Name));
  // Everything on the page.
  for (const TPlanItem& item : plan.Items) EXPECT_TRUE(plan.Area.Contains(AreaOf(item)));
}

TEST(PicturePlan, EachKindOfLinkHasItsOwnStyle) {
  const TNetworkGraph graph = SmallGraph();
  const TPicturePlan plan = Plan(graph);
  std::set<std::uint8_t> kinds;
  for (const TPlanItem* link : ItemsOf(plan, TPlanPart::Link)) {
    const std::uint8_t kind = graph.Edges.at(static_cast<std::size_t>(link->Edge)).Link.Kind;
    kinds.insert(kind);
    const TStroke& stroke = Shape(*link).Stroke;
    EXPECT_EQ(stroke.Colour, ColourFromHex(LinkStyle(kind).Color));
    EXPECT_EQ(stroke.Dash, kind == lkInst ? TDash::Dashed : TDash::Solid);
    EXPECT_FALSE(Shape(*link).Filled);
  }
  EXPECT_EQ(kinds.size(), 3u);
  for (const TPlanItem* arrow : ItemsOf(plan, TPlanPart::Arrow)) {
    const std::uint8_t kind = graph.Edges.at(static_cast<std::size_t>(arrow->Edge)).Link.Kind;
    ASSERT_EQ(Shape(*arrow).Paths.size(), 1u);
    EXPECT_EQ(Shape(*arrow).Paths[0].size(), 3u);
    // Open heads for the hierarchy, filled ones for slots.
    EXPECT_EQ(Shape(*arrow).Fill == kWhite, kind != lkSlot);
  }
  const auto labels = ItemsOf(plan, TPlanPart::Label);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(Text(*labels[0]).Text, "COLOUR");
  EXPECT_TRUE(Text(*labels[0]).Font.Italic);
  EXPECT_EQ(Text(*labels[0]).Colour, ColourFromHex(LinkStyle(lkSlot).Color));
}

TEST(PicturePlan, TheHighlightAndNothingElseIsRed) {
  TKnowledgeBase kb;
  test::FillFullNetwork(kb);
  const TNetworkGraph graph = BuildNetworkGraph(kb);
  const int pet = kb.FindSlot("PET17"), dog = kb.FindSlot("DOG"), animal = kb.FindSlot("ANIMAL");
  TGraphHighlight highlight;
  highlight.Nodes = {Byte(pet), Byte(dog), Byte(animal)};
  highlight.Links = {{Byte(pet), lkInst, Byte(dog), 1}, {Byte(dog), lkSubc, Byte(animal), 1}};
  const TRgb red = ColourFromHex(kHighlightColor);
  const TPicturePlan plan = Plan(graph, highlight);
  int nodes = 0, links = 0;
  for (const TPlanItem* node : ItemsOf(plan, TPlanPart::Node)) {
    EXPECT_EQ(node->Emphasised, highlight.HasNode(node->Slot)) << node->Slot;
    EXPECT_EQ(Shape(*node).Stroke.Colour == red, node->Emphasised);
    EXPECT_EQ(Shape(*node).Fill == ColourFromHex(kHighlightFill), node->Emphasised);
    nodes += node->Emphasised;
  }
  for (const TPlanItem* link : ItemsOf(plan, TPlanPart::Link)) {
    const TGraphEdge& edge = graph.Edges.at(static_cast<std::size_t>(link->Edge));
    EXPECT_EQ(link->Emphasised, highlight.HasLink(edge.Link));
    EXPECT_EQ(Shape(*link).Stroke.Colour == red, link->Emphasised);
    EXPECT_EQ(Shape(*link).Stroke.Width > 2, link->Emphasised);
    links += link->Emphasised;
  }
  EXPECT_EQ(nodes, 3);
  EXPECT_EQ(links, 2);
  for (const TPlanItem& item : Plan(graph).Items) EXPECT_FALSE(item.Emphasised);
}

// The legend shows each kind of link with the very stroke its links are
// drawn with, and the red of the search; a line for free slots only when
// the picture has one. It stands above the network, clear of it.
TEST(PicturePlan, TheLegendShowsTheStylesThePictureUses) {
  TKnowledgeBase kb;
  test::FillFullNetwork(kb);
  TPicturePlan plan = Plan(BuildNetworkGraph(kb));
  std::vector<TStroke> legendStrokes;
  std::vector<TRgb> legendFills;
  for (const TPlanItem* item : ItemsOf(plan, TPlanPart::Legend))
    if (const auto* shape = std::get_if<TPlanShape>(&item->What)) {
      legendStrokes.push_back(shape->Stroke);
      if (shape->Filled) legendFills.push_back(shape->Fill);
    }
  const auto inLegend = [&](const TStroke& stroke) {
    return std::find(legendStrokes.begin(), legendStrokes.end(), stroke) != legendStrokes.end();
  };
  for (const TPlanItem* link : ItemsOf(plan, TPlanPart::Link))
    EXPECT_TRUE(inLegend(Shape(*link).Stroke)) << "no legend for the link " << link->Edge;
  for (const std::uint8_t kind : {lkInst, lkSubc, lkSlot})
    EXPECT_TRUE(inLegend(LinkStroke(kind, false)));
  EXPECT_TRUE(inLegend(LinkStroke(lkSubc, true)));
  EXPECT_TRUE(inLegend(NodeStroke(false, true)));
  EXPECT_NE(std::find(legendFills.begin(), legendFills.end(), ColourFromHex(kHighlightFill)),
            legendFills.end());
  const std::vector<std::string> lines = TextsOf(plan, TPlanPart::Legend);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) {
                            return line.find("red") != std::string::npos &&
                                   line.find("search") != std::string::npos;
                          }),
            1);
  EXPECT_EQ(TextsOf(plan, TPlanPart::LegendLabel), std::vector<std::string>{"COLOUR"});
  const TRectF legend = AreaOf(ItemsOf(plan, TPlanPart::Legend));
  EXPECT_TRUE(plan.Area.Contains(legend));
  for (const TPlanItem* node : ItemsOf(plan, TPlanPart::Node))
    EXPECT_LT(legend.Bottom(), Shape(*node).Box.Top);
  // The lines a little smaller than the names.
  for (const TPlanItem* item : ItemsOf(plan, TPlanPart::Legend)) {
    if (const auto* text = std::get_if<TPlanText>(&item->What)) {
      EXPECT_EQ(text->Font, PictureFont(TTextStyle::Legend, kNameSize));
    }
  }

  kb.AddLink(kb.FindSlot("CAT"), lkSubc, Byte(kb.FindSlot("NOBODY")), 1);
  plan = Plan(BuildNetworkGraph(kb));
  EXPECT_EQ(TextsOf(plan, TPlanPart::Legend).size(), 5u);
  const auto dotted = std::find_if(plan.Items.begin(), plan.Items.end(), [](const TPlanItem& item) {
    const auto* shape = std::get_if<TPlanShape>(&item.What);
    return item.Part == TPlanPart::Legend && shape && shape->Stroke == NodeStroke(true, false);
  });
  EXPECT_NE(dotted, plan.Items.end());
}

// The largest network a file holds (101 names, 255 links each): every link
// is drawn, together by kind and without slot names, with a note that says
// so; the links of the search keep theirs.
TEST(PicturePlan, ACrowdedNetworkIsDrawnTogetherWithANote) {
  TKnowledgeBase kb;
  test::FillLargestNetwork(kb);
  const TNetworkGraph graph = BuildNetworkGraph(kb);
  ASSERT_GT(graph.Edges.size(), kMostLinksDrawnOneByOne);
  const TGraphEdge searched = graph.Edges.front();
  TGraphHighlight highlight;
  highlight.Links.push_back(searched.Link);
  const TPicturePlan plan = Plan(graph, highlight);
  EXPECT_EQ(ItemsOf(plan, TPlanPart::Node).size(), 101u);
  const auto together = ItemsOf(plan, TPlanPart::Links);
  ASSERT_EQ(together.size(), 3u);
  std::size_t curves = 0, heads = 0;
  for (const TPlanItem* item : together) curves += Shape(*item).Paths.size();
  for (const TPlanItem* item : ItemsOf(plan, TPlanPart::Arrows)) heads += Shape(*item).Paths.size();
  EXPECT_EQ(curves, graph.Edges.size() - 1);
  EXPECT_EQ(heads, graph.Edges.size() - 1);
  const auto alone = ItemsOf(plan, TPlanPart::Link);
  ASSERT_EQ(alone.size(), 1u);
  EXPECT_TRUE(alone[0]->Emphasised);
  EXPECT_EQ(ItemsOf(plan, TPlanPart::Label).size(), searched.Link.Kind == lkSlot ? 1u : 0u);
  EXPECT_EQ(TextsOf(plan, TPlanPart::Note),
            std::vector<std::string>{CrowdedNote(graph.Edges.size())});
  EXPECT_EQ(CrowdedNote(25755),
            "25755 links: too many to draw each with its slot name; the Listing shows them all.");
  EXPECT_TRUE(plan.Area.Contains(AreaOf(ItemsOf(plan, TPlanPart::Note))));
  EXPECT_LT(AreaOf(ItemsOf(plan, TPlanPart::Note)).Bottom(),
            AreaOf(ItemsOf(plan, TPlanPart::Legend)).Top);
  EXPECT_LT(plan.Items.size(), 500u);
}

TEST(PicturePlan, AnEmptyNetworkSaysHowToStart) {
  const TPicturePlan plan = Plan(TNetworkGraph{});
  EXPECT_EQ(TextsOf(plan, TPlanPart::Hint), (std::vector<std::string>{kStartHint, kStartHintMore}));
  EXPECT_EQ(std::string(kStartHint), "Teach me: TOM IS A CAT.");
  EXPECT_TRUE(ItemsOf(plan, TPlanPart::Legend).empty());
  const auto hints = ItemsOf(plan, TPlanPart::Hint);
  ASSERT_EQ(hints.size(), 2u);
  // The first line larger and bold, above the second; both centred.
  EXPECT_EQ(Text(*hints[0]).Text, kStartHint);
  EXPECT_TRUE(Text(*hints[0]).Font.Bold);
  EXPECT_GT(Text(*hints[0]).Font.Size, Text(*hints[1]).Font.Size);
  EXPECT_LT(Text(*hints[0]).Box.Bottom(), Text(*hints[1]).Box.Top);
  for (const TPlanItem* hint : hints) EXPECT_NEAR(Text(*hint).Box.Centre().X, 0, 1e-9);
  EXPECT_TRUE(plan.Area.Contains(AreaOf(hints)));
  EXPECT_FALSE(plan.Area.Contains(AreaOf(hints).Adjusted(-13, 0, 0, 0)));  // a margin of 12
}

// Names from a file may hold control characters: the picture shows each as
// "?", and measures the name as shown.
TEST(PicturePlan, ControlCharactersInNamesAreShownAsQuestionMarks) {
  TNetworkGraph graph;
  graph.Nodes = {{1, std::string("TOM\x1b]0;X\x07", 9), false}, {2, "CAT\x9a", false}};
  const TPicturePlan plan = Plan(graph);
  EXPECT_EQ(TextsOf(plan, TPlanPart::Name), (std::vector<std::string>{"CAT\xc5\xa1", "TOM?]0;X?"}));
  for (const TPlanItem* name : ItemsOf(plan, TPlanPart::Name))
    EXPECT_EQ(Text(*name).Box.Size(),
              test::FixedWidthMeasure(Text(*name).Text, PictureFont(TTextStyle::Name, kNameSize)));
}

// Graphviz's boxes come in its own font's widths: a box too narrow for its
// name in ours grows about its centre, and the bounds with it; a wide
// enough one stays as it is.
TEST(PicturePlan, BoxesTooNarrowForTheirNamesAreWidened) {
  TNetworkGraph graph;
  graph.Nodes = {{1, "HIPPOPOTAMUS", false}, {2, "OX", false}};
  TGraphLayout layout;
  layout.Boxes[1] = {100, 10, 20, 22};
  layout.Boxes[2] = {0, 100, 60, 22};
  layout.Bounds = {0, 10, 120, 112};
  FitBoxesToNames(layout, graph, kNameSize, test::FixedWidthMeasure);
  const double need = NodeBoxSize(graph.Nodes[0], kNameSize, test::FixedWidthMeasure).Width;
  ASSERT_GT(need, 20);
  EXPECT_EQ(layout.Boxes[1], (TRectF{110 - need / 2, 10, need, 22}));
  EXPECT_EQ(layout.Boxes[2], (TRectF{0, 100, 60, 22}));
  EXPECT_TRUE(layout.Bounds.Contains(layout.Boxes[1]));
  EXPECT_EQ(layout.Bounds.Bottom(), 122);
}

TEST(PictureFonts, FollowTheNamesSize) {
  EXPECT_EQ(PictureFont(TTextStyle::Name, 12), (TFontSpec{12, false, false}));
  EXPECT_EQ(PictureFont(TTextStyle::Label, 12), (TFontSpec{12, false, true}));
  EXPECT_EQ(PictureFont(TTextStyle::Legend, 12), (TFontSpec{10, false, false}));
  EXPECT_EQ(PictureFont(TTextStyle::LegendLabel, 18), (TFontSpec{15, false, true}));
  EXPECT_EQ(PictureFont(TTextStyle::Legend, 6), (TFontSpec{8, false, false}));  // never below 8
  EXPECT_EQ(PictureFont(TTextStyle::StartHint, 12), (TFontSpec{18, true, false}));
  // The box of a name leaves room around it, and is never too narrow to see.
  EXPECT_EQ(NodeBoxSize(TSizeF{40, 14}), (TSizeF{56, 22}));
  EXPECT_EQ(NodeBoxSize(TSizeF{4, 14}), (TSizeF{28, 22}));
}

}  // namespace
}  // namespace kovira
