#include "core/reasoning/search_walk.h"

#include <algorithm>
#include <bitset>
#include <span>

namespace kovira {

namespace {

bool HasMatch(const TNodeTable& table, int node, int key) {
  for (const TLink& link : LinksOf(table, node))
    if (link.Slot == key) return true;
  return false;
}

// The start node, then its classes, oldest instance link first: the queue
// both views of the walk begin with.
TNodeList StartQueue(const TNodeTable& table, int start) {
  TNodeList queue;
  queue.reserve(16);
  queue.push_back(static_cast<std::uint8_t>(start));
  const std::span<const TLink> links = LinksOf(table, start);
  for (auto link = links.rbegin(); link != links.rend(); ++link)
    if (link->Kind == lkInst) queue.push_back(link->Slot);
  return queue;
}

// Every node reachable, each once, with the link that first reached it.
void WalkEachNodeOnce(const TNodeTable& table, const TNodeList& startQueue, int key,
                      TSearchWalk& walk) {
  std::bitset<256> queued;
  auto push = [&](std::uint8_t node, std::size_t parentStep, const TLink* link) {
    if (queued.test(node)) return;
    queued.set(node);
    TWalkStep step;
    step.Node = node;
    if (link != nullptr) {
      step.Parent = walk.Steps[parentStep].Node;
      step.Kind = link->Kind;
      step.Fill = link->Fill;
      step.ParentStep = parentStep;
      step.HasParent = true;
    }
    walk.Steps.push_back(step);
  };
  push(startQueue.front(), 0, nullptr);
  const std::span<const TLink> startLinks = LinksOf(table, startQueue.front());
  for (auto link = startLinks.rbegin(); link != startLinks.rend(); ++link)
    if (link->Kind == lkInst) push(link->Slot, 0, &*link);
  // From every node taken, the start node included, only subclass links lead on.
  for (std::size_t i = 0; i < walk.Steps.size(); ++i) {
    const std::span<const TLink> links = LinksOf(table, walk.Steps[i].Node);
    bool matches = false;
    for (auto link = links.rbegin(); link != links.rend(); ++link) {  // oldest first
      if (link->Slot == key) matches = true;
      if (link->Kind == lkSubc) push(link->Slot, i, &*link);
    }
    walk.Steps[i].Matches = matches;
    if (matches && !walk.Decided()) walk.Deciding = i;
  }
}

// The nodes taken following every path on its own, until one matches; false
// when that would take more than kMaxPathWalk nodes.
bool WalkEveryPath(const TNodeTable& table, const TNodeList& startQueue, int key,
                   TNodeList& taken) {
  // Nodes queued after the first kMaxPathWalk + 1 could never be taken in time.
  TNodeList queue = startQueue;
  for (std::size_t next = 0; next < queue.size(); ++next) {
    if (next == kMaxPathWalk) return false;
    const std::uint8_t node = queue[next];
    taken.push_back(node);
    if (HasMatch(table, node, key)) return true;
    const std::span<const TLink> links = LinksOf(table, node);
    for (auto link = links.rbegin(); link != links.rend(); ++link)  // oldest first
      if (link->Kind == lkSubc && queue.size() <= kMaxPathWalk) queue.push_back(link->Slot);
  }
  return true;
}

}  // namespace

std::vector<std::size_t> TSearchWalk::PathTo(std::size_t step) const {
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

TNodeList TSearchWalk::Fillers(const TNodeTable& table, int key) const {
  if (!Decided()) return {};
  return SlotFillers(table, Steps[Deciding].Node, key);
}

TSearchWalk WalkFrom(const TNodeTable& table, int start, int key) {
  TSearchWalk walk;
  const TNodeList startQueue = StartQueue(table, start);
  WalkEachNodeOnce(table, startQueue, key, walk);
  if (!WalkEveryPath(table, startQueue, key, walk.Taken)) {
    walk.EachNodeOnce = true;
    walk.Taken.clear();
    const std::size_t taken = walk.Decided() ? walk.Deciding + 1 : walk.Steps.size();
    for (std::size_t i = 0; i < taken; ++i) walk.Taken.push_back(walk.Steps[i].Node);
  }
  return walk;
}

TNodeList SlotFillers(const TNodeTable& table, int node, int key) {
  TNodeList fillers;
  const std::span<const TLink> links = LinksOf(table, node);
  for (auto link = links.rbegin(); link != links.rend(); ++link)
    if (link->Slot == key) fillers.push_back(link->Fill);
  return fillers;
}

}  // namespace kovira
