#include "gui/picture/own_layout_runner.h"

#include <QFont>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <string>
#include <unordered_map>

#include "core/picture/layered_layout.h"
#include "core/picture/picture_plan.h"
#include "gui/picture/plan_painting.h"

namespace kovira {

namespace {

// The sizes of a graph's boxes and labels, by their texts: a box's size
// depends on its name alone, a label's on its slot name.
struct TMeasuredTexts {
  std::unordered_map<std::string, TSizeF> Boxes;
  std::unordered_map<std::string, TSizeF> Labels;
};

TMeasuredTexts Measure(const TNetworkGraph& graph, const QFont& font) {
  const TTextMeasure measure = QtTextMeasure(font);
  const int size = NameSize(font);
  TMeasuredTexts sizes;
  for (const TGraphNode& node : graph.Nodes)
    if (!sizes.Boxes.contains(node.Label))
      sizes.Boxes.emplace(node.Label, NodeBoxSize(node, size, measure));
  for (const TGraphEdge& edge : graph.Edges)
    if (!sizes.Labels.contains(edge.Label))
      sizes.Labels.emplace(edge.Label, EdgeLabelSize(edge, size, measure));
  return sizes;
}

TSizeF SizeOf(const std::unordered_map<std::string, TSizeF>& sizes, const std::string& text) {
  const auto found = sizes.find(text);
  return found != sizes.end() ? found->second : TSizeF{};
}

TGraphLayout LayOut(const TNetworkGraph& graph, const TMeasuredTexts& sizes,
                    const TLayoutHint& hint) {
  return LayeredLayout(
      graph, [&sizes](const TGraphNode& node) { return SizeOf(sizes.Boxes, node.Label); },
      [&sizes](const TGraphEdge& edge) { return SizeOf(sizes.Labels, edge.Label); }, hint);
}

}  // namespace

TOwnLayoutRunner::TOwnLayoutRunner(QObject* parent) : QObject(parent) {}

TOwnLayoutRunner::~TOwnLayoutRunner() {
  Cancel();
}

void TOwnLayoutRunner::Start(const TNetworkGraph& graph, const QFont& font, TLayoutHint hint) {
  Cancel();
  // The worker gets copies of all it reads: nothing of this object, which
  // may be gone before it ends.
  auto* watcher = new QFutureWatcher<TGraphLayout>(this);
  Current = watcher;
  connect(watcher, &QFutureWatcher<TGraphLayout>::finished, this, [this, watcher] {
    if (watcher != Current) return;
    Current = nullptr;
    watcher->deleteLater();
    emit Finished(watcher->result());
  });
  watcher->setFuture(
      QtConcurrent::run([graph, sizes = Measure(graph, font), hint = std::move(hint)] {
        return LayOut(graph, sizes, hint);
      }));
}

void TOwnLayoutRunner::Cancel() {
  if (Current == nullptr) return;
  // The worker runs on to its end; its result goes nowhere.
  Current->disconnect(this);
  Current->deleteLater();
  Current = nullptr;
}

}  // namespace kovira
