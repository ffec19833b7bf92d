#pragma once
// The Help window: the fixed help text in Hungarian or in English, shown
// modal for HELP. and modeless from the menu. It opens beside the main
// window, never over its command line, and is a window of its own that can
// go behind the main window. It is closed only by its button. The language
// last chosen is kept among the user's settings; until one is chosen, the
// desktop's (Hungarian for a Hungarian desktop, English otherwise). On a low
// screen the window is made lower (its text scrolls) rather than cover the
// command line or leave the screen.

#include <QDialog>
#include <QLocale>

#include "core/language/help_text.h"
#include "gui/common/ui_scale.h"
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
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ShowLanguage(THelpLanguage language);
  // The text above the buttons, which keep to the window's foot.
  void PlaceControls();

  TPlacementAnchor Anchor;
  TUiScale Scale;
  THelpLanguage Shown = THelpLanguage::Hungarian;
};

// The help's language for a locale: the first of its user-interface
// languages that the help has (Hungarian or English); English when none.
THelpLanguage HelpLanguageForLocale(const QLocale& locale);

// The language last chosen for the help; until one is chosen, the one for
// the desktop's locale (QLocale::system()).
THelpLanguage ChosenHelpLanguage();

}  // namespace kovira
