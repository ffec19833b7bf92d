/*
 * Turns a drawn layout into the hint for the next one: boxes are sorted into reading order, and
 * each label gets its box's unrounded centre and its index in that order.
 */
#include "core/picture/layout_hint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kovira {

TLayoutHint LayoutHintFrom(const TNetworkGraph& graph, const TGraphLayout& layout) {
  struct TSeen {
    double Row;  // the centre's height, rounded: the boxes of one row share it
    TPointF Centre;
    const std::string* Label;
  };
  std::vector<TSeen> seen;
  for (const TGraphNode& node : graph.Nodes) {
    const auto box = layout.Boxes.find(node.Slot);
    if (box == layout.Boxes.end()) continue;
    const TPointF c = box->second.Centre();
    seen.push_back({std::round(c.Y), c, &node.Label});
  }
  // Rounded heights come first so that X decides within a row: centres at 99.6 and 100.4 both give
  // 100.
  std::sort(seen.begin(), seen.end(), [](const TSeen& a, const TSeen& b) {
    if (a.Row != b.Row) return a.Row < b.Row;
    if (a.Centre.X != b.Centre.X) return a.Centre.X < b.Centre.X;
    return *a.Label < *b.Label;
  });
  TLayoutHint hint;
  for (std::size_t i = 0; i < seen.size(); ++i)
    hint.Places[*seen[i].Label] = {seen[i].Centre.X, seen[i].Centre.Y, static_cast<int>(i)};
  return hint;
}

}  // namespace kovira
