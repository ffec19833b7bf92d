/*
 * Writes the network as DOT text in one pass: fixed defaults, then a statement for each node, then
 * one for each edge, in the graph's order. Both loops take ids from DotNodeId, which is what ties
 * an edge to its boxes. Stored names pass through DotQuoted, so a quote in a name cannot end its
 * string early.
 */
#include "core/views/network_dot.h"

namespace kovira {

namespace {

constexpr TLinkStyle kInstStyle{"#1f5fbf", "dashed", "empty"};
constexpr TLinkStyle kSubcStyle{"#1e7b3c", "solid", "empty"};
constexpr TLinkStyle kSlotStyle{"#8a5a14", "solid", "vee"};

std::string Attribute(std::string_view name, std::string_view value) {
  return std::string(name) + "=" + DotQuoted(value);
}

}  // namespace

// Any kind other than lkInst and lkSubc gets the slot style. The reference is to a constant, so it
// stays valid.
const TLinkStyle& LinkStyle(std::uint8_t kind) {
  switch (kind) {
    case lkInst:
      return kInstStyle;
    case lkSubc:
      return kSubcStyle;
    default:
      return kSlotStyle;
  }
}

// For example, A"B&C becomes "A\"B&amp;C", outer quotes included.
std::string DotQuoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    // Where char is signed, an accented letter such as 0xC1 is negative and would pass the < 0x20
    // test, turning into "?".
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += c;
    } else if (c == '&') {
      // dot reads entities in a label (&lt; draws "<"): a name's & is itself.
      quoted += "&amp;";
    } else if (byte < 0x20 || byte == 0x7f) {
      quoted += '?';
    } else {
      quoted += c;
    }
  }
  quoted += '"';
  return quoted;
}

std::string DotNodeId(int slot) {
  // Appended, not "literal" + string, of which g++ 12 at -O3 warns falsely.
  return std::string("n").append(std::to_string(slot));
}

std::string NetworkDot(const TNetworkGraph& graph, const TGraphHighlight& highlight) {
  // Subclass and instance links point up: classes above their members.
  std::string dot =
      "digraph network {\n"
      "  graph [rankdir=RL, nodesep=0.12, ranksep=0.6];\n"
      "  node [shape=box, style=rounded, fontname=\"Helvetica\", fontsize=10, height=0.3];\n"
      "  edge [fontname=\"Helvetica\", fontsize=9];\n";
  for (const TGraphNode& node : graph.Nodes) {
    const bool emphasised = highlight.HasNode(node.Slot);
    std::string style = node.FreeSlot ? "rounded,dotted" : "rounded";
    if (emphasised) style += ",filled";
    dot += "  " + DotNodeId(node.Slot) + " [" + Attribute("label", node.Label);
    // Plain "rounded" is already the node default set above, so it is left out.
    if (style != "rounded") dot += ", " + Attribute("style", style);
    if (emphasised)
      dot += ", " + Attribute("color", kHighlightColor) + ", " +
             Attribute("fillcolor", kHighlightFill) + ", penwidth=2.5";
    dot += "];\n";
  }
  for (const TGraphEdge& edge : graph.Edges) {
    const TLinkStyle& style = LinkStyle(edge.Link.Kind);
    const bool emphasised = highlight.HasLink(edge.Link);
    // A slot link from 3 with slot 5 and filler 7 gives n3 -> n7; slot 5 appears only as the
    // label.
    dot += "  " + DotNodeId(edge.From) + " -> " + DotNodeId(edge.To) + " [" +
           Attribute("color", emphasised ? kHighlightColor : style.Color) + ", " +
           Attribute("style", style.LineStyle) + ", " + Attribute("arrowhead", style.ArrowHead);
    // The label keeps the slot colour even when emphasis recolours the line.
    if (edge.Link.Kind == lkSlot)
      dot += ", " + Attribute("label", edge.Label) + ", " + Attribute("fontcolor", style.Color);
    if (emphasised) dot += ", penwidth=3";
    dot += "];\n";
  }
  dot += "}\n";
  return dot;
}

std::string NetworkDot(const TKnowledgeBase& kb, const TGraphHighlight& highlight) {
  return NetworkDot(BuildNetworkGraph(kb), highlight);
}

}  // namespace kovira
