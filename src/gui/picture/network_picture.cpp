/*
 * Draws the network as boxes and curves in a zoomable view and saves that drawing as SVG or PNG.
 * Each new graph goes through LayOut, which has it placed twice, by our own layout and by
 * Graphviz's dot. Readable output from dot wins; our layout stands in while dot is late and
 * becomes final when dot fails. Whatever is chosen passes through Show, which pairs the layout
 * with its graph, and Draw, which fills the scene. A following picture waits for our layout
 * through a runner, a plain one computes it at once.
 */
#include "gui/picture/network_picture.h"

#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "core/console.h"
#include "core/model/knowledge_base.h"
#include "core/picture/dot_plain_parser.h"
#include "core/picture/layered_layout.h"
#include "core/views/network_dot.h"
#include "gui/common/text_bridge.h"
#include "gui/common/ui_font.h"
#include "gui/common/ui_scale.h"
#include "gui/picture/dot_layout_runner.h"
#include "gui/picture/network_scene.h"
#include "gui/picture/network_view.h"
#include "gui/picture/own_layout_runner.h"
#include "gui/picture/picture_export.h"
#include "gui/picture/plan_painting.h"

namespace kovira {

namespace {

enum : int { kSvgType, kPngType };  // the file types of the save dialog, in its order

QPushButton* SmallButton(const QString& text, const QString& name, const QString& tip,
                         QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setToolTip(tip);
  // Inside a QDialog a push button is auto-default, so Enter could press it by accident.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

TNetworkPicture::TNetworkPicture(TConsole& console, TDialogSeam& seam, QWidget* parent)
    : QWidget(parent),
      sdSavePicture("Save picture", false, {"SVG picture (*.svg)", "PNG image (*.png)"}, ".svg",
                    "Network.svg"),
      Con(console),
      Seam(seam),
      PictureScene(new QGraphicsScene(this)),
      Viewer(new TNetworkView(this)),
      lbLayout(new QLabel(this)),
      ButtonRow(new QHBoxLayout),
      Runner(new TDotLayoutRunner(this)),
      OwnRunner(new TOwnLayoutRunner(this)),
      StandIn(new QTimer(this)) {
  setObjectName("pnPicture");
  sdSavePicture.SetInitialDir(QDir::currentPath());
  sdSavePicture.SetAskBeforeReplacing(true);
  NameFont = WindowFont();
  // The same font measures the names for the layouts and draws them, so the boxes and the text
  // agree.
  NameFont.setPixelSize(WindowScale().Px(12));
  Viewer->setObjectName("gvPicture");
  Viewer->setAccessibleName("Network picture");
  Viewer->setScene(PictureScene);

  btZoomIn = SmallButton("+", "btZoomIn", "Zoom in (+, Ctrl+wheel)", this);
  btZoomOut = SmallButton("-", "btZoomOut", "Zoom out (-, Ctrl+wheel)", this);
  btZoomFit = SmallButton("Fit", "btZoomFit", "Show the whole picture (0)", this);
  btSavePicture = SmallButton("Save picture", "btSavePicture", "Save as SVG or PNG", this);
  for (QPushButton* b : {btZoomIn, btZoomOut}) b->setFixedWidth(WindowScale().Px(28));
  btZoomIn->setAccessibleName("Zoom in");
  btZoomOut->setAccessibleName("Zoom out");
  lbLayout->setObjectName("lbLayout");

  QHBoxLayout* bar = ButtonRow;
  bar->setContentsMargins(0, 0, 0, 0);
  bar->addWidget(btZoomIn);
  bar->addWidget(btZoomOut);
  bar->addWidget(btZoomFit);
  // The stretch gives the label all spare width and keeps the save button at the right edge.
  bar->addWidget(lbLayout, 1);
  bar->addWidget(btSavePicture);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(2, 2, 2, 2);
  column->setSpacing(2);
  column->addLayout(bar);
  column->addWidget(Viewer, 1);

  connect(btZoomIn, &QPushButton::clicked, Viewer, &TNetworkView::ZoomIn);
  connect(btZoomOut, &QPushButton::clicked, Viewer, &TNetworkView::ZoomOut);
  connect(btZoomFit, &QPushButton::clicked, Viewer, &TNetworkView::FitToWindow);
  connect(btSavePicture, &QPushButton::clicked, this, &TNetworkPicture::btSavePictureClick);
  connect(Runner, &TDotLayoutRunner::Finished, this, &TNetworkPicture::DotFinished);
  connect(Runner, &TDotLayoutRunner::Failed, this, &TNetworkPicture::DotFailed);
  connect(OwnRunner, &TOwnLayoutRunner::Finished, this, &TNetworkPicture::OwnFinished);
  StandIn->setSingleShot(true);
  connect(StandIn, &QTimer::timeout, this, &TNetworkPicture::StandInDue);
}

// The runners, the timer and the widgets are children of this one and go with it; Runner's own
// destructor ends a dot still running.
TNetworkPicture::~TNetworkPicture() = default;

// Only stores the mode: nothing is laid out or redrawn until something else asks for it.
void TNetworkPicture::SetFollowing(bool following) {
  Follows = following;
}

void TNetworkPicture::AddButton(QPushButton* button) {
  button->setParent(this);
  button->setAutoDefault(false);
  // Inserting at the label's index puts each added button after the zoom buttons and the ones
  // added earlier.
  ButtonRow->insertWidget(ButtonRow->indexOf(lbLayout), button);
}

// Lays out even when the graph is unchanged, and keeps the current emphasis.
void TNetworkPicture::Rebuild(const TKnowledgeBase& kb) {
  LayOut(BuildNetworkGraph(kb), QString::fromStdString(Cp1250ToUtf8(kb.GetNetTitle())));
}

// Returns true when a new layout was begun or the emphasis redrawn, false when at most the title
// changed.
bool TNetworkPicture::Follow(const TKnowledgeBase& kb, const TGraphHighlight& highlight) {
  TNetworkGraph graph = BuildNetworkGraph(kb);
  // The title is in no drawing, only in a saved SVG file.
  const QString title = QString::fromStdString(Cp1250ToUtf8(kb.GetNetTitle()));
  // Without this, a first network equal to the initial NetGraph would count as unchanged and get
  // no layout.
  const bool never = Shown == TLayoutSource::None && !LayoutPending();
  if (graph != NetGraph || Stopped || never) {
    Emphasis = highlight;
    LayOut(std::move(graph), title);
    return true;
  }
  Title = title;
  if (highlight == Emphasis) return false;
  SetHighlight(highlight);
  return true;
}

void TNetworkPicture::LayOut(TNetworkGraph graph, const QString& title) {
  // Must come before NetGraph is replaced: DotFinished matches dot's output against NetGraph, so
  // output for the old graph must not arrive any more.
  Runner->Cancel();
  OwnRunner->Cancel();
  StandIn->stop();
  NetGraph = std::move(graph);
  Title = title;
  Problem.clear();
  OwnLayout.reset();
  Stopped = false;
  // From here until Show, the scene may still hold DrawnGraph, the network before this one.
  NewestDrawn = false;
  // Our layout is begun or drawn before dot starts, because Runner->Start can fail before it
  // returns and DotFailed then relies on one of the two.
  if (Follows) {
    // What is drawn now guides the new layout, so that a new fact moves the
    // boxes already on the board as little as it can.
    OwnRunner->Start(
        NetGraph, NameFont,
        Shown == TLayoutSource::None ? TLayoutHint{} : LayoutHintFrom(DrawnGraph, Layout));
    StandIn->start(kStandInAfterMs);
  } else {
    const TTextMeasure measure = QtTextMeasure(NameFont);
    const int size = NameSize(NameFont);
    Show(LayeredLayout(
             NetGraph, [&](const TGraphNode& node) { return NodeBoxSize(node, size, measure); },
             [&](const TGraphEdge& edge) { return EdgeLabelSize(edge, size, measure); }),
         TLayoutSource::Own);
  }
  // dot sees no emphasis: where things go does not depend on it.
  Runner->Start(QByteArray::fromStdString(Cp1250ToUtf8(NetworkDot(NetGraph))), TimeLimitMs);
  // DotFailed may already have run inside Start, for instance when dot is not found; the label is
  // then set again from the same state.
  ShowSource();
}

bool TNetworkPicture::LayoutPending() const {
  return Runner->Running() || OwnRunner->Running();
}

// Neither result is awaited any longer, so LayoutSettled is not emitted for this layout.
void TNetworkPicture::StopLayout() {
  if (!LayoutPending()) return;
  Runner->Cancel();
  OwnRunner->Cancel();
  StandIn->stop();
  // A following picture lays the network out again when it is next asked
  // to follow it, instead of keeping a layout that was only a stand-in.
  Stopped = Follows;
  Problem = "the window was closed";
  ShowSource();
}

void TNetworkPicture::SetHighlight(const TGraphHighlight& highlight) {
  Emphasis = highlight;
  if (Shown != TLayoutSource::None) Draw();
}

// The layout must belong to the present NetGraph. It is stored with a copy of that graph, since
// NetGraph may move on to a newer network while this drawing stays on screen.
void TNetworkPicture::Show(TGraphLayout layout, TLayoutSource source) {
  DrawnGraph = NetGraph;
  Layout = std::move(layout);
  Shown = source;
  NewestDrawn = true;
  Draw();
  // A following picture keeps its zoom; the network information shows
  // each drawing fit for reading.
  if (Follows)
    Viewer->PictureRedrawn();
  else
    Viewer->ShowReadable();
}

void TNetworkPicture::Draw() {
  // Uses DrawnGraph, not NetGraph: Layout's boxes and curves go by the slots and edge order of the
  // graph it was made for.
  DrawNetwork(*PictureScene, DrawnGraph, Layout, Emphasis, NameFont);
  ShowSource();
  emit Drawn();
}

void TNetworkPicture::ShowSource() {
  QString text;
  if (Runner->Running())
    text = "Laying out with Graphviz...";
  else if (Shown == TLayoutSource::Dot)
    text = "Laid out by Graphviz dot";
  else if (Shown == TLayoutSource::Own && !Problem.isEmpty())
    text = "Simple layout (" + Problem + ")";
  else
    text = "Laying out...";
  lbLayout->setText(text);
}

void TNetworkPicture::Settle() {
  ShowSource();
  emit LayoutSettled();
}

// Ours is the final layout when dot is done; while dot runs, it stands in
// once dot is late.
void TNetworkPicture::OwnFinished(const TGraphLayout& layout) {
  OwnLayout = layout;
  if (!Runner->Running()) {
    StandIn->stop();
    Show(layout, TLayoutSource::Own);
    // Dot has already failed here, and DotFailed left the settling to this call.
    Settle();
  } else if (!StandIn->isActive()) {
    // The timer has already fired with nothing to show, so the layout is drawn now. Were it still
    // active, OwnLayout would simply wait for StandInDue or DotFailed.
    Show(layout, TLayoutSource::Own);
  }
}

// When our layout is not ready yet, nothing happens here and OwnFinished draws it on arrival.
void TNetworkPicture::StandInDue() {
  if (OwnLayout && Runner->Running()) Show(*OwnLayout, TLayoutSource::Own);
}

// The runner clears its process before it signals, so Running() is already false here and the
// label no longer reports a layout under way.
void TNetworkPicture::DotFinished(const QByteArray& plain) {
  std::optional<TGraphLayout> layout = ParseDotPlain(
      std::string_view(plain.constData(), static_cast<std::size_t>(plain.size())), NetGraph);
  if (!layout) {
    DotFailed("unreadable output from dot");
    return;
  }
  FitBoxesToNames(*layout, NetGraph, NameSize(NameFont), QtTextMeasure(NameFont));
  OwnRunner->Cancel();
  StandIn->stop();
  Show(std::move(*layout), TLayoutSource::Dot);
  Settle();
}

void TNetworkPicture::DotFailed(const QString& why) {
  Problem = why;
  if (Follows && !OwnLayout) {
    ShowSource();  // our layout, still being made, settles it
    return;
  }
  StandIn->stop();
  // OwnLayout is set whenever this draws: a picture that does not follow was drawn in LayOut
  // without filling it, and has NewestDrawn true.
  if (!NewestDrawn) Show(*OwnLayout, TLayoutSource::Own);
  Settle();
}

TFileWriteOutcome TNetworkPicture::SavePicture(const QString& path, bool png) {
  // Only the SVG file carries a title; an untitled network is called "Network".
  return png ? WritePngPicture(*PictureScene, path)
             : WriteSvgPicture(*PictureScene, path, Title.isEmpty() ? "Network" : Title);
}

void TNetworkPicture::btSavePictureClick() {
  if (!sdSavePicture.Execute(&Seam, this)) return;
  const QString path = sdSavePicture.FileName();
  // The extension decides; a name with neither takes the type chosen.
  const QString suffix = QFileInfo(path).suffix().toLower();
  // "net.PNG" is written as PNG and "net.svg" as SVG whatever type was chosen; "net.v2" becomes
  // PNG only with the PNG type chosen.
  const bool png = suffix == "png" || (suffix != "svg" && sdSavePicture.FilterIndex() == kPngType);
  sdSavePicture.SelectFilter(png ? kPngType : kSvgType);
  const TFileWriteOutcome saved = SavePicture(path, png);
  // Sent for success and failure alike, and before the error box opens; a cancelled dialog sends
  // nothing.
  emit SaveEnded(path, saved.Ok());
  if (!saved.Ok()) {
    TTextBridge bridge;
    Con.ShowApplicationError(saved.NotCreated ? bridge.FromQt("Cannot create file " + path + ".")
                                              : bridge.FromQt("Cannot write file " + path + ": ") +
                                                    saved.Failure);
  }
}

}  // namespace kovira
