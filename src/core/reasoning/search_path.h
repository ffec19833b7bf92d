#pragma once
// The inheritance search's walk worked out silently: every node it can reach
// from a start node, each once, in the order the search first takes it, with
// the link by which it was first reached. It writes nothing, shows nothing and
// changes nothing, so it can say afterwards how an answer came about: the
// first node in this order with a link matching the key is the node whose
// values the search returned, and following the parents back from it gives
// the path from the start node.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/model/knowledge_base.h"

namespace kovira {

// One node of the walk and the link (Kind, Fill) from its parent that first
// reached it. The start node has no parent.
struct TWalkStep {
  std::uint8_t Node = 0;
  std::uint8_t Parent = 0;  // the node whose link reached this one
  std::uint8_t Kind = 0;    // lkInst or lkSubc
  std::uint8_t Fill = 0;    // that link's Fill
  std::size_t ParentStep = 0;
  bool HasParent = false;
  bool Matches = false;  // the node has a link whose Slot is the key
};

struct TSearchPath {
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  std::vector<TWalkStep> Steps;  // walk order; Steps[0] is the start node
  std::size_t Deciding = kNone;  // the first step that matches, if any

  bool Decided() const { return Deciding != kNone; }
  // The steps from the start node to step, the start node first.
  std::vector<std::size_t> PathTo(std::size_t step) const;
};

// The whole walk from start for key, every reachable node included (also the
// nodes after the deciding one, whose values the answer hid).
TSearchPath WalkWithParents(const TNodeView& nodes, int start, int key);
TSearchPath WalkWithParents(const TKnowledgeBase& kb, int start, int key);

}  // namespace kovira
