#include "gui/picture/network_scene.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLineF>
#include <QPainterPath>
#include <QPen>

#include "core/storage/charset.h"
#include "core/views/network_dot.h"

namespace kovira {

namespace {

constexpr double kPadX = 8;
constexpr double kPadY = 4;
constexpr double kArrowHalfWidth = 4;

QString Text(const std::string& cp1250) {
  return QString::fromStdString(Cp1250ToUtf8(cp1250));
}

QColor Colour(std::string_view hex) {
  return QColor(QString::fromLatin1(hex.data(), static_cast<qsizetype>(hex.size())));
}

void Tag(QGraphicsItem* item, const char* role, int slot, int edge, bool emphasised) {
  item->setData(kItemRole, QString(role));
  item->setData(kItemSlot, slot);
  item->setData(kItemEdge, edge);
  item->setData(kItemEmphasised, emphasised);
}

QPainterPath CurvePath(const TEdgeCurve& curve) {
  QPainterPath path;
  if (curve.Points.isEmpty()) return path;
  path.moveTo(curve.Points[0]);
  for (qsizetype i = 1; i + 2 < curve.Points.size(); i += 3)
    path.cubicTo(curve.Points[i], curve.Points[i + 1], curve.Points[i + 2]);
  return path;
}

QPolygonF ArrowHead(const QPointF& base, const QPointF& tip) {
  const QLineF line(base, tip);
  if (line.length() <= 0) return {};
  const QPointF normal = QPointF(-line.dy(), line.dx()) / line.length() * kArrowHalfWidth;
  return QPolygonF({tip, base + normal, base - normal});
}

}  // namespace

QSizeF NodeBoxSize(const TGraphNode& node, const QFont& font) {
  const QFontMetricsF metrics(font);
  return {std::max(28.0, metrics.horizontalAdvance(Text(node.Label)) + 2 * kPadX),
          metrics.height() + 2 * kPadY};
}

QSizeF EdgeLabelSize(const TGraphEdge& edge, const QFont& font) {
  const QFontMetricsF metrics(font);
  return {metrics.horizontalAdvance(Text(edge.Label)) + 2, metrics.height()};
}

void DrawNetwork(QGraphicsScene& scene, const TNetworkGraph& graph, const TGraphLayout& layout,
                 const TGraphHighlight& highlight, const QFont& font) {
  scene.clear();
  const QColor emphasis = Colour(kHighlightColor);
  const QFontMetricsF metrics(font);

  for (std::size_t e = 0; e < graph.Edges.size() && e < layout.Curves.size(); ++e) {
    const TGraphEdge& edge = graph.Edges[e];
    const TEdgeCurve& curve = layout.Curves[e];
    const TLinkStyle& style = LinkStyle(edge.Link.Kind);
    const bool emphasised = highlight.HasLink(edge.Link);
    const QColor colour = emphasised ? emphasis : Colour(style.Color);
    QPen pen(colour, emphasised ? 3.0 : 1.2);
    if (style.LineStyle == "dashed") pen.setStyle(Qt::DashLine);
    const int index = static_cast<int>(e);

    auto* path = scene.addPath(CurvePath(curve), pen);
    Tag(path, "link", edge.From, index, emphasised);
    path->setZValue(1);
    if (!curve.Points.isEmpty()) {
      QPen arrowPen(colour, emphasised ? 2.0 : 1.2);
      // An open arrowhead for instance and subclass links, a filled one for slots.
      const QBrush fill = style.ArrowHead == "empty" ? QBrush(Qt::white) : QBrush(colour);
      auto* arrow =
          scene.addPolygon(ArrowHead(curve.Points.last(), curve.ArrowTip), arrowPen, fill);
      Tag(arrow, "arrow", edge.From, index, emphasised);
      arrow->setZValue(2);
    }
    if (curve.HasLabel) {
      QFont labelFont = font;
      labelFont.setItalic(true);
      auto* label = scene.addSimpleText(Text(edge.Label), labelFont);
      label->setBrush(colour);
      const QRectF box = label->boundingRect();
      label->setPos(curve.LabelCentre - box.center());
      Tag(label, "label", edge.From, index, emphasised);
      label->setZValue(2.5);  // above the links, below the boxes
      // A light ground keeps a name readable where links cross it.
      auto* ground =
          scene.addRect(label->sceneBoundingRect(), Qt::NoPen, QBrush(QColor(255, 255, 255, 200)));
      ground->setZValue(2.4);
    }
  }

  for (const TGraphNode& node : graph.Nodes) {
    const auto found = layout.Boxes.find(node.Slot);
    if (found == layout.Boxes.end()) continue;
    const QRectF box = found->second;
    const bool emphasised = highlight.HasNode(node.Slot);
    QPen pen(emphasised ? emphasis : QColor(Qt::black), emphasised ? 2.5 : 1.0);
    if (node.FreeSlot) pen.setStyle(Qt::DotLine);
    QPainterPath outline;
    outline.addRoundedRect(box, 5, 5);
    auto* item = scene.addPath(outline, pen,
                               emphasised ? QBrush(Colour(kHighlightFill)) : QBrush(Qt::white));
    Tag(item, "node", node.Slot, -1, emphasised);
    item->setZValue(3);
    auto* text = scene.addSimpleText(Text(node.Label), font);
    text->setPos(box.center() -
                 QPointF(metrics.horizontalAdvance(text->text()) / 2, metrics.height() / 2));
    text->setZValue(4);
    Tag(text, "name", node.Slot, -1, emphasised);
  }
  scene.setSceneRect(layout.Bounds.adjusted(-12, -12, 12, 12));
}

}  // namespace kovira
