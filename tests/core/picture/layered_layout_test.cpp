// Our own layout of the network: classes above their members, no two boxes on
// top of each other, curves from box to box, crossings taken out where a
// tree allows it, long layers wrapped, and subclass cycles and links of a
// node to itself laid out like anything else. With the last layout as a
// hint, the boxes drawn keep their order and stay where they were as far as
// the new facts allow, and the same input always gives the same layout.

#include "core/picture/layered_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/picture/layout_hint.h"
#include "core/views/network_graph.h"
#include "support/full_network.h"
#include "support/layout_sizes.h"
#include "support/network_samples.h"
#include "support/recording_console.h"
#include "support/teaching_lesson.h"

namespace kovira {
namespace {

using test::Layout;

// The graph of a network with its first links only (and the names they
// join), as a network taught in that order would be drawn.
TNetworkGraph FirstLinks(const TNetworkGraph& full, std::size_t links) {
  TNetworkGraph part;
  part.Edges.assign(full.Edges.begin(), full.Edges.begin() + static_cast<std::ptrdiff_t>(links));
  std::set<int> used;
  for (const TGraphEdge& edge : part.Edges) used.insert({edge.From, edge.To});
  for (const TGraphNode& node : full.Nodes)
    if (used.count(node.Slot)) part.Nodes.push_back(node);
  return part;
}

// The graphs after each line of the lesson.
std::vector<TNetworkGraph> LessonGraphs() {
  test::TSessionUnderTest run;
  std::vector<TNetworkGraph> graphs;
  for (const std::string_view line : test::kTeachingLesson) {
    run.Send(line);
    graphs.push_back(BuildNetworkGraph(run.Session.Network()));
  }
  return graphs;
}

using TCentres = std::map<std::string, TPointF>;

// Box centres by name.
TCentres Centres(const TNetworkGraph& graph, const TGraphLayout& layout) {
  TCentres centres;
  for (const TGraphNode& node : graph.Nodes)
    centres[node.Label] = layout.Boxes.at(node.Slot).Centre();
  return centres;
}

bool SameRow(double a, double b) {
  return std::abs(a - b) < 1e-9;
}

// Pairs of names drawn in one row both before and after, whose order in it
// changed.
std::vector<std::string> Reordered(const TCentres& before, const TCentres& after) {
  std::vector<std::string> swapped;
  for (auto a = after.begin(); a != after.end(); ++a)
    for (auto b = std::next(a); b != after.end(); ++b) {
      const auto wasA = before.find(a->first), wasB = before.find(b->first);
      if (wasA == before.end() || wasB == before.end()) continue;
      if (!SameRow(wasA->second.Y, wasB->second.Y) || !SameRow(a->second.Y, b->second.Y)) continue;
      if ((wasA->second.X < wasB->second.X) != (a->second.X < b->second.X))
        swapped.push_back(a->first + " / " + b->first);
    }
  return swapped;
}

// How far the boxes of names drawn before moved, summed.
double Moved(const TCentres& before, const TCentres& after) {
  double sum = 0;
  for (const auto& [name, at] : after)
    if (before.count(name)) sum += Distance(before.at(name), at);
  return sum;
}

auto Byte(int slot) {
  return static_cast<std::uint8_t>(slot);
}

double Cross(TPointF o, TPointF a, TPointF b) {
  return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

// Whether two segments cross at a point inside both.
bool Cross(TPointF a, TPointF b, TPointF c, TPointF d) {
  const double denominator = Cross({0, 0}, b - a, d - c);
  if (denominator == 0) return false;
  const double t = Cross(a, c, d) / denominator;
  const double u = Cross(a, c, b) / denominator;
  if (t < 0 || t > 1 || u < 0 || u > 1) return false;
  const TPointF at = a + (b - a) * t;
  return at != a && at != b && at != c && at != d;
}

// Properties every layout must have, whatever the network.
void ExpectSound(const TNetworkGraph& graph, const TGraphLayout& layout) {
  ASSERT_EQ(layout.Boxes.size(), graph.Nodes.size());
  ASSERT_EQ(layout.Curves.size(), graph.Edges.size());
  for (auto a = layout.Boxes.begin(); a != layout.Boxes.end(); ++a) {
    EXPECT_TRUE(layout.Bounds.Contains(a->second)) << "slot " << a->first;
    for (auto b = std::next(a); b != layout.Boxes.end(); ++b)
      EXPECT_FALSE(a->second.Intersects(b->second))
          << "slots " << a->first << " and " << b->first << " overlap";
  }
  for (std::size_t e = 0; e < graph.Edges.size(); ++e) {
    const TGraphEdge& edge = graph.Edges[e];
    const TEdgeCurve& curve = layout.Curves[e];
    ASSERT_TRUE(curve.Points.size() >= 4 && (curve.Points.size() - 1) % 3 == 0) << "edge " << e;
    EXPECT_EQ(curve.HasLabel, !edge.Label.empty());
    const TRectF from = layout.Boxes.at(edge.From).Adjusted(-0.5, -0.5, 0.5, 0.5);
    const TRectF to = layout.Boxes.at(edge.To).Adjusted(-0.5, -0.5, 0.5, 0.5);
    // The curve leaves its owner's box at the border and the arrow ends on the target's.
    EXPECT_TRUE(from.Contains(curve.Points.front())) << "edge " << e;
    EXPECT_TRUE(to.Contains(curve.ArrowTip)) << "edge " << e;
    if (edge.From != edge.To) {
      EXPECT_FALSE(from.Adjusted(1.5, 1.5, -1.5, -1.5).Contains(curve.Points.front()));
      EXPECT_FALSE(to.Adjusted(1.5, 1.5, -1.5, -1.5).Contains(curve.ArrowTip));
    }
    for (const TPointF& p : curve.Points) EXPECT_TRUE(layout.Bounds.Contains(p)) << "edge " << e;
  }
}

TEST(LayeredLayout, ClassesStandAboveTheirMembers) {
  TKnowledgeBase kb;
  const int tom = test::Put(kb, "TOM"), cat = test::Put(kb, "CAT"),
            animal = test::Put(kb, "ANIMAL");
  const int colour = test::Put(kb, "COLOUR"), black = test::Put(kb, "BLACK");
  kb.AddLink(tom, lkInst, Byte(cat), 1);
  kb.AddLink(cat, lkSubc, Byte(animal), 1);
  kb.AddLink(tom, lkSlot, Byte(colour), Byte(black));
  const TNetworkGraph graph = BuildNetworkGraph(kb);
  const TGraphLayout layout = Layout(graph);
  ExpectSound(graph, layout);
  EXPECT_LT(layout.Boxes.at(animal).Bottom(), layout.Boxes.at(cat).Top);
  EXPECT_LT(layout.Boxes.at(cat).Bottom(), layout.Boxes.at(tom).Top);
  // A filler below its owner; a name that only names a slot has no box.
  EXPECT_LT(layout.Boxes.at(tom).Bottom(), layout.Boxes.at(black).Top);
  EXPECT_FALSE(layout.Boxes.contains(colour));
}

TEST(LayeredLayout, ATreeIsDrawnWithoutCrossings) {
  TKnowledgeBase kb;
  const int classes[] = {test::Put(kb, "A"), test::Put(kb, "B"), test::Put(kb, "C")};
  // Members named so that slot order mixes the classes up.
  for (int i = 0; i < 9; ++i)
    kb.AddLink(test::Put(kb, "M" + std::to_string(i)), lkInst, Byte(classes[i % 3]), 1);
  const TNetworkGraph graph = BuildNetworkGraph(kb);
  const TGraphLayout layout = Layout(graph);
  ExpectSound(graph, layout);
  int crossings = 0;
  for (std::size_t i = 0; i < graph.Edges.size(); ++i)
    for (std::size_t j = i + 1; j < graph.Edges.size(); ++j) {
      const auto& a = graph.Edges[i];
      const auto& b = graph.Edges[j];
      crossings += Cross(layout.Boxes.at(a.From).Centre(), layout.Boxes.at(a.To).Centre(),
                         layout.Boxes.at(b.From).Centre(), layout.Boxes.at(b.To).Centre());
    }
  EXPECT_EQ(crossings, 0);
}

TEST(LayeredLayout, ALongLayerIsWrappedIntoRows) {
  TKnowledgeBase kb;
  const int cat = test::Put(kb, "CAT");
  for (int i = 0; i < 45; ++i)
    kb.AddLink(test::Put(kb, "PET" + std::to_string(i)), lkInst, Byte(cat), 1);
  const TNetworkGraph graph = BuildNetworkGraph(kb);
  const TGraphLayout layout = Layout(graph);
  ExpectSound(graph, layout);
  std::map<double, int> perRow;
  for (const auto& [slot, box] : layout.Boxes)
    if (slot != cat) ++perRow[box.Top];
  EXPECT_GE(perRow.size(), 2u);
  for (const auto& [top, count] : perRow) EXPECT_LE(count, 10);
  EXPECT_LT(layout.Bounds.Width, 3 * layout.Bounds.Height + 200);
}

TEST(LayeredLayout, CyclesAndLinksToItselfAreLaidOut) {
  TKnowledgeBase kb;
  const int a = test::Put(kb, "A"), b = test::Put(kb, "B"), c = test::Put(kb, "C");
  const int s = test::Put(kb, "S"), t = test::Put(kb, "T");
  kb.AddLink(a, lkSubc, Byte(b), 1);
  kb.AddLink(b, lkSubc, Byte(c), 1);
  kb.AddLink(c, lkSubc, Byte(a), 1);        // a cycle of subclasses
  kb.AddLink(a, lkSubc, Byte(a), 1);        // a class its own subclass
  kb.AddLink(b, lkSlot, Byte(s), Byte(b));  // B'S S IS B.
  kb.AddLink(b, lkSlot, Byte(t), Byte(b));
  kb.AddLink(a, lkSlot, Byte(s), Byte(c));
  kb.AddLink(c, lkSlot, Byte(s), Byte(a));  // the other way round between the same two
  const TNetworkGraph graph = BuildNetworkGraph(kb);
  const TGraphLayout layout = Layout(graph);
  ExpectSound(graph, layout);
  // Two links between the same two nodes take different ways.
  std::vector<TPointF> middles;
  for (std::size_t e = 0; e < graph.Edges.size(); ++e) {
    const TGraphEdge& edge = graph.Edges[e];
    if ((edge.From == a && edge.To == c) || (edge.From == c && edge.To == a))
      middles.push_back(layout.Curves[e].Points[1]);
  }
  ASSERT_EQ(middles.size(), 3u);
  for (std::size_t i = 0; i < middles.size(); ++i)
    for (std::size_t j = i + 1; j < middles.size(); ++j)
      EXPECT_GT(Distance(middles[i], middles[j]), 5);
}

class LayeredLayoutOfRandomNetworks : public ::testing::TestWithParam<unsigned> {};

TEST_P(LayeredLayoutOfRandomNetworks, IsSound) {
  TKnowledgeBase kb;
  std::mt19937 rng(GetParam());
  test::FillRandomNetwork(kb, rng);
  const TNetworkGraph graph = BuildNetworkGraph(kb);
  ExpectSound(graph, Layout(graph));
}

INSTANTIATE_TEST_SUITE_P(Seeds, LayeredLayoutOfRandomNetworks,
                         ::testing::Values(1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u));

// Laid out again after every line of the lesson, with the last layout as
// the hint: the layout stays sound, names drawn in one row keep their
// order in it, and the boxes move less in all than when every layout starts
// from scratch (where they do swap places).
TEST(LayeredLayout, AHintKeepsTheOrderOfTheLesson) {
  TNetworkGraph graph;
  TGraphLayout hinted, fresh;
  double movedHinted = 0, movedFresh = 0;
  std::size_t swappedFresh = 0;
  for (const TNetworkGraph& next : LessonGraphs()) {
    const TGraphLayout laid = Layout(next, LayoutHintFrom(graph, hinted));
    ExpectSound(next, laid);
    EXPECT_EQ(Reordered(Centres(graph, hinted), Centres(next, laid)), std::vector<std::string>{});
    const TGraphLayout scratch = Layout(next);
    movedHinted += Moved(Centres(graph, hinted), Centres(next, laid));
    movedFresh += Moved(Centres(graph, fresh), Centres(next, scratch));
    swappedFresh += Reordered(Centres(graph, fresh), Centres(next, scratch)).size();
    graph = next;
    hinted = laid;
    fresh = scratch;
  }
  EXPECT_GT(swappedFresh, 0u);
  EXPECT_LT(movedHinted, movedFresh / 2) << movedHinted << " against " << movedFresh;
}

// Networks grown a few links at a time, each laid out with the last
// layout as its hint: sound, and no two names of a row swapped.
class LayeredLayoutOfGrowingNetworks : public ::testing::TestWithParam<unsigned> {};

TEST_P(LayeredLayoutOfGrowingNetworks, KeepsTheOrderOfEachRow) {
  const unsigned seed = GetParam();  // 0: the full network
  TKnowledgeBase kb;
  std::mt19937 rng(seed);
  if (seed == 0)
    test::FillFullNetwork(kb);
  else
    test::FillRandomNetwork(kb, rng);
  const TNetworkGraph full = BuildNetworkGraph(kb);
  TNetworkGraph graph;
  TGraphLayout layout;
  const std::size_t steps = 12;
  for (std::size_t step = 1; step <= steps; ++step) {
    const TNetworkGraph next = FirstLinks(full, full.Edges.size() * step / steps);
    const TGraphLayout laid = Layout(next, LayoutHintFrom(graph, layout));
    ExpectSound(next, laid);
    EXPECT_EQ(Reordered(Centres(graph, layout), Centres(next, laid)), std::vector<std::string>{})
        << "step " << step;
    graph = next;
    layout = laid;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, LayeredLayoutOfGrowingNetworks,
                         ::testing::Values(0u, 1u, 2u, 3u, 5u, 8u, 13u));

// A name with no links yet (one just stored, or one whose links were
// all taken back) moves no box drawn; nor does a second one.
class LayeredLayoutWithANewName : public ::testing::TestWithParam<int> {};

TEST_P(LayeredLayoutWithANewName, MovesNoBox) {
  const int lines = GetParam();  // of the lesson before the new names
  test::TSessionUnderTest run;
  for (int i = 0; i < lines; ++i) run.Send(test::kTeachingLesson[static_cast<std::size_t>(i)]);
  TNetworkGraph graph = BuildNetworkGraph(run.Session.Network());
  TGraphLayout layout = Layout(graph);
  for (const char* name : {"ZEBRA", "AARDVARK"}) {
    // Stored in the next free slot, as a new name is.
    TNetworkGraph next = graph;
    next.Nodes.push_back({graph.Nodes.back().Slot + 1, name, false});
    const TGraphLayout laid = Layout(next, LayoutHintFrom(graph, layout));
    ExpectSound(next, laid);
    const TCentres now = Centres(next, laid);
    for (const auto& [kept, at] : Centres(graph, layout))
      EXPECT_LT(Distance(at, now.at(kept)), 1e-6) << kept << " moved for " << name;
    graph = next;
    layout = laid;
  }
}

INSTANTIATE_TEST_SUITE_P(LessonLines, LayeredLayoutWithANewName,
                         ::testing::Values(1, 6, 12, 21, 30));

// The same graph and hint give the same layout, to the last bit; a hint
// that names none of the graph's names gives the layout from scratch.
TEST(LayeredLayout, TheSameInputGivesTheSameLayout) {
  const std::vector<TNetworkGraph> graphs = LessonGraphs();
  for (std::size_t i = 1; i < graphs.size(); i += 4) {
    const TLayoutHint hint = LayoutHintFrom(graphs[i - 1], Layout(graphs[i - 1]));
    ASSERT_FALSE(hint.Empty());
    EXPECT_EQ(Layout(graphs[i], hint), Layout(graphs[i], hint));
    EXPECT_EQ(Layout(graphs[i]), Layout(graphs[i], TLayoutHint{}));
    TLayoutHint strangers;
    strangers.Places["NOBODY"] = {5000, 5000, 0};
    EXPECT_EQ(Layout(graphs[i]), Layout(graphs[i], strangers));
  }
}

// The hint reads a layout as drawn, ours or Graphviz's: names by their
// boxes' centres, ranked row by row, each row left to right.
TEST(LayoutHint, ReadsBoxesRowByRow) {
  TNetworkGraph graph;
  TGraphLayout layout;
  const struct {
    const char* Name;
    TRectF Box;
  } boxes[] = {{"C", {200, 0, 40, 20}},
               {"A", {0, 2, 60, 16}},
               {"B", {100, 0, 40, 20}},
               {"E", {0, 100, 40, 20}},
               {"D", {50, 100, 40, 20}}};
  int slot = 1;
  for (const auto& box : boxes) {
    graph.Nodes.push_back({slot, box.Name, false});
    layout.Boxes[slot++] = box.Box;
  }
  graph.Nodes.push_back({slot, "UNDRAWN", false});
  const TLayoutHint hint = LayoutHintFrom(graph, layout);
  ASSERT_EQ(hint.Places.size(), 5u);
  EXPECT_EQ(hint.Find("UNDRAWN"), nullptr);
  std::vector<std::pair<int, std::string>> ranked;
  for (const auto& [name, place] : hint.Places) ranked.emplace_back(place.Rank, name);
  std::sort(ranked.begin(), ranked.end());
  std::string order;
  for (const auto& [rank, name] : ranked) order += name;
  EXPECT_EQ(order, "ABCED");
  EXPECT_EQ(hint.Find("A")->CentreX, 30.0);
  EXPECT_EQ(hint.Find("D")->CentreY, 110.0);
}

TEST(LayeredLayout, AnEmptyNetwork) {
  TKnowledgeBase kb;
  const TGraphLayout layout = Layout(BuildNetworkGraph(kb));
  EXPECT_TRUE(layout.Boxes.empty());
  EXPECT_TRUE(layout.Curves.empty());
}

}  // namespace
}  // namespace kovira
