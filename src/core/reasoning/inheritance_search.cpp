#include "core/reasoning/inheritance_search.h"

#include <array>
#include <bitset>
#include <span>
#include <string_view>

namespace kovira {

namespace {

// Links name only slots 1..101; anything else has no name.
std::string_view NameOf(const TKnowledgeBase& kb, int node) {
  if (node < 0 || node > kSlotCount) return {};
  return kb.NodeTable()[static_cast<std::size_t>(node)].Name.View();
}

bool HasMatch(const TKnowledgeBase& kb, int node, int key) {
  for (const TLink& link : LinksOf(kb.Nodes(), node))
    if (link.Slot == key) return true;
  return false;
}

// The walk that follows every path on its own, run without output first: the
// nodes it takes, in order, and whether the last of them matched. It stops
// counting once the walk would take more than kMaxPathWalk nodes.
struct TPathWalk {
  // Every node ever queued, in queue order: node i is the i-th taken. Nodes
  // queued after the first kMaxPathWalk + 1 could never be taken in time.
  std::array<std::uint8_t, kMaxPathWalk + 1> Queued;  // only the first QueuedCount are set
  std::size_t QueuedCount = 0;
  std::size_t Taken = 0;
  bool Matched = false;
  bool TooLong = false;

  void Push(std::uint8_t node) {
    if (QueuedCount < Queued.size()) Queued[QueuedCount++] = node;
  }

  void Run(const TKnowledgeBase& kb, std::span<const std::uint8_t> queue, int key) {
    for (std::uint8_t node : queue) Push(node);
    for (Taken = 0; Taken < QueuedCount; ++Taken) {
      if (Taken == kMaxPathWalk) {
        TooLong = true;
        return;
      }
      const int node = Queued[Taken];
      if (HasMatch(kb, node, key)) {
        ++Taken;
        Matched = true;
        return;
      }
      const std::span<const TLink> links = LinksOf(kb.Nodes(), node);
      for (auto link = links.rbegin(); link != links.rend(); ++link)  // oldest first
        if (link->Kind == lkSubc) Push(link->Slot);
    }
  }
};

void ReportTaken(TKnowledgeBase& kb, int node, bool matched) {
  if (kb.IsTraceOn()) kb.History(NameOf(kb, node));
  if (!matched) kb.Console().ShowMsgDlg(kNilLoopMessage, mkError, {dbOK}, 0);
}

// The same breadth-first walk, taking each node once: for a subclass cycle or
// a lattice reached along very many paths. Its nodes are the first-comers of
// the walk above in the same order, so it ends with the same answer wherever
// that walk ends.
TNodeList SearchEachNodeOnce(TKnowledgeBase& kb, std::span<const std::uint8_t> queue, int key) {
  std::bitset<256> queued;
  TNodeList pending;
  pending.reserve(256);
  auto push = [&](std::uint8_t node) {
    if (queued.test(node)) return;
    queued.set(node);
    pending.push_back(node);
  };
  for (std::uint8_t node : queue) push(node);
  for (std::size_t next = 0; next < pending.size(); ++next) {
    const int node = pending[next];
    const bool matched = HasMatch(kb, node, key);
    ReportTaken(kb, node, matched);
    if (matched) return SlotFillers(kb, node, key);
    for (std::uint8_t target : LinkTargets(kb, node, lkSubc)) push(target);
  }
  return {};
}

}  // namespace

TNodeList SlotFillers(const TKnowledgeBase& kb, int node, int key) {
  TNodeList fillers;
  const std::span<const TLink> links = LinksOf(kb.Nodes(), node);
  for (auto link = links.rbegin(); link != links.rend(); ++link)
    if (link->Slot == key) fillers.push_back(link->Fill);
  return fillers;
}

TNodeList LinkTargets(const TKnowledgeBase& kb, int node, std::uint8_t kind) {
  TNodeList targets;
  const std::span<const TLink> links = LinksOf(kb.Nodes(), node);
  for (auto link = links.rbegin(); link != links.rend(); ++link)
    if (link->Kind == kind) targets.push_back(link->Slot);
  return targets;
}

std::optional<std::uint8_t> LastOfList(const TNodeList& list) {
  if (list.empty()) return std::nullopt;
  return list.back();
}

TNodeList SearchQueue(TKnowledgeBase& kb, std::span<const std::uint8_t> queue, int key) {
  // The walk is worked out silently first, so that a walk too long to follow
  // path by path shows nothing of its first thousand steps.
  TPathWalk walk;
  walk.Run(kb, queue, key);
  if (walk.TooLong) return SearchEachNodeOnce(kb, queue, key);
  for (std::size_t i = 0; i < walk.Taken; ++i)
    ReportTaken(kb, walk.Queued[i], walk.Matched && i + 1 == walk.Taken);
  if (!walk.Matched) return {};
  return SlotFillers(kb, walk.Queued[walk.Taken - 1], key);
}

TNodeList InheritedFillers(TKnowledgeBase& kb, int start, int key) {
  // The start node's list is newest first: its classes are traced in that
  // order but queued oldest first, behind the start node itself.
  // A node has at most kMaxLinks links, so the queue fits on the stack.
  std::array<std::uint8_t, kMaxLinks + 1> queue;
  std::size_t length = 0;
  queue[length++] = static_cast<std::uint8_t>(start);
  const std::span<const TLink> links = LinksOf(kb.Nodes(), start);
  for (const TLink& link : links)
    if (link.Kind == lkInst && kb.IsTraceOn()) kb.History(NameOf(kb, link.Slot));
  for (auto link = links.rbegin(); link != links.rend(); ++link)
    if (link->Kind == lkInst && length < queue.size()) queue[length++] = link->Slot;
  return SearchQueue(kb, std::span(queue.data(), length), key);
}

}  // namespace kovira
