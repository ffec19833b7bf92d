/*
 * Draws a laid-out network into a graphics scene and measures the boxes and labels that layouts
 * need. DrawNetwork clears the scene, then adds links, nodes and the legend, and finally sets the
 * scene's rectangle; an empty network gets a start hint instead. Items carry their role, slot,
 * link index and emphasis as data, and z values, not the order of adding, decide what covers what.
 */
#include "gui/picture/network_scene.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QPainterPath>
#include <QPen>
#include <algorithm>
#include <array>

#include "core/storage/charset.h"
#include "gui/picture/picture_legend.h"
#include "gui/picture/picture_style.h"

namespace kovira {

namespace {

constexpr double kPadX = 8;
constexpr double kPadY = 4;
constexpr double kLegendGap = 24;  // between the legend and the network below it
constexpr double kMargin = 12;     // around everything drawn

QString Text(const std::string& cp1250) {
  return QString::fromStdString(Cp1250ToUtf8(cp1250));
}

// Slot 0 and edge -1 stand for "none"; link items carry the slot of their From node.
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
  // After the start point each curve piece takes three points, so 4 points give one piece and 7
  // give two; an incomplete last group is ignored.
  for (qsizetype i = 1; i + 2 < curve.Points.size(); i += 3)
    path.cubicTo(curve.Points[i], curve.Points[i + 1], curve.Points[i + 2]);
  return path;
}

// An empty network: how to start, where the picture would be.
void DrawStartHint(QGraphicsScene& scene, const QFont& font) {
  QFont large = font;
  // pixelSize() is -1 for a font set in points, hence the fixed 18; a 12 pixel font also gives 18.
  large.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() * 3 / 2 : 18);
  large.setBold(true);
  double top = 0;
  for (const auto& [text, lineFont] :
       {std::pair<QString, QFont>{QString(kStartHint), large}, {QString(kStartHintMore), font}}) {
    auto* line = scene.addSimpleText(text, lineFont);
    line->setPos(-line->boundingRect().width() / 2, top);
    Tag(line, "hint", 0, -1, false);
    top += line->boundingRect().height() + 6;
  }
  scene.setSceneRect(scene.itemsBoundingRect().adjusted(-kMargin, -kMargin, kMargin, kMargin));
}

}  // namespace

QString CrowdedNote(std::size_t links) {
  return QString("%1 links: too many to draw each with its slot name; the Listing shows them all.")
      .arg(links);
}

QSizeF NodeBoxSize(const TGraphNode& node, const QFont& font) {
  const QFontMetricsF metrics(font);
  // A name 30 wide gives a box of 30 + 16 = 46; one 5 wide would give 21 and gets the minimum of
  // 28.
  return {std::max(28.0, metrics.horizontalAdvance(Text(node.Label)) + 2 * kPadX),
          metrics.height() + 2 * kPadY};
}

QSizeF EdgeLabelSize(const TGraphEdge& edge, const QFont& font) {
  const QFontMetricsF metrics(font);
  return {metrics.horizontalAdvance(Text(edge.Label)) + 2, metrics.height()};
}

