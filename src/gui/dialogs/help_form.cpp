#include "gui/dialogs/help_form.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/language/help_text.h"
#include "gui/common/text_bridge.h"
#include "gui/common/window_frame.h"

namespace kovira {

TfmHelpForm::TfmHelpForm(QWidget* parent) : QDialog(parent, kFixedWindowWithoutButtons) {
  setObjectName("fmHelpForm");
  PrepareFixedWindow(this, "Help", 401, 350);

  btOk = new QPushButton("Close", this);
  btOk->setObjectName("btOk");
  btOk->setGeometry(320, 320, 75, 25);
  // Not a default button, not even one that becomes the default while it has
  // the focus (a dialog would keep it so): Enter from the help text does
  // nothing, and keyPressEvent lets Enter press the button that has the focus.
  btOk->setAutoDefault(false);
  btOk->setDefault(false);
  connect(btOk, &QPushButton::clicked, this, &TfmHelpForm::btOkClick);

  mmHelp = new QPlainTextEdit(this);
  mmHelp->setObjectName("mmHelp");
  mmHelp->setAccessibleName("Help text");
  mmHelp->setGeometry(0, 0, 401, 313);
  mmHelp->setReadOnly(true);
  mmHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  mmHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QPalette face = mmHelp->palette();
  face.setColor(QPalette::Base, face.color(QPalette::Button));
  mmHelp->setPalette(face);
  QStringList lines;
  for (std::string_view line : HelpTextLines()) lines << Utf8Text(line);
  mmHelp->setPlainText(lines.join('\n'));
  setTabOrder(btOk, mmHelp);
  CentreOnScreen(this);
}

void TfmHelpForm::ShowHelp(bool modal) {
  if (modal) {
    // HELP. while the window is open beside the main window: it is shown
    // again, modal this time, until it is closed.
    if (isVisible()) hide();
    setWindowModality(Qt::ApplicationModal);
    btOk->setFocus();
    exec();
    setWindowModality(Qt::NonModal);
    return;
  }
  if (!isVisible()) {
    setWindowModality(Qt::NonModal);
    btOk->setFocus();
    show();
  }
  raise();
  activateWindow();
}

void TfmHelpForm::btOkClick() {
  done(QDialog::Accepted);
}

void TfmHelpForm::showEvent(QShowEvent* event) {
  CentreOnScreen(this);  // at every showing, wherever it was moved before
  QDialog::showEvent(event);
}

void TfmHelpForm::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:  // closed only by its button
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (btOk->hasFocus()) btOk->click();
      return;
    default:
      QDialog::keyPressEvent(event);
  }
}

}  // namespace kovira
