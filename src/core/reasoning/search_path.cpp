#include "core/reasoning/search_path.h"

#include <algorithm>
#include <bitset>
#include <span>

#include "core/model/knowledge_base.h"

namespace kovira {

std::vector<std::size_t> TSearchPath::PathTo(std::size_t step) const {
  std::vector<std::size_t> path;
  if (step >= Steps.size()) return path;
  for (;;) {
    path.push_back(step);
    if (!Steps[step].HasParent) break;
    step = Steps[step].ParentStep;
  }
  std::reverse(path.begin(), path.end());
  return path;
}

TSearchPath WalkWithParents(const TKnowledgeBase& kb, int start, int key) {
  return WalkWithParents(kb.Nodes(), start, key);
}

TSearchPath WalkWithParents(const TNodeView& nodes, int start, int key) {
  // Taking each node once meets the nodes in the order in which the search,
  // following every path on its own, first takes them, and each through the
  // same link: a node is first queued by the first node taken that links to
  // it. So the first match here is the node whose values the search returns.
  TSearchPath walk;
  walk.Steps.reserve(16);
  std::bitset<256> queued;
  auto push = [&](std::uint8_t node, const TWalkStep* parent, std::size_t parentStep,
                  const TLink* link) {
    if (queued.test(node)) return;
    queued.set(node);
    TWalkStep step;
    step.Node = node;
    if (parent != nullptr) {
      step.Parent = parent->Node;
      step.Kind = link->Kind;
      step.Fill = link->Fill;
      step.ParentStep = parentStep;
      step.HasParent = true;
    }
    walk.Steps.push_back(step);
  };

  const auto first = static_cast<std::uint8_t>(start);
  push(first, nullptr, 0, nullptr);
  // The start node's classes come next, oldest instance link first.
  const TWalkStep root = walk.Steps.front();
  const std::span<const TLink> startLinks = LinksOf(nodes, start);
  for (auto link = startLinks.rbegin(); link != startLinks.rend(); ++link)
    if (link->Kind == lkInst) push(link->Slot, &root, 0, &*link);

  // From every node taken, the start node included, only subclass links lead on.
  for (std::size_t i = 0; i < walk.Steps.size(); ++i) {
    const TWalkStep taken = walk.Steps[i];
    const std::span<const TLink> links = LinksOf(nodes, taken.Node);
    bool matches = false;
    for (auto link = links.rbegin(); link != links.rend(); ++link) {  // oldest first
      if (link->Slot == key) matches = true;
      if (link->Kind == lkSubc) push(link->Slot, &taken, i, &*link);
    }
    walk.Steps[i].Matches = matches;
    if (matches && !walk.Decided()) walk.Deciding = i;
  }
  return walk;
}

}  // namespace kovira
