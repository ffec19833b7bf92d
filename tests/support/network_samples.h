#pragma once
// Networks for tests: names placed as statements place them, links added as
// statements add them, and a snapshot of everything a load or save must not
// change when it fails.

#include <random>
#include <string>
#include <string_view>

#include "core/model/knowledge_base.h"

namespace kovira::test {

// Stores the name (when it is new) and answers its slot.
inline int Put(TKnowledgeBase& kb, std::string_view name) {
  if (kb.IsFree(kb.FindSlot(name))) kb.AddName(name);
  return kb.FindSlot(name);
}

inline bool SameNodeTable(const TNodeTable& a, const TNodeTable& b) {
  for (std::size_t s = 0; s < a.size(); ++s)
    if (!(a[s].Name == b[s].Name) || a[s].Links != b[s].Links) return false;
  return true;
}

struct TNetState {
  TNodeTable Table;
  int NodeCount = 0;
  std::string Title;
  std::string Author;
  bool NetInUse = false;
  bool NetChanged = false;

  explicit TNetState(const TKnowledgeBase& kb)
      : Table(kb.NodeTable()),
        NodeCount(kb.NodeCount()),
        Title(kb.GetNetTitle()),
        Author(kb.GetNetAuthor()),
        NetInUse(kb.IsNetInUse()),
        NetChanged(kb.IsNetChanged()) {}

  friend bool operator==(const TNetState& a, const TNetState& b) {
    return SameNodeTable(a.Table, b.Table) && a.NodeCount == b.NodeCount && a.Title == b.Title &&
           a.Author == b.Author && a.NetInUse == b.NetInUse && a.NetChanged == b.NetChanged;
  }
};

// A random network as sentences could build it: up to 100 names of 1 to 32
// letters, and links between them of every kind, newest first.
inline void FillRandomNetwork(TKnowledgeBase& kb, std::mt19937& rng) {
  auto number = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
  };
  const int names = number(0, kMaxNames);
  std::vector<int> slots;
  for (int i = 0; i < names; ++i) {
    std::string name;
    for (int n = number(1, 32); n > 0; --n) name += static_cast<char>(number('A', 'Z'));
    const int s = kb.FindSlot(name);
    if (s == 0 || !kb.IsFree(s)) continue;
    kb.AddName(name);
    slots.push_back(s);
  }
  if (slots.empty()) return;
  auto anySlot = [&] {
    return static_cast<std::uint8_t>(
        slots[static_cast<std::size_t>(number(0, static_cast<int>(slots.size()) - 1))]);
  };
  for (int n = number(0, 4 * names); n > 0; --n) {
    const int owner = anySlot();
    const auto kind = static_cast<std::uint8_t>(number(lkInst, lkSlot));
    const std::uint8_t fill = kind == lkSlot ? anySlot() : 1;
    const std::uint8_t slot = anySlot();
    bool known = false;
    for (const TLink& link : kb.Node(owner).Links) known = known || link == TLink{kind, slot, fill};
    if (!known) kb.AddLink(owner, kind, slot, fill);
  }
  kb.SetNetTitle(std::string(static_cast<std::size_t>(number(0, 50)), 'T'));
  kb.SetNetAuthor(std::string(static_cast<std::size_t>(number(0, 32)), 'A'));
}

}  // namespace kovira::test
