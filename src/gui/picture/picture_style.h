#pragma once
// How the picture of the network draws its parts: the pens and arrowheads of
// the links by kind, the boxes of the names, and the emphasis of a search.
// The network and its legend both draw with these, so the legend cannot
// drift from what it explains.

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <cstdint>
#include <string_view>

namespace kovira {

QColor PictureColour(std::string_view hex);  // "#rrggbb"

// A link of this kind, emphasised or not.
QPen LinkPen(std::uint8_t kind, bool emphasised);
QPen ArrowPen(std::uint8_t kind, bool emphasised);
// An open (white) arrowhead for instance and subclass links, a filled one for slots.
QBrush ArrowFill(std::uint8_t kind, bool emphasised);
// The arrowhead from the end of a curve to its tip.
QPolygonF ArrowHead(const QPointF& base, const QPointF& tip);

// A name's box: dotted for a free slot that a link names; red on light red
// when emphasised.
QPainterPath NodeOutline(const QRectF& box);
QPen NodePen(bool freeSlot, bool emphasised);
QBrush NodeFill(bool emphasised);

}  // namespace kovira
