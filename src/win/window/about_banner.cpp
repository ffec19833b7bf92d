/*
 * Draws the banner back to front with GDI+: the gradient, the links, the nodes, then the two
 * texts. Coordinates are in designed units, and one scale transform set at the start enlarges them
 * all. The caller's graphics state is saved first and restored on both ways out.
 */
#include "win/window/about_banner.h"

namespace kovira::win {

namespace {

constexpr float kWidth = 272;
constexpr float kHeight = 81;

}  // namespace

void DrawAboutBanner(Gdiplus::Graphics& graphics, double scale, const wchar_t* face) {
  using namespace Gdiplus;
  const GraphicsState state = graphics.Save();
  graphics.ScaleTransform(static_cast<REAL>(scale), static_cast<REAL>(scale));
  graphics.SetSmoothingMode(SmoothingModeAntiAlias);
  graphics.SetTextRenderingHint(TextRenderingHintAntiAliasGridFit);

  LinearGradientBrush sky(PointF(0, 0), PointF(kWidth, kHeight), Color(255, 0, 40, 104),
                          Color(255, 0, 128, 128));
  graphics.FillRectangle(&sky, RectF(0, 0, kWidth, kHeight));

  // A small network: nodes joined by links, as the program keeps them.
  const PointF nodes[] = {{200, 18}, {236, 40}, {212, 64}, {250, 70}, {176, 50}};
  // Each pair holds indexes into nodes: {4, 2} joins (176, 50) to (212, 64).
  const int links[][2] = {{0, 1}, {0, 4}, {1, 2}, {1, 3}, {4, 2}};
  Pen link(Color(255, 160, 220, 220), 1.5f);
  // Links come before the nodes, so that the filled circles cover the line ends.
  for (const auto& l : links) graphics.DrawLine(&link, nodes[l[0]], nodes[l[1]]);
  SolidBrush nodeFill(Color(255, 255, 255, 160));
  Pen nodeLine(Color(255, 255, 255, 255), 1.0f);
  for (const PointF& node : nodes) {
    // The box starts 5 units left of and above the node, which centres the circle of 10: (200, 18)
    // gives a corner at (195, 13).
    graphics.FillEllipse(&nodeFill, node.X - 5, node.Y - 5, 10.0f, 10.0f);
    graphics.DrawEllipse(&nodeLine, node.X - 5, node.Y - 5, 10.0f, 10.0f);
  }

  const std::unique_ptr<FontFamily> use = FindFontFamily(face);
  if (use == nullptr) {
    graphics.Restore(state);
    return;  // no font to draw the texts in
  }
  StringFormat middle;
  middle.SetLineAlignment(StringAlignmentCenter);
  middle.SetFormatFlags(StringFormatFlagsNoWrap);  // a wider face runs on under the network
  // Sizes in UnitPixel follow the transform, as the shapes do: at scale 1.5 the 34 becomes 51.
  Font title(use.get(), 34, FontStyleBold, UnitPixel);
  SolidBrush white(Color(255, 255, 255, 255));
  graphics.DrawString(L"Kovira", -1, &title, RectF(12, 6, 170, 44), &middle, &white);
  Font subtitle(use.get(), 11, FontStyleRegular, UnitPixel);
  SolidBrush pale(Color(255, 200, 235, 235));
  graphics.DrawString(L"semantic networks in English", -1, &subtitle, RectF(14, 50, 240, 24),
                      &middle, &pale);
  graphics.Restore(state);
}

}  // namespace kovira::win
