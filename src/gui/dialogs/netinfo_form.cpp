#include "gui/dialogs/netinfo_form.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include "core/file_path.h"
#include "core/session/session.h"
#include "core/storage/file_names.h"
#include "gui/common/text_zoom.h"
#include "gui/common/window_frame.h"
#include "gui/dialogs/dialog_seam.h"
#include "gui/picture/network_picture.h"
#include "gui/picture/network_view.h"

namespace kovira {

namespace {

constexpr int kListingWidth = 361;  // the window's size with the listing shown
constexpr int kListingHeight = 333;
constexpr int kButtonRowHeight = 36;  // below the pages
const QSize kPictureSize(900, 680);

}  // namespace

TfmNetInfoForm::TfmNetInfoForm(TSession& session, TConsole& console, TDialogSeam& seam,
                               QWidget* parent)
    : QDialog(parent, kFixedWindowWithoutButtons),
      sdNetInfo("Save network information", false, {"Text files (*.txt)", "All files (*.*)"},
                ".txt", "NetInfo"),
      Session(session),
      Seam(seam),
      Scale(WindowScale()) {
  setObjectName("fmNetInfoForm");
  PrepareFixedWindow(this, "Network information", Scale, kListingWidth, kListingHeight);

  // The window may grow for the picture; the listing's size is its least.
  setMinimumSize(Scale.Size(kListingWidth, kListingHeight));
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

  tcNetInfo = new QTabWidget(this);
  tcNetInfo->setObjectName("tcNetInfo");
  tcNetInfo->setDocumentMode(true);
  mmNetInfo = new QPlainTextEdit(tcNetInfo);
  mmNetInfo->setObjectName("mmNetInfo");
  mmNetInfo->setAccessibleName("Network listing");
  mmNetInfo->setReadOnly(true);
  mmNetInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  mmNetInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  new TTextZoom(mmNetInfo, "Zoom/listing");
  pnPicture = new TNetworkPicture(console, seam, tcNetInfo);
  tcNetInfo->addTab(mmNetInfo, "Listing");
  tcNetInfo->addTab(pnPicture, "Picture");

  btSave = new QPushButton("Save to TXT", this);
  btSave->setObjectName("btSave");
  btSave->resize(Scale.Size(75, 25));
  btSave->setAutoDefault(true);
  btClose = new QPushButton("Close", this);
  btClose->setObjectName("btClose");
  btClose->resize(Scale.Size(75, 25));
  btClose->setAutoDefault(true);
  btClose->setDefault(true);
  // In the listing's Save button's place while the picture is shown.
  btOpenBeside = new QPushButton("Open beside", this);
  btOpenBeside->setObjectName("btOpenBeside");
  btOpenBeside->setToolTip("The picture in a window of its own that follows each line (F3)");
  btOpenBeside->resize(Scale.Size(75, 25));
  btOpenBeside->setAutoDefault(true);
  btOpenBeside->hide();
  lbStatus = new QLabel(this);
  lbStatus->setObjectName("lbStatus");
  lbStatus->hide();
  setTabOrder(mmNetInfo, btSave);
  setTabOrder(btSave, btOpenBeside);
  setTabOrder(btOpenBeside, btClose);

  connect(btSave, &QPushButton::clicked, this, &TfmNetInfoForm::btSaveClick);
  connect(btClose, &QPushButton::clicked, this, &TfmNetInfoForm::btCloseClick);
  connect(tcNetInfo, &QTabWidget::currentChanged, this, &TfmNetInfoForm::PageChanged);
  connect(pnPicture, &TNetworkPicture::SaveEnded, this, &TfmNetInfoForm::PictureSaveEnded);
  connect(btOpenBeside, &QPushButton::clicked, this, &TfmNetInfoForm::PictureWindowWanted);
  PlaceControls();
  FormCreate();
}

// The pages fill the window above the buttons, which keep to its lower
// right corner.
void TfmNetInfoForm::PlaceControls() {
  const int w = width(), h = height();
  tcNetInfo->setGeometry(0, 0, w, h - Scale.Px(kButtonRowHeight));
  btSave->move(w - Scale.Px(165), h - Scale.Px(29));
  btOpenBeside->move(btSave->pos());
  btClose->move(w - Scale.Px(79), h - Scale.Px(29));
  lbStatus->setGeometry(Scale.Px(8), h - Scale.Px(29), w - Scale.Px(165 + 16), Scale.Px(25));
}

void TfmNetInfoForm::resizeEvent(QResizeEvent* event) {
  PlaceControls();
  QDialog::resizeEvent(event);
}

QSize TfmNetInfoForm::PictureWindowSize() const {
  QScreen* s = screen() != nullptr ? screen() : QGuiApplication::primaryScreen();
  QSize size = Scale.Size(kPictureSize.width(), kPictureSize.height());
  if (s != nullptr) size = size.boundedTo(s->availableGeometry().size() * 0.9);
  return size.expandedTo(minimumSize());
}

// The picture needs more room than the listing: the window grows for it
// (never shrinks), and stays where it is centred.
void TfmNetInfoForm::PageChanged(int page) {
  const bool picture = tcNetInfo->widget(page) == pnPicture;
  // The picture has its own Save; the status line is about it.
  btSave->setVisible(!picture);
  btOpenBeside->setVisible(picture);
  lbStatus->setVisible(picture);
  if (!picture) return;
  const QSize wanted = PictureWindowSize().expandedTo(size());
  if (wanted != size()) {
    resize(wanted);
    CentreOnScreen(this);
  }
  pnPicture->View()->ShowReadable();  // now that the view has its real size
}

// A failure was shown in the error box; the line no longer tells of an
// earlier save, which could be taken for this one.
void TfmNetInfoForm::PictureSaveEnded(const QString& path, bool saved) {
  const QString text =
      saved ? "Picture saved to " +
                  Bridge.ToQt(DisplayName(TFilePath(QFile::encodeName(path).toStdString())))
            : QString();
  lbStatus->setToolTip(text);
  lbStatus->setText(lbStatus->fontMetrics().elidedText(text, Qt::ElideMiddle, lbStatus->width()));
}

void TfmNetInfoForm::FormCreate() {
  sdNetInfo.SetInitialDir(QDir::currentPath());
}

void TfmNetInfoForm::showEvent(QShowEvent* event) {
  // Every showing starts with the listing, at its size.
  tcNetInfo->setCurrentWidget(mmNetInfo);
  lbStatus->clear();
  lbStatus->setToolTip({});
  resize(Scale.Size(kListingWidth, kListingHeight));
  CentreOnScreen(this);  // at every showing, wherever it was moved before
  FormActivate();
  mmNetInfo->setFocus();
  QDialog::showEvent(event);
}

void TfmNetInfoForm::AddNetInfoLine(std::string_view line) {
  mmNetInfo->appendPlainText(Bridge.ToQt(line));
}

void TfmNetInfoForm::FormActivate() {
  mmNetInfo->clear();
  for (const std::string& line : Session.Listing()) AddNetInfoLine(line);
  mmNetInfo->moveCursor(QTextCursor::Start);
  pnPicture->SetHighlight(Session.SearchHighlight());
  pnPicture->Rebuild(Session.Network());
}

// A file that cannot be written is shown in the application's error box.
void TfmNetInfoForm::btSaveClick() {
  if (!sdNetInfo.Execute(&Seam, this)) return;
  const TFilePath path(QFile::encodeName(sdNetInfo.FileName()).toStdString());
  Session.RunHandler([this, &path] { Session.SaveListing(path); });
}

void TfmNetInfoForm::btCloseClick() {
  done(QDialog::Accepted);
}

void TfmNetInfoForm::done(int result) {
  pnPicture->StopLayout();  // a layout for a closed window is not wanted
  QDialog::done(result);
}

}  // namespace kovira
