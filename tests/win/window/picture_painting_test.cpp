/*
 * Measures text in real fonts, then lays out a two-node graph, builds its plan and encodes that as
 * a PNG. The same font object serves the measuring and the drawing, so the boxes are sized for the
 * text put in them. The picture's size is read from the bytes of the PNG header.
 */
#include "win/window/picture_painting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/picture/layered_layout.h"

namespace kovira::win {
namespace {

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
  return value;
}

TEST(PlanFonts, TextIsMeasuredInARealFaceThatGrowsWithTheTextAndTheSize) {
  TPlanFonts fonts(L"MS Shell Dlg");  // only a substitute's name: the face behind it is found
  const TFontSpec normal{12, false, false};
  const TFontSpec large{24, false, false};
  ASSERT_NE(fonts.Get(normal), nullptr);
  const TSizeF tom = fonts.Measure("TOM", normal);
  const TSizeF longer = fonts.Measure("TOM AND JERRY", normal);
  const TSizeF bigger = fonts.Measure("TOM", large);
  EXPECT_GT(tom.Width, 10);
  EXPECT_GT(longer.Width, 2.5 * tom.Width);
  // Twice the size gives about twice the width; hinting and rounding to pixels account for the
  // tolerance.
  EXPECT_NEAR(bigger.Width, 2 * tom.Width, 0.25 * tom.Width);
  EXPECT_GT(tom.Height, 12);  // ascent and descent: more than the em
  EXPECT_LT(tom.Height, 20);
  // Accented letters of the program's names are measured, not dropped.
  EXPECT_GT(fonts.Measure("\xC3\x81RV\xC3\x8DZT\xC5\xB0R\xC5\x90", normal).Width, tom.Width);
}

TEST(PlanPng, APictureIsEncodedAsAPngOfItsAreaTimesTheScale) {
  auto fonts = std::make_shared<TPlanFonts>(L"Tahoma");
  const TTextMeasure measure = PlanTextMeasure(fonts);
  TNetworkGraph graph;
  graph.Nodes = {{1, "TOM", false}, {2, "CAT", false}};
  graph.Edges = {{1, 2, {}, ""}};
  const TGraphLayout layout = LayeredLayout(
      graph, [&](const TGraphNode& node) { return NodeBoxSize(node, 12, measure); },
      [&](const TGraphEdge& edge) { return EdgeLabelSize(edge, 12, measure); });
  const TPicturePlan plan = BuildPicturePlan(graph, layout, {}, 12, measure);
  ASSERT_FALSE(plan.Area.IsEmpty());

  const std::optional<std::string> png = PlanPng(plan, *fonts, 2.0);
  ASSERT_TRUE(png.has_value());
  ASSERT_GT(png->size(), 24u);
  EXPECT_EQ(png->substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  EXPECT_EQ(png->substr(12, 4), "IHDR");
  // Width and height follow 8 bytes of signature, 4 of chunk length and 4 of chunk type, so they
  // start at 16 and 20.
  EXPECT_NEAR(BigEndian(*png, 16), 2 * plan.Area.Width, 1.0);
  EXPECT_NEAR(BigEndian(*png, 20), 2 * plan.Area.Height, 1.0);

  // A huge picture is made smaller instead of taking all the memory.
  TPicturePlan huge = plan;
  // At scale 2 this would be 200,000 pixels wide.
  huge.Area.Width = 100000;
  const std::optional<std::string> bounded = PlanPng(huge, *fonts, 2.0);
  ASSERT_TRUE(bounded.has_value());
  EXPECT_LE(BigEndian(*bounded, 16), 16000u);
}

}  // namespace
}  // namespace kovira::win
