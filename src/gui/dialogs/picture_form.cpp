#include "gui/dialogs/picture_form.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/file_path.h"
#include "core/session/session.h"
#include "core/storage/file_names.h"
#include "gui/common/text_bridge.h"
#include "gui/picture/network_picture.h"
#include "gui/picture/network_view.h"

namespace kovira {

namespace {

constexpr int kWidth = 640;  // the window's designed size
constexpr int kHeight = 480;
constexpr int kLeastWidth = 240;
constexpr int kLeastHeight = 160;

}  // namespace

TfmPictureForm::TfmPictureForm(TConsole& console, TDialogSeam& seam, TPlacementAnchor anchor,
                               QWidget* textSource)
    : QWidget(nullptr, Qt::Window),
      Anchor(std::move(anchor)),
      TextSource(textSource),
      Scale(WindowScale()) {
  setObjectName("fmPictureForm");
  setWindowTitle("Network picture");
  setFont(Scale.Font());
  // Shown beside the main window, it leaves the keyboard there.
  setAttribute(Qt::WA_ShowWithoutActivating);
  resize(Scale.Size(kWidth, kHeight));
  setMinimumSize(Scale.Size(kLeastWidth, kLeastHeight));

  pnPicture = new TNetworkPicture(console, seam, this);
  pnPicture->SetFollowing(true);
  btFullScreen = new QPushButton("Full screen", this);
  btFullScreen->setObjectName("btFullScreen");
  btFullScreen->setToolTip("Fill the screen, for a projector (F11; Escape leaves it)");
  pnPicture->AddButton(btFullScreen);
  lbStatus = new QLabel(this);
  lbStatus->setObjectName("lbStatus");
  lbStatus->hide();
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(pnPicture, 1);
  column->addWidget(lbStatus);

  TNetworkView* view = pnPicture->View();
  view->FitToWindow();
  view->setFocus();  // for the keys, once the user comes to this window
  connect(btFullScreen, &QPushButton::clicked, this, &TfmPictureForm::ToggleFullScreen);
  connect(pnPicture, &TNetworkPicture::SaveEnded, this, &TfmPictureForm::PictureSaveEnded);
  if (TextSource != nullptr) TextSource->installEventFilter(this);
  MatchTextSize();
}

void TfmPictureForm::ShowPicture(const TSession& session) {
  // Whichever window has the keyboard keeps it: the main window's command
  // line, or a dialog that opened this one.
  QWidget* active = QApplication::activeWindow();
  if (!isVisible())
    show();
  else
    raise();
  Follow(session);
  if (active != nullptr && active != this) active->activateWindow();
}

void TfmPictureForm::Follow(const TSession& session) {
  if (!isVisible()) return;
  pnPicture->Follow(session.Network(), session.SearchHighlight());
}

void TfmPictureForm::MatchTextSize() {
  if (TextSource == nullptr) return;
  const double text = QFontInfo(TextSource->font()).pixelSize();
  const double names = QFontInfo(pnPicture->PictureFont()).pixelSize();
  pnPicture->View()->SetBaseZoom(std::max(1.0, names > 0 ? text / names : 1.0), true);
}

bool TfmPictureForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TextSource && event->type() == QEvent::FontChange) MatchTextSize();
  return QWidget::eventFilter(watched, event);
}

void TfmPictureForm::ToggleFullScreen() {
  if (isFullScreen())
    showNormal();
  else
    showFullScreen();
}

void TfmPictureForm::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    const bool full = isFullScreen();
    btFullScreen->setText(full ? "Leave full screen" : "Full screen");
    if (full) pnPicture->View()->FitToWindow();
  }
  QWidget::changeEvent(event);
}

// The keys reach the window from whichever of its controls has the focus
// and leaves them alone (the picture takes "+", "-" and "0" itself).
void TfmPictureForm::keyPressEvent(QKeyEvent* event) {
  TNetworkView* view = pnPicture->View();
  switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
      view->ZoomIn();
      return;
    case Qt::Key_Minus:
      view->ZoomOut();
      return;
    case Qt::Key_0:
      view->FitToWindow();
      return;
    case Qt::Key_F11:
      ToggleFullScreen();
      return;
    case Qt::Key_Escape:
      if (isFullScreen()) {
        showNormal();
        return;
      }
      break;
    default:
      break;
  }
  QWidget::keyPressEvent(event);
}

void TfmPictureForm::showEvent(QShowEvent* event) {
  if (!event->spontaneous() && !isFullScreen()) PlaceBeside(this, Anchor);
  QWidget::showEvent(event);
}

void TfmPictureForm::hideEvent(QHideEvent* event) {
  pnPicture->StopLayout();  // a layout for a hidden window is not wanted
  QWidget::hideEvent(event);
}

// A failure was shown in the error box; the line no longer tells of an
// earlier save, which could be taken for this one.
void TfmPictureForm::PictureSaveEnded(const QString& path, bool saved) {
  TTextBridge bridge;
  const QString text =
      saved ? "Picture saved to " +
                  bridge.ToQt(DisplayName(TFilePath(QFile::encodeName(path).toStdString())))
            : QString();
  lbStatus->setToolTip(text);
  lbStatus->setText(text);
  lbStatus->setVisible(saved);
}

}  // namespace kovira
