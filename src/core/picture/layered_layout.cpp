#include "core/picture/layered_layout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

namespace kovira {

namespace {

constexpr double kNodeGap = 28;     // between neighbours in a row
constexpr double kRowGap = 84;      // between rows: room for the slot names
constexpr int kMaxRowNodes = 10;    // longer layers wrap
constexpr int kOrderingSweeps = 6;  // down and up passes of the barycentre ordering
constexpr double kArrowLength = 10;
constexpr int kInsertionPasses = 3;   // new names placed, then taken out and put back
constexpr double kFreshWeight = 0.1;  // how hard a new name holds its wished-for place

struct TLayers {
  std::vector<int> LayerOf;              // by node index; 0 is the top
  std::vector<std::vector<int>> Layers;  // node indexes, top first
};

bool Hierarchical(const TGraphEdge& edge) {
  return edge.Link.Kind == lkInst || edge.Link.Kind == lkSubc;
}

// A node's layer is one below the lowest of its classes; a cycle of
// subclass links is broken where the walk comes back to a node on its path.
TLayers AssignLayers(const TNetworkGraph& graph, const std::map<int, int>& index) {
  const int n = static_cast<int>(graph.Nodes.size());
  std::vector<std::vector<int>> up(static_cast<std::size_t>(n));
  std::vector<bool> inHierarchy(static_cast<std::size_t>(n));
  for (const TGraphEdge& edge : graph.Edges) {
    if (!Hierarchical(edge) || edge.From == edge.To) continue;
    const int from = index.at(edge.From), to = index.at(edge.To);
    up[static_cast<std::size_t>(from)].push_back(to);
    inHierarchy[static_cast<std::size_t>(from)] = inHierarchy[static_cast<std::size_t>(to)] = true;
  }
  TLayers result;
  result.LayerOf.assign(static_cast<std::size_t>(n), -1);
  std::vector<int> state(static_cast<std::size_t>(n));  // 0 new, 1 on the path, 2 done
  // Depth-first without recursion: frames of (node, next class to look at).
  for (int start = 0; start < n; ++start) {
    if (state[static_cast<std::size_t>(start)] != 0) continue;
    std::vector<std::pair<int, std::size_t>> stack{{start, 0}};
    state[static_cast<std::size_t>(start)] = 1;
    while (!stack.empty()) {
      auto& [node, next] = stack.back();
      const auto& classes = up[static_cast<std::size_t>(node)];
      if (next < classes.size()) {
        const int c = classes[next++];
        if (state[static_cast<std::size_t>(c)] == 0) {
          state[static_cast<std::size_t>(c)] = 1;
          stack.emplace_back(c, 0);
        }
        continue;
      }
      int depth = 0;
      for (const int c : classes)
        if (state[static_cast<std::size_t>(c)] == 2)
          depth = std::max(depth, result.LayerOf[static_cast<std::size_t>(c)] + 1);
      result.LayerOf[static_cast<std::size_t>(node)] = depth;
      state[static_cast<std::size_t>(node)] = 2;
      stack.pop_back();
    }
  }
  // Names outside the hierarchy: a filler one layer below its lowest owner,
  // and the rest (slot names, mostly) in a layer of their own at the bottom.
  int deepest = 0;
  for (int i = 0; i < n; ++i)
    if (inHierarchy[static_cast<std::size_t>(i)])
      deepest = std::max(deepest, result.LayerOf[static_cast<std::size_t>(i)]);
  std::vector<int> loose(static_cast<std::size_t>(n), -1);
  for (const TGraphEdge& edge : graph.Edges) {
    const int from = index.at(edge.From), to = index.at(edge.To);
    if (Hierarchical(edge) || inHierarchy[static_cast<std::size_t>(to)] || from == to) continue;
    const int below = inHierarchy[static_cast<std::size_t>(from)]
                          ? result.LayerOf[static_cast<std::size_t>(from)] + 1
                          : deepest + 1;
    loose[static_cast<std::size_t>(to)] = std::max(loose[static_cast<std::size_t>(to)], below);
  }
  for (int i = 0; i < n; ++i) {
    if (inHierarchy[static_cast<std::size_t>(i)]) continue;
    const int l = loose[static_cast<std::size_t>(i)];
    result.LayerOf[static_cast<std::size_t>(i)] = l >= 0 ? l : deepest + 2;
  }
  // Drop empty layers.
  std::vector<int> used;
  for (const int l : result.LayerOf) used.push_back(l);
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  result.Layers.resize(used.size());
  for (int i = 0; i < n; ++i) {
    auto& l = result.LayerOf[static_cast<std::size_t>(i)];
    l = static_cast<int>(std::lower_bound(used.begin(), used.end(), l) - used.begin());
    result.Layers[static_cast<std::size_t>(l)].push_back(i);
  }
  return result;
}

// Barycentre ordering: each layer sorted by the mean position of its
// neighbours in the layer above (sweeping down) or below (sweeping up).
void OrderLayers(TLayers& layers, const std::vector<std::vector<int>>& neighbours) {
  std::vector<double> position(layers.LayerOf.size());
  auto place = [&](const std::vector<int>& layer) {
    for (std::size_t i = 0; i < layer.size(); ++i)
      position[static_cast<std::size_t>(layer[i])] =
          (static_cast<double>(i) + 0.5) / static_cast<double>(layer.size());
  };
  for (const auto& layer : layers.Layers) place(layer);
  auto sortBy = [&](std::vector<int>& layer, int from) {
    std::vector<double> key(layer.size());
    for (std::size_t i = 0; i < layer.size(); ++i) {
      double sum = 0;
      int count = 0;
      for (const int m : neighbours[static_cast<std::size_t>(layer[i])])
        if (layers.LayerOf[static_cast<std::size_t>(m)] == from) {
          sum += position[static_cast<std::size_t>(m)];
          ++count;
        }
      key[i] = count > 0 ? sum / count : position[static_cast<std::size_t>(layer[i])];
    }
    std::vector<std::size_t> order(layer.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return key[a] < key[b]; });
    std::vector<int> sorted;
    for (const std::size_t i : order) sorted.push_back(layer[i]);
    layer = sorted;
    place(layer);
  };
  const int count = static_cast<int>(layers.Layers.size());
  for (int sweep = 0; sweep < kOrderingSweeps; ++sweep) {
    if (sweep % 2 == 0)
      for (int l = 1; l < count; ++l) sortBy(layers.Layers[static_cast<std::size_t>(l)], l - 1);
    else
      for (int l = count - 2; l >= 0; --l)
        sortBy(layers.Layers[static_cast<std::size_t>(l)], l + 1);
  }
}

// With a hint: the names drawn before keep their order within each layer,
// and each new name goes where its links cross the fewest others (ties: near
// the mean place of its neighbours; a name with no links at the end, so that
// nothing drawn moves for it). New names are taken out and put back a few
// times, as those placed later change where the earlier ones cross least.
void OrderAroundKept(TLayers& layers, const std::vector<std::vector<int>>& neighbours,
                     const std::vector<const TLayoutHint::TPlace*>& kept) {
  const std::size_t n = layers.LayerOf.size();
  std::vector<int> fresh;
  for (auto& layer : layers.Layers) {
    std::vector<int> old;
    for (const int i : layer) {
      if (kept[static_cast<std::size_t>(i)])
        old.push_back(i);
      else
        fresh.push_back(i);
    }
    std::stable_sort(old.begin(), old.end(), [&](int a, int b) {
      return kept[static_cast<std::size_t>(a)]->Rank < kept[static_cast<std::size_t>(b)]->Rank;
    });
    layer = old;
  }
  std::sort(fresh.begin(), fresh.end());
  std::vector<int> position(n);
  auto renumber = [&](const std::vector<int>& layer) {
    for (std::size_t i = 0; i < layer.size(); ++i)
      position[static_cast<std::size_t>(layer[i])] = static_cast<int>(i);
  };
  for (const auto& layer : layers.Layers) renumber(layer);
  auto layerOf = [&](int i) { return layers.LayerOf[static_cast<std::size_t>(i)]; };
  for (int pass = 0; pass < kInsertionPasses; ++pass)
    for (const int v : fresh) {
      auto& layer = layers.Layers[static_cast<std::size_t>(layerOf(v))];
      if (pass > 0) {
        layer.erase(std::find(layer.begin(), layer.end(), v));
        renumber(layer);
      }
      // Crossings of v's links with u's when u stands left of v, and right of it.
      const std::size_t size = layer.size();
      std::vector<int> leftCost(size), rightCost(size);
      const auto& mine = neighbours[static_cast<std::size_t>(v)];
      for (std::size_t k = 0; k < size; ++k)
        for (const int a : mine)
          for (const int b : neighbours[static_cast<std::size_t>(layer[k])]) {
            if (a == b || layerOf(a) != layerOf(b) || layerOf(a) == layerOf(v)) continue;
            if (position[static_cast<std::size_t>(a)] < position[static_cast<std::size_t>(b)])
              ++leftCost[k];
            else
              ++rightCost[k];
          }
      // The mean place of v's neighbours in their layers, 0 to 1 (the end without any).
      double sum = 0;
      int counted = 0;
      for (const int a : mine)
        if (layerOf(a) != layerOf(v)) {
          const auto& other = layers.Layers[static_cast<std::size_t>(layerOf(a))];
          sum += (position[static_cast<std::size_t>(a)] + 0.5) / static_cast<double>(other.size());
          ++counted;
        }
      const double aim = (counted > 0 ? sum / counted : 1.0) * static_cast<double>(size);
      int cost = std::accumulate(rightCost.begin(), rightCost.end(), 0);
      std::size_t best = 0;
      int bestCost = cost;
      for (std::size_t p = 1; p <= size; ++p) {
        cost += leftCost[p - 1] - rightCost[p - 1];
        const double d = std::abs(static_cast<double>(p) - aim);
        const double bestD = std::abs(static_cast<double>(best) - aim);
        if (cost < bestCost || (cost == bestCost && d <= bestD)) {
          best = p;
          bestCost = cost;
        }
      }
      layer.insert(layer.begin() + static_cast<std::ptrdiff_t>(best), v);
      renumber(layer);
    }
}

// Centres for one row's boxes, in their order, as near the wished-for ones as
// the gaps allow (least squares, by weight): pooling adjacent violators on
// the centres less the room the boxes before them need.
std::vector<double> PlaceRow(const std::vector<double>& widths, const std::vector<double>& wished,
                             const std::vector<double>& weights) {
  const std::size_t count = widths.size();
  std::vector<double> offset(count, 0);
  for (std::size_t i = 1; i < count; ++i)
    offset[i] = offset[i - 1] + (widths[i - 1] + widths[i]) / 2 + kNodeGap;
  struct TBlock {
    double Weight, Sum;
    std::size_t Count;
    double Mean() const { return Sum / Weight; }
  };
  std::vector<TBlock> blocks;
  for (std::size_t i = 0; i < count; ++i) {
    blocks.push_back({weights[i], weights[i] * (wished[i] - offset[i]), 1});
    while (blocks.size() > 1 && blocks.back().Mean() < blocks[blocks.size() - 2].Mean()) {
      const TBlock last = blocks.back();
      blocks.pop_back();
      blocks.back().Weight += last.Weight;
      blocks.back().Sum += last.Sum;
      blocks.back().Count += last.Count;
    }
  }
  std::vector<double> centres;
  for (const TBlock& block : blocks)
    for (std::size_t k = 0; k < block.Count; ++k)
      centres.push_back(block.Mean() + offset[centres.size()]);
  return centres;
}

// A row's boxes' left edges with a hint: each name kept wishes for its old
// centre; a new name for the mean of its kept neighbours' old centres, or
// else for a place packed beside the names next to it in the row (from
// packedLeft when the row has no wish at all). New names hold their wishes
// lightly, so that they move rather than push the kept ones.
std::vector<double> HintedLefts(const std::vector<int>& row, const std::vector<TSizeF>& sizes,
                                const std::vector<const TLayoutHint::TPlace*>& kept,
                                const std::vector<std::vector<int>>& neighbours,
                                double packedLeft) {
  const std::size_t count = row.size();
  std::vector<double> widths(count), wished(count), weights(count, kFreshWeight);
  std::vector<bool> known(count);
  for (std::size_t k = 0; k < count; ++k) {
    const auto i = static_cast<std::size_t>(row[k]);
    widths[k] = sizes[i].Width;
    if (kept[i]) {
      wished[k] = kept[i]->CentreX;
      weights[k] = 1;
      known[k] = true;
      continue;
    }
    double sum = 0;
    int seen = 0;
    for (const int m : neighbours[i])
      if (const auto* place = kept[static_cast<std::size_t>(m)]) {
        sum += place->CentreX;
        ++seen;
      }
    if (seen > 0) {
      wished[k] = sum / seen;
      known[k] = true;
    }
  }
  auto step = [&](std::size_t a, std::size_t b) { return (widths[a] + widths[b]) / 2 + kNodeGap; };
  for (std::size_t k = 1; k < count; ++k)
    if (!known[k] && known[k - 1]) {
      wished[k] = wished[k - 1] + step(k - 1, k);
      known[k] = true;
    }
  for (std::size_t k = count - 1; k-- > 0;)
    if (!known[k] && known[k + 1]) {
      wished[k] = wished[k + 1] - step(k, k + 1);
      known[k] = true;
    }
  if (count > 0 && !known[0]) {
    wished[0] = packedLeft + widths[0] / 2;
    for (std::size_t k = 1; k < count; ++k) wished[k] = wished[k - 1] + step(k - 1, k);
  }
  // In 64ths of a point, as font metrics are: sums of them are exact, so a
  // box put back where it was is there to the bit, and the bounds hold it.
  std::vector<double> lefts = PlaceRow(widths, wished, weights);
  for (std::size_t k = 0; k < count; ++k)
    lefts[k] = std::round((lefts[k] - widths[k] / 2) * 64) / 64;
  return lefts;
}

// Where the line from a box's centre towards a point leaves the box (also
// when the point lies inside the box, as a control point does between two
// wide boxes side by side).
TPointF BorderPoint(const TRectF& box, const TPointF& towards) {
  const TPointF c = box.Centre();
  const TPointF d = towards - c;
  if (std::abs(d.X) < 1e-9 && std::abs(d.Y) < 1e-9) return c;
  const double sx = std::abs(d.X) > 1e-9 ? (box.Width / 2) / std::abs(d.X) : 1e18;
  const double sy = std::abs(d.Y) > 1e-9 ? (box.Height / 2) / std::abs(d.Y) : 1e18;
  const double s = std::min(sx, sy);
  return c + d * s;
}

TPointF Bezier(const std::vector<TPointF>& p, double t) {
  const double u = 1 - t;
  return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
}

// A curve from one box to another, bowed sideways by bow points; the
// arrow ends on the target's border.
TEdgeCurve Curve(const TRectF& from, const TRectF& to, double bow) {
  const TPointF a = from.Centre(), b = to.Centre();
  const double length = Distance(a, b);
  const TPointF normal = length > 0 ? TPointF{-(b.Y - a.Y), b.X - a.X} / length : TPointF{0, 1};
  const TPointF c1 = a + (b - a) / 3 + normal * bow;
  const TPointF c2 = a + (b - a) * 2 / 3 + normal * bow;
  const TPointF start = BorderPoint(from, c1);
  const TPointF tip = BorderPoint(to, c2);
  const double back = Distance(tip, c2);
  const TPointF end = back > kArrowLength ? tip + (c2 - tip) * (kArrowLength / back) : tip;
  TEdgeCurve curve;
  curve.Points = {start, c1, c2, end};
  curve.ArrowTip = tip;
  return curve;
}

TEdgeCurve SelfLoop(const TRectF& box, int nth) {
  const double reach = 28 + 14 * nth;
  const TPointF start{box.Right(), box.Centre().Y - box.Height / 4};
  const TPointF tip{box.Right(), box.Centre().Y + box.Height / 4};
  TEdgeCurve curve;
  const TPointF c1 = start + TPointF{reach, -reach / 2}, c2 = tip + TPointF{reach, reach / 2};
  curve.Points = {start, c1, c2, tip + TPointF{kArrowLength, 0}};
  curve.ArrowTip = tip;
  return curve;
}

}  // namespace

