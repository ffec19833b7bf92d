// Lines pasted into the command line: several are sent one by one, each as if
// typed and confirmed, by every way of pasting; a line a dialog is raised by is
// answered before the next line goes.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include "gui/main_form.h"
#include "gui_test_support.h"
#include "main_window_fixture.h"

using namespace kovira;
using kovira::test::Lines;
using kovira::test::TypeText;

namespace {

enum class TPasteWay { CtrlVToTheField, ShiftInsertToTheBox, ContextMenu };

}  // namespace

Q_DECLARE_METATYPE(TPasteWay)

class PastedLinesTest : public QObject {
  Q_OBJECT
 private:
  test::TMainWindowFixture Main;

  QLineEdit* Field() { return Main.CommandBox()->lineEdit(); }
  QStringList History() { return Lines(Main.HistoryView()); }

  void Paste(TPasteWay way) {
    switch (way) {
      case TPasteWay::CtrlVToTheField:
        QTest::keyClick(Field(), Qt::Key_V, Qt::ControlModifier);
        break;
      case TPasteWay::ShiftInsertToTheBox:
        QTest::keyClick(Main.CommandBox(), Qt::Key_Insert, Qt::ShiftModifier);
        break;
      case TPasteWay::ContextMenu: {
        const QPoint at = Field()->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, Field()->mapToGlobal(at));
        QApplication::sendEvent(Field(), &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QAction* paste = nullptr;
        for (QAction* item : menu->actions())
          if (item->text().startsWith("&Paste")) paste = item;
        QVERIFY(paste != nullptr);
        QVERIFY(paste->isEnabled());
        menu->close();
        paste->trigger();
        break;
      }
    }
  }

 private slots:
  void init() { Main.Open(test::TMainWindowFixture::TShow::Active); }
  void cleanup() {
    QApplication::clipboard()->clear();
    Main.Close();
  }

  // The history a paste leaves is the one the same lines typed one by one
  // leave in a new window; what follows the last line end stays unsent.
  void pastedLinesAreSentAsTyped_data() {
    QTest::addColumn<TPasteWay>("way");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("left");
    const QStringList three{"TOM IS A CAT.", "TIM IS A CAT.", "IS TOM A CAT?"};
    QTest::newRow("CR LF, Ctrl+V")
        << TPasteWay::CtrlVToTheField << QString() << three.join("\r\n") + "\r\n"
        << three << QString();
    QTest::newRow("LF, empty lines after, Shift+Insert")
        << TPasteWay::ShiftInsertToTheBox << QString() << three.join("\n") + "\n\n\n"
        << three << QString();
    QTest::newRow("CR, the context menu")
        << TPasteWay::ContextMenu << QString() << three.join("\r") + "\r" << three << QString();
    QTest::newRow("no line end after the last line")
        << TPasteWay::CtrlVToTheField << QString() << three.join("\n") << three.mid(0, 2)
        << three.last();
    QTest::newRow("after half a line typed")
        << TPasteWay::ContextMenu << QString("TOM IS") << QString(" A CAT.\nTIM IS A CAT.\n")
        << three.mid(0, 2) << QString();
    QTest::newRow("one line loses its line end")
        << TPasteWay::ShiftInsertToTheBox << QString("TOM ") << QString("IS A CAT.\r\n")
        << QStringList() << QString("TOM IS A CAT.");
  }
  void pastedLinesAreSentAsTyped() {
    QFETCH(TPasteWay, way);
    QFETCH(QString, typed);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, sent);
    QFETCH(QString, left);

    const qsizetype start = History().size();
    TypeText(Field(), typed);
    QApplication::clipboard()->setText(clipboard);
    Paste(way);
    if (QTest::currentTestFailed()) return;
    const QStringList pasted = History().mid(start);
    QCOMPARE(Field()->text(), left);

    QStringList echoes;
    for (const QString& line : pasted)
      if (line.startsWith(" > ")) echoes << line.mid(3);
    QCOMPARE(echoes, sent);
    const TKnowledgeBase& network = Main->Session().Network();
    QCOMPARE(network.IsFree(network.FindSlot("CAT")), sent.isEmpty());
    QVERIFY(network.IsFree(network.FindSlot("CAT.")));

    // Each echo has its answer: the same as for the lines typed.
    Main.Close();
    Main.Open(test::TMainWindowFixture::TShow::Active);
    for (const QString& line : sent) Main.Type(line);
    QCOMPARE(pasted, History().mid(start));
  }

  // SAVE. among the lines: its file dialog comes while the next line waits
  // unsent, and that line goes once the dialog is answered.
  void aDialogIsAnsweredBeforeTheNextLine() {
    Main->Seam.ShowWhenNothingQueued = true;
    Main->Seam.Inputs = {QStringList{"Cats", "Ann"}};
    QStringList atTheDialog;
    bool timUnknownAtTheDialog = false;
    QPointer<QTimer> watch = test::WhenModalShown<QFileDialog>([&](QFileDialog* dialog) {
      atTheDialog = History();
      const TKnowledgeBase& network = Main->Session().Network();
      timUnknownAtTheDialog = network.IsFree(network.FindSlot("TIM"));
      auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
      QVERIFY(name != nullptr);
      name->setText("cats");
      QTest::keyClick(name, Qt::Key_Return);
      if (dialog->isVisible()) dialog->reject();
    });
    QApplication::clipboard()->setText("TOM IS A CAT.\nSAVE.\nTIM IS A CAT.\n");
    QTest::keyClick(Field(), Qt::Key_V, Qt::ControlModifier);
    delete watch;

    QVERIFY(!atTheDialog.isEmpty());
    QCOMPARE(atTheDialog.last(), QString(" > SAVE."));
    const QStringList after = History().mid(atTheDialog.size());
    QVERIFY(timUnknownAtTheDialog);
    QVERIFY2(after.value(0).contains("cats.kvr"), qPrintable(after.value(0)));
    QCOMPARE(after.filter(QRegularExpression("^ > ")), QStringList{" > TIM IS A CAT."});
    QVERIFY(QFile::exists(Main.Path("cats.kvr")));
    QCOMPARE(Field()->text(), QString());
  }

  // A line that closes the window ends the paste: the lines after it are not
  // sent to a session whose window is gone.
  void aLineThatClosesTheWindowEndsThePaste() {
    QApplication::clipboard()->setText("IS TOM A CAT?\nQUIT.\nTOM IS A CAT.\n");
    QTest::keyClick(Field(), Qt::Key_V, Qt::ControlModifier);
    QVERIFY(!Main->isVisible());
    const TKnowledgeBase& network = Main->Session().Network();
    QVERIFY(network.IsFree(network.FindSlot("TOM")));
    QVERIFY(!History().contains(" > TOM IS A CAT."));
  }
};

QTEST_MAIN(PastedLinesTest)
#include "pasted_lines_test.moc"
