// The main window's size: the newest answer stays in view through a resize,
// a place the user scrolled to is kept, and the window cannot be made so
// small that a control becomes unusable.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QtTest>

#include "core/session/session.h"
#include "gui/main_form.h"
#include "gui_test_support.h"
#include "main_window_fixture.h"

using namespace kovira;
using kovira::test::Lines;

namespace {

// The first line on screen.
int TopBlock(const QPlainTextEdit* history) {
  return history->cursorForPosition(QPoint(0, 0)).blockNumber();
}

// The newest line, its last row included, is on screen.
bool ShowsTheNewestLine(const QPlainTextEdit* history) {
  QTextCursor end(history->document());
  end.movePosition(QTextCursor::End);
  return history->viewport()->rect().contains(history->cursorRect(end));
}

}  // namespace

class MainWindowSizeTest : public QObject {
  Q_OBJECT
 private:
  test::TMainWindowFixture Main;
  QFont DesktopFont;

  TfmMainForm& F() { return *Main; }
  QSize Frame() { return F().size() - F().centralWidget()->size(); }
  // Resizes the client area, as far as the window lets it.
  void ResizeClient(QSize client) {
    F().resize(client + Frame());
    const QSize wanted = client.expandedTo(F().centralWidget()->minimumSize());
    QTRY_COMPARE(F().centralWidget()->size(), wanted);
  }
  // Long lines that wrap, so that the number of rows changes with the width.
  void FillHistory() {
    for (int i = 0; i < 60; ++i)
      F().AddHistoryLine("answer " + std::to_string(i) +
                         " that is long enough to wrap in a narrow window, and longer still");
  }

 private slots:
  void initTestCase() { DesktopFont = QApplication::font(); }
  void init() { Main.Open(test::TMainWindowFixture::TShow::Exposed); }
  void cleanup() {
    Main.Close();
    QApplication::setFont(DesktopFont);
  }

  void theNewestLineStaysInView_data() {
    QTest::addColumn<QSize>("first");
    QTest::addColumn<QSize>("second");
    QTest::newRow("smaller, then larger") << QSize(300, 200) << QSize(700, 500);
    QTest::newRow("narrower, then wider") << QSize(300, 307) << QSize(535, 307);
    QTest::newRow("larger, then smaller") << QSize(800, 600) << QSize(320, 220);
    QTest::newRow("lower, then higher") << QSize(535, 150) << QSize(535, 500);
  }
  void theNewestLineStaysInView() {
    QFETCH(QSize, first);
    QFETCH(QSize, second);
    FillHistory();
    QVERIFY(ShowsTheNewestLine(Main.HistoryView()));
    for (const QSize size : {first, second, QSize(535, 307)}) {
      ResizeClient(size);
      QVERIFY2(ShowsTheNewestLine(Main.HistoryView()),
               qPrintable(QString("at %1 x %2").arg(size.width()).arg(size.height())));
    }
  }

  // A place the user scrolled up to stays the first line shown.
  void aPlaceScrolledToIsKept() {
    FillHistory();
    QScrollBar* bar = Main.HistoryView()->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    const int top = TopBlock(Main.HistoryView());
    for (const QSize size : {QSize(300, 200), QSize(700, 500), QSize(535, 307)}) {
      ResizeClient(size);
      QCOMPARE(TopBlock(Main.HistoryView()), top);
    }
    QVERIFY(!ShowsTheNewestLine(Main.HistoryView()));
    // A line sent shows the newest answer again.
    Main.Type("hello");
    QVERIFY(ShowsTheNewestLine(Main.HistoryView()));
  }

  // At its least size every control is on screen, none over another, the
  // history shows three lines and the command line the longest start entry;
  // with the usual desktop font and with larger ones, which enlarge the
  // window and its controls.
  void theLeastSizeKeepsEveryControlUsable_data() {
    QTest::addColumn<double>("points");  // of the desktop's font; 0: as it is
    QTest::newRow("usual font") << 0.0;
    QTest::newRow("16 pt") << 16.0;
    QTest::newRow("24 pt") << 24.0;
  }
  void theLeastSizeKeepsEveryControlUsable() {
    QFETCH(double, points);
    if (points > 0) {
      QFont font = DesktopFont;
      font.setPointSizeF(points);
      QApplication::setFont(font);
      Main.NewWindow(test::TMainWindowFixture::TShow::Exposed);  // made with that font
    }
    const QSize least = F().centralWidget()->minimumSize();
    const QSize described = F().centralWidget()->size();  // the window as it opens
    QVERIFY(least.width() <= described.width() && least.height() <= described.height());
    F().resize(QSize(120, 60) + Frame());
    QTRY_COMPARE(F().centralWidget()->size(), least);
    QCOMPARE(F().size(), F().minimumSize());

    const QRect client = F().centralWidget()->rect();
    const QRect history = Main.HistoryView()->geometry();
    const QRect label = Main.CommandLabel()->geometry();
    const QRect command = Main.CommandBox()->geometry();
    const QRect ok = Main.OkButton()->geometry();
    const QRect status = Main.StatusBar()->geometry();
    for (const QRect& r : {history, label, command, ok, status}) QVERIFY(client.contains(r));
    QVERIFY(history.bottom() < label.top());
    QVERIFY(label.bottom() < command.top());
    QVERIFY(command.right() < ok.left());
    QVERIFY(command.bottom() < status.top() && ok.bottom() < status.top());
    QVERIFY(history.height() >= 3 * F().fontMetrics().lineSpacing());
    QVERIFY(Main.HistoryView()->viewport()->height() >= 3 * F().fontMetrics().lineSpacing());
    int longest = 0;
    for (std::string_view entry : TSession::StartCommands())
      longest = std::max(longest, F().fontMetrics().horizontalAdvance(QString::fromUtf8(entry)));
    QVERIFY(Main.CommandBox()->lineEdit()->width() >= longest);

    // Used at that size: the answer is in view.
    Main.Type("TOM IS A CAT.");
    QCOMPARE(Lines(Main.HistoryView()).last(), QString("Understood."));
    QVERIFY(ShowsTheNewestLine(Main.HistoryView()));
  }

  // Above the least size the layout is the described one.
  void theDescribedLayoutHoldsAboveTheLeastSize() {
    ResizeClient(QSize(535, 307));
    QCOMPARE(Main.HistoryView()->geometry(), QRect(0, 0, 535, 247));
    QCOMPARE(Main.CommandLabel()->pos(), QPoint(0, 252));
    QCOMPARE(Main.CommandBox()->geometry(), QRect(0, 267, 505, 21));
    QCOMPARE(Main.OkButton()->geometry(), QRect(505, 267, 30, 21));
    QCOMPARE(Main.StatusBar()->geometry(), QRect(0, 288, 535, 19));
    const QSize least = F().centralWidget()->minimumSize();
    ResizeClient(least);
    QCOMPARE(Main.HistoryView()->geometry(), QRect(0, 0, least.width(), least.height() - 60));
    QCOMPARE(Main.OkButton()->geometry(), QRect(least.width() - 30, least.height() - 40, 30, 21));
  }
};

QTEST_MAIN(MainWindowSizeTest)
#include "main_window_size_test.moc"
