#include "gui/picture/network_picture.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "core/console.h"
#include "core/model/knowledge_base.h"
#include "core/views/network_dot.h"
#include "gui/dialogs/dialog_seam.h"
#include "gui/picture/dot_layout_runner.h"
#include "gui/picture/dot_plain_parser.h"
#include "gui/picture/layered_layout.h"
#include "gui/picture/network_scene.h"
#include "gui/picture/network_view.h"
#include "gui/picture/picture_export.h"
#include "gui/common/text_bridge.h"
#include "gui/common/ui_font.h"

namespace kovira {

namespace {

const QStringList kPictureFilters = {"SVG picture (*.svg)", "PNG image (*.png)"};

QPushButton* SmallButton(const QString& text, const QString& name, const QString& tip,
                         QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(name);
  button->setToolTip(tip);
  button->setAutoDefault(false);
  return button;
}

// dot measures names in its own font; a box never gets narrower than the
// name needs in ours.
void FitBoxesToNames(TGraphLayout& layout, const TNetworkGraph& graph, const QFont& font) {
  for (const TGraphNode& node : graph.Nodes) {
    QRectF& box = layout.Boxes.at(node.Slot);
    const QSizeF need = NodeBoxSize(node, font);
    if (box.width() >= need.width()) continue;
    const QPointF centre = box.center();
    box.setWidth(need.width());
    box.moveCenter(centre);
    layout.Bounds |= box;
  }
}

}  // namespace

TNetworkPicture::TNetworkPicture(TConsole& console, TDialogSeam& seam, QWidget* parent)
    : QWidget(parent),
      Con(console),
      Seam(seam),
      PictureScene(new QGraphicsScene(this)),
      Viewer(new TNetworkView(this)),
      lbLayout(new QLabel(this)),
      Runner(new TDotLayoutRunner(this)),
      LastFolder(QDir::currentPath()) {
  setObjectName("pnPicture");
  PictureFont = WindowFont();
  PictureFont.setPixelSize(12);
  Viewer->setObjectName("gvPicture");
  Viewer->setScene(PictureScene);

  btZoomIn = SmallButton("+", "btZoomIn", "Zoom in (+, Ctrl+wheel)", this);
  btZoomOut = SmallButton("-", "btZoomOut", "Zoom out (-, Ctrl+wheel)", this);
  btZoomFit = SmallButton("Fit", "btZoomFit", "Show the whole picture (0)", this);
  btSavePicture = SmallButton("Save picture", "btSavePicture", "Save as SVG or PNG", this);
  for (QPushButton* b : {btZoomIn, btZoomOut}) b->setFixedWidth(28);
  lbLayout->setObjectName("lbLayout");

  auto* bar = new QHBoxLayout;
  bar->setContentsMargins(0, 0, 0, 0);
  bar->addWidget(btZoomIn);
  bar->addWidget(btZoomOut);
  bar->addWidget(btZoomFit);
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
}

void TNetworkPicture::Rebuild(const TKnowledgeBase& kb) {
  Runner->Cancel();
  NetGraph = BuildNetworkGraph(kb);
  Title = QString::fromStdString(Cp1250ToUtf8(kb.GetNetTitle()));
  Problem.clear();
  const QFont font = PictureFont;
  Layout = LayeredLayout(
      NetGraph, [&font](const TGraphNode& node) { return NodeBoxSize(node, font); },
      [&font](const TGraphEdge& edge) { return EdgeLabelSize(edge, font); });
  Shown = TLayoutSource::Own;
  Draw(true);
  // dot sees no emphasis: where things go does not depend on it.
  Runner->Start(QByteArray::fromStdString(Cp1250ToUtf8(NetworkDot(NetGraph))), TimeLimitMs);
}

bool TNetworkPicture::LayoutPending() const {
  return Runner->Running();
}

void TNetworkPicture::StopLayout() {
  if (!Runner->Running()) return;
  Runner->Cancel();
  Problem = "the window was closed";
  ShowSource();
}

void TNetworkPicture::SetHighlight(const TGraphHighlight& highlight) {
  Emphasis = highlight;
  if (Shown != TLayoutSource::None) Draw(false);
}

void TNetworkPicture::Draw(bool fit) {
  DrawNetwork(*PictureScene, NetGraph, Layout, Emphasis, PictureFont);
  ShowSource();
  if (fit) Viewer->ShowReadable();
}

void TNetworkPicture::ShowSource() {
  QString text;
  if (Runner->Running())
    text = "Laying out with Graphviz...";
  else if (Shown == TLayoutSource::Dot)
    text = "Laid out by Graphviz dot";
  else
    text = "Simple layout (" + Problem + ")";
  lbLayout->setText(text);
}

void TNetworkPicture::DotFinished(const QByteArray& plain) {
  std::optional<TGraphLayout> layout = ParseDotPlain(plain, NetGraph);
  if (!layout) {
    DotFailed("unreadable output from dot");
    return;
  }
  FitBoxesToNames(*layout, NetGraph, PictureFont);
  Layout = std::move(*layout);
  Shown = TLayoutSource::Dot;
  Draw(true);
  emit LayoutSettled();
}

void TNetworkPicture::DotFailed(const QString& why) {
  Problem = why;
  ShowSource();
  emit LayoutSettled();
}

bool TNetworkPicture::SavePicture(const QString& path, bool png) {
  return png ? WritePngPicture(*PictureScene, path)
             : WriteSvgPicture(*PictureScene, path, Title.isEmpty() ? "Network" : Title);
}

void TNetworkPicture::btSavePictureClick() {
  QString path;
  bool png = false;
  Seam.Log << "file: Save picture";
  std::optional<QString> answer;
  if (Seam.TakeFileName(answer)) {
    if (!answer || answer->isEmpty()) return;
    path = QFileInfo(*answer).isAbsolute() ? *answer : QDir(LastFolder).filePath(*answer);
    if (QFileInfo(path).suffix().isEmpty()) path += LastPng ? ".png" : ".svg";
    png = QFileInfo(path).suffix().compare("png", Qt::CaseInsensitive) == 0;
  } else {
    QFileDialog dialog(this, "Save picture", LastFolder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(kPictureFilters);
    dialog.selectNameFilter(kPictureFilters.value(LastPng ? 1 : 0));
    dialog.setDefaultSuffix(LastPng ? "png" : "svg");
    // A name typed without a type gets the one chosen in the list.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
      dialog.setDefaultSuffix(filter == kPictureFilters[1] ? "png" : "svg");
    });
    dialog.selectFile(LastName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    path = dialog.selectedFiles().first();
    const QString suffix = QFileInfo(path).suffix().toLower();
    png = suffix == "png" || (suffix != "svg" && dialog.selectedNameFilter() == kPictureFilters[1]);
  }
  path = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  LastFolder = QFileInfo(path).absolutePath();
  LastName = QFileInfo(path).fileName();
  LastPng = png;
  if (!SavePicture(path, png)) {
    TTextBridge bridge;
    Con.ShowApplicationError(bridge.FromQt("Cannot create file " + path + "."));
  }
}

}  // namespace kovira
