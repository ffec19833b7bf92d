// How far the boxes already drawn move when the picture is laid out again
// after each new fact, with the last layout as a hint and without, over a
// lesson of thirty statements; how many links cross on the full network when
// it is laid out from scratch and when it is grown a few links at a time with
// hints; and how long a hinted layout of the full network takes. Run with
// QT_QPA_PLATFORM=offscreen (set here when nothing else is chosen):
//   ./kovira_layout_motion_bench
// The counters: moved_mean and moved_max in layout units (points), and the
// same in box heights (_boxes); crossings of straight lines between centres.

// Before Qt, which makes "slots" a keyword.
#include "support/full_network.h"
#include "support/recording_console.h"
#include "support/teaching_lesson.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineF>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "core/picture/layered_layout.h"
#include "core/picture/picture_plan.h"
#include "gui/common/ui_font.h"
#include "gui/picture/plan_painting.h"

namespace {

using namespace kovira;

TGraphLayout Lay(const TNetworkGraph& graph, const TLayoutHint& hint, const QFont& font) {
  const TTextMeasure measure = QtTextMeasure(font);
  const int size = NameSize(font);
  return LayeredLayout(
      graph, [&](const TGraphNode& node) { return NodeBoxSize(node, size, measure); },
      [&](const TGraphEdge& edge) { return EdgeLabelSize(edge, size, measure); }, hint);
}

// Box centres by name.
std::map<std::string, QPointF> Centres(const TNetworkGraph& graph, const TGraphLayout& layout) {
  std::map<std::string, QPointF> centres;
  for (const TGraphNode& node : graph.Nodes)
    centres[node.Label] = ToQt(layout.Boxes.at(node.Slot).Centre());
  return centres;
}

struct TMotion {
  double Sum = 0, Max = 0;
  int Count = 0;
  std::string Farthest;  // the box that moved most, and when
  void Add(const std::map<std::string, QPointF>& before,
           const std::map<std::string, QPointF>& after, const std::string& when) {
    for (const auto& [name, at] : after) {
      const auto was = before.find(name);
      if (was == before.end()) continue;
      const double d = QLineF(was->second, at).length();
      Sum += d;
      if (d > Max) Farthest = name + " after " + when;
      Max = std::max(Max, d);
      ++Count;
    }
  }
  double Mean() const { return Count > 0 ? Sum / Count : 0; }
};

// Links drawn as straight lines between box centres that cross.
int Crossings(const TNetworkGraph& graph, const TGraphLayout& layout) {
  int crossings = 0;
  for (std::size_t i = 0; i < graph.Edges.size(); ++i)
    for (std::size_t j = i + 1; j < graph.Edges.size(); ++j) {
      const TGraphEdge& a = graph.Edges[i];
      const TGraphEdge& b = graph.Edges[j];
      const QPointF p = ToQt(layout.Boxes.at(a.From).Centre());
      const QPointF q = ToQt(layout.Boxes.at(a.To).Centre());
      const QPointF r = ToQt(layout.Boxes.at(b.From).Centre());
      const QPointF s = ToQt(layout.Boxes.at(b.To).Centre());
      QPointF at;
      if (QLineF(p, q).intersects(QLineF(r, s), &at) == QLineF::BoundedIntersection && at != p &&
          at != q && at != r && at != s)
        ++crossings;
    }
  return crossings;
}

double BoxHeight(const QFont& font) {
  TGraphNode node;
  node.Label = "CAT";
  return NodeBoxSize(node, NameSize(font), QtTextMeasure(font)).Height;
}

// The lesson typed line by line, the picture laid out after each line.
void LessonMotion(benchmark::State& state) {
  const bool hinted = state.range(0) != 0;
  const QFont font = WindowFont();
  TMotion motion;
  int lastCrossings = 0;
  for (auto _ : state) {
    motion = {};
    test::TSessionUnderTest run;
    TNetworkGraph graph;
    TGraphLayout layout;
    for (const std::string_view line : test::kTeachingLesson) {
      run.Send(line);
      const TNetworkGraph next = BuildNetworkGraph(run.Session.Network());
      const TGraphLayout laid =
          Lay(next, hinted ? LayoutHintFrom(graph, layout) : TLayoutHint{}, font);
      motion.Add(Centres(graph, layout), Centres(next, laid), std::string(line));
      graph = next;
      layout = laid;
    }
    lastCrossings = Crossings(graph, layout);
  }
  const double box = BoxHeight(font);
  state.counters["moved_mean"] = motion.Mean();
  state.counters["moved_max"] = motion.Max;
  state.counters["moved_mean_boxes"] = motion.Mean() / box;
  state.counters["moved_max_boxes"] = motion.Max / box;
  state.counters["kept_boxes"] = motion.Count;
  state.counters["crossings_at_end"] = lastCrossings;
  state.SetLabel("farthest: " + motion.Farthest);
}
BENCHMARK(LessonMotion)->ArgName("hint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The full network's graph cut down to its first links (and the names they
// join), as a network taught in that order would be.
TNetworkGraph FirstLinks(const TNetworkGraph& full, std::size_t links) {
  TNetworkGraph part;
  part.Edges.assign(full.Edges.begin(), full.Edges.begin() + static_cast<std::ptrdiff_t>(links));
  std::map<int, bool> used;
  for (const TGraphEdge& edge : part.Edges) used[edge.From] = used[edge.To] = true;
  for (const TGraphNode& node : full.Nodes)
    if (used.count(node.Slot)) part.Nodes.push_back(node);
  return part;
}

// The full network from scratch (hint 0), and grown in thirty steps with
// the last layout as the hint each time (hint 1).
void FullNetworkCrossings(benchmark::State& state) {
  const bool hinted = state.range(0) != 0;
  const QFont font = WindowFont();
  TKnowledgeBase kb;
  test::FillFullNetwork(kb);
  const TNetworkGraph full = BuildNetworkGraph(kb);
  int crossings = 0;
  TMotion motion;
  for (auto _ : state) {
    motion = {};
    if (!hinted) {
      crossings = Crossings(full, Lay(full, {}, font));
      continue;
    }
    TNetworkGraph graph;
    TGraphLayout layout;
    constexpr std::size_t kSteps = 30;
    for (std::size_t step = 1; step <= kSteps; ++step) {
      const TNetworkGraph next = FirstLinks(full, full.Edges.size() * step / kSteps);
      const TGraphLayout laid = Lay(next, LayoutHintFrom(graph, layout), font);
      motion.Add(Centres(graph, layout), Centres(next, laid), "step " + std::to_string(step));
      graph = next;
      layout = laid;
    }
    crossings = Crossings(graph, layout);
  }
  state.counters["crossings"] = crossings;
  state.counters["links"] = static_cast<double>(full.Edges.size());
  if (hinted) {
    state.counters["moved_mean_boxes"] = motion.Mean() / BoxHeight(font);
    state.counters["moved_max_boxes"] = motion.Max / BoxHeight(font);
    state.SetLabel("farthest: " + motion.Farthest);
  }
}
BENCHMARK(FullNetworkCrossings)->ArgName("hint")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One redraw of the full network after one more pet: the layout with the
// hint of the picture before it.
void FullNetworkHintedLayout(benchmark::State& state) {
  const QFont font = WindowFont();
  TKnowledgeBase kb;
  test::FillFullNetwork(kb);
  const TNetworkGraph full = BuildNetworkGraph(kb);
  const TNetworkGraph before = FirstLinks(full, full.Edges.size() - 3);
  const TLayoutHint hint = LayoutHintFrom(before, Lay(before, {}, font));
  for (auto _ : state) benchmark::DoNotOptimize(Lay(full, hint, font));
}
BENCHMARK(FullNetworkHintedLayout)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
