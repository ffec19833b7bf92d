// The keyboard in the main window: Up and Down in the command line recall the
// lines sent, PageUp and PageDown scroll the history, typing in the history
// goes to the command line, and the focus is always to be seen.

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include "core/session/session.h"
#include "gui/common/focus_outline.h"
#include "gui/main_form.h"
#include "gui_test_support.h"
#include "main_window_fixture.h"

using namespace kovira;
using kovira::test::Entries;
using kovira::test::Lines;
using kovira::test::TypeText;

namespace {

struct TKey {
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
};

}  // namespace

Q_DECLARE_METATYPE(TKey)

class CommandLineKeysTest : public QObject {
  Q_OBJECT
 private:
  test::TMainWindowFixture Main;

  TfmMainForm& F() { return *Main; }
  QString CommandText() { return Main.CommandBox()->currentText(); }
  QStringList StartEntries;  // the list as the window starts with it
  // The widget a key is sent to: the combo box, as a real keyboard does, or
  // its edit field.
  QWidget* Target(bool field) {
    return field ? static_cast<QWidget*>(Main.CommandBox()->lineEdit()) : Main.CommandBox();
  }
  void FillHistory() {
    for (int i = 0; i < 200; ++i) F().AddHistoryLine("line " + std::to_string(i));
  }

 private slots:
  // Focus is checked as drawn, in the style most people see.
  void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
  void init() {
    Main.Open(test::TMainWindowFixture::TShow::Active);
    StartEntries = Entries(Main.CommandBox());
  }
  void cleanup() { Main.Close(); }

