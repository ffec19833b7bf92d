// The desktop program's start against a bare Qt window with the same
// controls, and the cost of the history as it grows. Run with
// QT_QPA_PLATFORM=offscreen (set here when nothing else is chosen).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/session/session.h"
#include "gui/main_form.h"

namespace {

// Heap in use: unlike the resident size, it does not hide what reuses memory
// freed by earlier iterations.
long HeapInUse() {
  // The cast to a signed type lets a later reading minus an earlier one come out negative.
  return static_cast<long>(mallinfo2().uordblks);
}

// Runs the events already queued, such as the first layout and paint after show(), so that this
// work lands before the next clock or heap reading.
void Settle() {
  QCoreApplication::processEvents();
}

// The main window's controls and menu, without the program behind them.
std::unique_ptr<QMainWindow> MakeBareWindow() {
  auto window = std::make_unique<QMainWindow>();
  window->setWindowTitle("Kovira");
  QMenu* file = window->menuBar()->addMenu("File");
  file->addAction("Close");
  QMenu* edit = window->menuBar()->addMenu("Edit");
  edit->addAction("Set title");
  edit->addAction("Set author");
  edit->addSeparator();
  edit->addAction("Show trim comment")->setCheckable(true);
  edit->addSeparator();
  edit->addAction("Network information")->setShortcut(QKeySequence(Qt::Key_F2));
  QMenu* help = window->menuBar()->addMenu("Help");
  help->addAction("Help")->setShortcut(QKeySequence(Qt::Key_F1));
  help->addSeparator();
  help->addAction("About");

  // Everything created with a bare new here gets a Qt parent, so deleting the window frees the
  // whole tree.
  auto* client = new QWidget(window.get());
  window->setCentralWidget(client);
  auto* history = new QPlainTextEdit(client);
  history->setReadOnly(true);
  history->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  history->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  history->setGeometry(0, 0, 535, 247);
  // A string_view need not end in a zero byte, hence the explicit length.
  for (std::string_view line : kovira::TSession::StartupTranscript())
    history->appendPlainText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
  auto* command = new QComboBox(client);
  command->setEditable(true);
  command->setGeometry(0, 267, 505, 21);
  for (std::string_view entry : kovira::TSession::StartCommands())
    command->addItem(QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size())));
  (new QLabel("Command:", client))->move(0, 252);
  (new QPushButton("OK", client))->setGeometry(505, 267, 30, 21);
  auto* status = new QStatusBar(client);
  status->setGeometry(0, 288, 535, 19);
  status->addWidget(new QLabel(status), 1);
  // 307 is the bottom edge of the status bar, 288 + 19. The menu bar's height is added because a
  // QMainWindow takes it out of its own size.
  window->resize(535, 307 + window->menuBar()->sizeHint().height());
  return window;
}

// Each timed iteration builds a window with make(), shows it and handles its events. The memory
// part follows the timing loop, so what the first windows allocate once per process is already in
// its baseline.
template <typename Make>
void MeasureStart(benchmark::State& state, Make make) {
  for (auto _ : state) {
    auto window = make();
    window->show();
    Settle();
    benchmark::DoNotOptimize(window.get());
    // Destruction is not timed, and its events are drained here so that they do not run in the
    // next iteration's measurement.
    state.PauseTiming();
    window.reset();
    Settle();
    state.ResumeTiming();
  }
  // Memory: the heap taken by each of a number of windows kept open.
  constexpr int kWindows = 20;
  // Holds the windows open until the reading below; they are destroyed on return.
  std::vector<decltype(make())> windows;
  const long before = HeapInUse();
  for (int i = 0; i < kWindows; ++i) {
    windows.push_back(make());
    windows.back()->show();
    Settle();
  }
  state.counters["bytes_per_window"] = static_cast<double>(HeapInUse() - before) / kWindows;
}

void BM_StartKovira(benchmark::State& state) {
  MeasureStart(state, [] { return std::make_unique<kovira::TfmMainForm>(); });
}
BENCHMARK(BM_StartKovira)->Unit(benchmark::kMillisecond);

void BM_StartBareWindow(benchmark::State& state) {
  MeasureStart(state, MakeBareWindow);
}
BENCHMARK(BM_StartBareWindow)->Unit(benchmark::kMillisecond);

// The number makes each line different: 7 gives " > TOM IS A CAT NUMBER 7.".
std::string HistoryLine(int i) {
  return " > TOM IS A CAT NUMBER " + std::to_string(i) + ".";
}

// 100,000 history lines into a shown window: time and memory.
void BM_AppendHistory100k(benchmark::State& state) {
  constexpr int kLines = 100000;
  for (auto _ : state) {
    state.PauseTiming();
    auto form = std::make_unique<kovira::TfmMainForm>();
    form->show();
    Settle();
    // Read once the empty window has settled, so that its own memory is not charged to the lines.
    const long before = HeapInUse();
    state.ResumeTiming();
    for (int i = 0; i < kLines; ++i) form->AddHistoryLine(HistoryLine(i));
    Settle();
    state.PauseTiming();
    // Each iteration overwrites both counters, so the last one is reported. Growth of 25,000,000
    // bytes would show as 250 per line and 25 MB.
    state.counters["bytes_per_line"] = static_cast<double>(HeapInUse() - before) / kLines;
    state.counters["MB_for_100k"] = static_cast<double>(HeapInUse() - before) / 1e6;
    form.reset();
    Settle();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_AppendHistory100k)->Unit(benchmark::kMillisecond)->Iterations(3);

// The cost of one more line when the history already holds state.range(0).
void BM_AppendHistoryAt(benchmark::State& state) {
  constexpr int kBatch = 10000;
  auto form = std::make_unique<kovira::TfmMainForm>();
  form->show();
  Settle();
  // Filling up to the starting size comes before the timing loop and is not measured.
  for (int i = 0; i < state.range(0); ++i) form->AddHistoryLine(HistoryLine(i));
  Settle();
  int next = static_cast<int>(state.range(0));
  for (auto _ : state) {
    // The form is kept between iterations: for 50000 the batches start after 50,000, 60,000 and
    // 70,000 added lines.
    for (int i = 0; i < kBatch; ++i) form->AddHistoryLine(HistoryLine(next++));
    Settle();
  }
  state.SetItemsProcessed(state.iterations() * kBatch);
}
// Three iterations add 30,000 lines, so a run from 0 ends short of the next starting size, 50,000.
BENCHMARK(BM_AppendHistoryAt)
    ->Arg(0)
    ->Arg(50000)
    ->Arg(100000)
    ->Arg(200000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Must come before QApplication, whose constructor picks the platform plugin; the final 0 keeps
  // a value already set.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  QApplication::setApplicationName("Kovira");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
