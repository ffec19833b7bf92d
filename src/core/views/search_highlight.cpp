/*
 * Checks a recorded search against the table as it is now and keeps what still matches. Nodes go
 * first, because a link is accepted only when the node it leaves is already highlighted.
 */
#include "core/views/search_highlight.h"

#include <algorithm>

namespace kovira {

TGraphHighlight LastSearchHighlight(const TKnowledgeBase& kb, const TAnswerRecord& record) {
  TGraphHighlight highlight;
  const TNodeTable& table = kb.NodeTable();
  for (const TNamedNode& node : record.Taken()) {
    // Must come before the table is indexed: a recorded slot may lie beyond its end.
    if (node.Slot == 0 || node.Slot >= table.size()) continue;
    if (!(table[node.Slot].Name == node.Name)) continue;
    if (!highlight.HasNode(node.Slot)) highlight.Nodes.push_back(node.Slot);
  }
  auto keep = [&](const TLinkRef& link) {
    // Also guards the index below, since highlighted slots were checked against the table's size.
    if (!highlight.HasNode(link.From)) return;
    const std::vector<TLink>& links = table[link.From].Links;
    const bool stored = std::any_of(links.begin(), links.end(), [&](const TLink& held) {
      return held.Kind == link.Kind && held.Slot == link.Slot && held.Fill == link.Fill;
    });
    if (stored && !highlight.HasLink(link)) highlight.Links.push_back(link);
  };
  // A link in both lists is kept once, at its place in the path.
  for (const TLinkRef& link : record.PathLinks()) keep(link);
  for (const TLinkRef& link : record.DecidingLinks()) keep(link);
  return highlight;
}

}  // namespace kovira
