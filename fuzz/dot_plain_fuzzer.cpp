// Any bytes as the layout `dot -Tplain` wrote, read for each sample network.
// Output that is refused is refused whole; a layout that is read has a box
// for every node and a curve of Bezier segments for every link, every number
// finite and everything inside its bounds, which stay a size a picture can
// have.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/picture/dot_plain_parser.h"
#include "dot_plain_networks.h"
#include "fuzz_check.h"

using namespace kovira;
using kovira::fuzz::Require;

namespace {

bool Finite(const TPointF& p) {
  return std::isfinite(p.X) && std::isfinite(p.Y);
}

bool Finite(const TRectF& r) {
  return Finite(r.TopLeft()) && std::isfinite(r.Width) && std::isfinite(r.Height);
}

void CheckLayout(const TGraphLayout& layout, const TNetworkGraph& graph, const std::string& name) {
  const TRectF bounds = layout.Bounds;
  Require(Finite(bounds) && bounds.Width >= 0 && bounds.Height >= 0, name + ": bounds");
  // Ten million points is some 3.5 km: no picture of a network.
  Require(bounds.Width <= 1e7 && bounds.Height <= 1e7, name + ": bounds too large");
  const TRectF inside = bounds.Adjusted(-1, -1, 1, 1);
  Require(layout.Boxes.size() == graph.Nodes.size(), name + ": a box for every node");
  for (const TGraphNode& node : graph.Nodes) {
    const auto box = layout.Boxes.find(node.Slot);
    Require(box != layout.Boxes.end(),
            name + ": node " + std::to_string(node.Slot) + " has no box");
    Require(Finite(box->second) && box->second.Width >= 0 && box->second.Height >= 0,
            name + ": a box");
    Require(inside.Contains(box->second.Centre()), name + ": a box outside the bounds");
  }
  Require(layout.Curves.size() == graph.Edges.size(), name + ": a curve for every link");
  for (std::size_t i = 0; i < graph.Edges.size(); ++i) {
    const TEdgeCurve& curve = layout.Curves[i];
    Require(curve.Points.size() >= 4 && (curve.Points.size() - 1) % 3 == 0,
            name + ": a curve that is not Bezier segments");
    for (const TPointF& p : curve.Points)
      Require(Finite(p) && inside.Contains(p), name + ": a point of a curve");
    Require(Finite(curve.ArrowTip), name + ": an arrow's tip");
    Require(curve.HasLabel == (graph.Edges[i].Link.Kind == lkSlot), name + ": a label");
    if (curve.HasLabel)
      Require(Finite(curve.LabelCentre) && inside.Contains(curve.LabelCentre), name + ": a label");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<fuzz::TSampleGraph> samples = fuzz::DotPlainSampleGraphs();
  const std::string_view plain(reinterpret_cast<const char*>(data), size);
  for (const fuzz::TSampleGraph& sample : samples) {
    const auto layout = ParseDotPlain(plain, sample.Graph);
    if (!layout) continue;
    CheckLayout(*layout, sample.Graph, sample.Name);
  }
  return 0;
}
