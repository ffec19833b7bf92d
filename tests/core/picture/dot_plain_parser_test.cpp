// Reading dot's plain layout back: boxes and curves in points with y
// downwards, each curve given to its own link (two links between the same
// nodes told apart by their labels), and output that is not a layout of the
// graph refused whole.

#include "core/picture/dot_plain_parser.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/views/network_graph.h"
#include "support/network_samples.h"

namespace kovira {
namespace {

// dot -Tplain for TOM IS A CAT. TOM'S COLOUR IS BLACK. TOM'S MOOD IS BLACK.,
// laid out from the bottom up. COLOUR and MOOD only name slots: they are the
// labels of their links and have no node.
const std::string kSample = R"(graph 1 2.8056 1.25
node n14 0.91667 1.0972 0.75 0.30556 CAT rounded box black lightgrey
node n38 1.375 0.15278 0.75 0.30556 TOM rounded box black lightgrey
node n46 2 1.0972 0.75 0.30556 BLACK rounded box black lightgrey
edge n38 n14 7 1.2686 0.30558 1.2166 0.37757 1.1559 0.46847 1.1111 0.55556 1.071 0.63373 1.035 0.72216 1.0053 0.80399 dashed #1f5fbf
edge n38 n46 7 1.3446 0.30618 1.3279 0.41844 1.3221 0.5764 1.3889 0.69444 1.4268 0.76147 1.4816 0.81869 1.543 0.86695 MOOD 1.5833 0.625 solid #8a5a14
edge n38 n46 7 1.5515 0.30851 1.6284 0.37703 1.7151 0.46415 1.7778 0.55556 1.8303 0.63226 1.8742 0.72337 1.9086 0.80812 COLOUR 2.1042 0.625 solid #8a5a14
stop
)";

TPointF Point(double x, double y) {
  return {x * 72, (1.25 - y) * 72};
}

bool Near(TPointF a, TPointF b) {
  return Distance(a, b) < 1e-6;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string ReplacedAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

// The sample without the lines that start so.
std::string Without(const std::string& start) {
  std::istringstream lines(kSample);
  std::string kept, line;
  while (std::getline(lines, line))
    if (line.rfind(start, 0) != 0) kept += line + "\n";
  return kept;
}

class DotPlainParserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Tom = test::Put(Kb, "TOM"), Cat = test::Put(Kb, "CAT");
    Colour = test::Put(Kb, "COLOUR"), Black = test::Put(Kb, "BLACK"), Mood = test::Put(Kb, "MOOD");
    Kb.AddLink(Tom, lkInst, static_cast<std::uint8_t>(Cat), 1);
    Kb.AddLink(Tom, lkSlot, static_cast<std::uint8_t>(Colour), static_cast<std::uint8_t>(Black));
    Kb.AddLink(Tom, lkSlot, static_cast<std::uint8_t>(Mood), static_cast<std::uint8_t>(Black));
    // The sample names the nodes by these slots.
    ASSERT_EQ((std::vector<int>{Tom, Cat, Colour, Black, Mood}),
              (std::vector<int>{38, 14, 64, 46, 1}));
    Graph = BuildNetworkGraph(Kb);
  }

  std::size_t EdgeIndex(std::uint8_t kind, int slot) const {
    for (std::size_t i = 0; i < Graph.Edges.size(); ++i)
      if (Graph.Edges[i].Link.Kind == kind && Graph.Edges[i].Link.Slot == slot) return i;
    return Graph.Edges.size();
  }

  TKnowledgeBase Kb;
  TNetworkGraph Graph;
  int Tom = 0, Cat = 0, Colour = 0, Black = 0, Mood = 0;
};

TEST_F(DotPlainParserTest, BoxesAndCurvesInPointsWithYDownwards) {
  const auto layout = ParseDotPlain(kSample, Graph);
  ASSERT_TRUE(layout.has_value());
  EXPECT_EQ(layout->Boxes.size(), Graph.Nodes.size());
  const TRectF tom = layout->Boxes.at(Tom);
  EXPECT_TRUE(Near(tom.Centre(), Point(1.375, 0.15278)));
  EXPECT_NEAR(tom.Width, 0.75 * 72, 1e-6);
  EXPECT_NEAR(tom.Height, 0.30556 * 72, 1e-6);
  // Classes above their members: CAT's box is higher up than TOM's.
  EXPECT_LT(layout->Boxes.at(Cat).Bottom(), tom.Top);

  const TEdgeCurve& inst = layout->Curves.at(EdgeIndex(lkInst, Cat));
  ASSERT_EQ(inst.Points.size(), 7u);
  EXPECT_TRUE(Near(inst.Points.front(), Point(1.2686, 0.30558)));
  EXPECT_TRUE(Near(inst.Points.back(), Point(1.0053, 0.80399)));
  EXPECT_FALSE(inst.HasLabel);
  // The arrow goes on from the curve's end towards CAT, an arrow's length.
  EXPECT_NEAR(Distance(inst.Points.back(), inst.ArrowTip), 10, 1e-6);
  EXPECT_LT(inst.ArrowTip.Y, inst.Points.back().Y);
  for (const TPointF& p : inst.Points) EXPECT_TRUE(layout->Bounds.Contains(p));
}

