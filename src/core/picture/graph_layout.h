#pragma once
// Where the picture of the network puts things: a box for every node and a
// curve for every edge, in points with y growing downwards. Both Graphviz's
// layout and our own come out in this form.

#include <map>
#include <vector>

#include "core/picture/geometry.h"

namespace kovira {

struct TEdgeCurve {
  // A chain of cubic Bezier segments: the start, then three points for each
  // segment (two control points and the segment's end).
  std::vector<TPointF> Points;
  TPointF ArrowTip;  // the arrow runs from the curve's end to here
  bool HasLabel = false;
  TPointF LabelCentre;
  friend bool operator==(const TEdgeCurve&, const TEdgeCurve&) = default;
};

struct TGraphLayout {
  TRectF Bounds;                   // everything drawn lies inside
  std::map<int, TRectF> Boxes;     // by slot number
  std::vector<TEdgeCurve> Curves;  // one for each edge of the graph, in its order
  friend bool operator==(const TGraphLayout&, const TGraphLayout&) = default;
};

}  // namespace kovira
