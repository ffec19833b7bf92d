#include "core/picture/dot_plain_parser.h"

#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "core/storage/charset.h"
#include "core/views/network_dot.h"

namespace kovira {

namespace {

constexpr double kPointsPerInch = 72.0;
constexpr double kArrowLength = 10.0;  // dot's arrowhead at arrowsize 1
// No layout of a network of 101 names comes near this, in points (a full
// network's is some 700 by 3,200): a larger length or coordinate is not a
// layout, and a picture that large would show nothing.
constexpr double kLargestExtent = 1e6;
// dot scales a layout only when told to; it is not told.
constexpr double kSmallestScale = 1e-3;
constexpr double kLargestScale = 1e3;

// The words of a line; a quoted word loses its quotes and its escapes.
using TWords = std::vector<std::string>;

std::optional<TWords> Words(std::string_view line) {
  TWords words;
  std::size_t i = 0;
  const std::size_t n = line.size();
  while (i < n) {
    if (line[i] == ' ') {
      ++i;
      continue;
    }
    std::string word;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < n) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c == '\\' && i < n && (line[i] == '"' || line[i] == '\\')) {
          word += line[i++];
          continue;
        }
        word += c;
      }
      if (!closed) return std::nullopt;
    } else {
      const std::size_t start = i;
      while (i < n && line[i] != ' ') ++i;
      word = line.substr(start, i - start);
    }
    words.push_back(std::move(word));
  }
  return words;
}

