// Prints every item of the main window's menus, one a line: the menu, a tab,
// the item's text and, after another tab, its shortcut if it has one. A
// submenu counts as an item; what it lists changes as the program is used.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTextStream>

#include "gui/main_form.h"

namespace {

QString Plain(QString text) {
  return text.remove('&');
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  kovira::TfmMainForm form;
  QTextStream out(stdout);
  for (const QAction* menuAction : form.menuBar()->actions()) {
    const QMenu* menu = menuAction->menu();
    if (menu == nullptr) continue;
    for (const QAction* item : menu->actions()) {
      if (item->isSeparator()) continue;
      out << Plain(menuAction->text()) << '\t' << Plain(item->text()) << '\t'
          << item->shortcut().toString(QKeySequence::PortableText) << '\n';
    }
  }
  return 0;
}
