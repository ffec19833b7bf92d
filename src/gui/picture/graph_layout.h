#pragma once
// Where the picture of the network puts things: a box for every node and a
// curve for every edge, in points with y growing downwards. Both Graphviz's
// layout and our own come out in this form.

#include <QPointF>
#include <QRectF>
#include <QVector>
#include <map>
#include <vector>

namespace kovira {

struct TEdgeCurve {
  // A chain of cubic Bezier segments: the start, then three points for each
  // segment (two control points and the segment's end).
  QVector<QPointF> Points;
  QPointF ArrowTip;  // the arrow runs from the curve's end to here
  bool HasLabel = false;
  QPointF LabelCentre;
};

struct TGraphLayout {
  QRectF Bounds;                   // everything drawn lies inside
  std::map<int, QRectF> Boxes;     // by slot number
  std::vector<TEdgeCurve> Curves;  // one for each edge of the graph, in its order
};

}  // namespace kovira
