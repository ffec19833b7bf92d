/*
 * Appends the picture's legend to a plan: a framed ground, then a row for each legend line, with a
 * drawn sample on the left and its text on the right. AddLegend takes the rows from LegendLines,
 * measures their texts, and draws through TLegendPainter, which pushes shapes and texts onto the
 * caller's plan. Measuring has to come before drawing, because the frame is anchored at its bottom
 * left corner and its width and top edge follow from the texts and the number of rows.
 */
#include "core/picture/picture_legend.h"

#include <algorithm>
#include <string>

#include "core/model/knowledge_base.h"

namespace kovira {

namespace {

constexpr double kPad = 8;
constexpr double kSampleWidth = 84;  // the drawn sample, before the text
constexpr double kArrowLength = 8;
constexpr double kMiniBox = 14;
constexpr double kFrameRadius = 6;
constexpr TRgb kFrameLine{0xb0, 0xb0, 0xb0};
constexpr TRgb kGround{0xfa, 0xfa, 0xfa};
constexpr TRgb kTextColour{0x30, 0x30, 0x30};

// Keeps a reference to the plan and no state of its own, so the plan must outlive the painter;
// items land in the plan in call order.
class TLegendPainter {
 public:
  explicit TLegendPainter(TPicturePlan& plan) : Plan(plan) {}

  void Shape(TPlanShape shape, TPlanPart part = TPlanPart::Legend) {
    TPlanItem item;
    item.Part = part;
    item.Layer = kLayerLegend;
    item.What = std::move(shape);
    Plan.Items.push_back(std::move(item));
  }

  void Box(const TRectF& box, double radius, TStroke stroke, TRgb fill,
           TPlanPart part = TPlanPart::Legend) {
    TPlanShape shape;
    shape.Kind = TPlanShape::TKind::RoundedRect;
    shape.Box = box;
    shape.Radius = radius;
    shape.Stroke = stroke;
    shape.Filled = true;
    shape.Fill = fill;
    Shape(std::move(shape), part);
  }

  // A straight link from left to right at y, with its arrowhead.
  void LinkSample(double left, double right, double y, std::uint8_t kind, bool emphasised) {
    // The line ends at the arrowhead's base, so that its stroke doesn't run under the tip. Control
    // points at one and two thirds of the way keep the cubic straight: from 0 to 74 the base is at
    // 66 and the control points at 22 and 44.
    const TPointF start{left, y}, base{right - kArrowLength, y}, tip{right, y};
    TPlanShape line;
    line.Kind = TPlanShape::TKind::Curves;
    line.Paths = {{start, start + (base - start) / 3, start + (base - start) * 2 / 3, base}};
    line.Stroke = LinkStroke(kind, emphasised);
    Shape(std::move(line));
    TPlanShape arrow;
    arrow.Kind = TPlanShape::TKind::Polygons;
    arrow.Paths = {ArrowHead(base, tip)};
    arrow.Stroke = ArrowStroke(kind, emphasised);
    arrow.Filled = true;
    arrow.Fill = ArrowFill(kind, emphasised);
    Shape(std::move(arrow));
  }

  void Text(std::string text, const TRectF& box, TTextStyle style, const TFontSpec& font,
            TRgb colour, TPlanPart part, int layer) {
    TPlanItem item;
    item.Part = part;
    item.Layer = layer;
    item.What = TPlanText{std::move(text), box, style, font, colour};
    Plan.Items.push_back(std::move(item));
  }

 private:
  TPicturePlan& Plan;
};

}  // namespace

std::vector<TLegendLine> LegendLines(bool freeSlots) {
  using TSample = TLegendLine::TSample;
  std::vector<TLegendLine> lines = {
      {TSample::Link, lkInst, "instance: TOM IS A CAT."},
      {TSample::Link, lkSubc, "subclass: A CAT IS AN ANIMAL."},
      {TSample::Link, lkSlot, "slot: TOM'S COLOUR IS BLACK."},
      {TSample::Search, lkSubc, "red: what the last question's search took"},
  };
  // AddLegend doesn't read the kind for this sample; it draws a wide box, not a link.
  if (freeSlots) lines.push_back({TSample::FreeSlot, lkInst, "#N: a free slot that a link names"});
  return lines;
}

TRectF AddLegend(TPicturePlan& plan, TPointF bottomLeft, int nameSize, const TTextMeasure& measure,
                 bool freeSlots) {
  const TFontSpec font = PictureFont(TTextStyle::Legend, nameSize);
  const std::vector<TLegendLine> lines = LegendLines(freeSlots);
  std::vector<TSizeF> measured;
  double textWidth = 0;
  for (const TLegendLine& line : lines) {
    measured.push_back(measure(line.Text, font));
    textWidth = std::max(textWidth, measured.back().Width);
  }
  // One height serves all rows because their texts share one font. LegendLines gives at least four
  // lines, so front() is valid.
  const double lineHeight = measured.front().Height;
  // The taller of text and mini box sets the row, plus 6 units of air. A line height of 12 gives
  // rows of 20, and four of them a frame 96 high with its padding.
  const double rowHeight = std::max(lineHeight, kMiniBox) + 6;
  const TSizeF size{2 * kPad + kSampleWidth + textWidth,
                    2 * kPad + rowHeight * static_cast<double>(lines.size())};
  const TRectF area = TRectF::At({bottomLeft.X, bottomLeft.Y - size.Height}, size);

  TLegendPainter paint(plan);
  paint.Box(area, kFrameRadius, {kFrameLine, 1.0, TDash::Solid}, kGround);
  const double left = area.Left + kPad;
  // Leaves 10 units between the arrow's tip and the text, which starts at left + kSampleWidth.
  const double right = left + kSampleWidth - 10;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TLegendLine& line = lines[i];
    const double top = area.Top + kPad + rowHeight * static_cast<double>(i);
    const double middle = top + rowHeight / 2;
    const TRectF miniBox{left, middle - kMiniBox / 2, kMiniBox, kMiniBox};
    switch (line.Sample) {
      case TLegendLine::TSample::Link:
        paint.LinkSample(left, right, middle, line.Kind, false);
        if (line.Kind == lkSlot) {
          // The slot's name on the sample, as a slot link carries it.
          const TFontSpec labelFont = PictureFont(TTextStyle::LegendLabel, nameSize);
          const TRectF box =
              TRectF::Around({(left + right) / 2, middle}, measure("COLOUR", labelFont));
          // Appended after the link, in the frame's colour, to leave a gap in the line behind the
          // slot name; the name itself goes in kLayerLegendLabel.
          paint.Box(box, 0, {}, kGround, TPlanPart::LegendLabel);
          paint.Text("COLOUR", box, TTextStyle::LegendLabel, labelFont,
                     LinkStroke(lkSlot, false).Colour, TPlanPart::LegendLabel, kLayerLegendLabel);
        }
        break;
      case TLegendLine::TSample::Search:
        paint.Box(miniBox, kNodeCornerRadius, NodeStroke(false, true), NodeFill(true));
        paint.LinkSample(miniBox.Right() + 1, right, middle, line.Kind, true);
        break;
      case TLegendLine::TSample::FreeSlot:
        paint.Box({left, miniBox.Top, right - left, kMiniBox}, kNodeCornerRadius,
                  NodeStroke(true, false), NodeFill(false));
        break;
    }
    paint.Text(std::string(line.Text),
               TRectF::At({left + kSampleWidth, middle - lineHeight / 2}, measured[i]),
               TTextStyle::Legend, font, kTextColour, TPlanPart::Legend, kLayerLegend);
  }
  return area;
}

}  // namespace kovira
