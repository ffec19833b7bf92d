#pragma once
// The picture of the network: the network drawn as a graph in a zoomable,
// scrollable view, with "Save picture". Graphviz's dot runs as a separate
// process under a time limit, and its layout is drawn when it comes back in
// time and can be read; our own layout otherwise.
//
// Two ways of use. The network-information window rebuilds the picture at
// each showing: our layout is made and drawn at once, dot's replaces it, and
// each drawing is shown fit for reading. A picture that follows the network
// (the picture window, SetFollowing) is drawn anew after each change without
// ever making its window wait: our layout is made on a worker thread, the
// picture shown stays until the newest layout is ready (ours as a stand-in
// when dot is slow), a newer network supersedes a layout still running, an
// unchanged network is not drawn again, and the zoom is kept across redraws.

#include <QFont>
#include <QString>
#include <QWidget>
#include <optional>

#include "core/picture/graph_layout.h"
#include "core/storage/safe_file_write.h"
#include "core/views/network_graph.h"
#include "gui/dialogs/file_dialog.h"

class QGraphicsScene;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTimer;

namespace kovira {

class TConsole;
class TKnowledgeBase;
class TNetworkView;
class TDotLayoutRunner;
class TOwnLayoutRunner;
struct TDialogSeam;

enum class TLayoutSource { None, Own, Dot };

class TNetworkPicture : public QWidget {
  Q_OBJECT
 public:
  // console: the application's error box; seam: prepared dialog answers.
  TNetworkPicture(TConsole& console, TDialogSeam& seam, QWidget* parent = nullptr);
  ~TNetworkPicture() override;

  // A picture that follows the network (see above); set before the first
  // drawing.
  void SetFollowing(bool following);
  bool Following() const { return Follows; }

  // Draws the network anew, laid out anew.
  void Rebuild(const TKnowledgeBase& kb);
  // Draws the network with this emphasis where either differs from what is
  // drawn or being laid out (or a layout was stopped): laid out anew only
  // when the network's picture changed. False when there was nothing to do.
  bool Follow(const TKnowledgeBase& kb, const TGraphHighlight& highlight);
  // Draws these nodes and links emphasised, now and at every rebuild.
  void SetHighlight(const TGraphHighlight& highlight);
  const TGraphHighlight& Highlight() const { return Emphasis; }
  // Ends a dot still running (the window is closed); our layout stays.
  void StopLayout();

  // How long dot may take, in milliseconds.
  void SetTimeLimit(int ms) { TimeLimitMs = ms; }
  int TimeLimit() const { return TimeLimitMs; }
  // What laid out the picture drawn.
  TLayoutSource Source() const { return Shown; }
  // A layout is still being made (ours or dot's).
  bool LayoutPending() const;
  // Why dot's layout was not used ("" when it was, or none was tried yet).
  const QString& DotProblem() const { return Problem; }

  // Writes the picture: SVG unless png is true.
  TFileWriteOutcome SavePicture(const QString& path, bool png);
  // "Save picture": asks for a file (SVG or PNG by its type) and writes it.
  void btSavePictureClick();

  // A button of the window's own in the picture's row of buttons, after Fit.
  void AddButton(QPushButton* button);

  QGraphicsScene* Scene() const { return PictureScene; }
  TNetworkView* View() const { return Viewer; }
  // The graph that the scene shows.
  const TNetworkGraph& Graph() const { return DrawnGraph; }
  // The font the names are drawn in (their size at the picture's 100%).
  const QFont& PictureFont() const { return NameFont; }
  QPushButton* btZoomIn;
  QPushButton* btZoomOut;
  QPushButton* btZoomFit;
  QPushButton* btSavePicture;
  // Offers the folder, name and type chosen last.
  TFileDialogComponent sdSavePicture;

  // How long a following picture waits for dot before it shows our layout
  // meanwhile.
  static constexpr int kStandInAfterMs = 500;

 signals:
  // The final layout of the latest rebuild is drawn (dot's, or ours when
  // dot is missing, failed or took too long).
  void LayoutSettled();
  // The scene was drawn anew (a layout or an emphasis).
  void Drawn();
  // "Save picture" tried to write this file (not when the dialog was
  // cancelled); why it failed is shown in the error box.
  void SaveEnded(const QString& path, bool saved);

 private:
  void LayOut(TNetworkGraph graph, const QString& title);
  // Draws a layout of the newest graph.
  void Show(TGraphLayout layout, TLayoutSource source);
  void Draw();
  void OwnFinished(const TGraphLayout& layout);
  void StandInDue();
  void DotFinished(const QByteArray& plain);
  void DotFailed(const QString& why);
  void Settle();
  void ShowSource();

  TConsole& Con;
  TDialogSeam& Seam;
  QGraphicsScene* PictureScene;
  TNetworkView* Viewer;
  QLabel* lbLayout;
  QHBoxLayout* ButtonRow;
  TDotLayoutRunner* Runner;
  TOwnLayoutRunner* OwnRunner;
  QTimer* StandIn;  // a following picture's wait for dot
  QFont NameFont;
  bool Follows = false;

  // The newest graph, being laid out or drawn; and our layout of it, once
  // made, while dot's may still come.
  TNetworkGraph NetGraph;
  std::optional<TGraphLayout> OwnLayout;
  bool Stopped = false;      // a following picture's layout was stopped
  bool NewestDrawn = false;  // the scene shows a layout of NetGraph
  // What the scene shows.
  TNetworkGraph DrawnGraph;
  TGraphLayout Layout;
  TGraphHighlight Emphasis;
  TLayoutSource Shown = TLayoutSource::None;
  QString Problem;
  QString Title;  // the network's title, for the SVG file
  int TimeLimitMs = 4000;
};

}  // namespace kovira
