// Laying out and drawing a full network of 100 names: our own layered
// layout, Graphviz's dot run as a separate process (start, layout, reading
// its output back), and drawing the scene. Run with QT_QPA_PLATFORM=offscreen
// (set here when nothing else is chosen).

// Before Qt, which makes "slots" a keyword.
#include "support/full_network.h"
#include "support/recording_console.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QGraphicsScene>
#include <QStandardPaths>
#include <cstdlib>

#include "core/storage/charset.h"
#include "core/views/network_dot.h"
#include "gui/common/ui_font.h"
#include "gui/picture/dot_layout_runner.h"
#include "gui/picture/dot_plain_parser.h"
#include "gui/picture/layered_layout.h"
#include "gui/picture/network_scene.h"

namespace {

using namespace kovira;

struct TFullNetwork {
  test::TRecordingConsole Console;
  TKnowledgeBase Kb{Console};
  TNetworkGraph Graph;
  QFont Font = WindowFont();
  TFullNetwork() {
    test::FillFullNetwork(Kb);
    Graph = BuildNetworkGraph(Kb);
  }
  TGraphLayout OwnLayout() const {
    return LayeredLayout(
        Graph, [this](const TGraphNode& node) { return NodeBoxSize(node, Font); },
        [this](const TGraphEdge& edge) { return EdgeLabelSize(edge, Font); });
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
    if (!ParseDotPlain(plain, net.Graph)) {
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

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
