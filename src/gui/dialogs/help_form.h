#pragma once
// The Help window: the fixed help text, shown modal for HELP. and modeless
// from the menu. It is closed only by its button.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace kovira {

class TfmHelpForm : public QDialog {
  Q_OBJECT
 public:
  explicit TfmHelpForm(QWidget* parent);

  QPushButton* btOk;
  QPlainTextEdit* mmHelp;

  // Modal: returns when closed. Modeless: shows the window, or brings it to
  // the front when it is already shown, and returns at once.
  void ShowHelp(bool modal);
  void btOkClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
};

}  // namespace kovira
