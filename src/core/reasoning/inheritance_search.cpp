#include "core/reasoning/inheritance_search.h"

#include <span>

namespace kovira {

namespace {

// Links name only slots 1..101; anything else has no name.
std::string_view NameOf(const TKnowledgeBase& kb, int node) {
  if (node < 0 || node > kSlotCount) return {};
  return kb.NodeTable()[static_cast<std::size_t>(node)].Name.View();
}

}  // namespace

TSearchWalk InheritanceSearch(const TKnowledgeBase& kb, int start, int key, TReply& reply) {
  TSearchWalk walk;
  InheritanceSearch(kb, start, key, reply, walk);
  return walk;
}

void InheritanceSearch(const TKnowledgeBase& kb, int start, int key, TReply& reply,
                       TSearchWalk& walk) {
  WalkInto(kb.NodeTable(), start, key, TWalkExtent::UntilDecided, walk);
  if (reply.Tracing()) {
    for (const TLink& link : LinksOf(kb.NodeTable(), start))  // newest first
      if (link.Kind == lkInst) reply.Line(NameOf(kb, link.Slot));
  }
  // Only the last node taken can have matched, and only when a node decided.
  for (std::size_t i = 0; i < walk.Taken.size(); ++i) {
    if (reply.Tracing()) reply.Line(NameOf(kb, walk.Taken[i]));
    const bool matched = walk.Decided() && i + 1 == walk.Taken.size();
    if (!matched) reply.SearchNote();
  }
}

}  // namespace kovira
