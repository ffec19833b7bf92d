#pragma once
// The networks whose layouts the dot_plain target reads, and whose layouts by
// Graphviz make its seed corpus: a small one with two slot links between one
// pair of nodes, a full one, and one whose names need quoting and converting
// to UTF-8, with a free slot that a link still names.

#include <string>
#include <vector>

#include "core/views/network_graph.h"
#include "support/full_network.h"
#include "support/network_samples.h"

namespace kovira::fuzz {

struct TSampleGraph {
  std::string Name;
  TNetworkGraph Graph;
};

inline std::vector<TSampleGraph> DotPlainSampleGraphs() {
  auto byte = [](int slot) { return static_cast<std::uint8_t>(slot); };
  std::vector<TSampleGraph> graphs;
  {
    TKnowledgeBase kb;
    const int tom = test::Put(kb, "TOM"), cat = test::Put(kb, "CAT");
    const int colour = test::Put(kb, "COLOUR"), black = test::Put(kb, "BLACK");
    const int mood = test::Put(kb, "MOOD"), animal = test::Put(kb, "ANIMAL");
    kb.AddLink(tom, lkInst, byte(cat), 1);
    kb.AddLink(cat, lkSubc, byte(animal), 1);
    kb.AddLink(tom, lkSlot, byte(colour), byte(black));
    kb.AddLink(tom, lkSlot, byte(mood), byte(black));
    graphs.push_back({"cats", BuildNetworkGraph(kb)});
  }
  {
    TKnowledgeBase kb;
    test::FillFullNetwork(kb);
    graphs.push_back({"full", BuildNetworkGraph(kb)});
  }
  {
    TKnowledgeBase kb;
    const int quoted = test::Put(kb, R"(SAY "HI" \ )"), plain = test::Put(kb, "SAY");
    const int accented = test::Put(kb, "\x8a\xc8\xdd \xe8\xed\xb9");  // Windows-1250
    const int a = test::Put(kb, "A B"), b = test::Put(kb, "B");
    kb.AddLink(a, lkSlot, byte(quoted), byte(b));
    kb.AddLink(a, lkSlot, byte(plain), byte(b));
    kb.AddLink(b, lkSlot, byte(accented), byte(a));
    kb.AddLink(accented, lkSubc, byte(kb.FindSlot("NOBODY")), 1);
    graphs.push_back({"quoted", BuildNetworkGraph(kb)});
  }
  return graphs;
}

}  // namespace kovira::fuzz
