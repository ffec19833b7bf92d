// The Help window beside the main window: where it opens (beside it where
// the screen has room, never over the command line), that it is a window of
// its own, and its two languages: the desktop's first, then the one last
// chosen, kept between runs. Registered twice, on a Hungarian desktop and on
// an English one (LC_ALL).

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "core/language/help_text.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/help_form.h"
#include "gui/main_form.h"
#include "gui_test_support.h"
#include "main_window_fixture.h"

using namespace kovira;
using kovira::test::FocusIn;
using kovira::test::Lines;
using kovira::test::WhenModalShown;

Q_DECLARE_METATYPE(QRect)

namespace {

QRect GlobalRect(const QWidget* widget) {
  return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QString FirstLine(THelpLanguage language) {
  return QString::fromUtf8(HelpTextLines(language)[0]);
}

// The desktop's language as the test is run (LC_ALL), and the other one.
THelpLanguage DesktopLanguage() {
  return qEnvironmentVariable("LC_ALL").startsWith("hu") ? THelpLanguage::Hungarian
                                                         : THelpLanguage::English;
}

THelpLanguage OtherLanguage(THelpLanguage language) {
  return language == THelpLanguage::Hungarian ? THelpLanguage::English : THelpLanguage::Hungarian;
}

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT
 private:
  test::TMainWindowFixture Main;

  TfmMainForm& F() { return *Main; }
  TfmHelpForm& Help() { return *F().fmHelpForm(); }
  QRect Screen() { return F().screen()->availableGeometry(); }
  // The command line and its OK button, which the help must never cover.
  QRect CommandLine() { return GlobalRect(Main.CommandBox()) | GlobalRect(Main.OkButton()); }
  void PressF1() {
    QVERIFY(QTest::qWaitForWindowActive(&F()));
    QTest::keyClick(Main.CommandBox()->lineEdit(), Qt::Key_F1);
    QVERIFY(Help().isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&Help()));
  }
  // Shows the help over a main window with the given frame.
  void OpenBeside(const QRect& mainFrame) {
    F().setGeometry(mainFrame);
    const QMargins frame(F().geometry().left() - F().frameGeometry().left(),
                         F().geometry().top() - F().frameGeometry().top(),
                         F().frameGeometry().right() - F().geometry().right(),
                         F().frameGeometry().bottom() - F().geometry().bottom());
    F().setGeometry(mainFrame - frame);
    QCOMPARE(F().frameGeometry(), mainFrame);
    PressF1();
  }

 private slots:
  void initTestCase() { QApplication::setApplicationName("Kovira"); }
  void init() { Main.Open(test::TMainWindowFixture::TShow::Active); }
  void cleanup() { Main.Close(); }

  // The rule itself, on a screen of 1000 by 700 with a help of 400 by 350.
  void besidePosition_data() {
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("line");  // the command line
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("room on the right")
        << QRect(50, 100, 540, 330) << QRect(50, 390, 540, 25) << QPoint(590, 100);
    QTest::newRow("room on the left only")
        << QRect(500, 100, 500, 330) << QRect(500, 390, 500, 25) << QPoint(100, 100);
    QTest::newRow("beside, moved up to stay on the screen")
        << QRect(0, 500, 540, 200) << QRect(0, 660, 540, 25) << QPoint(540, 350);
    QTest::newRow("no room beside: at the roomier edge, above the line")
        << QRect(200, 50, 700, 600) << QRect(200, 610, 700, 25) << QPoint(0, 50);
    QTest::newRow("screen-sized: above the line")
        << QRect(0, 0, 1000, 700) << QRect(0, 650, 1000, 25) << QPoint(600, 0);
    QTest::newRow("line near the top: below it")
        << QRect(0, 0, 1000, 700) << QRect(0, 100, 1000, 25) << QPoint(600, 125);
    QTest::newRow("no room above or below: on the screen, over the line")
        << QRect(0, 0, 1000, 700) << QRect(0, 330, 1000, 60) << QPoint(600, 0);
    QTest::newRow("no room above or below, more below: on the screen, over the line")
        << QRect(0, 0, 1000, 700) << QRect(0, 300, 1000, 60) << QPoint(600, 350);
  }
  void besidePosition() {
    QFETCH(QRect, main);
    QFETCH(QRect, line);
    QFETCH(QPoint, expected);
    const QSize help(400, 350);
    const QRect screen(0, 0, 1000, 700);
    const QPoint at = BesidePosition(help, main, line, screen);
    QCOMPARE(at, expected);
    QVERIFY(screen.contains(QRect(at, help)));
    const bool roomAboveOrBelow =
        line.top() >= help.height() || 700 - line.bottom() > help.height();
    const bool roomBeside = main.left() >= help.width() || 1000 - main.right() > help.width();
    if (roomAboveOrBelow || roomBeside) QVERIFY(!QRect(at, help).intersects(line));
  }