void DrawNetwork(QGraphicsScene& scene, const TNetworkGraph& graph, const TGraphLayout& layout,
                 const TGraphHighlight& highlight, const QFont& font) {
  // This deletes the scene's items, so no pointer to one may be kept across a redraw.
  scene.clear();
  if (graph.Nodes.empty()) {
    DrawStartHint(scene, font);
    return;
  }
  const QFontMetricsF metrics(font);
  // A crowded network's links are drawn together, one path for each kind,
  // without their slot names: thousands of items, labels and translucent
  // grounds would take the window many seconds to paint at every scroll.
  // The links of the search are still drawn one by one, with their names.
  const bool crowded = graph.Edges.size() > kMostLinksDrawnOneByOne;
  std::array<QPainterPath, 3> crowdLinks, crowdArrows;  // by kind

  // Curves are matched to links by index; links beyond the last curve are not drawn.
  for (std::size_t e = 0; e < graph.Edges.size() && e < layout.Curves.size(); ++e) {
    const TGraphEdge& edge = graph.Edges[e];
    const TEdgeCurve& curve = layout.Curves[e];
    const std::uint8_t kind = edge.Link.Kind;
    const bool emphasised = highlight.HasLink(edge.Link);
    // The check on kind guards the array index: a link of a kind beyond the array is drawn singly
    // even in a crowded network.
    if (crowded && !emphasised && kind < crowdLinks.size()) {
      crowdLinks[kind].addPath(CurvePath(curve));
      if (!curve.Points.isEmpty())
        crowdArrows[kind].addPolygon(ArrowHead(curve.Points.last(), curve.ArrowTip));
      continue;
    }
    const QPen pen = LinkPen(kind, emphasised);
    const int index = static_cast<int>(e);

    auto* path = scene.addPath(CurvePath(curve), pen);
    Tag(path, "link", edge.From, index, emphasised);
    path->setZValue(1);
    // A link without points has no end to put an arrow head on, and last() needs a non-empty list.
    if (!curve.Points.isEmpty()) {
      auto* arrow = scene.addPolygon(ArrowHead(curve.Points.last(), curve.ArrowTip),
                                     ArrowPen(kind, emphasised), ArrowFill(kind, emphasised));
      Tag(arrow, "arrow", edge.From, index, emphasised);
      arrow->setZValue(2);
    }
    if (curve.HasLabel) {
      QFont labelFont = font;
      labelFont.setItalic(true);
      auto* label = scene.addSimpleText(Text(edge.Label), labelFont);
      label->setBrush(pen.color());
      const QRectF box = label->boundingRect();
      // The text's own rectangle need not be centred on its origin, so its centre is subtracted to
      // bring the middle of the label to LabelCentre.
      label->setPos(curve.LabelCentre - box.center());
      Tag(label, "label", edge.From, index, emphasised);
      label->setZValue(2.5);  // above the links, below the boxes
      // A light ground keeps a name readable where links cross it.
      auto* ground =
          scene.addRect(label->sceneBoundingRect(), Qt::NoPen, QBrush(QColor(255, 255, 255, 200)));
      // Between the arrows at 2 and the names at 2.5, so it dims links and arrows but not the
      // text.
      ground->setZValue(2.4);
    }
  }
  // Runs only for a crowded network and adds one pair of items for each kind, tagged without a
  // slot or link because each stands for many.
  for (std::uint8_t kind = 0; crowded && kind < crowdLinks.size(); ++kind) {
    auto* links = scene.addPath(crowdLinks[kind], LinkPen(kind, false));
    Tag(links, "links", 0, -1, false);
    links->setZValue(1);
    auto* arrows = scene.addPath(crowdArrows[kind], ArrowPen(kind, false), ArrowFill(kind, false));
    Tag(arrows, "arrows", 0, -1, false);
    arrows->setZValue(2);
  }

  for (const TGraphNode& node : graph.Nodes) {
    const auto found = layout.Boxes.find(node.Slot);
    // A node the layout gave no box is left out.
    if (found == layout.Boxes.end()) continue;
    const QRectF box = found->second;
    const bool emphasised = highlight.HasNode(node.Slot);
    auto* item =
        scene.addPath(NodeOutline(box), NodePen(node.FreeSlot, emphasised), NodeFill(emphasised));
    Tag(item, "node", node.Slot, -1, emphasised);
    item->setZValue(3);
    auto* text = scene.addSimpleText(Text(node.Label), font);
    text->setPos(box.center() -
                 QPointF(metrics.horizontalAdvance(text->text()) / 2, metrics.height() / 2));
    text->setZValue(4);
    Tag(text, "name", node.Slot, -1, emphasised);
  }
  // The legend above the network, where a picture too big to fit starts.
  const bool freeSlots = std::any_of(graph.Nodes.begin(), graph.Nodes.end(),
                                     [](const TGraphNode& node) { return node.FreeSlot; });
  QRectF legend =
      DrawLegend(scene, layout.Bounds.topLeft() - QPointF(0, kLegendGap), font, freeSlots);
  // The note goes above the legend and is joined to its rectangle, so that the scene's rectangle
  // below takes in both.
  if (crowded) {
    auto* note = scene.addSimpleText(CrowdedNote(graph.Edges.size()), font);
    note->setPos(legend.topLeft() - QPointF(0, note->boundingRect().height() + 6));
    Tag(note, "note", 0, -1, false);
    legend |= note->sceneBoundingRect();
  }
  // Set explicitly because a scene's automatic rectangle grows but never shrinks, which would
  // leave empty space to scroll after a smaller network.
  scene.setSceneRect(layout.Bounds.united(legend).adjusted(-kMargin, -kMargin, kMargin, kMargin));
}

}  // namespace kovira
