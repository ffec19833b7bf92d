#pragma once
// The window that shows an example lesson's questions beside the main
// window: a read-only text that can be selected, copied and zoomed, and a
// Close button. It opens without taking the keyboard from the command line,
// so the questions can be typed straight away, and it is a window of its
// own that can go behind the main window. The program ends with its main
// window even while this one is open.

#include <QDialog>
#include <QString>

#include "gui/common/ui_scale.h"
#include "gui/common/window_placement.h"

class QPlainTextEdit;
class QPushButton;

namespace kovira {

class TfmQuestionsForm : public QDialog {
  Q_OBJECT
 public:
  // anchor: the main window it opens beside (none: centred on the screen).
  explicit TfmQuestionsForm(TPlacementAnchor anchor = {});

  QPlainTextEdit* mmQuestions;
  QPushButton* btClose;

  // Shows the text under the lesson's title, or puts it in the window that
  // is shown already; the active window stays active.
  void ShowQuestions(const QString& title, const QString& text);
  QString Text() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The main window hidden (closed, not minimised) hides this one too.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceControls();

  TPlacementAnchor Anchor;
  TUiScale Scale;
};

}  // namespace kovira