TEST_F(DotPlainParserTest, SlotLinksBetweenTheSameNodesKeepTheirOwnCurves) {
  const auto layout = ParseDotPlain(kSample, Graph);
  ASSERT_TRUE(layout.has_value());
  const TEdgeCurve& colour = layout->Curves.at(EdgeIndex(lkSlot, Colour));
  const TEdgeCurve& mood = layout->Curves.at(EdgeIndex(lkSlot, Mood));
  EXPECT_TRUE(colour.HasLabel && mood.HasLabel);
  EXPECT_TRUE(Near(colour.LabelCentre, Point(2.1042, 0.625)));
  EXPECT_TRUE(Near(mood.LabelCentre, Point(1.5833, 0.625)));
  EXPECT_TRUE(Near(colour.Points.front(), Point(1.5515, 0.30851)));
}

// Each case: what it is, and the output.
std::vector<std::pair<std::string, std::string>> NotALayoutOfTheGraph() {
  std::vector<std::pair<std::string, std::string>> cases = {
      {"empty", ""},
      {"garbage", "Error: <stdin>: syntax error in line 1\n"},
      {"cut short", kSample.substr(0, kSample.size() / 2)},
      {"no stop", Without("stop")},
      {"no graph line", Without("graph ")},
      {"a node missing", Without("node n46 ")},
      {"a link missing", Without("edge n38 n14 ")},
      {"a node it does not have", Replaced(kSample, "node n14 ", "node n2 ")},
      {"a slot name as a node",
       Replaced(kSample, "stop",
                "node n64 2.4 0.15 0.8 0.3 COLOUR rounded box black lightgrey\nstop")},
      {"a link it does not have", Replaced(kSample, "edge n38 n14", "edge n14 n38")},
      {"a link of another kind", Replaced(kSample, "dashed #1f5fbf", "dashed #1e7b3c")},
      {"a link twice",
       Replaced(kSample, "stop", "edge n38 n14 4 1 1 1 1 1 1 1 1 dashed #1f5fbf\nstop")},
      {"points miscounted", Replaced(kSample, "edge n38 n14 7", "edge n38 n14 6")},
      {"not a number", Replaced(kSample, "0.91667", "0.9x667")},
      {"not finite", Replaced(kSample, "0.91667", "nan")},
      {"a number with more after it", Replaced(kSample, "0.91667", "0.91667x")},
      {"open quote", Replaced(kSample, "MOOD 1.5833", "\"MOOD 1.5833")},
      {"unknown line", Replaced(kSample, "stop", "stop\nfoo bar")},
      {"a point of a link far away", Replaced(kSample, "1.2166 0.37757", "1.2166 1e7")},
      {"a point of a link not finite", Replaced(kSample, "1.2166 0.37757", "1.2166 inf")},
      {"a label far away", Replaced(kSample, "MOOD 1.5833 0.625", "MOOD -1e300 0.625")},
      {"a node id beyond any slot", Replaced(kSample, "node n14 ", "node n4294967297 ")},
  };
  // Numbers meant to overflow, exhaust memory or make the picture blank.
  for (const char* count :
       {"1073741824", "2147483647", "-2147483648", "99999999999", "-5", "1", "10", "-1"})
    cases.emplace_back(std::string("a link's count of points ") + count,
                       Replaced(kSample, "edge n38 n14 7", std::string("edge n38 n14 ") + count));
  for (const char* line :
       {"graph 1e307 2.8056 1.25", "graph 0 2.8056 1.25", "graph -1 2.8056 1.25",
        "graph 1e-300 2.8056 1.25", "graph 1e9 2.8056 1.25", "graph 1 1e307 1.25",
        "graph 1 2.8056 1e307", "graph 1 inf 1.25", "graph 1 2.8056 nan", "graph 1 -2.8056 1.25",
        "graph 1 2.8056 -1.25", "graph 1 1e5 1.25", "graph 1000 1e4 1.25"})
    cases.emplace_back(line, Replaced(kSample, "graph 1 2.8056 1.25", line));
  for (const char* line :
       {"node n38 1e300 0.15278 0.75 0.30556", "node n38 1.375 -1e300 0.75 0.30556",
        "node n38 1.375 0.15278 1e300 0.30556", "node n38 1.375 0.15278 0.75 -0.30556",
        "node n38 1.375 0.15278 0 0", "node n38 1.375 0.15278 -inf 0.30556",
        "node n38 1.375 2e4 0.75 0.30556", "node n38 -2e4 0.15278 0.75 0.30556"})
    cases.emplace_back(line, Replaced(kSample, "node n38 1.375 0.15278 0.75 0.30556", line));
  return cases;
}

