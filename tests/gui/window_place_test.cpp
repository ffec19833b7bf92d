// The main window opens where it was left: its place and size and whether it
// was maximized are kept when it closes and put back at the next start,
// whole on the screen; a place kept on a screen that is gone (or kept
// unreadable) is given up for the usual place in the middle of the screen.

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "gui/common/user_settings.h"
#include "gui/common/window_memory.h"
#include "main_window_fixture.h"

using namespace kovira;

namespace {

QRect Screen() {
  return QGuiApplication::primaryScreen()->availableGeometry();
}

}  // namespace

class WindowPlaceTest : public QObject {
  Q_OBJECT
 private:
  test::TMainWindowFixture Main;
  QRect Usual;  // where a window opens with nothing kept

  TfmMainForm& F() { return *Main; }

 private slots:
  void initTestCase() {
    Main.Open(test::TMainWindowFixture::TShow::Exposed);
    Usual = F().geometry();
    Main.Close();
    // The usual place must differ from the places kept below, or they prove nothing.
    QVERIFY(Usual.topLeft() != Screen().topLeft() + QPoint(40, 50));
  }
  void cleanup() { Main.Close(); }

  void keptPlaceIsPutBack_data() {
    QTest::addColumn<QVariant>("kept");
    QTest::addColumn<QString>("expected");  // "kept", "whole on screen", "usual"
    const QRect s = Screen();
    const QSize size(560, 330);
    QTest::newRow("on the screen") << QVariant(QRect(s.topLeft() + QPoint(40, 50), size)) << "kept";
    QTest::newRow("partly right of the screen")
        << QVariant(QRect(QPoint(s.right() - 120, s.top() + 60), size)) << "whole on screen";
    QTest::newRow("partly above and left of it")
        << QVariant(QRect(s.topLeft() - QPoint(200, 150), size)) << "whole on screen";
    QTest::newRow("larger than the screen")
        << QVariant(QRect(s.topLeft(), s.size() * 2)) << "whole on screen";
    QTest::newRow("on a screen no longer there")
        << QVariant(QRect(QPoint(s.right() + 2000, s.top() + 50), size)) << "usual";
    QTest::newRow("far above every screen")
        << QVariant(QRect(QPoint(s.left() + 10, s.top() - 5000), size)) << "usual";
    QTest::newRow("nothing kept") << QVariant() << "usual";
    QTest::newRow("not a place") << QVariant("big") << "usual";
    QTest::newRow("an empty place") << QVariant(QRect(s.topLeft(), QSize(0, 0))) << "usual";
  }
  void keptPlaceIsPutBack() {
    QFETCH(QVariant, kept);
    QFETCH(QString, expected);
    Main.OpenFolder();
    if (kept.isValid()) WriteSetting("MainWindow/geometry", kept);
    Main.NewWindow(test::TMainWindowFixture::TShow::Exposed);
    QVERIFY(!F().isMaximized());
    QVERIFY2(Screen().contains(F().frameGeometry()),
             qPrintable(QString("%1,%2 %3x%4")
                            .arg(F().frameGeometry().x())
                            .arg(F().frameGeometry().y())
                            .arg(F().frameGeometry().width())
                            .arg(F().frameGeometry().height())));
    if (expected == "kept") {
      QCOMPARE(F().geometry(), kept.toRect());
    } else if (expected == "usual") {
      QCOMPARE(F().geometry(), Usual);
    } else {
      // Its size kept where the screen has room for it, and not where it has none.
      const QRect k = kept.toRect();
      if (k.width() < Screen().width() && k.height() < Screen().height() / 2)
        QCOMPARE(F().size(), k.size());
      else
        QVERIFY(F().width() < k.width() && F().height() < k.height());
      QVERIFY(F().geometry() != Usual);
    }
    // The keyboard is in the command line, wherever the window opened.
    Main.NewWindow(test::TMainWindowFixture::TShow::Active);
    Main.Type("TOM IS A CAT.");
    QVERIFY(test::Lines(Main.HistoryView()).contains(" > TOM IS A CAT."));
  }

