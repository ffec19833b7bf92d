#pragma once
// Runs our own layered layout on a worker thread, so that the window that
// shows the picture never waits for it. The sizes of the boxes and labels
// are measured beforehand, on the window's thread, where its fonts live; the
// worker only places things. A newer start supersedes a layout still
// running: only the newest one's result is given.

#include <QObject>

#include "core/picture/graph_layout.h"
#include "core/picture/layout_hint.h"
#include "core/views/network_graph.h"

template <class T>
class QFutureWatcher;
class QFont;

namespace kovira {

class TOwnLayoutRunner : public QObject {
  Q_OBJECT
 public:
  explicit TOwnLayoutRunner(QObject* parent = nullptr);
  ~TOwnLayoutRunner() override;

  // Starts laying out graph, measured in font, keeping the boxes hint names
  // near where they were; Finished follows, unless a newer Start or a Cancel
  // comes first.
  void Start(const TNetworkGraph& graph, const QFont& font, TLayoutHint hint = {});
  // The result of a layout still running is not wanted.
  void Cancel();
  bool Running() const { return Current != nullptr; }

 signals:
  void Finished(const kovira::TGraphLayout& layout);

 private:
  QFutureWatcher<TGraphLayout>* Current = nullptr;
};

}  // namespace kovira
