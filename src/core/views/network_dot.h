#pragma once
// The network as a text in the DOT graph language (a digraph), for Graphviz
// and for people: every stored name a labelled node with the id "n" + its
// slot number; instance, subclass and slot links drawn in styles of their
// own, a slot link labelled with its slot name and pointing to its filler.
// The text is in the program's character set (Windows-1250), like every
// text of the core; callers convert it before it leaves the program.

#include <string>
#include <string_view>

#include "core/model/knowledge_base.h"
#include "core/views/network_graph.h"

namespace kovira {

// How each kind of link and the emphasis are drawn; the picture of the
// network uses the same colours, and the layout read back from Graphviz
// tells the kinds apart by them.
struct TLinkStyle {
  std::string_view Color;      // "#rrggbb"
  std::string_view LineStyle;  // "solid", "dashed"
  std::string_view ArrowHead;  // "empty", "vee"
};
const TLinkStyle& LinkStyle(std::uint8_t kind);
inline constexpr std::string_view kHighlightColor = "#d0202a";
inline constexpr std::string_view kHighlightFill = "#fde3e1";

// A DOT quoted string holding text exactly as it reads: quotes and
// backslashes escaped; a control character, which would break the line or
// be read as layout, becomes "?".
std::string DotQuoted(std::string_view text);

// The DOT node id of a slot.
std::string DotNodeId(int slot);

std::string NetworkDot(const TNetworkGraph& graph, const TGraphHighlight& highlight = {});
std::string NetworkDot(const TKnowledgeBase& kb, const TGraphHighlight& highlight = {});

}  // namespace kovira
