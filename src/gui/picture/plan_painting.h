#pragma once
// The core's picture plan in Qt's terms: its colours, lines, shapes and
// fonts, and the measure of texts in the picture's font.

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QRectF>

#include "core/picture/picture_fonts.h"
#include "core/picture/picture_plan.h"

namespace kovira {

inline QPointF ToQt(TPointF p) {
  return {p.X, p.Y};
}
inline QRectF ToQt(const TRectF& r) {
  return {r.Left, r.Top, r.Width, r.Height};
}
inline TRectF FromQt(const QRectF& r) {
  return {r.left(), r.top(), r.width(), r.height()};
}
QColor ToQt(TRgb colour);
QPen ToQt(const TStroke& stroke);  // Qt::NoPen when it is not visible

// The outline of a shape: its curves, polygons (left open when there are
// several, as one path of many arrowheads is filled) or rounded box.
QPainterPath PlanPath(const TPlanShape& shape);

// The font of a text of the plan, from the picture's font (its pixel size
// is the plan's name size).
QFont PlanFont(const QFont& pictureFont, const TFontSpec& spec);
int NameSize(const QFont& pictureFont);
// Measures texts as the picture draws them in Qt: each font's metrics made once.
TTextMeasure QtTextMeasure(const QFont& pictureFont);

}  // namespace kovira
