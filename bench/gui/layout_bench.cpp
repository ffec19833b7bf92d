// Laying out and drawing a full network of 100 names: our own layered
// layout, Graphviz's dot run as a separate process (start, layout, reading
// its output back), and drawing the scene. Run with QT_QPA_PLATFORM=offscreen
// (set here when nothing else is chosen).

// Before Qt, which makes "slots" a keyword.
#include "support/full_network.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <cstdlib>

#include "core/picture/dot_plain_parser.h"
#include "core/picture/layered_layout.h"
#include "core/storage/charset.h"
#include "core/views/network_dot.h"
#include "gui/common/ui_font.h"
#include "gui/picture/dot_layout_runner.h"
#include "gui/picture/network_scene.h"
#include "gui/picture/plan_painting.h"

namespace {

using namespace kovira;

struct TFullNetwork {
  TKnowledgeBase Kb;
  TNetworkGraph Graph;
  QFont Font = WindowFont();
  // largest: every one of the 101 slots holds a name with 255 links.
  explicit TFullNetwork(bool largest = false) {
    if (largest)
      test::FillLargestNetwork(Kb);
    else
      test::FillFullNetwork(Kb);
    Graph = BuildNetworkGraph(Kb);
  }
  TGraphLayout OwnLayout() const {
    const TTextMeasure measure = QtTextMeasure(Font);
    const int size = NameSize(Font);
    return LayeredLayout(
        Graph, [&](const TGraphNode& node) { return NodeBoxSize(node, size, measure); },
        [&](const TGraphEdge& edge) { return EdgeLabelSize(edge, size, measure); });
  }
};

void OwnLayout(benchmark::State& state) {
  TFullNetwork net;
  for (auto _ : state) benchmark::DoNotOptimize(net.OwnLayout());
}
BENCHMARK(OwnLayout)->Unit(benchmark::kMillisecond);

void DotText(benchmark::State& state) {
  TFullNetwork net;
  for (auto _ : state) benchmark::DoNotOptimize(NetworkDot(net.Kb));
}
BENCHMARK(DotText)->Unit(benchmark::kMicrosecond);

// The whole way that the window takes: the text, the process, the parse.
void DotLayout(benchmark::State& state) {
  if (QStandardPaths::findExecutable("dot").isEmpty()) {
    state.SkipWithError("Graphviz dot is not installed");
    return;
  }
  TFullNetwork net;
  TDotLayoutRunner runner;
  QByteArray plain;
  QEventLoop loop;
  QObject::connect(&runner, &TDotLayoutRunner::Finished, [&](const QByteArray& out) {
    plain = out;
    loop.quit();
  });
  QObject::connect(&runner, &TDotLayoutRunner::Failed, [&](const QString&) { loop.quit(); });
  for (auto _ : state) {
    plain.clear();
    runner.Start(QByteArray::fromStdString(Cp1250ToUtf8(NetworkDot(net.Graph))), 30000);
    if (runner.Running()) loop.exec();
    if (!ParseDotPlain(plain.toStdString(), net.Graph)) {
      state.SkipWithError("dot gave no layout");
      return;
    }
  }
}
BENCHMARK(DotLayout)->Unit(benchmark::kMillisecond)->UseRealTime();

void DrawScene(benchmark::State& state) {
  TFullNetwork net;
  const TGraphLayout layout = net.OwnLayout();
  QGraphicsScene scene;
  for (auto _ : state) DrawNetwork(scene, net.Graph, layout, {}, net.Font);
}
BENCHMARK(DrawScene)->Unit(benchmark::kMillisecond);

// The largest network a file holds (101 names with 255 links each): laid out,
// drawn and painted once as the window shows it at Fit.
void LargestOwnLayout(benchmark::State& state) {
  TFullNetwork net(true);
  for (auto _ : state) benchmark::DoNotOptimize(net.OwnLayout());
  state.counters["links"] = static_cast<double>(net.Graph.Edges.size());
}
BENCHMARK(LargestOwnLayout)->Unit(benchmark::kMillisecond);

void LargestDrawScene(benchmark::State& state) {
  TFullNetwork net(true);
  const TGraphLayout layout = net.OwnLayout();
  QGraphicsScene scene;
  for (auto _ : state) DrawNetwork(scene, net.Graph, layout, {}, net.Font);
}
BENCHMARK(LargestDrawScene)->Unit(benchmark::kMillisecond);

void LargestPaint(benchmark::State& state) {
  TFullNetwork net(true);
  const TGraphLayout layout = net.OwnLayout();
  QGraphicsScene scene;
  DrawNetwork(scene, net.Graph, layout, {}, net.Font);
  QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene.render(&painter);
  }
}
BENCHMARK(LargestPaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
