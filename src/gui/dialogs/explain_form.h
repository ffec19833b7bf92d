#pragma once
// The window that tells how the last sentence was read and answered: the
// explanation in a read-only text that can be selected and copied, and an OK
// button that closes it. Modeless and made once: it can stay open beside the
// main window (a window of its own, which can go behind it) while lines go
// on, and the main window gives it each new explanation. On a low screen it
// is made lower (its text scrolls) rather than cover the command line or
// leave the screen.

#include <QDialog>
#include <QString>
#include <string>
#include <vector>

#include "gui/common/ui_scale.h"
#include "gui/common/window_placement.h"

class QPlainTextEdit;
class QPushButton;

namespace kovira {

class TfmExplainForm : public QDialog {
  Q_OBJECT
 public:
  // anchor: the main window it opens beside (none: centred on the screen).
  explicit TfmExplainForm(TPlacementAnchor anchor = {});

  QPlainTextEdit* mmExplain;
  QPushButton* btOk;

  // lines: the explanation in the program's character set, one paragraph
  // each; it replaces the text shown.
  void SetExplanation(const std::vector<std::string>& lines);
  // Shows the window with the explanation, or brings it to the front with
  // the new one when it is already shown.
  void ShowExplanation(const std::vector<std::string>& lines);
  QString Text() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The text above the button, which keeps to the window's foot.
  void PlaceControls();

  TPlacementAnchor Anchor;
  TUiScale Scale;
};

}  // namespace kovira