  void upAndDownWalkTheLinesSent_data() {
    QTest::addColumn<bool>("field");
    QTest::newRow("keys to the combo box") << false;
    QTest::newRow("keys to the edit field") << true;
  }
  void upAndDownWalkTheLinesSent() {
    QFETCH(bool, field);
    // Before any line is sent, Up leaves the text alone: the start entries
    // are not the user's lines.
    TypeText(Target(field), "abc");
    QTest::keyClick(Target(field), Qt::Key_Up);
    QCOMPARE(CommandText(), QString("abc"));
    Main.CommandBox()->clearEditText();

    Main.Type("TOM IS A CAT.");
    Main.Type("hello");
    TypeText(Target(field), "IS TO");
    const QStringList walked = [&] {
      QStringList shown;
      for (Qt::Key key :
           {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) {
        QTest::keyClick(Target(field), key);
        shown << CommandText();
      }
      return shown;
    }();
    QCOMPARE(walked,
             (QStringList{"hello", "TOM IS A CAT.", "TOM IS A CAT.", "hello", "IS TO", "IS TO"}));
    // The list is left as it was: the start entries, then the lines sent.
    QCOMPARE(Entries(Main.CommandBox()), StartEntries + QStringList({"TOM IS A CAT.", "hello"}));

    // A recalled line is sent as typed.
    Main.CommandBox()->clearEditText();
    QTest::keyClick(Target(field), Qt::Key_Up);
    QTest::keyClick(Target(field), Qt::Key_Up);
    QTest::keyClick(Target(field), Qt::Key_Return);
    QCOMPARE(Lines(Main.HistoryView()).mid(Lines(Main.HistoryView()).size() - 2),
             (QStringList{" > TOM IS A CAT.", "Understood."}));
    QTest::keyClick(Target(field), Qt::Key_Up);
    QCOMPARE(CommandText(), QString("TOM IS A CAT."));
  }

  // CLEAR DESKTOP. empties the list of earlier commands, and with it the
  // lines that Up recalls.
  void clearDesktopForgetsTheLinesSent() {
    Main.Type("hello");
    Main.Type("CLEAR DESKTOP.");
    QCOMPARE(Entries(Main.CommandBox()), StartEntries);
    QTest::keyClick(Main.CommandBox(), Qt::Key_Up);
    QCOMPARE(CommandText(), QString());
    Main.Type("again");
    QTest::keyClick(Main.CommandBox(), Qt::Key_Up);
    QCOMPARE(CommandText(), QString("again"));
  }

  // Alt+Down still opens the drop-down list, which begins with the start
  // entries.
  void altDownOpensTheList() {
    Main.Type("hello");
    QTest::keyClick(Main.CommandBox(), Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* list = Main.CommandBox()->view();
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(list->model()->index(0, 0).data().toString(), QString("NEW."));
    QCOMPARE(list->model()->rowCount(), StartEntries.size() + 1);
    Main.CommandBox()->hidePopup();
    QCOMPARE(CommandText(), QString());
  }

  void pageKeysScrollTheHistory_data() { upAndDownWalkTheLinesSent_data(); }
  void pageKeysScrollTheHistory() {
    QFETCH(bool, field);
    FillHistory();
    QScrollBar* bar = Main.HistoryView()->verticalScrollBar();
    const int bottom = bar->value();
    QCOMPARE(bottom, bar->maximum());
    TypeText(Target(field), "half");
    QTest::keyClick(Target(field), Qt::Key_PageUp);
    QCOMPARE(bar->value(), bottom - bar->pageStep());
    QTest::keyClick(Target(field), Qt::Key_PageUp);
    QCOMPARE(bar->value(), bottom - 2 * bar->pageStep());
    QTest::keyClick(Target(field), Qt::Key_PageDown);
    QCOMPARE(bar->value(), bottom - bar->pageStep());
    QCOMPARE(CommandText(), QString("half"));
    QVERIFY(Main.CommandBox()->hasFocus());
  }

  // What is typed while the history has the focus goes to the command line,
  // which takes the focus.
  void typingInTheHistoryGoesToTheCommandLine_data() {
    QTest::addColumn<TKey>("key");
    QTest::addColumn<QString>("text");      // the command line's text afterwards
    QTest::addColumn<QString>("lastLine");  // the history's last line afterwards
    const QString start = QString();
    QTest::newRow("letter") << TKey{Qt::Key_T, Qt::NoModifier} << "halft" << start;
    QTest::newRow("shifted") << TKey{Qt::Key_Question, Qt::ShiftModifier} << "half?" << start;
    QTest::newRow("space") << TKey{Qt::Key_Space, Qt::NoModifier} << "half " << start;
    QTest::newRow("Backspace") << TKey{Qt::Key_Backspace, Qt::NoModifier} << "hal" << start;
    QTest::newRow("Enter sends the line") << TKey{Qt::Key_Return, Qt::NoModifier} << ""
                                          << "I don't understand.";
    QTest::newRow("keypad Enter") << TKey{Qt::Key_Enter, Qt::KeypadModifier} << ""
                                  << "I don't understand.";
  }
  void typingInTheHistoryGoesToTheCommandLine() {
    QFETCH(TKey, key);
    QFETCH(QString, text);
    QFETCH(QString, lastLine);
    TypeText(Main.CommandBox(), "half");
    Main.HistoryView()->setFocus();
    QVERIFY(Main.HistoryView()->hasFocus());
    QTest::keyClick(Main.HistoryView(), key.Key, key.Modifiers);
    QVERIFY(Main.CommandBox()->hasFocus());
    QCOMPARE(CommandText(), text);
    QCOMPARE(Lines(Main.HistoryView()).last(), lastLine);
  }

  // A whole line typed after a click in the history arrives whole.
  void aLineTypedAfterAClickInTheHistoryArrives() {
    QTest::mouseClick(Main.HistoryView()->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QVERIFY(Main.HistoryView()->hasFocus());
    TypeText(Main.HistoryView(), "TOM IS A CAT.");
    QCOMPARE(CommandText(), QString("TOM IS A CAT."));
    QTest::keyClick(Main.CommandBox(), Qt::Key_Return);
    QCOMPARE(Lines(Main.HistoryView()).last(), QString("Understood."));
  }

  // Moving, selecting and copying keys stay in the history.
  void selectingKeysStayInTheHistory_data() {
    QTest::addColumn<TKey>("key");
    QTest::newRow("Up") << TKey{Qt::Key_Up, Qt::NoModifier};
    QTest::newRow("Shift+Up") << TKey{Qt::Key_Up, Qt::ShiftModifier};
    QTest::newRow("Shift+Left") << TKey{Qt::Key_Left, Qt::ShiftModifier};
    QTest::newRow("PageUp") << TKey{Qt::Key_PageUp, Qt::NoModifier};
    QTest::newRow("Home") << TKey{Qt::Key_Home, Qt::NoModifier};
    QTest::newRow("Ctrl+Home") << TKey{Qt::Key_Home, Qt::ControlModifier};
    QTest::newRow("Ctrl+A") << TKey{Qt::Key_A, Qt::ControlModifier};
    QTest::newRow("Ctrl+C") << TKey{Qt::Key_C, Qt::ControlModifier};
  }
  void selectingKeysStayInTheHistory() {
    QFETCH(TKey, key);
    FillHistory();
    TypeText(Main.CommandBox(), "half");
    Main.HistoryView()->setFocus();
    QTest::keyClick(Main.HistoryView(), key.Key, key.Modifiers);
    QVERIFY(Main.HistoryView()->hasFocus());
    QCOMPARE(CommandText(), QString("half"));
  }

  // The keyboard alone selects and copies: the caret stands after the newest
  // line, Shift+Home takes that line, Ctrl+C copies it.
  void theKeyboardSelectsAndCopiesTheHistory() {
    Main.Type("TOM IS A CAT.");
    Main.HistoryView()->setFocus();
    QTest::keyClick(Main.HistoryView(), Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(Main.HistoryView(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("Understood."));
    QTest::keyClick(Main.HistoryView(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(Main.HistoryView(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text().split('\n'), Lines(Main.HistoryView()));
  }

  // Reached by Tab, the history puts its caret in the lines in view, so that
  // moving it does not throw the view to the start.
  void theCaretStartsInTheLinesInView() {
    FillHistory();
    QScrollBar* bar = Main.HistoryView()->verticalScrollBar();
    QTest::keyClick(Main.CommandBox(), Qt::Key_PageUp);
    const int shown = bar->value();
    QTest::keyClick(Main.CommandBox(), Qt::Key_Tab);
    QTest::keyClick(Main.OkButton(), Qt::Key_Tab);
    QVERIFY(Main.HistoryView()->hasFocus());
    QVERIFY(Main.HistoryView()->viewport()->rect().contains(Main.HistoryView()->cursorRect()));
    QTest::keyClick(Main.HistoryView(), Qt::Key_Up);
    QTest::keyClick(Main.HistoryView(), Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(bar->value(), shown);
    QVERIFY(Main.HistoryView()->textCursor().selectedText().startsWith("line "));
  }

  // After a click on OK the keyboard is back in the command line: the next
  // line, spaces and all, goes there and Enter sends it whole (a space on a
  // focused OK button would send an empty line instead).
  void aClickOnOkLeavesTheKeyboardInTheCommandLine() {
    QTest::keyClicks(Main.CommandBox()->lineEdit(), "TOM IS A CAT.");
    QTest::mouseClick(Main.OkButton(), Qt::LeftButton);
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    QTest::keyClicks(focused, "IS TOM A CAT?");
    QTest::keyClick(focused, Qt::Key_Return);
    const std::vector<std::string>& sent = F().Session().CommandList();
    QVERIFY(sent.size() >= 2);
    QCOMPARE(QString::fromStdString(sent[sent.size() - 2]), QString("TOM IS A CAT."));
    QCOMPARE(QString::fromStdString(sent.back()), QString("IS TOM A CAT?"));
    QCOMPARE(Lines(Main.HistoryView()).last(), QString("YES"));
  }

  // The history and the OK button each draw a frame in the highlight colour
  // while they have the focus, and only then.
  void focusIsDrawn_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("inset");
    QTest::newRow("history") << "mmHistory" << 0;
    QTest::newRow("OK button") << "btOk" << 2;
  }
  void focusIsDrawn() {
    QFETCH(QString, control);
    QFETCH(int, inset);
    QCOMPARE(QApplication::style()->name(), QString("fusion"));
    auto* widget = F().findChild<QWidget*>(control);
    const QColor highlight = widget->palette().color(QPalette::Active, QPalette::Highlight);
    const int w = widget->width();
    const int h = widget->height();
    const QList<QPoint> edges{
        {inset, h / 2}, {w - 1 - inset, h / 2}, {w / 2, inset}, {w / 2, h - 1 - inset}};
    auto framed = [&] {
      const QImage image = widget->grab().toImage();
      const qreal ratio = image.devicePixelRatio();  // 2 at a scale factor of 2
      for (const QPoint& p : edges)
        if (image.pixelColor((QPointF(p) * ratio).toPoint()) != highlight) return false;
      return true;
    };
    QVERIFY(Main.CommandBox()->hasFocus());
    QVERIFY(!framed());
    QTest::keyClick(Main.CommandBox(), Qt::Key_Tab);  // to OK
    if (control == "mmHistory") QTest::keyClick(Main.OkButton(), Qt::Key_Tab);
    QVERIFY(widget->hasFocus());
    QVERIFY(framed());
    Main.CommandBox()->setFocus();
    QVERIFY(!framed());
  }

  // The frame lets the mouse through: a double click on the history's first
  // word, through the window, selects it while the frame is shown.
  void theFrameLetsTheMouseThrough() {
    Main.HistoryView()->setFocus();
    QTextCursor word(Main.HistoryView()->document()->findBlockByNumber(1));
    word.movePosition(QTextCursor::NextWord);
    const QPoint inViewport = Main.HistoryView()->cursorRect(word).center() + QPoint(4, 0);
    const QPoint inWindow = Main.HistoryView()->viewport()->mapTo(&F(), inViewport);
    QTest::mouseDClick(F().windowHandle(), Qt::LeftButton, {}, inWindow);
    QCOMPARE(Main.HistoryView()->textCursor().selectedText(), QString("Natural"));
  }
};

QTEST_MAIN(CommandLineKeysTest)
#include "command_line_keys_test.moc"
