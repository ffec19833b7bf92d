#pragma once
// The network-information window: the listing of every slot in a read-only
// text, read from the session each time the window is shown, and "Save to
// TXT"; beside the listing, the picture of the network with the last search
// emphasised, rebuilt at the same times.

#include <QDialog>
#include <string_view>

#include "gui/common/text_bridge.h"
#include "gui/common/ui_scale.h"
#include "gui/dialogs/file_dialog.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace kovira {

class TConsole;
class TNetworkPicture;
class TSession;
struct TDialogSeam;

class TfmNetInfoForm : public QDialog {
  Q_OBJECT
 public:
  // session: what the window shows, and the saving of the listing; console:
  // the picture's error box; seam: prepared answers.
  TfmNetInfoForm(TSession& session, TConsole& console, TDialogSeam& seam, QWidget* parent);

  QTabWidget* tcNetInfo;  // "Listing" and "Picture"
  QPlainTextEdit* mmNetInfo;
  TNetworkPicture* pnPicture;
  QPushButton* btSave;  // the listing's: shown with the listing only
  QPushButton* btClose;
  QLabel* lbStatus;           // on the picture's page: where the picture was saved
  QPushButton* btOpenBeside;  // with the picture shown: the picture window
  TFileDialogComponent sdNetInfo;

  void AddNetInfoLine(std::string_view line);
  void FormCreate();
  void FormActivate();
  void btSaveClick();
  void btCloseClick();

  // The window's size while the picture is shown, at most the screen's.
  QSize PictureWindowSize() const;

  void done(int result) override;

 signals:
  // "Open beside": the picture in a window of its own beside the main
  // window, following the network; this window stays as it is.
  void PictureWindowWanted();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  TSession& Session;
  TDialogSeam& Seam;
  TTextBridge Bridge;
  TUiScale Scale;  // of the designed pixels, from the desktop's font

  void PlaceControls();
  void PageChanged(int page);
  void PictureSaveEnded(const QString& path, bool saved);
};

}  // namespace kovira
