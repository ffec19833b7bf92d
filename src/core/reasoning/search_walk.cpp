#include "core/reasoning/search_walk.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <span>

namespace kovira {

namespace {

template <typename TNodes>
bool HasMatch(const TNodes& table, int node, int key) {
  for (const TLink& link : LinksOf(table, node))
    if (link.Slot == key) return true;
  return false;
}

// The queue both views of the walk begin with: the start node, then its
// classes, oldest instance link first. A node has at most kMaxLinks links.
struct TStartQueue {
  std::array<std::uint8_t, kMaxLinks + 1> Nodes;
  std::size_t Count = 0;

  template <typename TNodes>
  TStartQueue(const TNodes& table, int start) {
    Nodes[Count++] = static_cast<std::uint8_t>(start);
    const std::span<const TLink> links = LinksOf(table, start);
    for (auto link = links.rbegin(); link != links.rend(); ++link)
      if (link->Kind == lkInst && Count < Nodes.size()) Nodes[Count++] = link->Slot;
  }
};

// Every node reachable, each once, with the link that first reached it.
// Answers the first step whose links lead to a node already queued (the
// start queue counting as step 0), or the number of steps when none do.
template <typename TNodes>
std::size_t WalkEachNodeOnce(const TNodes& table, int start, int key, TWalkExtent extent,
                             TSearchWalk& walk) {
  std::bitset<256> queued;
  walk.Steps.reserve(kSlotCount + 1);
  std::size_t firstRepeat = static_cast<std::size_t>(-1);
  auto push = [&](std::uint8_t node, std::size_t parentStep, const TLink* link) {
    if (queued.test(node)) {
      firstRepeat = std::min(firstRepeat, parentStep);
      return;
    }
    queued.set(node);
    // Made in place: a step built aside and copied in costs more than the walk.
    const std::uint8_t parent = link != nullptr ? walk.Steps[parentStep].Node : 0;
    TWalkStep& step = walk.Steps.emplace_back();
    step.Node = node;
    if (link != nullptr) {
      step.Parent = parent;
      step.Kind = link->Kind;
      step.Fill = link->Fill;
      step.ParentStep = static_cast<std::uint8_t>(parentStep);
      step.HasParent = true;
    }
  };
  push(static_cast<std::uint8_t>(start), 0, nullptr);
  const std::span<const TLink> startLinks = LinksOf(table, start);
  for (auto link = startLinks.rbegin(); link != startLinks.rend(); ++link)
    if (link->Kind == lkInst) push(link->Slot, 0, &*link);
  // From every node taken, the start node included, only subclass links lead on.
  for (std::size_t i = 0; i < walk.Steps.size(); ++i) {
    const std::span<const TLink> links = LinksOf(table, walk.Steps[i].Node);
    const bool matches = HasMatch(table, walk.Steps[i].Node, key);
    walk.Steps[i].Matches = matches;
    if (matches && !walk.Decided()) {
      walk.Deciding = i;
      if (extent == TWalkExtent::UntilDecided) {
        walk.Steps.resize(i + 1);
        walk.Whole = false;
        break;
      }
    }
    for (auto link = links.rbegin(); link != links.rend(); ++link)  // oldest first
      if (link->Kind == lkSubc) push(link->Slot, i, &*link);
  }
  return std::min(firstRepeat, walk.Steps.size());
}

// The nodes taken following every path on its own, until one matches; false
// when that would take more than kMaxPathWalk nodes.
template <typename TNodes>
bool WalkEveryPath(const TNodes& table, const TStartQueue& start, int key, TNodeList& taken) {
  // Nodes queued after the first kMaxPathWalk + 1 could never be taken in time.
  std::array<std::uint8_t, kMaxPathWalk + 1> queue;
  std::size_t queued = 0;
  for (std::size_t i = 0; i < start.Count; ++i) queue[queued++] = start.Nodes[i];
  for (std::size_t next = 0; next < queued; ++next) {
    if (next == kMaxPathWalk) return false;
    const std::uint8_t node = queue[next];
    taken.push_back(node);
    if (HasMatch(table, node, key)) return true;
    const std::span<const TLink> links = LinksOf(table, node);
    for (auto link = links.rbegin(); link != links.rend(); ++link)  // oldest first
      if (link->Kind == lkSubc && queued < queue.size()) queue[queued++] = link->Slot;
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

namespace {

template <typename TNodes>
void Walk(const TNodes& table, int start, int key, TWalkExtent extent, TSearchWalk& walk) {
  walk.Steps.clear();
  walk.Deciding = TSearchWalk::kNone;
  walk.Taken.clear();
  walk.EachNodeOnce = false;
  walk.Whole = true;
  const std::size_t firstRepeat = WalkEachNodeOnce(table, start, key, extent, walk);
  const std::size_t taken = walk.Decided() ? walk.Deciding + 1 : walk.Steps.size();
  walk.Taken.reserve(taken);
  // Until a node is reached a second time, following every path takes the
  // same nodes as taking each once: the paths are walked again only when
  // they meet before the search ends.
  if (firstRepeat < taken && WalkEveryPath(table, TStartQueue(table, start), key, walk.Taken))
    return;
  walk.EachNodeOnce = firstRepeat < taken;
  walk.Taken.clear();
  for (std::size_t i = 0; i < taken; ++i) walk.Taken.push_back(walk.Steps[i].Node);
}

template <typename TNodes>
void FillersOf(const TNodes& table, int node, int key, TNodeList& fillers) {
  fillers.clear();
  const std::span<const TLink> links = LinksOf(table, node);
  for (auto link = links.rbegin(); link != links.rend(); ++link)
    if (link->Slot == key) fillers.push_back(link->Fill);
}

template <typename TNodes>
TNodeList FillersOf(const TNodes& table, int node, int key) {
  TNodeList fillers;
  FillersOf(table, node, key, fillers);
  return fillers;
}

}  // namespace

TNodeView ViewOf(const TNodeTable& table) {
  TNodeView view;
  for (std::size_t s = 0; s < table.size(); ++s) view[s] = &table[s];
  return view;
}

TNodeList TSearchWalk::Fillers(const TNodeTable& table, int key) const {
  if (!Decided()) return {};
  return SlotFillers(table, Steps[Deciding].Node, key);
}

void TSearchWalk::FillersInto(const TNodeTable& table, int key, TNodeList& fillers) const {
  if (Decided())
    FillersOf(table, Steps[Deciding].Node, key, fillers);
  else
    fillers.clear();
}

TNodeList TSearchWalk::Fillers(const TNodeView& nodes, int key) const {
  if (!Decided()) return {};
  return SlotFillers(nodes, Steps[Deciding].Node, key);
}

TSearchWalk WalkFrom(const TNodeTable& table, int start, int key, TWalkExtent extent) {
  TSearchWalk walk;
  Walk(table, start, key, extent, walk);
  return walk;
}

TSearchWalk WalkFrom(const TNodeView& nodes, int start, int key, TWalkExtent extent) {
  TSearchWalk walk;
  Walk(nodes, start, key, extent, walk);
  return walk;
}

void WalkInto(const TNodeTable& table, int start, int key, TWalkExtent extent, TSearchWalk& walk) {
  Walk(table, start, key, extent, walk);
}

TNodeList SlotFillers(const TNodeTable& table, int node, int key) {
  return FillersOf(table, node, key);
}

TNodeList SlotFillers(const TNodeView& nodes, int node, int key) {
  return FillersOf(nodes, node, key);
}

}  // namespace kovira
