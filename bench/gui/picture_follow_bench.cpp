// The picture window following the lines on a full network (100 names, 203
// links): from a line sent to the scene drawn with its final layout, with
// our own layout (no dot on the search path) and with Graphviz's dot. Each
// iteration is one change: a statement, then its undo, in turn. A question
// asked in turn about two names redraws the search without a new layout.
// Run with QT_QPA_PLATFORM=offscreen (set here when nothing else is chosen).

// Before Qt, which makes "slots" a keyword.
#include "support/full_network.h"
#include "support/recording_console.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "core/session/session.h"
#include "core/storage/network_file.h"
#include "core/storage/outside_file.h"
#include "gui/dialogs/dialog_seam.h"
#include "gui/dialogs/picture_form.h"
#include "gui/picture/network_picture.h"

namespace {

using namespace kovira;

// The search path for the length of a benchmark: with dot, or none at all.
class TSearchPath {
 public:
  explicit TSearchPath(bool dot) : Old(qgetenv("PATH")) {
    if (!dot) qputenv("PATH", QFile::encodeName(Empty.path()));
  }
  ~TSearchPath() { qputenv("PATH", Old); }
  TSearchPath(const TSearchPath&) = delete;
  TSearchPath& operator=(const TSearchPath&) = delete;

 private:
  QTemporaryDir Empty;
  QByteArray Old;
};

// A session with the full network and the picture window shown beside no
// main window, as the main window drives it.
struct TFollowing {
  test::TRecordingConsole Console;
  TSession Session{Console};
  TDialogSeam Seam;
  std::unique_ptr<TfmPictureForm> Window;
  QTemporaryDir Folder;

  TFollowing() {
    Seam.ShowWhenNothingQueued = false;
    Session.Start();
    Session.ShowSearchMessages(false);  // no box for every name a search passes
    TKnowledgeBase full;
    test::FillFullNetwork(full);
    TReply reply;
    const TFilePath file =
        OutsideFilePath(QFile::encodeName(QDir(Folder.path()).filePath("full.kvr")).toStdString());
    SaveNetwork(full, file, reply);
    Session.OpenFromOutside(file, false);
    Window = std::make_unique<TfmPictureForm>(Console, Seam, TPlacementAnchor{}, nullptr);
    Window->resize(800, 600);
    Window->ShowPicture(Session);
    Settle();
  }
  TNetworkPicture& Picture() const { return *Window->pnPicture; }
  // Runs the events until the picture has drawn its final layout.
  void Settle() {
    if (!Picture().LayoutPending()) return;
    QEventLoop loop;
    QObject::connect(&Picture(), &TNetworkPicture::LayoutSettled, &loop, &QEventLoop::quit);
    loop.exec();
  }
  // A line, as the main window sends it, and the picture after it.
  void Line(const char* line) {
    Session.LineSent(line);
    Window->Follow(Session);
    Settle();
  }
  void Undo() {
    Session.MenuItem("undo");
    Window->Follow(Session);
    Settle();
  }
};

void FollowStatement(benchmark::State& state, bool dot) {
  if (dot && QStandardPaths::findExecutable("dot").isEmpty()) {
    state.SkipWithError("Graphviz dot is not installed");
    return;
  }
  TSearchPath path(dot);
  TFollowing following;
  bool undo = false;
  for (auto _ : state) {
    if (undo)
      following.Undo();
    else
      following.Line("PET17 IS A BIRD.");
    undo = !undo;
  }
  const bool laidOutAsAsked =
      following.Picture().Source() == (dot ? TLayoutSource::Dot : TLayoutSource::Own);
  if (!laidOutAsAsked) state.SkipWithError("the picture was not laid out as asked");
  state.counters["links"] = static_cast<double>(following.Picture().Graph().Edges.size());
}
BENCHMARK_CAPTURE(FollowStatement, OwnLayout, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(FollowStatement, Dot, true)->Unit(benchmark::kMillisecond)->UseRealTime();

void FollowQuestion(benchmark::State& state) {
  TSearchPath path(false);
  TFollowing following;
  bool other = false;
  for (auto _ : state) {
    following.Line(other ? "WHAT IS PET3'S SIZE?" : "WHAT IS PET17'S COLOUR?");
    other = !other;
  }
  if (following.Picture().Highlight().Nodes.empty())
    state.SkipWithError("the search was not drawn");
}
BENCHMARK(FollowQuestion)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
