#pragma once
// The legend of the picture: a sample of each kind of link, drawn as the
// network draws it, with a sentence that makes such a link, and a sample of
// the red emphasis of the last question's search. It is part of the scene,
// so it is on screen and in every saved picture alike.

#include <QFont>
#include <QRectF>

class QGraphicsScene;

namespace kovira {

// Draws the legend with its lower left corner at bottomLeft and returns the
// area it takes. freeSlots: the picture has stand-ins for free slots, which
// get a line of their own.
QRectF DrawLegend(QGraphicsScene& scene, const QPointF& bottomLeft, const QFont& font,
                  bool freeSlots);

}  // namespace kovira
