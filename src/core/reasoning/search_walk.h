#pragma once
// The inheritance search's walk, worked out once and silently: a
// breadth-first walk from a start node up its instance links and then up
// subclass links. The answer, the search's trace and messages, the record of
// the last question, its explanation and the picture's emphasis all read
// this one walk.
//
// It holds two views of the same walk:
// - Steps: every node the walk can reach, each once, in the order the search
//   first takes it, with the link by which it was first reached. The first
//   step whose node has a link matching the key decides the answer; the
//   parents lead back from it to the start node.
// - Taken: the nodes as the search takes them in turn, following every path
//   on its own (a node reached along two paths is taken twice), up to the
//   deciding node. A walk that would take more than kMaxPathWalk nodes that
//   way (a subclass cycle, a lattice with very many paths) takes each node
//   once instead: the first Steps up to the deciding one. Both end with the
//   same node, because a node is first queued by the first node taken that
//   links to it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/model/knowledge_base.h"

namespace kovira {

// The nodes by slot number as a walk reads them: the table as it stands, or
// with some nodes as they stood before they changed (the record of the last
// question).
using TNodeView = std::array<const TNodeSlot*, kSlotCount + 1>;
TNodeView ViewOf(const TNodeTable& table);
inline std::span<const TLink> LinksOf(const TNodeView& nodes, int node) {
  if (node < 0 || node > kSlotCount) return {};
  return nodes[static_cast<std::size_t>(node)]->Links;
}

// Node numbers (slot numbers or Fill values) in list order.
using TNodeList = std::vector<std::uint8_t>;

// The most nodes the walk may take while every path to a node is followed on
// its own; a walk that would take more takes each node once.
constexpr std::size_t kMaxPathWalk = 1000;

// One node of the walk and the link (Kind, Fill) from its parent that first
// reached it. The start node has no parent.
struct TWalkStep {
  std::uint8_t Node = 0;
  std::uint8_t Parent = 0;      // the node whose link reached this one
  std::uint8_t Kind = 0;        // lkInst or lkSubc
  std::uint8_t Fill = 0;        // that link's Fill
  std::uint8_t ParentStep = 0;  // a walk takes each of at most 256 nodes once
  bool HasParent = false;
  bool Matches = false;  // the node has a link whose Slot is the key
};

struct TSearchWalk {
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  std::vector<TWalkStep> Steps;  // walk order; Steps[0] is the start node
  std::size_t Deciding = kNone;  // the first step that matches, if any
  TNodeList Taken;               // the nodes the search takes, in turn
  bool EachNodeOnce = false;     // Taken follows each node once (see above)
  bool Whole = true;             // Steps hold every node the walk can reach

  bool Decided() const { return Deciding != kNone; }
  // The steps from the start node to step, the start node first.
  std::vector<std::size_t> PathTo(std::size_t step) const;
  // The answer: the Fill of every link of the deciding node whose Slot is
  // the key, oldest link first; empty when no node decided.
  TNodeList Fillers(const TNodeTable& table, int key) const;
  TNodeList Fillers(const TNodeView& nodes, int key) const;
  // The same in fillers, whatever it held (its room is reused).
  void FillersInto(const TNodeTable& table, int key, TNodeList& fillers) const;
};

// How far the walk goes: every node it can reach (also the nodes after the
// deciding one, whose values the answer hid), or only as far as the search
// goes, up to and with the deciding node: what answering needs.
enum class TWalkExtent : std::uint8_t { Whole, UntilDecided };

TSearchWalk WalkFrom(const TNodeTable& table, int start, int key,
                     TWalkExtent extent = TWalkExtent::Whole);
TSearchWalk WalkFrom(const TNodeView& nodes, int start, int key,
                     TWalkExtent extent = TWalkExtent::Whole);
// The same walk made in walk, whatever it held: its room is reused, so that
// a question asked after another takes no new blocks from the heap.
void WalkInto(const TNodeTable& table, int start, int key, TWalkExtent extent, TSearchWalk& walk);

// The Fill of every link of node whose Slot is key, whatever its kind, oldest
// link first.
TNodeList SlotFillers(const TNodeTable& table, int node, int key);
TNodeList SlotFillers(const TNodeView& nodes, int node, int key);

}  // namespace kovira
