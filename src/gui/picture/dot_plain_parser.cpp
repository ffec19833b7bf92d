#include "gui/picture/dot_plain_parser.h"

#include <QLineF>
#include <QList>
#include <cmath>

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
std::optional<QList<QByteArray>> Words(const QByteArray& line) {
  QList<QByteArray> words;
  qsizetype i = 0;
  const qsizetype n = line.size();
  while (i < n) {
    if (line[i] == ' ') {
      ++i;
      continue;
    }
    QByteArray word;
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
      const qsizetype start = i;
      while (i < n && line[i] != ' ') ++i;
      word = line.mid(start, i - start);
    }
    words << word;
  }
  return words;
}

std::optional<double> Number(const QByteArray& word) {
  bool ok = false;
  const double value = word.toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

// The slot of a node id "n38".
int SlotOf(const QByteArray& id) {
  if (id.size() < 2 || id[0] != 'n') return 0;
  bool ok = false;
  const int slot = id.mid(1).toInt(&ok);
  return ok ? slot : 0;
}

class TPlainReader {
 public:
  explicit TPlainReader(const TNetworkGraph& graph) : Graph(graph), Matched(graph.Edges.size()) {
    Layout.Curves.resize(graph.Edges.size());
    TCharsetConverter charset;  // one for all: opening one costs more than a label
    for (const TGraphEdge& edge : graph.Edges)
      Labels.push_back(QByteArray::fromStdString(charset.ToUtf8(edge.Label)));
  }

  bool Line(const QList<QByteArray>& w) {
    if (w.isEmpty()) return true;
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
    QRectF bounds(0, 0, Width, Height);
    for (const auto& [slot, box] : Layout.Boxes) bounds |= box;
    for (const TEdgeCurve& curve : Layout.Curves) {
      for (const QPointF& p : curve.Points) bounds |= QRectF(p, QSizeF(0.1, 0.1));
      if (curve.HasLabel) bounds |= QRectF(curve.LabelCentre, QSizeF(0.1, 0.1));
    }
    Layout.Bounds = bounds;
    return Layout;
  }

 private:
  // A coordinate of the output in points, when it is a sane one.
  std::optional<double> InPoints(const QByteArray& word) const {
    const auto value = Number(word);
    if (!value) return std::nullopt;
    const double points = *value * Scale * kPointsPerInch;
    if (!(std::abs(points) <= kLargestExtent)) return std::nullopt;
    return points;
  }
  std::optional<double> Length(const QByteArray& word) const {
    const auto points = InPoints(word);
    if (!points || *points < 0) return std::nullopt;
    return points;
  }
  // y grows downwards in the picture, upwards in dot's output.
  std::optional<QPointF> Point(const QByteArray& x, const QByteArray& y) const {
    const auto px = InPoints(x), py = InPoints(y);
    if (!px || !py) return std::nullopt;
    return QPointF(*px, Height - *py);
  }

  bool GraphLine(const QList<QByteArray>& w) {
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

  bool NodeLine(const QList<QByteArray>& w) {
    if (!HaveGraph || w.size() < 6) return false;
    const int slot = SlotOf(w[1]);
    const auto centre = Point(w[2], w[3]);
    const auto width = Length(w[4]), height = Length(w[5]);
    // Every node has a name to show: a box without width or height is not dot's.
    if (slot == 0 || !centre || !width || !height || *width == 0 || *height == 0) return false;
    bool known = false;
    for (const TGraphNode& node : Graph.Nodes) known = known || node.Slot == slot;
    if (!known || Layout.Boxes.count(slot) != 0) return false;
    const QSizeF size(*width, *height);
    Layout.Boxes[slot] = QRectF(*centre - QPointF(*width / 2, *height / 2), size);
    return true;
  }

  bool EdgeLine(const QList<QByteArray>& w) {
    if (!HaveGraph || w.size() < 4) return false;
    const int from = SlotOf(w[1]), to = SlotOf(w[2]);
    // The count of points is believed only as far as the line holds them.
    bool ok = false;
    const qsizetype count = w[3].toInt(&ok);
    if (!ok || count < 4 || (count - 1) % 3 != 0 || count > (w.size() - 4) / 2) return false;
    const qsizetype rest = w.size() - 4 - 2 * count;
    if (rest != 2 && rest != 5) return false;  // [label x y] style colour
    TEdgeCurve curve;
    curve.Points.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
      const auto point = Point(w[4 + 2 * i], w[5 + 2 * i]);
      if (!point) return false;
      curve.Points << *point;
    }
    QByteArray label;
    if (rest == 5) {
      const qsizetype at = 4 + 2 * count;
      const auto centre = Point(w[at + 1], w[at + 2]);
      if (!centre) return false;
      label = w[at];
      curve.HasLabel = true;
      curve.LabelCentre = *centre;
    }
    const QByteArray& colour = w.last();
    const QPointF end = curve.Points.last();
    const QLineF last(curve.Points[curve.Points.size() - 2], end);
    curve.ArrowTip =
        last.length() > 0 ? end + (last.p2() - last.p1()) * (kArrowLength / last.length()) : end;

    // Edges between the same two nodes differ by kind (colour) and label.
    std::optional<std::size_t> found;
    for (std::size_t i = 0; i < Graph.Edges.size(); ++i) {
      const TGraphEdge& edge = Graph.Edges[i];
      if (Matched[i] || edge.From != from || edge.To != to) continue;
      if (colour != QByteArray::fromStdString(std::string(LinkStyle(edge.Link.Kind).Color)))
        continue;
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
  std::vector<QByteArray> Labels;  // the edges' labels in UTF-8
  std::vector<bool> Matched;
  TGraphLayout Layout;
  double Scale = 1;
  double Width = 0;
  double Height = 0;
  bool HaveGraph = false;
  bool Stopped = false;
};

}  // namespace

std::optional<TGraphLayout> ParseDotPlain(const QByteArray& plain, const TNetworkGraph& graph) {
  TPlainReader reader(graph);
  for (QByteArray line : plain.split('\n')) {
    if (line.endsWith('\r')) line.chop(1);
    const auto words = Words(line);
    if (!words || !reader.Line(*words)) return std::nullopt;
  }
  return reader.Result();
}

}  // namespace kovira
