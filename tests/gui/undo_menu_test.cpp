// Edit > Undo and Redo in the main window: their places and shortcuts, when
// they are enabled, what they write, and how Ctrl+Z shares the command line
// with the field's own undo of typing.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>
#include <memory>

#include "gui/main_form.h"
#include "gui_test_support.h"
#include "main_window_fixture.h"

using namespace kovira;
using kovira::test::Lines;
using kovira::test::TypeText;

class UndoMenuTest : public QObject {
  Q_OBJECT
 private:
  test::TMainWindowFixture Main;

  TfmMainForm& F() { return *Main; }
  QLineEdit* Field() { return Main.CommandBox()->lineEdit(); }
  void Type(const QString& line) { Main.Type(line); }
  QString LastLine() { return Lines(Main.HistoryView()).last(); }
  void ExpectItems(bool undo, bool redo) {
    QCOMPARE(Main.Item("mnUndo")->isEnabled(), undo);
    QCOMPARE(Main.Item("mnRedo")->isEnabled(), redo);
  }
  void PressUndo() { QTest::keyClick(Field(), Qt::Key_Z, Qt::ControlModifier); }
  void PressRedo() { QTest::keyClick(Field(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }

 private slots:
  void initTestCase() { QApplication::setApplicationName("Kovira"); }

  void init() { Main.Open(test::TMainWindowFixture::TShow::Active); }
  void cleanup() { Main.Close(); }

  void itemsFollowTheEditMenusItemsAfterASeparator() {
    const QList<QAction*> items = Main.Menu("mnEdit")->actions();
    QVERIFY(items.size() >= 3);
    const int undo = static_cast<int>(items.indexOf(Main.Item("mnUndo")));
    QVERIFY(undo >= 1);
    QVERIFY(items[undo - 1]->isSeparator());
    QVERIFY(items.indexOf(Main.Item("mnNetInfo")) < undo - 1);
    QCOMPARE(items[undo + 1], Main.Item("mnRedo"));
    QCOMPARE(Main.Item("mnUndo")->text(), QString("&Undo"));
    QCOMPARE(Main.Item("mnRedo")->text(), QString("&Redo"));
    QCOMPARE(Main.Item("mnUndo")->shortcut(), QKeySequence("Ctrl+Z"));
    QCOMPARE(Main.Item("mnRedo")->shortcut(), QKeySequence("Ctrl+Shift+Z"));
  }

  void itemsAreEnabledOnlyWithAStepToTakeBackOrBringBack() {
    ExpectItems(false, false);
    Type("TOM IS A CAT.");
    ExpectItems(true, false);
    Type("IS TOM A CAT?");  // changes nothing
    ExpectItems(true, false);
    Main.Item("mnUndo")->trigger();
    QCOMPARE(LastLine(), QString("Undone: TOM IS A CAT."));
    QCOMPARE(F().Session().Network().NodeCount(), 0);
    QVERIFY(!F().Session().Network().IsNetChanged());  // back at the start, which counts as saved
    ExpectItems(false, true);
    Main.Item("mnRedo")->trigger();
    QCOMPARE(LastLine(), QString("Redone: TOM IS A CAT."));
    QCOMPARE(F().Session().Network().NodeCount(), 2);
    QVERIFY(F().Session().Network().IsNetChanged());
    ExpectItems(true, false);
    Main.Item("mnUndo")->trigger();
    Type("REX IS A DOG.");  // a new change: nothing left to redo
    ExpectItems(true, false);

    F().Seam.MsgResults = {drYes};
    Type("NEW.");
    ExpectItems(true, false);
    F().Seam.Inputs = {QStringList{"Zoo"}};
    Main.Item("mnTitle")->trigger();
    QCOMPARE(F().windowTitle(), QString("Kovira - Zoo"));
    Main.Item("mnUndo")->trigger();
    QCOMPARE(LastLine(), QString("Undone: Set title"));
    QCOMPARE(F().windowTitle(), QString("Kovira"));
    Main.Item("mnRedo")->trigger();
    QCOMPARE(F().windowTitle(), QString("Kovira - Zoo"));
  }

  // Typing in the command line is undone first; once the field has nothing
  // left to undo, Ctrl+Z takes back the last step of the network.
  void ctrlZUndoesTypingBeforeTheNetwork() {
    Type("TOM IS A CAT.");
    const qsizetype lines = Lines(Main.HistoryView()).size();
    TypeText(Field(), "REX");
    QVERIFY(Field()->isUndoAvailable());
    PressUndo();
    QVERIFY(Field()->text() != "REX");
    QCOMPARE(Lines(Main.HistoryView()).size(), lines);
    QCOMPARE(F().Session().Network().NodeCount(), 2);
    for (int presses = 0; Field()->isUndoAvailable() && presses < 10; ++presses) PressUndo();
    QVERIFY(!Field()->isUndoAvailable());
    QCOMPARE(Lines(Main.HistoryView()).size(), lines);

    PressUndo();
    QCOMPARE(LastLine(), QString("Undone: TOM IS A CAT."));
    QCOMPARE(F().Session().Network().NodeCount(), 0);
    PressUndo();
    QCOMPARE(LastLine(), QString("Undone: TOM IS A CAT."));  // the item is disabled

    // The same for redo: the field's own first, then the network's.
    QVERIFY(Field()->isRedoAvailable());
    for (int presses = 0; Field()->isRedoAvailable() && presses < 10; ++presses) PressRedo();
    QCOMPARE(Field()->text(), QString("REX"));
    QCOMPARE(F().Session().Network().NodeCount(), 0);
    PressRedo();
    QCOMPARE(LastLine(), QString("Redone: TOM IS A CAT."));
    QCOMPARE(F().Session().Network().NodeCount(), 2);
    QCOMPARE(Field()->text(), QString("REX"));
  }
};

QTEST_MAIN(UndoMenuTest)
#include "undo_menu_test.moc"
