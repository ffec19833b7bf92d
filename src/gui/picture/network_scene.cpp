/*
 * Turns a picture plan into items of a QGraphicsScene. DrawNetwork has the core build the plan,
 * with texts measured in the picture's font, and passes it to DrawPlan, which replaces the scene's
 * content and tags the items with what they stand for. NodeBoxSize and EdgeLabelSize measure the
 * same way, so a layout made from them matches the drawing only if both were given the same font.
 */
#include "gui/picture/network_scene.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QString>

#include "gui/picture/plan_painting.h"

namespace kovira {

namespace {

// The role an item's data names, "" for one that is tagged with none.
const char* Role(TPlanPart part) {
  switch (part) {
    case TPlanPart::Node:
      return "node";
    case TPlanPart::Name:
      return "name";
    case TPlanPart::Link:
      return "link";
    case TPlanPart::Arrow:
      return "arrow";
    case TPlanPart::Label:
      return "label";
    case TPlanPart::LabelGround:
      // The empty role makes DrawPlan leave this item untagged, so a search of the items' data
      // passes over it.
      return "";
    case TPlanPart::Links:
      return "links";
    case TPlanPart::Arrows:
      return "arrows";
    case TPlanPart::Legend:
      return "legend";
    case TPlanPart::LegendLabel:
      return "legend label";
    case TPlanPart::Note:
      return "note";
    case TPlanPart::Hint:
      return "hint";
  }
  return "";
}

QGraphicsItem* AddShape(QGraphicsScene& scene, const TPlanShape& shape) {
  const QPen pen = ToQt(shape.Stroke);
  const QBrush brush = shape.Filled ? QBrush(ToQt(shape.Fill)) : QBrush();
  if (shape.Kind == TPlanShape::TKind::RoundedRect && shape.Radius <= 0)
    return scene.addRect(ToQt(shape.Box), pen, brush);
  // Only a lone polygon becomes a polygon item; several share one path item, which keeps a crowded
  // picture's item count low.
  if (shape.Kind == TPlanShape::TKind::Polygons && shape.Paths.size() == 1) {
    QPolygonF polygon;
    for (const TPointF& p : shape.Paths[0]) polygon << ToQt(p);
    return scene.addPolygon(polygon, pen, brush);
  }
  return scene.addPath(PlanPath(shape), pen, brush);
}

QGraphicsItem* AddText(QGraphicsScene& scene, const TPlanText& text, const QFont& font) {
  auto* item = scene.addSimpleText(
      QString::fromUtf8(text.Text.data(), static_cast<qsizetype>(text.Text.size())),
      PlanFont(font, text.Font));
  item->setBrush(ToQt(text.Colour));
  item->setPos(ToQt(text.Box.TopLeft()));
  return item;
}

}  // namespace

TSizeF NodeBoxSize(const TGraphNode& node, const QFont& font) {
  return NodeBoxSize(node, NameSize(font), QtTextMeasure(font));
}

TSizeF EdgeLabelSize(const TGraphEdge& edge, const QFont& font) {
  return EdgeLabelSize(edge, NameSize(font), QtTextMeasure(font));
}

void DrawPlan(QGraphicsScene& scene, const TPicturePlan& plan, const QFont& font) {
  // Deletes the items of the previous drawing: pointers to them are invalid from here on.
  scene.clear();
  for (const TPlanItem& planned : plan.Items) {
    QGraphicsItem* item = nullptr;
    if (const auto* shape = std::get_if<TPlanShape>(&planned.What))
      item = AddShape(scene, *shape);
    else
      item = AddText(scene, std::get<TPlanText>(planned.What), font);
    // Dividing by 10.0 keeps the fraction: layer 15 gives 1.5, where whole division would put it
    // level with layer 10. Items of equal layer stack in the plan's order.
    item->setZValue(planned.Layer / 10.0);
    const char* role = Role(planned.Part);
    if (*role == '\0') continue;
    item->setData(kItemRole, QString(role));
    item->setData(kItemSlot, planned.Slot);
    item->setData(kItemEdge, planned.Edge);
    item->setData(kItemEmphasised, planned.Emphasised);
  }
  // Set explicitly, because a scene left to work out its own area grows with its items but does
  // not shrink after a clear.
  scene.setSceneRect(ToQt(plan.Area));
}

void DrawNetwork(QGraphicsScene& scene, const TNetworkGraph& graph, const TGraphLayout& layout,
                 const TGraphHighlight& highlight, const QFont& font) {
  DrawPlan(scene, BuildPicturePlan(graph, layout, highlight, NameSize(font), QtTextMeasure(font)),
           font);
}

}  // namespace kovira
