#pragma once
// The picture of the network: the network drawn as a graph in a zoomable,
// scrollable view, with "Save picture". Our own layout is drawn at once;
// Graphviz's dot runs meanwhile as a separate process under a time limit, and
// its layout replaces ours when it comes back in time and can be read.

#include <QFont>
#include <QString>
#include <QWidget>

#include "core/storage/safe_file_write.h"
#include "core/views/network_graph.h"
#include "gui/dialogs/file_dialog.h"
#include "gui/picture/graph_layout.h"

class QGraphicsScene;
class QLabel;
class QPushButton;

namespace kovira {

class TConsole;
class TKnowledgeBase;
class TNetworkView;
class TDotLayoutRunner;
struct TDialogSeam;

enum class TLayoutSource { None, Own, Dot };

class TNetworkPicture : public QWidget {
  Q_OBJECT
 public:
  // console: the application's error box; seam: prepared dialog answers.
  TNetworkPicture(TConsole& console, TDialogSeam& seam, QWidget* parent = nullptr);

  // Draws the network anew (our layout at once, dot's when it comes).
  void Rebuild(const TKnowledgeBase& kb);
  // Draws these nodes and links emphasised, now and at every rebuild.
  void SetHighlight(const TGraphHighlight& highlight);
  const TGraphHighlight& Highlight() const { return Emphasis; }
  // Ends a dot still running (the window is closed); our layout stays.
  void StopLayout();

  // How long dot may take, in milliseconds.
  void SetTimeLimit(int ms) { TimeLimitMs = ms; }
  int TimeLimit() const { return TimeLimitMs; }
  TLayoutSource Source() const { return Shown; }
  bool LayoutPending() const;
  // Why dot's layout was not used ("" when it was, or none was tried yet).
  const QString& DotProblem() const { return Problem; }

  // Writes the picture: SVG unless png is true.
  TFileWriteOutcome SavePicture(const QString& path, bool png);
  // "Save picture": asks for a file (SVG or PNG by its type) and writes it.
  void btSavePictureClick();

  QGraphicsScene* Scene() const { return PictureScene; }
  TNetworkView* View() const { return Viewer; }
  const TNetworkGraph& Graph() const { return NetGraph; }
  QPushButton* btZoomIn;
  QPushButton* btZoomOut;
  QPushButton* btZoomFit;
  QPushButton* btSavePicture;
  // Offers the folder, name and type chosen last.
  TFileDialogComponent sdSavePicture;

 signals:
  // The final layout of the latest rebuild is drawn (dot's, or ours when
  // dot is missing, failed or took too long).
  void LayoutSettled();
  // "Save picture" tried to write this file (not when the dialog was
  // cancelled); why it failed is shown in the error box.
  void SaveEnded(const QString& path, bool saved);

 private:
  void Draw(bool fit);
  void DotFinished(const QByteArray& plain);
  void DotFailed(const QString& why);
  void ShowSource();

  TConsole& Con;
  TDialogSeam& Seam;
  QGraphicsScene* PictureScene;
  TNetworkView* Viewer;
  QLabel* lbLayout;
  TDotLayoutRunner* Runner;
  QFont PictureFont;

  TNetworkGraph NetGraph;
  TGraphLayout Layout;
  TGraphHighlight Emphasis;
  TLayoutSource Shown = TLayoutSource::None;
  QString Problem;
  QString Title;  // the network's title, for the SVG file
  int TimeLimitMs = 4000;
};

}  // namespace kovira
