#pragma once
// The inheritance search as the user sees it: a breadth-first walk from a
// start node up its instance links and then up subclass links, answering
// with the values of the matching links of the first node on the way that
// has any. A value given to a class thus holds for its subclasses and
// individuals unless a nearer node has its own.

#include <string_view>

#include "core/model/knowledge_base.h"
#include "core/model/reply.h"
#include "core/reasoning/search_walk.h"

namespace kovira {

// The error box's text for every node the search takes without a match.
inline constexpr std::string_view kNilLoopMessage = "Internal error: Nil loop";

// Walks from start (a stored name) for key and reports the walk: while
// tracing, the start node's classes (newest link first) and every node taken
// are named; every node taken without a match raises the "Internal error:
// Nil loop" box (a search note, kNilLoopMessage). The answer is the walk's
// Fillers; the walk goes only as far as the search (TWalkExtent::UntilDecided).
TSearchWalk InheritanceSearch(const TKnowledgeBase& kb, int start, int key, TReply& reply);
// The same, the walk made in walk (its room reused: see WalkInto).
void InheritanceSearch(const TKnowledgeBase& kb, int start, int key, TReply& reply,
                       TSearchWalk& walk);

}  // namespace kovira
