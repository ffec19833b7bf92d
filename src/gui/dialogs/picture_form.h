#pragma once
// The picture window: the picture of the network in a window of its own
// beside the main window, which follows the network while it is shown,
// drawn anew after each line or menu item that changes the network or asks
// a question, the last search in red. It never takes the keyboard from the
// main window's command line: it opens without becoming the active window,
// and a redraw does not raise it. The names are drawn at least as large as
// the history's text when the picture is at 100%. Keys in the window: "+",
// "-", "0" (Fit), F11 (full screen, for a projector; F11 or Escape leaves
// it).

#include <QPointer>
#include <QWidget>

#include "gui/common/ui_scale.h"
#include "gui/common/window_placement.h"

class QLabel;
class QPushButton;

namespace kovira {

class TConsole;
class TNetworkPicture;
class TSession;
struct TDialogSeam;

class TfmPictureForm : public QWidget {
  Q_OBJECT
 public:
  // console: the picture's error box; seam: prepared answers; anchor: the
  // main window it opens beside; textSource: the text whose letters the
  // names match (the history).
  TfmPictureForm(TConsole& console, TDialogSeam& seam, TPlacementAnchor anchor,
                 QWidget* textSource);

  TNetworkPicture* pnPicture;
  QPushButton* btFullScreen;
  QLabel* lbStatus;  // where the picture was saved

  // Shows the window with the session's network, or brings it up when it
  // is shown, in both cases leaving the keyboard where it was.
  void ShowPicture(const TSession& session);
  // Draws the session's network anew where it changed, when shown.
  void Follow(const TSession& session);
  // Full screen on, or off again.
  void ToggleFullScreen();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The picture's 100%: no smaller than the text source's letters.
  void MatchTextSize();
  void PictureSaveEnded(const QString& path, bool saved);

  TPlacementAnchor Anchor;
  QPointer<QWidget> TextSource;
  TUiScale Scale;
};

}  // namespace kovira
