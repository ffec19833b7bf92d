/*
 * Translates the plan's colours, strokes, shapes and fonts into Qt's. PlanFont serves both the
 * drawing of texts and QtTextMeasure, so a text is measured in the font it is drawn in.
 */
#include "gui/picture/plan_painting.h"

#include <QFontMetricsF>
#include <QPolygonF>
#include <QString>
#include <map>
#include <memory>
#include <tuple>

namespace kovira {

QColor ToQt(TRgb colour) {
  return QColor(colour.R, colour.G, colour.B, colour.Alpha);
}

QPen ToQt(const TStroke& stroke) {
  // A default QPen would still draw a thin black outline.
  if (!stroke.Visible()) return Qt::NoPen;
  QPen pen(ToQt(stroke.Colour), stroke.Width);
  if (stroke.Dash == TDash::Dashed) pen.setStyle(Qt::DashLine);
  if (stroke.Dash == TDash::Dotted) pen.setStyle(Qt::DotLine);
  return pen;
}

QPainterPath PlanPath(const TPlanShape& shape) {
  QPainterPath path;
  switch (shape.Kind) {
    case TPlanShape::TKind::RoundedRect:
      if (shape.Radius > 0)
        path.addRoundedRect(ToQt(shape.Box), shape.Radius, shape.Radius);
      else
        path.addRect(ToQt(shape.Box));
      break;
    case TPlanShape::TKind::Polygons:
      for (const std::vector<TPointF>& points : shape.Paths) {
        QPolygonF polygon;
        for (const TPointF& p : points) polygon << ToQt(p);
        path.addPolygon(polygon);
        // addPolygon leaves the outline open; without this a lone polygon's stroke would lack its
        // last side.
        if (shape.Paths.size() == 1) path.closeSubpath();
      }
      break;
    case TPlanShape::TKind::Curves:
      for (const std::vector<TPointF>& points : shape.Paths) {
        if (points.empty()) continue;
        path.moveTo(ToQt(points[0]));
        // A start point, then three points per curve: 7 points give two curves (i = 1 and 4),
        // while 6 give one and the last two are ignored.
        for (std::size_t i = 1; i + 2 < points.size(); i += 3)
          path.cubicTo(ToQt(points[i]), ToQt(points[i + 1]), ToQt(points[i + 2]));
      }
      break;
  }
  return path;
}

int NameSize(const QFont& pictureFont) {
  // Qt returns -1 here for a font sized in points, so the picture's font must have its size set in
  // pixels.
  return pictureFont.pixelSize();
}

QFont PlanFont(const QFont& pictureFont, const TFontSpec& spec) {
  QFont font = pictureFont;
  // A size of zero or less keeps the picture font's own.
  if (spec.Size > 0 && spec.Size != pictureFont.pixelSize()) font.setPixelSize(spec.Size);
  font.setBold(spec.Bold);
  font.setItalic(spec.Italic);
  return font;
}

TTextMeasure QtTextMeasure(const QFont& pictureFont) {
  using TKey = std::tuple<int, bool, bool>;
  // Shared by all copies of the returned function, and filled without a lock: copies must not
  // measure on two threads at once.
  auto metrics = std::make_shared<std::map<TKey, QFontMetricsF>>();
  return [pictureFont, metrics](std::string_view utf8, const TFontSpec& spec) {
    const TKey key{spec.Size, spec.Bold, spec.Italic};
    auto found = metrics->find(key);
    if (found == metrics->end())
      found = metrics->emplace(key, QFontMetricsF(PlanFont(pictureFont, spec))).first;
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    // The height is the font's, whatever the text: an empty text has width 0 but full height.
    return TSizeF{found->second.horizontalAdvance(text), found->second.height()};
  };
}

}  // namespace kovira
