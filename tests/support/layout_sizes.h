#pragma once
// Shared by the picture's tests: texts measured as a fixed-width font would
// be, so that a layout depends on nothing but its input.

#include <string_view>

#include "core/picture/geometry.h"
#include "core/picture/layered_layout.h"
#include "core/picture/picture_fonts.h"

namespace kovira::test {

// size / 2 points a character, the line size + 2 high.
inline TSizeF FixedWidthMeasure(std::string_view utf8, const TFontSpec& font) {
  return {static_cast<double>(utf8.size()) * font.Size / 2.0, font.Size + 2.0};
}

inline TSizeF BoxSize(const TGraphNode& node) {
  return {20.0 + 7.0 * static_cast<double>(node.Label.size()), 20};
}
inline TSizeF LabelSize(const TGraphEdge& edge) {
  return {6.0 * static_cast<double>(edge.Label.size()), 12};
}

inline TGraphLayout Layout(const TNetworkGraph& graph, const TLayoutHint& hint = {}) {
  return LayeredLayout(graph, BoxSize, LabelSize, hint);
}

}  // namespace kovira::test