  // Moved and resized by the user, then closed: the next start opens there.
  void closingKeepsThePlace() {
    Main.Open(test::TMainWindowFixture::TShow::Exposed);
    const QRect moved(Screen().topLeft() + QPoint(25, 35), QSize(600, 380));
    F().setGeometry(moved);
    QTRY_COMPARE(F().geometry(), moved);
    QVERIFY(F().close());
    QCOMPARE(ReadSetting("MainWindow/geometry", QRect()).toRect(), moved);
    QCOMPARE(ReadSetting("MainWindow/maximized", true).toBool(), false);
    Main.NewWindow(test::TMainWindowFixture::TShow::Exposed);
    QCOMPARE(F().geometry(), moved);
  }

  // Maximized when closed: maximized at the next start, and its place before
  // that comes back when it is made normal again.
  void aMaximizedWindowOpensMaximized() {
    Main.Open(test::TMainWindowFixture::TShow::Exposed);
    const QRect normal(Screen().topLeft() + QPoint(30, 60), QSize(580, 340));
    F().setGeometry(normal);
    QTRY_COMPARE(F().geometry(), normal);
    F().showMaximized();
    QTRY_VERIFY(F().isMaximized());
    QVERIFY(F().close());
    QCOMPARE(ReadSetting("MainWindow/maximized", false).toBool(), true);
    QCOMPARE(ReadSetting("MainWindow/geometry", QRect()).toRect(), normal);
    Main.NewWindow(test::TMainWindowFixture::TShow::Exposed);
    QVERIFY(F().isMaximized());
    F().showNormal();
    QTRY_COMPARE(F().geometry(), normal);
    // Closed normal now: the next start is normal too.
    QVERIFY(F().close());
    Main.NewWindow(test::TMainWindowFixture::TShow::Exposed);
    QVERIFY(!F().isMaximized());
    QCOMPARE(F().geometry(), normal);
  }

  // A window the session keeps open (a changed network, the answer No)
  // keeps nothing: it is still where it is.
  void aCloseRefusedKeepsNothing() {
    Main.Open(test::TMainWindowFixture::TShow::Exposed);
    Main.Type("TOM IS A CAT.");
    F().Seam.MsgResults = {drCancel};
    QVERIFY(!F().close());
    QVERIFY(!ReadSetting("MainWindow/geometry", QVariant()).isValid());
  }

  // Where a kept place goes among several screens: to the one that holds
  // most of it, whole on that one.
  void amongSeveralScreens_data() {
    QTest::addColumn<QRect>("kept");
    QTest::addColumn<QRect>("expected");
    // Frames 4 wide with a title bar of 24; screens 1280 x 800 and 1280 x 1024 beside it.
    QTest::newRow("on the left screen") << QRect(100, 100, 400, 300) << QRect(100, 100, 400, 300);
    QTest::newRow("on the right screen")
        << QRect(1300, 100, 400, 300) << QRect(1300, 100, 400, 300);
    QTest::newRow("below the left screen, over the right one's bottom edge")
        << QRect(1100, 900, 400, 300) << QRect(1280 + 4, 1024 - 4 - 300, 400, 300);
    QTest::newRow("across the seam, mostly on the left one")
        << QRect(1000, 200, 400, 300) << QRect(1280 - 4 - 400, 200, 400, 300);
    QTest::newRow("larger than the left screen")
        << QRect(-50, -50, 2000, 2000) << QRect(4, 24, 1280 - 8, 800 - 28);
  }
  void amongSeveralScreens() {
    QFETCH(QRect, kept);
    QFETCH(QRect, expected);
    const QList<QRect> screens = {QRect(0, 0, 1280, 800), QRect(1280, 0, 1280, 1024)};
    const std::optional<QRect> place = RestoredGeometry(kept, QMargins(4, 24, 4, 4), screens);
    QVERIFY(place.has_value());
    QCOMPARE(*place, expected);
    QVERIFY(!RestoredGeometry(QRect(3000, 0, 400, 300), QMargins(4, 24, 4, 4), screens));
  }
};

QTEST_MAIN(WindowPlaceTest)
#include "window_place_test.moc"
