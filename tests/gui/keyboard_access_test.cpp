// Working the windows from the keyboard and with a screen reader: the menus
// and their items have access keys of their own, labels take the keyboard to
// their controls, and every control a user can reach carries a name that the
// accessibility interface reports.

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "gui/dialogs/msgdlg.h"
#include "gui/main_form.h"
#include "gui/recent_networks_menu.h"
#include "gui_test_support.h"
#include "main_window_fixture.h"

using namespace kovira;
using kovira::test::WhenModalShown;

namespace {

// The access key of a menu text or caption: the character after a single
// "&" ("&&" shows an ampersand), upper-cased; a null character when none.
QChar AccessKey(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toUpper();
    ++i;
  }
  return QChar();
}

// The items of a menu (or the menus of a menu bar) without an access key, or
// with one that an earlier item already has.
QStringList AccessKeyFaults(const QList<QAction*>& actions) {
  QStringList faults;
  QString taken;
  for (const QAction* action : actions) {
    if (action->isSeparator()) continue;
    const QChar key = AccessKey(action->text());
    if (key.isNull())
      faults << "no access key: " + action->text();
    else if (taken.contains(key))
      faults << "access key taken twice: " + action->text();
    taken += key;
  }
  return faults;
}

QString Describe(const QWidget* widget) {
  QString path = QString("%1 (%2)").arg(widget->objectName(), widget->metaObject()->className());
  for (const QWidget* up = widget->parentWidget(); up != nullptr && !up->isWindow();
       up = up->parentWidget())
    if (!up->objectName().isEmpty()) return path + " in " + up->objectName();
  return path;
}

// The controls of window that take the keyboard focus but have no accessible
// name, on every page of its tab widgets. A widget that hands its focus on to
// another (the field of a combo box, a view's viewport) is not reached itself.
QStringList UnnamedControls(QWidget* window) {
  QStringList unnamed;
  auto visit = [&] {
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      if (widget->focusPolicy() == Qt::NoFocus || widget->focusProxy() != nullptr ||
          !widget->isVisibleTo(window))
        continue;
      QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
      if (control == nullptr || control->text(QAccessible::Name).trimmed().isEmpty())
        unnamed << Describe(widget);
    }
  };
  visit();
  for (QTabWidget* pages : window->findChildren<QTabWidget*>()) {
    for (int page = 0; page < pages->count(); ++page) {
      pages->setCurrentIndex(page);
      visit();
    }
    pages->setCurrentIndex(0);
  }
  unnamed.removeDuplicates();
  return unnamed;
}

// The window with the object name, once shown.
QWidget* ShownWindow(const QString& name) {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == name && window->isVisible()) return window;
  return nullptr;
}

}  // namespace

class KeyboardAccessTest : public QObject {
  Q_OBJECT
 private:
  test::TMainWindowFixture Main;

  TfmMainForm& F() { return *Main; }
  QLineEdit* Field() { return Main.CommandBox()->lineEdit(); }

  // Opens a window of the program, modal or not, and hands it to check as
  // soon as it is shown; then closes it. A modal window is checked inside its
  // own event loop, which open does not leave before the window is closed.
  void CheckWhenShown(const QString& name, const std::function<void()>& open,
                      const std::function<void(QWidget*)>& check) {
    bool checked = false;
    auto checkAndClose = [&](QWidget* window) {
      check(window);
      checked = true;
      window->close();
    };
    QPointer<QTimer> modal = WhenModalShown([&](QWidget* window) {
      if (window->objectName() == name) checkAndClose(window);
    });
    open();
    QTRY_VERIFY_WITH_TIMEOUT(checked || ShownWindow(name) != nullptr, 10000);
    delete modal;
    if (!checked) checkAndClose(ShownWindow(name));
  }

 private slots:
  void initTestCase() { QApplication::setApplicationName("Kovira"); }
  void init() { Main.Open(test::TMainWindowFixture::TShow::Active); }
  void cleanup() { Main.Close(); }

  void everyMenuAndItemHasAnAccessKeyOfItsOwn() {
    for (const char* name : {"one.kvr", "two & three.kvr"})
      Main.RecentNetworks().Add(Main.Path(name));
    QCOMPARE(AccessKeyFaults(F().menuBar()->actions()), QStringList());
    QList<QMenu*> menus{Main.Menu("mnFile"), Main.Menu("mnEdit"), Main.Menu("mnHelp"),
                        Main.RecentNetworks().Menu(), Main.Menu("mnExamples")};
    for (QMenu* menu : menus) {
      QVERIFY(menu->actions().size() > 1);
      QCOMPARE(AccessKeyFaults(menu->actions()), QStringList());
    }
    // The recent files are numbered; "Clear list" keeps a letter.
    QCOMPARE(AccessKey(Main.RecentNetworks().FileActions()[1]->text()), QChar('2'));
    QCOMPARE(AccessKey(Main.RecentNetworks().ClearAction()->text()), QChar('C'));
  }

