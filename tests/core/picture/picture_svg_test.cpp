// The picture written as SVG: one element for each thing the plan draws,
// the page the plan's area, numbers written alike in every locale, strokes
// with their widths and dashes, and every text (the title too) escaped for
// XML with its control characters and broken bytes written as "?".

#include "core/picture/picture_svg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/picture/layered_layout.h"
#include "core/views/network_graph.h"
#include "support/full_network.h"
#include "support/layout_sizes.h"
#include "support/network_samples.h"

namespace kovira {
namespace {

// Counts from left to right without overlaps, because the search resumes just past each match. The
// part must not be empty: an empty one is found at once and moves the position by nothing, so the
// loop would never end.
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size())
    ++count;
  return count;
}

// The same measure and the same size 12 go into the node boxes, the edge labels and the plan, so
// the layout reserves room for the text as the plan will measure it. Change them together.
TPicturePlan PlanOf(const TNetworkGraph& graph) {
  const TTextMeasure measure = test::FixedWidthMeasure;
  const TGraphLayout layout = LayeredLayout(
      graph, [&](const TGraphNode& node) { return NodeBoxSize(node, 12, measure); },
      [&](const TGraphEdge& edge) { return EdgeLabelSize(edge, 12, measure); });
  return BuildPicturePlan(graph, layout, {}, 12, measure);
}

TEST(PictureSvg, OneElementForEachThingDrawn) {
  TKnowledgeBase kb;
  test::FillFullNetwork(kb);
  const TPicturePlan plan = PlanOf(BuildNetworkGraph(kb));
  const std::string svg = PictureSvg(plan);
  // An item counts once however many paths it holds, so a shape with several paths must still come
  // out as a single element.
  std::size_t shapes = 0, texts = 0;
  for (const TPlanItem& item : plan.Items) {
    if (std::holds_alternative<TPlanText>(item.What))
      ++texts;
    else
      ++shapes;
  }
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"", 0), 0u);
  EXPECT_EQ(Count(svg, "<svg "), 1u);
  EXPECT_EQ(Count(svg, "</svg>\n"), 1u);
  EXPECT_EQ(Count(svg, "<text "), texts);
  EXPECT_EQ(Count(svg, "</text>"), texts);
  EXPECT_EQ(Count(svg, "<path ") + Count(svg, "<rect "), shapes + 1);  // and the white page
  EXPECT_EQ(Count(svg, "<title>Network</title>"), 1u);
  // The labels are searched for unescaped, which works only while the sample network's names hold
  // nothing that XML escapes.
  for (const TGraphNode& node : BuildNetworkGraph(kb).Nodes)
    EXPECT_NE(svg.find(">" + node.Label + "</text>"), std::string::npos) << node.Label;
}

TEST(PictureSvg, ThePageIsThePlansArea) {
  TPicturePlan plan;
  // The area is x, y, width, height. Numbers keep at most two decimals and drop trailing zeros.
  // 200.125 is exact in binary, so it is a true tie: 200.13 is expected, where rounding half to
  // even would give 200.12.
  plan.Area = {-12.5, -40.25, 300, 200.125};
  const std::string svg = PictureSvg(plan);
  EXPECT_NE(svg.find("width=\"300\" height=\"200.13\" viewBox=\"-12.5 -40.25 300 200.13\""),
            std::string::npos)
      << svg;
}

