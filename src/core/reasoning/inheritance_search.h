#pragma once
// The inheritance search: a breadth-first walk from a start node up its
// instance links and then up subclass links, answering with the values of
// the matching links of the first node on the way that has any. A value given
// to a class thus holds for its subclasses and individuals unless a nearer
// node has its own.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/model/knowledge_base.h"

namespace kovira {

// Node numbers (slot numbers or Fill values) in list order.
using TNodeList = std::vector<std::uint8_t>;

// The most nodes the walk may take while every path to a node is followed on
// its own; a walk that would take more takes each node once.
constexpr std::size_t kMaxPathWalk = 1000;

// The Fill of every link of node whose Slot is key, whatever its kind, oldest
// link first.
TNodeList SlotFillers(const TKnowledgeBase& kb, int node, int key);
// The Slot of every link of node of the given kind, oldest link first.
TNodeList LinkTargets(const TKnowledgeBase& kb, int node, std::uint8_t kind);
// The last value of list, none for an empty list.
std::optional<std::uint8_t> LastOfList(const TNodeList& list);

// The error dialog's text for every node the search takes without a match.
inline constexpr std::string_view kNilLoopMessage = "Internal error: Nil loop";
// Whether a message dialog is one of those, which a front end may offer to hide.
inline bool IsSearchMessage(std::string_view text, TMsgKind kind) {
  return kind == mkError && text == kNilLoopMessage;
}

// Takes the nodes of queue in order, appending the superclasses of every
// node taken without a match, until one node has links that match key: their
// Fill values are the answer. Empty when no node taken matches. With tracing
// on, every node taken is named in the history; every node taken without a
// match shows the "Internal error: Nil loop" dialog.
TNodeList SearchQueue(TKnowledgeBase& kb, std::span<const std::uint8_t> queue, int key);

// The search from start (a stored name) for key: start first, then its
// classes in the order they were linked, then superclasses level by level.
TNodeList InheritedFillers(TKnowledgeBase& kb, int start, int key);

}  // namespace kovira