  // Alt and a menu's letter, pressed in the command line, open the menu; the
  // command line keeps what was typed.
  void altAndAMenusLetterOpensItFromTheCommandLine_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menu");
    QTest::newRow("Alt+F") << int(Qt::Key_F) << "mnFile";
    QTest::newRow("Alt+E") << int(Qt::Key_E) << "mnEdit";
    QTest::newRow("Alt+H") << int(Qt::Key_H) << "mnHelp";
  }
  void altAndAMenusLetterOpensItFromTheCommandLine() {
    QFETCH(int, key);
    QFETCH(QString, menu);
    auto* opened = F().findChild<QMenu*>(menu);
    QVERIFY(opened != nullptr);
    QTest::keyClicks(Field(), "IS TOM");
    QTest::keyClick(Field(), Qt::Key(key), Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(opened->isVisible(), 5000);
    QCOMPARE(Main.CommandBox()->currentText(), QString("IS TOM"));
    QTest::keyClick(opened, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!opened->isVisible(), 5000);
    QCOMPARE(Main.CommandBox()->currentText(), QString("IS TOM"));
  }

  // An item's letter in an open menu chooses it: Alt+H, then A, shows About.
  void aLetterInAnOpenMenuChoosesItsItem() {
    QTest::keyClick(Field(), Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(Main.Menu("mnHelp")->isVisible(), 5000);
    CheckWhenShown(
        "fmAbout", [this] { QTest::keyClick(Main.Menu("mnHelp"), Qt::Key_A); },
        [](QWidget* about) { QVERIFY(about->isModal()); });
    QVERIFY(!Main.Menu("mnHelp")->isVisible());
  }

  // "&Command:" takes the keyboard back to the command line from anywhere in
  // the window, and names it.
  void theCommandLabelLeadsToTheCommandLine() {
    QCOMPARE(Main.CommandLabel()->text(), QString("&Command:"));
    QCOMPARE(Main.CommandLabel()->buddy(), static_cast<QWidget*>(Main.CommandBox()));
    for (const QAction* menu : F().menuBar()->actions())
      QVERIFY(AccessKey(menu->text()) != AccessKey(Main.CommandLabel()->text()));
    for (QWidget* from :
         {static_cast<QWidget*>(Main.HistoryView()), static_cast<QWidget*>(Main.OkButton())}) {
      from->setFocus();
      QTRY_VERIFY_WITH_TIMEOUT(from->hasFocus(), 5000);
      QTest::keyClick(from, Qt::Key_C, Qt::AltModifier);
      QTRY_VERIFY_WITH_TIMEOUT(Field()->hasFocus(), 5000);
    }
    QVERIFY(Main.CommandBox()->currentText().isEmpty());  // no letter typed on the way
  }

  // The prompts of an input box take the keyboard to their fields; the
  // buttons keep their own letters.
  void inputBoxPromptsLeadToTheirFields() {
    WhenModalShown([](QWidget* modal) {
      auto* box = qobject_cast<TInputBoxForm*>(modal);
      QVERIFY(box != nullptr);
      QCOMPARE(box->Prompts()[0]->text(), QString("&Title:"));
      QCOMPARE(box->Prompts()[1]->text(), QString("&Author:"));
      QWidget* title = box->Fields()[0];
      QWidget* author = box->Fields()[1];
      QVERIFY(title->hasFocus());
      QTest::keyClick(title, Qt::Key_A, Qt::AltModifier);
      QTRY_VERIFY_WITH_TIMEOUT(author->hasFocus(), 5000);
      QTest::keyClicks(author, "Ann");
      QTest::keyClick(author, Qt::Key_T, Qt::AltModifier);
      QTRY_VERIFY_WITH_TIMEOUT(title->hasFocus(), 5000);
      QTest::keyClick(title, Qt::Key_O, Qt::AltModifier);  // Ok
    });
    QString title = "Cats";
    QString author;
    QVERIFY(InputTwoLines("File information", "Title:", "Author:", title, author));
    QCOMPARE(title, QString("Cats"));
    QCOMPARE(author, QString("Ann"));
  }

  // A prompt's letter steers clear of the buttons' letters and of the other
  // prompt's; an ampersand in it is shown as it stands.
  void promptAccessKeysAvoidTheButtons() {
    TInputBoxForm box("Names", {"Cats & dogs:", "Cows:"}, {"", ""}, nullptr);
    QCOMPARE(box.Prompts()[0]->text(), QString("C&ats && dogs:"));
    QCOMPARE(box.Prompts()[1]->text(), QString("Co&ws:"));
  }

  void everyControlOfTheMainWindowHasAName() {
    const QStringList unnamed = UnnamedControls(&F());
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
  }

  void everyControlOfTheDialogsHasAName() {
    TMsgDlgForm question("Network has changed\rSave before exit.", mkConfirmation,
                         {dbYes, dbNo, dbCancel}, 0, -1, -1, &F());
    QVERIFY2(UnnamedControls(&question).isEmpty(),
             qPrintable(UnnamedControls(&question).join(", ")));
    for (const QStringList& prompts : {QStringList{"Title:"}, QStringList{"Title:", "Author:"}}) {
      TInputBoxForm box("File information", prompts, {"", ""}, &F());
      QVERIFY2(UnnamedControls(&box).isEmpty(), qPrintable(UnnamedControls(&box).join(", ")));
    }
  }

  void everyControlOfTheSecondaryWindowsHasAName_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("network information") << "fmNetInfoForm";
    QTest::newRow("Help") << "fmHelpForm";
    QTest::newRow("About") << "fmAbout";
    QTest::newRow("Explain answer") << "fmExplainForm";
  }
  void everyControlOfTheSecondaryWindowsHasAName() {
    QFETCH(QString, window);
    Main.Type("TOM IS A CAT.");
    Main.Type("IS TOM A CAT?");
    const QHash<QString, QAction*> items{{"fmNetInfoForm", Main.Item("mnNetInfo")},
                                         {"fmHelpForm", Main.Item("mnContents")},
                                         {"fmAbout", Main.Item("mnAbout")},
                                         {"fmExplainForm", Main.Item("mnExplain")}};
    QStringList unnamed{"<not shown>"};
    CheckWhenShown(
        window, [&] { items[window]->trigger(); },
        [&](QWidget* shown) { unnamed = UnnamedControls(shown); });
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
  }
};

QTEST_MAIN(KeyboardAccessTest)
#include "keyboard_access_test.moc"
