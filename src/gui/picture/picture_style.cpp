/*
 * Turns a link's kind and its emphasis into Qt pens, brushes and shapes. Colours, dashes and
 * arrowhead forms come from LinkStyle, while emphasis replaces the colour and widens the pen but
 * leaves the dashes and the arrowhead's form, so a highlighted link still shows its kind.
 */
#include "gui/picture/picture_style.h"

#include <QLineF>

#include "core/model/knowledge_base.h"
#include "core/views/network_dot.h"

namespace kovira {

namespace {

constexpr double kArrowHalfWidth = 4;

QColor LinkColour(std::uint8_t kind, bool emphasised) {
  return PictureColour(emphasised ? kHighlightColor : LinkStyle(kind).Color);
}

}  // namespace

QColor PictureColour(std::string_view hex) {
  return QColor(QString::fromLatin1(hex.data(), static_cast<qsizetype>(hex.size())));
}

QPen LinkPen(std::uint8_t kind, bool emphasised) {
  QPen pen(LinkColour(kind, emphasised), emphasised ? 3.0 : 1.2);
  if (LinkStyle(kind).LineStyle == "dashed") pen.setStyle(Qt::DashLine);
  return pen;
}

// Stays solid even for a dashed kind, so that the small outline has no gaps.
QPen ArrowPen(std::uint8_t kind, bool emphasised) {
  return QPen(LinkColour(kind, emphasised), emphasised ? 2.0 : 1.2);
}

QBrush ArrowFill(std::uint8_t kind, bool emphasised) {
  return LinkStyle(kind).ArrowHead == "empty" ? QBrush(Qt::white)
                                              : QBrush(LinkColour(kind, emphasised));
}

QPolygonF ArrowHead(const QPointF& base, const QPointF& tip) {
  const QLineF line(base, tip);
  // Without a length there is no direction, and the division below would be by zero.
  if (line.length() <= 0) return {};
  // The line turned by a right angle and cut to the half width: from (0, 0) to (8, 0) it is (0,
  // 4), giving back corners at (0, 4) and (0, -4).
  const QPointF normal = QPointF(-line.dy(), line.dx()) / line.length() * kArrowHalfWidth;
  return QPolygonF({tip, base + normal, base - normal});
}

QPainterPath NodeOutline(const QRectF& box) {
  QPainterPath outline;
  outline.addRoundedRect(box, 5, 5);
  return outline;
}

QPen NodePen(bool freeSlot, bool emphasised) {
  QPen pen(emphasised ? PictureColour(kHighlightColor) : QColor(Qt::black), emphasised ? 2.5 : 1.0);
  if (freeSlot) pen.setStyle(Qt::DotLine);
  return pen;
}

QBrush NodeFill(bool emphasised) {
  return emphasised ? QBrush(PictureColour(kHighlightFill)) : QBrush(Qt::white);
}

}  // namespace kovira