TEST_F(DotPlainParserTest, OutputThatIsNotALayoutOfTheGraphIsRefused) {
  for (const auto& [what, plain] : NotALayoutOfTheGraph()) {
    EXPECT_EQ(plain == kSample, false) << what << ": the case changes nothing";
    EXPECT_FALSE(ParseDotPlain(plain, Graph).has_value()) << what;
  }
}

// Output that differs from dot's only in ways that do not matter, or that
// is large but still a layout a network could have.
TEST_F(DotPlainParserTest, OddButSaneOutputIsRead) {
  const struct {
    const char* What;
    std::string Plain;
    double Width;  // of the graph, in inches
  } cases[] = {
      {"as dot writes it", kSample, 2.8056},
      {"Windows line ends", ReplacedAll(kSample, "\n", "\r\n"), 2.8056},
      {"runs of spaces", ReplacedAll(kSample, " ", "   "), 2.8056},
      {"scaled up a hundredfold", Replaced(kSample, "graph 1 ", "graph 100 "), 280.56},
      {"numbers in other forms", Replaced(kSample, "graph 1 2.8056", "graph 1.0 2805.6e-3"),
       2.8056},
  };
  for (const auto& c : cases) {
    const auto layout = ParseDotPlain(c.Plain, Graph);
    ASSERT_TRUE(layout.has_value()) << c.What;
    EXPECT_EQ(layout->Bounds.Left, 0.0) << c.What;
    EXPECT_NEAR(layout->Bounds.Width, c.Width * 72, 1e-6) << c.What;
  }
}

TEST(DotPlainParser, QuotedLabelsAreReadWithTheirEscapes) {
  TKnowledgeBase kb;
  const int a = test::Put(kb, "A"), b = test::Put(kb, "B");
  const int quoted = test::Put(kb, R"(SAY "HI" \ )"), plain = test::Put(kb, "SAY");
  kb.AddLink(a, lkSlot, static_cast<std::uint8_t>(quoted), static_cast<std::uint8_t>(b));
  kb.AddLink(a, lkSlot, static_cast<std::uint8_t>(plain), static_cast<std::uint8_t>(b));
  const std::string ids[] = {std::to_string(a), std::to_string(b)};
  // The quoted label's curve is listed first, though its link is the older.
  // The two slot names have no nodes: they only label the links.
  const std::string text =
      "graph 1 3 3\n"
      "node n" +
      ids[0] +
      " 1 2.5 0.5 0.3 A rounded box black lightgrey\n"
      "node n" +
      ids[1] +
      " 1 0.5 0.5 0.3 B rounded box black lightgrey\n"
      "edge n" +
      ids[0] + " n" + ids[1] +
      " 4 1 2.3 1 2 1 1 1 0.7 \"SAY \\\"HI\\\" \\\\ \" 0.5 1.5 solid #8a5a14\n"
      "edge n" +
      ids[0] + " n" + ids[1] + " 4 1.2 2.3 1.2 2 1.2 1 1.2 0.7 SAY 1.5 1.5 solid #8a5a14\n" +
      "stop\n";
  const TNetworkGraph graph = BuildNetworkGraph(kb);
  const auto layout = ParseDotPlain(text, graph);
  ASSERT_TRUE(layout.has_value());
  for (std::size_t i = 0; i < graph.Edges.size(); ++i) {
    const double labelX = graph.Edges[i].Link.Slot == quoted ? 0.5 : 1.5;
    EXPECT_EQ(layout->Curves[i].LabelCentre.X, labelX * 72);
  }
}

}  // namespace
}  // namespace kovira
