/*
 * Builds the legend from a list of lines, each pairing a sample with its text. The texts are
 * measured first, since the widest one and the number of lines give the frame its size; then the
 * frame is drawn, and the rows over it from top to bottom. Everything passes through Tag, which
 * gives it a role and a common height in the stack. Items of equal height show in the order they
 * were added, so the frame has to come before the rows.
 */
#include "gui/picture/picture_legend.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QString>
#include <algorithm>
#include <vector>

#include "core/model/knowledge_base.h"
#include "gui/picture/network_scene.h"
#include "gui/picture/picture_style.h"

namespace kovira {

namespace {

constexpr double kPad = 8;
constexpr double kSampleWidth = 84;  // the drawn sample, before the text
constexpr double kArrowLength = 8;
constexpr double kMiniBox = 14;

enum class TSample { Link, Search, FreeSlot };

struct TLegendLine {
  TSample Sample;
  std::uint8_t Kind;  // of the sample link
  QString Text;
};

// "legend" for the frame, the samples and the lines of text; the slot name
// on the slot sample is told apart from the lines.
void Tag(QGraphicsItem* item, const char* role = "legend") {
  item->setData(kItemRole, QString(role));
  item->setZValue(5);  // above anything of the network it might touch
}

// The line ends where the arrowhead begins, not at its tip, so a thick or dashed line does not
// show through a white arrowhead.
void DrawLinkSample(QGraphicsScene& scene, double left, double right, double y, std::uint8_t kind,
                    bool emphasised) {
  const QPointF base(right - kArrowLength, y), tip(right, y);
  QPainterPath line(QPointF(left, y));
  line.lineTo(base);
  Tag(scene.addPath(line, LinkPen(kind, emphasised)));
  Tag(scene.addPolygon(ArrowHead(base, tip), ArrowPen(kind, emphasised),
                       ArrowFill(kind, emphasised)));
}

// The slot's name on the sample, as a slot link carries it.
void DrawSampleLabel(QGraphicsScene& scene, const QString& name, const QPointF& centre, QFont font,
                     const QColor& colour) {
  font.setItalic(true);
  auto* label = scene.addSimpleText(name, font);
  label->setBrush(colour);
  // Subtracting the centre of the text's own bounds puts the middle of the name, not its top left
  // corner, on the given point.
  label->setPos(centre - label->boundingRect().center());
  Tag(label, "legend label");
  Tag(scene.addRect(label->sceneBoundingRect(), Qt::NoPen, QBrush(QColor(0xfa, 0xfa, 0xfa))),
      "legend label");
  // Tag has put both name and backing at 5; raising the name afterwards keeps it above the
  // backing, which was added later and hides the link behind it.
  label->setZValue(6);
}

void DrawBoxSample(QGraphicsScene& scene, const QRectF& box, bool freeSlot, bool emphasised) {
  Tag(scene.addPath(NodeOutline(box), NodePen(freeSlot, emphasised), NodeFill(emphasised)));
}

}  // namespace

QRectF DrawLegend(QGraphicsScene& scene, const QPointF& bottomLeft, const QFont& pictureFont,
                  bool freeSlots) {
  // A little smaller than the names: the legend explains, the network is shown.
  QFont font = pictureFont;
  // pixelSize() is -1 for a font set in points, which is then left at its size. In pixels, 12
  // becomes 10, and nothing goes below 8.
  if (font.pixelSize() > 0) font.setPixelSize(std::max(8, font.pixelSize() * 5 / 6));
  std::vector<TLegendLine> lines = {
      {TSample::Link, lkInst, "instance: TOM IS A CAT."},
      {TSample::Link, lkSubc, "subclass: A CAT IS AN ANIMAL."},
      {TSample::Link, lkSlot, "slot: TOM'S COLOUR IS BLACK."},
      {TSample::Search, lkSubc, "red: what the last question's search took"},
  };
  if (freeSlots) lines.push_back({TSample::FreeSlot, lkInst, "#N: a free slot that a link names"});

  const QFontMetricsF metrics(font);
  // A row holds the taller of text and box, plus 6 of space: with text up to 14 high, each row
  // takes 20.
  const double rowHeight = std::max(metrics.height(), kMiniBox) + 6;
  double textWidth = 0;
  for (const TLegendLine& line : lines)
    textWidth = std::max(textWidth, metrics.horizontalAdvance(line.Text));
  const QSizeF size(2 * kPad + kSampleWidth + textWidth,
                    2 * kPad + rowHeight * static_cast<double>(lines.size()));
  // Scene y grows downward, so the frame's top is its height above the given corner. Four rows of
  // 20 make it 96 high; with the corner at y = 0 it begins at -96, and the first row's middle lies
  // at -96 + 8 + 10 = -78.
  const QRectF area(bottomLeft - QPointF(0, size.height()), size);

  QPainterPath frame;
  frame.addRoundedRect(area, 6, 6);
  Tag(scene.addPath(frame, QPen(QColor(0xb0, 0xb0, 0xb0), 1.0), QBrush(QColor(0xfa, 0xfa, 0xfa))));
  const double left = area.left() + kPad;
  // Leaves a gap of 10 between the arrow's tip and the text, which starts at the full sample
  // width.
  const double right = left + kSampleWidth - 10;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const TLegendLine& line = lines[i];
    const double top = area.top() + kPad + rowHeight * static_cast<double>(i);
    const double middle = top + rowHeight / 2;
    const QRectF miniBox(left, middle - kMiniBox / 2, kMiniBox, kMiniBox);
    switch (line.Sample) {
      case TSample::Link:
        DrawLinkSample(scene, left, right, middle, line.Kind, false);
        if (line.Kind == lkSlot)
          DrawSampleLabel(scene, "COLOUR", QPointF((left + right) / 2, middle), font,
                          LinkPen(lkSlot, false).color());
        break;
      case TSample::Search:
        DrawBoxSample(scene, miniBox, false, true);
        // Starts just outside the box, so the link seems to leave it as it would a node.
        DrawLinkSample(scene, miniBox.right() + 1, right, middle, line.Kind, true);
        break;
      case TSample::FreeSlot:
        DrawBoxSample(scene, QRectF(left, miniBox.top(), right - left, kMiniBox), true, false);
        break;
    }
    auto* text = scene.addSimpleText(line.Text, font);
    text->setBrush(QColor(0x30, 0x30, 0x30));
    text->setPos(left + kSampleWidth, middle - metrics.height() / 2);
    Tag(text);
  }
  return area;
}

}  // namespace kovira
