#pragma once
// The Help window: the fixed help text in Hungarian or in English, shown
// modal for HELP. and modeless from the menu. It opens beside the main
// window, never over its command line, and is a window of its own that can
// go behind the main window. It is closed only by its button. The language
// last chosen is kept among the user's settings; Hungarian the first time.

#include <QDialog>

#include "core/language/help_text.h"
#include "gui/common/window_placement.h"

class QPlainTextEdit;
class QPushButton;

namespace kovira {

class TfmHelpForm : public QDialog {
  Q_OBJECT
 public:
  // anchor: the main window it opens beside (none: centred on the screen).
  explicit TfmHelpForm(TPlacementAnchor anchor = {});

  QPushButton* btOk;
  QPlainTextEdit* mmHelp;
  // The language of the text, one of them down; each has an access key.
  QPushButton* btHungarian;
  QPushButton* btEnglish;

  // Modal: returns when closed. Modeless: shows the window, or brings it to
  // the front when it is already shown, and returns at once. Either shows
  // the language last chosen.
  void ShowHelp(bool modal);
  void btOkClick();
  // Shows the text in a language and keeps it as the user's choice.
  void ChooseLanguage(THelpLanguage language);
  THelpLanguage Language() const { return Shown; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ShowLanguage(THelpLanguage language);

  TPlacementAnchor Anchor;
  THelpLanguage Shown = THelpLanguage::Hungarian;
};

// The language last chosen for the help (Hungarian until one is chosen).
THelpLanguage ChosenHelpLanguage();

}  // namespace kovira
