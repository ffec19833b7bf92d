#pragma once
// What the picture showed last, handed to our layout so that a redraw after
// a new fact keeps the boxes already drawn where they were as far as it can:
// each name's box centre and its place in reading order (rows top down, each
// row left to right), which is its order within its layer. Keyed by name, so
// that it still holds when names are deleted and slots are reused.

#include <map>
#include <string>

#include "core/picture/graph_layout.h"
#include "core/views/network_graph.h"

namespace kovira {

struct TLayoutHint {
  struct TPlace {
    double CentreX = 0;
    double CentreY = 0;
    int Rank = 0;  // place in reading order among all the hint's names
  };
  std::map<std::string, TPlace> Places;  // by the node's label

  bool Empty() const { return Places.empty(); }
  const TPlace* Find(const std::string& label) const {
    const auto it = Places.find(label);
    return it == Places.end() ? nullptr : &it->second;
  }
};

// The hint a drawn layout leaves for the next one (ours or Graphviz's).
TLayoutHint LayoutHintFrom(const TNetworkGraph& graph, const TGraphLayout& layout);

}  // namespace kovira