TGraphLayout LayeredLayout(const TNetworkGraph& graph,
                           const std::function<TSizeF(const TGraphNode&)>& nodeSize,
                           const std::function<TSizeF(const TGraphEdge&)>& labelSize) {
  return LayeredLayout(graph, nodeSize, labelSize, TLayoutHint{});
}

TGraphLayout LayeredLayout(const TNetworkGraph& graph,
                           const std::function<TSizeF(const TGraphNode&)>& nodeSize,
                           const std::function<TSizeF(const TGraphEdge&)>& labelSize,
                           const TLayoutHint& hint) {
  TGraphLayout layout;
  const int n = static_cast<int>(graph.Nodes.size());
  std::map<int, int> index;  // slot -> node index
  for (int i = 0; i < n; ++i) index[graph.Nodes[static_cast<std::size_t>(i)].Slot] = i;
  // Where each name was drawn last; none of them drawn is a layout from scratch.
  std::vector<const TLayoutHint::TPlace*> kept(static_cast<std::size_t>(n));
  bool anyKept = false;
  for (int i = 0; i < n; ++i) {
    kept[static_cast<std::size_t>(i)] = hint.Find(graph.Nodes[static_cast<std::size_t>(i)].Label);
    anyKept = anyKept || kept[static_cast<std::size_t>(i)];
  }

  TLayers layers = AssignLayers(graph, index);
  std::vector<std::vector<int>> neighbours(static_cast<std::size_t>(n));
  for (const TGraphEdge& edge : graph.Edges) {
    const int a = index.at(edge.From), b = index.at(edge.To);
    if (a == b) continue;
    neighbours[static_cast<std::size_t>(a)].push_back(b);
    neighbours[static_cast<std::size_t>(b)].push_back(a);
  }
  if (anyKept)
    OrderAroundKept(layers, neighbours, kept);
  else
    OrderLayers(layers, neighbours);

  // Rows: each layer, wrapped; then boxes placed row by row, each row centred
  // (or, with a hint, each box as near where it was as the row allows).
  std::vector<std::vector<int>> rows;
  for (const auto& layer : layers.Layers)
    for (std::size_t at = 0; at < layer.size(); at += kMaxRowNodes)
      rows.emplace_back(
          layer.begin() + static_cast<std::ptrdiff_t>(at),
          layer.begin() + static_cast<std::ptrdiff_t>(std::min(layer.size(), at + kMaxRowNodes)));
  std::vector<TSizeF> sizes;
  for (const TGraphNode& node : graph.Nodes) sizes.push_back(nodeSize(node));
  std::vector<double> rowWidths;
  double widest = 0;
  for (const auto& row : rows) {
    double width = 0;
    for (const int i : row) width += sizes[static_cast<std::size_t>(i)].Width;
    width += kNodeGap * static_cast<double>(row.size() - 1);
    rowWidths.push_back(width);
    widest = std::max(widest, width);
  }
  double keptMiddle = 0;  // where a row of new names alone is centred
  if (anyKept) {
    double low = 1e300, high = -1e300;
    for (const auto* place : kept)
      if (place) {
        low = std::min(low, place->CentreX);
        high = std::max(high, place->CentreX);
      }
    keptMiddle = (low + high) / 2;
  }
  double y = 0;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const auto& row = rows[r];
    double height = 0;
    for (const int i : row) height = std::max(height, sizes[static_cast<std::size_t>(i)].Height);
    std::vector<double> lefts;
    if (!anyKept) {
      double x = (widest - rowWidths[r]) / 2;
      for (const int i : row) {
        lefts.push_back(x);
        x += sizes[static_cast<std::size_t>(i)].Width + kNodeGap;
      }
    } else {
      lefts = HintedLefts(row, sizes, kept, neighbours, keptMiddle - rowWidths[r] / 2);
    }
    for (std::size_t k = 0; k < row.size(); ++k) {
      const TSizeF size = sizes[static_cast<std::size_t>(row[k])];
      layout.Boxes[graph.Nodes[static_cast<std::size_t>(row[k])].Slot] =
          TRectF::At({lefts[k], y + (height - size.Height) / 2}, size);
    }
    y += height + kRowGap;
  }
  // With a hint, the rows move up or down together to where the boxes kept
  // were: by the median of how far each would have to go, so that where most
  // rows are as before (a row added below, or one in the middle), those stay
  // where they were rather than all giving way a little.
  if (anyKept) {
    std::vector<double> offsets;
    for (int i = 0; i < n; ++i)
      if (const auto* place = kept[static_cast<std::size_t>(i)])
        offsets.push_back(
            place->CentreY -
            layout.Boxes.at(graph.Nodes[static_cast<std::size_t>(i)].Slot).Centre().Y);
    const auto middle = offsets.begin() + static_cast<std::ptrdiff_t>(offsets.size() / 2);
    std::nth_element(offsets.begin(), middle, offsets.end());
    const double shift = std::round(*middle);
    for (auto& [slot, box] : layout.Boxes) box = box.Translated(0, shift);
  }

  // Curves: links between the same two nodes (either way round) bow apart.
  std::map<std::pair<int, int>, int> between;
  for (const TGraphEdge& edge : graph.Edges) {
    const TRectF& from = layout.Boxes.at(edge.From);
    const TRectF& to = layout.Boxes.at(edge.To);
    const auto pair = std::minmax(edge.From, edge.To);
    const int nth = between[{pair.first, pair.second}]++;
    TEdgeCurve curve;
    if (edge.From == edge.To) {
      curve = SelfLoop(from, nth);
    } else {
      // Slot links bow a little even alone, so that they read apart from
      // the straight instance and subclass links.
      const double base = Hierarchical(edge) ? 0 : 16;
      const double bow = (base + 22 * ((nth + 1) / 2)) * (nth % 2 == 0 ? 1 : -1);
      curve = Curve(from, to, edge.From < edge.To ? bow : -bow);
    }
    if (!edge.Label.empty()) {
      curve.HasLabel = true;
      const TPointF mid = Bezier(curve.Points, 0.5);
      const TSizeF label = labelSize(edge);
      curve.LabelCentre = mid + TPointF{0, -label.Height / 2};
    }
    layout.Curves.push_back(curve);
  }

  TRectF bounds;
  for (const auto& [slot, box] : layout.Boxes) bounds |= box;
  for (std::size_t e = 0; e < layout.Curves.size(); ++e) {
    const TEdgeCurve& curve = layout.Curves[e];
    for (const TPointF& p : curve.Points) bounds |= TRectF::At(p, {0.1, 0.1});
    if (curve.HasLabel) {
      const TSizeF label = labelSize(graph.Edges[e]);
      bounds |= TRectF::Around(curve.LabelCentre, label);
    }
  }
  layout.Bounds = bounds;
  return layout;
}

}  // namespace kovira