  // A window that may be lower (down to 150) is made lower to stay clear of
  // the line; one that may not stays whole on the screen over the line; one
  // higher than the screen is made as high as the screen.
  void besideFrame_data() {
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("line");
    QTest::addColumn<int>("least");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("room enough: as BesidePosition")
        << QRect(50, 100, 540, 330) << QRect(50, 390, 540, 25) << 150 << QRect(590, 100, 400, 350);
    QTest::newRow("no room above or below: lower, above the line")
        << QRect(0, 0, 1000, 700) << QRect(0, 330, 1000, 60) << 150 << QRect(600, 0, 400, 330);
    QTest::newRow("no room above or below: lower, below the line")
        << QRect(0, 0, 1000, 700) << QRect(0, 300, 1000, 60) << 150 << QRect(600, 360, 400, 340);
    QTest::newRow("not lower than its least: over the line, on the screen")
        << QRect(0, 0, 1000, 700) << QRect(0, 330, 1000, 60) << 345 << QRect(600, 0, 400, 345);
    QTest::newRow("a fixed height: over the line, on the screen")
        << QRect(0, 0, 1000, 700) << QRect(0, 330, 1000, 60) << 350 << QRect(600, 0, 400, 350);
  }
  void besideFrame() {
    QFETCH(QRect, main);
    QFETCH(QRect, line);
    QFETCH(int, least);
    QFETCH(QRect, expected);
    const QRect screen(0, 0, 1000, 700);
    const QRect frame = BesideFrame(QSize(400, 350), least, main, line, screen);
    QCOMPARE(frame, expected);
    QVERIFY(screen.contains(frame));
    QCOMPARE(
        BesideFrame(QSize(400, 900), 150, QRect(0, 0, 500, 700), QRect(0, 650, 500, 25), screen),
        QRect(500, 0, 400, 700));
  }

  // Beside the main window where the screen has room: right, else left.
  void opensBesideTheMainWindowWhereThereIsRoom() {
    const QRect screen = Screen();
    const int width = (screen.width() - Help().frameGeometry().width()) * 2 / 3;
    OpenBeside(QRect(screen.topLeft() + QPoint(0, 20), QSize(width, 330)));
    QCOMPARE(Help().frameGeometry().left(), F().frameGeometry().right() + 1);
    QCOMPARE(Help().frameGeometry().top(), F().frameGeometry().top());
    QVERIFY(screen.contains(Help().frameGeometry()));

    Help().btOk->click();
    F().activateWindow();
    OpenBeside(QRect(QPoint(screen.right() + 1 - width, screen.top() + 20), QSize(width, 330)));
    QCOMPARE(Help().frameGeometry().right(), F().frameGeometry().left() - 1);
    QVERIFY(screen.contains(Help().frameGeometry()));
  }

  // With no room beside it, over the history but never over the command
  // line: a main window as large as the screen, and one in the middle.
  void neverCoversTheCommandLine() {
    const QRect screen = Screen();
    for (const QRect& main : {screen, QRect(screen.center() - QPoint(300, 170), QSize(600, 340))}) {
      OpenBeside(main);
      QVERIFY2(!Help().frameGeometry().intersects(CommandLine()),
               qPrintable(QString("help at %1,%2").arg(Help().x()).arg(Help().y())));
      QVERIFY(screen.contains(Help().frameGeometry()));
      Help().btOk->click();
      F().activateWindow();
    }
    // Modal for HELP., the same.
    bool clear = false;
    WhenModalShown([&](QWidget* modal) {
      clear = !modal->frameGeometry().intersects(CommandLine());
      Help().btOk->click();
    });
    Main.Type("HELP.");
    QVERIFY(clear);
  }