TEST(PictureSvg, StrokesKeepTheirWidthsAndDashes) {
  TPicturePlan plan;
  plan.Area = {0, 0, 100, 100};
  TPlanShape dashed;
  // Of the four points, the first becomes the M and the other three make one cubic C segment.
  dashed.Paths = {{{0, 0}, {10, 0}, {20, 5}, {30, 0}}};
  // Dash lengths scale with the stroke: at width 1.2, the expected 4.8,2.4 is four widths drawn
  // and two left open.
  dashed.Stroke = {{0x1f, 0x5f, 0xbf}, 1.2, TDash::Dashed};
  TPlanShape box;
  box.Kind = TPlanShape::TKind::RoundedRect;
  box.Box = {1, 2, 30, 20};
  box.Radius = 5;
  box.Stroke = {{0, 0, 0}, 1, TDash::Dotted};
  box.Filled = true;
  // An alpha of 200 gives 200 / 255 = 0.784, written as 0.78. The arrow's fill names no alpha, and
  // its element is expected without a fill-opacity.
  box.Fill = {255, 255, 255, 200};
  TPlanShape arrow;
  arrow.Kind = TPlanShape::TKind::Polygons;
  arrow.Paths = {{{0, 0}, {1, 1}, {2, 0}}};
  arrow.Filled = true;
  arrow.Fill = {0xd0, 0x20, 0x2a};
  for (TPlanShape* shape : {&dashed, &box, &arrow}) plan.Items.push_back({.What = *shape});
  const std::string svg = PictureSvg(plan);
  EXPECT_NE(svg.find("<path d=\"M0 0 C10 0 20 5 30 0\" fill=\"none\" stroke=\"#1f5fbf\" "
                     "stroke-width=\"1.2\" stroke-linecap=\"square\" stroke-linejoin=\"bevel\" "
                     "stroke-dasharray=\"4.8,2.4\"/>"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("<rect x=\"1\" y=\"2\" width=\"30\" height=\"20\" rx=\"5\" fill=\"#ffffff\" "
                     "fill-opacity=\"0.78\" stroke=\"#000000\" stroke-width=\"1\""),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("stroke-dasharray=\"1,2\""), std::string::npos);
  EXPECT_NE(svg.find("<path d=\"M0 0 L1 1 L2 0 Z\" fill=\"#d0202a\"/>"), std::string::npos) << svg;
}

TEST(PictureSvg, TextsAreCentredInTheirBoxesInTheirFonts) {
  TPicturePlan plan;
  plan.Area = {0, 0, 100, 100};
  // The anchor is the middle of the box: x = 10 + 40 / 2 = 30 and y = 20 + 14 / 2 = 27. The font's
  // two flags are bold, then italic.
  plan.Items.push_back(
      {.What = TPlanText{"COLOUR", {10, 20, 40, 14}, TTextStyle::Label, {12, false, true}, {}}});
  plan.Items.push_back(
      {.What = TPlanText{"Teach", {0, 0, 50, 20}, TTextStyle::StartHint, {18, true, false}, {}}});
  const std::string svg = PictureSvg(plan, {"My net", "Segoe UI"});
  EXPECT_NE(svg.find("<text x=\"30\" y=\"27\" text-anchor=\"middle\" dominant-baseline=\"central\" "
                     "font-size=\"12\" font-style=\"italic\" fill=\"#000000\">COLOUR</text>"),
            std::string::npos)
      << svg;
  EXPECT_NE(svg.find("font-size=\"18\" font-weight=\"bold\""), std::string::npos);
  EXPECT_NE(svg.find("<g font-family=\"Segoe UI\">"), std::string::npos);
  EXPECT_NE(svg.find("<title>My net</title>"), std::string::npos);
}

TEST(PictureSvg, TextIsEscapedAndControlCharactersNeverPass) {
  // A well-formed but forbidden character becomes one "?", so the two bytes c2 9b give one, while
  // malformed sequences and the noncharacter give one per byte. The c1 literal is split because
  // "\x9b2" would read the 2 as a further hex digit, and the nul case passes its length because
  // the text would otherwise end at the nul.
  const struct {
    std::string In, Out;
  } cases[] = {
      {"A<B & \"C\">", "A&lt;B &amp; &quot;C&quot;&gt;"},
      {"TOM'S", "TOM&apos;S"},
      {"\x1b]0;owned\x07", "?]0;owned?"},
      {"tab\there\nline\r", "tab?here?line?"},
      {"del\x7f", "del?"},
      {"c1 \xc2\x9b"
       "2J",
       "c1 ?2J"},
      {"\xc5\xa1 \xe2\x82\xac \xf0\x9f\x98\x80", "\xc5\xa1 \xe2\x82\xac \xf0\x9f\x98\x80"},
      {"cut \xc5", "cut ?"},
      {"lone \xa1 byte", "lone ? byte"},
      {"overlong \xc0\xaf", "overlong ??"},
      {"surrogate \xed\xa0\x80", "surrogate ???"},
      {"not a character \xef\xbf\xbe", "not a character ???"},
      {std::string("nul\0in", 6), "nul?in"},
  };
  for (const auto& c : cases) EXPECT_EQ(SvgEscaped(c.In), c.Out) << c.In;

  TPicturePlan plan;
  plan.Area = {0, 0, 10, 10};
  plan.Items.push_back({.What = TPlanText{"\x1b[2J<x>", {0, 0, 5, 5}, TTextStyle::Name, {}, {}}});
  const std::string svg = PictureSvg(plan, {"Pets & <friends>\x07", "sans-serif"});
  EXPECT_NE(svg.find("<title>Pets &amp; &lt;friends&gt;?</title>"), std::string::npos) << svg;
  EXPECT_NE(svg.find(">?[2J&lt;x&gt;</text>"), std::string::npos) << svg;
  // The newline is let through because the writer ends its own lines with it. The cast matters
  // where char is signed: bytes from 0x80 up would be negative there and fail the comparison.
  for (const char c : svg)
    EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << static_cast<int>(c);
}

}  // namespace
}  // namespace kovira