// A number as C writes it ("0.91667", "2805.6e-3"), the whole word and
// nothing else, read in the classic locale whatever the program's is (a
// desktop's may write 0,5).
std::optional<double> Number(const std::string& word) {
  std::istringstream in(word);
  in.imbue(std::locale::classic());
  double value = 0;
  if (!(in >> value) || in.peek() != std::char_traits<char>::eof() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

// A whole word of decimal digits, with a sign.
template <class T>
std::optional<T> Integer(std::string_view word) {
  T value = 0;
  const char* end = word.data() + word.size();
  const auto [at, error] = std::from_chars(word.data(), end, value);
  if (word.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

// The slot of a node id "n38".
int SlotOf(const std::string& id) {
  if (id.size() < 2 || id[0] != 'n') return 0;
  return Integer<int>(std::string_view(id).substr(1)).value_or(0);
}

class TPlainReader {
 public:
  explicit TPlainReader(const TNetworkGraph& graph) : Graph(graph), Matched(graph.Edges.size()) {
    Layout.Curves.resize(graph.Edges.size());
    TCharsetConverter charset;  // one for all: opening one costs more than a label
    for (const TGraphEdge& edge : graph.Edges) Labels.push_back(charset.ToUtf8(edge.Label));
  }

  bool Line(const TWords& w) {
    if (w.empty()) return true;
    if (w[0] == "graph") return GraphLine(w);
    if (w[0] == "node") return NodeLine(w);
    if (w[0] == "edge") return EdgeLine(w);
    if (w[0] == "stop") {
      Stopped = true;
      return true;
    }
    return false;
  }

  std::optional<TGraphLayout> Result() {
    if (!HaveGraph || !Stopped) return std::nullopt;
    if (Layout.Boxes.size() != Graph.Nodes.size()) return std::nullopt;
    for (const TGraphNode& node : Graph.Nodes)
      if (Layout.Boxes.count(node.Slot) == 0) return std::nullopt;
    for (const bool matched : Matched)
      if (!matched) return std::nullopt;
    TRectF bounds{0, 0, Width, Height};
    for (const auto& [slot, box] : Layout.Boxes) bounds |= box;
    for (const TEdgeCurve& curve : Layout.Curves) {
      for (const TPointF& p : curve.Points) bounds |= TRectF::At(p, {0.1, 0.1});
      if (curve.HasLabel) bounds |= TRectF::At(curve.LabelCentre, {0.1, 0.1});
    }
    Layout.Bounds = bounds;
    return Layout;
  }

 private:
  // A coordinate of the output in points, when it is a sane one.
  std::optional<double> InPoints(const std::string& word) const {
    const auto value = Number(word);
    if (!value) return std::nullopt;
    const double points = *value * Scale * kPointsPerInch;
    if (!(std::abs(points) <= kLargestExtent)) return std::nullopt;
    return points;
  }
  std::optional<double> Length(const std::string& word) const {
    const auto points = InPoints(word);
    if (!points || *points < 0) return std::nullopt;
    return points;
  }
  // y grows downwards in the picture, upwards in dot's output.
  std::optional<TPointF> Point(const std::string& x, const std::string& y) const {
    const auto px = InPoints(x), py = InPoints(y);
    if (!px || !py) return std::nullopt;
    return TPointF{*px, Height - *py};
  }

  bool GraphLine(const TWords& w) {
    if (w.size() != 4 || HaveGraph) return false;
    const auto scale = Number(w[1]);
    if (!scale || *scale < kSmallestScale || *scale > kLargestScale) return false;
    Scale = *scale;
    const auto width = Length(w[2]), height = Length(w[3]);
    if (!width || !height) return false;
    Width = *width;
    Height = *height;
    HaveGraph = true;
    return true;
  }

  bool NodeLine(const TWords& w) {
    if (!HaveGraph || w.size() < 6) return false;
    const int slot = SlotOf(w[1]);
    const auto centre = Point(w[2], w[3]);
    const auto width = Length(w[4]), height = Length(w[5]);
    // Every node has a name to show: a box without width or height is not dot's.
    if (slot == 0 || !centre || !width || !height || *width == 0 || *height == 0) return false;
    bool known = false;
    for (const TGraphNode& node : Graph.Nodes) known = known || node.Slot == slot;
    if (!known || Layout.Boxes.count(slot) != 0) return false;
    Layout.Boxes[slot] = TRectF::Around(*centre, {*width, *height});
    return true;
  }

  bool EdgeLine(const TWords& w) {
    if (!HaveGraph || w.size() < 4) return false;
    const int from = SlotOf(w[1]), to = SlotOf(w[2]);
    // The count of points is believed only as far as the line holds them.
    const auto counted = Integer<int>(w[3]);
    if (!counted || *counted < 4 || (*counted - 1) % 3 != 0) return false;
    const auto count = static_cast<std::size_t>(*counted);
    if (count > (w.size() - 4) / 2) return false;
    const std::size_t rest = w.size() - 4 - 2 * count;
    if (rest != 2 && rest != 5) return false;  // [label x y] style colour
    TEdgeCurve curve;
    curve.Points.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      const auto point = Point(w[4 + 2 * i], w[5 + 2 * i]);
      if (!point) return false;
      curve.Points.push_back(*point);
    }
    std::string label;
    if (rest == 5) {
      const std::size_t at = 4 + 2 * count;
      const auto centre = Point(w[at + 1], w[at + 2]);
      if (!centre) return false;
      label = w[at];
      curve.HasLabel = true;
      curve.LabelCentre = *centre;
    }
    const std::string& colour = w.back();
    const TPointF end = curve.Points.back();
    const TPointF before = curve.Points[curve.Points.size() - 2];
    const double last = Distance(before, end);
    curve.ArrowTip = last > 0 ? end + (end - before) * (kArrowLength / last) : end;

    // Edges between the same two nodes differ by kind (colour) and label.
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < Graph.Edges.size(); ++i) {
      const TGraphEdge& edge = Graph.Edges[i];
      if (Matched[i] || edge.From != from || edge.To != to) continue;
      if (colour != LinkStyle(edge.Link.Kind).Color) continue;
      if (curve.HasLabel != (edge.Link.Kind == lkSlot)) continue;
      if (!found || (curve.HasLabel && Labels[i] == label)) found = i;
      if (!curve.HasLabel || Labels[i] == label) break;
    }
    if (!found) return false;
    Matched[*found] = true;
    Layout.Curves[*found] = curve;
    return true;
  }

  const TNetworkGraph& Graph;
  std::vector<std::string> Labels;  // the edges' labels in UTF-8
  std::vector<bool> Matched;
  TGraphLayout Layout;
  double Scale = 1;
  double Width = 0;
  double Height = 0;
  bool HaveGraph = false;
  bool Stopped = false;
};

}  // namespace

std::optional<TGraphLayout> ParseDotPlain(std::string_view plain, const TNetworkGraph& graph) {
  TPlainReader reader(graph);
  while (true) {
    const std::size_t end = plain.find('\n');
    std::string_view line = plain.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto words = Words(line);
    if (!words || !reader.Line(*words)) return std::nullopt;
    if (end == std::string_view::npos) break;
    plain.remove_prefix(end + 1);
  }
  return reader.Result();
}

}  // namespace kovira