  // A window of its own, which the main window can cover: not a transient of
  // it, not kept on top.
  void itIsAWindowOfItsOwn() {
    PressF1();
    QVERIFY(test::IsAWindowOfItsOwn(&Help()));
    // The main window comes to the front and takes lines while the help stays open.
    F().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&F()));
    Main.Type("hello");
    QVERIFY(Help().isVisible());
    // F1 again brings it to the front.
    PressF1();
    QVERIFY(QTest::qWaitForWindowActive(&Help()));
  }

  // The desktop's language: Hungarian for a Hungarian locale, English for
  // any other.
  void theDesktopsLanguageComesFirst() {
    QCOMPARE(HelpLanguageForLocale(QLocale("hu_HU")), THelpLanguage::Hungarian);
    QCOMPARE(HelpLanguageForLocale(QLocale("hu")), THelpLanguage::Hungarian);
    QCOMPARE(HelpLanguageForLocale(QLocale("en_GB")), THelpLanguage::English);
    QCOMPARE(HelpLanguageForLocale(QLocale("de_AT")), THelpLanguage::English);
    QCOMPARE(HelpLanguageForLocale(QLocale::c()), THelpLanguage::English);
    // This run's desktop, nothing chosen yet.
    QCOMPARE(QLocale::system().language() == QLocale::Hungarian,
             DesktopLanguage() == THelpLanguage::Hungarian);
    QCOMPARE(ChosenHelpLanguage(), DesktopLanguage());
  }

  // The desktop's language the first time; a language chosen by its access
  // key or by Tab and Space is shown at once and kept for the next run of
  // the program, and HELP. shows it too.
  void theLanguageLastChosenIsKeptBetweenRuns() {
    const THelpLanguage first = DesktopLanguage();
    const THelpLanguage other = OtherLanguage(first);
    const auto button = [this](THelpLanguage language) {
      return language == THelpLanguage::English ? Help().btEnglish : Help().btHungarian;
    };
    PressF1();
    QVERIFY(QTest::qWaitForWindowActive(&Help()));
    QCOMPARE(Lines(Help().mmHelp).first(), FirstLine(first));
    QVERIFY(button(first)->isChecked());
    // Alt+E for English, Alt+M for Magyar.
    QTest::keyClick(FocusIn(&Help()), other == THelpLanguage::English ? Qt::Key_E : Qt::Key_M,
                    Qt::AltModifier);
    QTRY_VERIFY(button(other)->isChecked());
    const QStringList shownOther = Lines(Help().mmHelp);
    QCOMPARE(shownOther.size(), 44);
    QCOMPARE(shownOther.first(), FirstLine(other));
    QCOMPARE(shownOther[12], QString::fromUtf8(HelpTextLines(other)[12]));
    QVERIFY(!button(first)->isChecked());
    Help().btOk->click();

    // The next run: the other language at once, for F1 and for HELP.
    Main.NewWindow(test::TMainWindowFixture::TShow::Active);
    PressF1();
    QCOMPARE(Lines(Help().mmHelp).first(), FirstLine(other));
    QVERIFY(button(other)->isChecked());
    Help().btOk->click();
    QString shown;
    bool modal = false;
    WhenModalShown([&](QWidget* window) {
      modal = window == &Help() && window->isModal();
      shown = Lines(Help().mmHelp).first();
      // Back to the first language from the keyboard: Tab from Close to the
      // text and on to the language buttons (one Tab stop, Magyar), Right to
      // English where that is the first, then Space.
      QTest::keyClick(FocusIn(window), Qt::Key_Tab);
      QTest::keyClick(FocusIn(window), Qt::Key_Tab);
      const bool onMagyar = FocusIn(window) == Help().btHungarian;
      if (first == THelpLanguage::English) QTest::keyClick(FocusIn(window), Qt::Key_Right);
      const bool onTheFirst = FocusIn(window) == button(first);
      QTest::keyClick(FocusIn(window), Qt::Key_Space);
      Help().btOk->click();
      QVERIFY(onMagyar);
      QVERIFY(onTheFirst);
    });
    Main.Type("HELP.");
    QVERIFY(modal);
    QCOMPARE(shown, FirstLine(other));
    QCOMPARE(Lines(Help().mmHelp).first(), FirstLine(first));

    Main.NewWindow(test::TMainWindowFixture::TShow::Active);
    PressF1();
    QCOMPARE(Lines(Help().mmHelp).first(), FirstLine(first));
    QCOMPARE(ChosenHelpLanguage(), first);
  }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
