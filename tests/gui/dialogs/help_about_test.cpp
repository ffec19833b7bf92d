// The Help and About windows: their fixed content, and that only their
// button closes them.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "core/language/help_text.h"
#include "gui/dialogs/about_form.h"
#include "gui/dialogs/help_form.h"
#include "gui_test_support.h"

using namespace kovira;
using kovira::test::FocusIn;
using kovira::test::Lines;
using kovira::test::WhenModalShown;

// Opens the Help and About windows on their own, without a main window, and checks their content,
// their geometry and the keys that close them. Each test builds its form as a local, inside a
// scratch working folder that init makes and cleanup removes, so no test sees another's settings.
// Modeless windows are driven step by step after ShowHelp(false). Modal ones block their caller,
// so the key press is handed to WhenModalShown before the window opens.
class HelpAboutTest : public QObject {
  Q_OBJECT
  // The help's language is among the settings: none chosen yet.
  std::unique_ptr<test::TScratchWorkingFolder> Folder;

 private slots:
  // Runs before each test and each data row, so the folder is there before a form is built.
  void init() { Folder = std::make_unique<test::TScratchWorkingFolder>(); }
  void cleanup() { Folder.reset(); }

  void helpShowsTheFortyFourLines() {
    TfmHelpForm help;
    const QStringList lines = Lines(help.mmHelp);
    // A failed QCOMPARE leaves the test, so the loop below can index 0 to 43 without running past
    // the end.
    QCOMPARE(lines.size(), 44);
    for (int i = 0; i < 44; ++i)
      QCOMPARE(lines[i], QString::fromUtf8(HelpTextLines()[std::size_t(i)]));
    QCOMPARE(lines[0], QString::fromUtf8("Kovira súgó"));
    // The tabs at the line's end must survive the trip through the text widget.
    QVERIFY(lines[12].endsWith(".\t\t"));
    QCOMPARE(lines[25], QString("          3. 2 Class -> A  Objektum"));
    QCOMPARE(lines[43], QString::fromUtf8("     ABOUT. - névjegy"));
    QVERIFY(help.mmHelp->isReadOnly());
    QCOMPARE(help.windowTitle(), QString("Help"));
    QCOMPARE(help.size(), QSize(401, 350));
    QCOMPARE(help.mmHelp->geometry(), QRect(0, 0, 401, 313));
    QCOMPARE(help.btOk->geometry(), QRect(320, 320, 75, 25));
    QCOMPARE(help.btOk->text(), QString("&Close"));
    QVERIFY(!help.btOk->isDefault());
    // With neither hint set, the title bar is not asked for a close button or a system menu.
    QVERIFY(!(help.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));
    // With no language chosen, the desktop's decides, as help_window_test.cpp shows, so Hungarian
    // is expected here only on a Hungarian desktop.
    QVERIFY(help.btHungarian->isChecked());
    QVERIFY(!help.btEnglish->isChecked());
  }

  // Typing leaves the text as it is; Escape (from the text or the button),
  // the button and its access key close the window.
  void helpIgnoresTypingAndClosesByEscapeOrItsButton_data() {
    QTest::addColumn<bool>("fromText");  // the key goes to the text, else to Close
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Escape in the text") << true << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Escape on Close") << false << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Space on Close") << false << int(Qt::Key_Space) << int(Qt::NoModifier);
    // The access key comes from the & in "&Close" and must work while the text has the focus.
    QTest::newRow("Alt+C in the text") << true << int(Qt::Key_C) << int(Qt::AltModifier);
  }
  void helpIgnoresTypingAndClosesByEscapeOrItsButton() {
    QFETCH(bool, fromText);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TfmHelpForm help;
    help.ShowHelp(false);
    // Access keys work only in the active window, so the wait has to come before any key is sent.
    QVERIFY(QTest::qWaitForWindowActive(&help));
    QTest::keyClicks(help.mmHelp, "xyz");
    // Three typed letters could change a line without adding one, so the first line is compared as
    // well as the count.
    QCOMPARE(Lines(help.mmHelp).size(), 44);
    QCOMPARE(Lines(help.mmHelp)[0], QString::fromUtf8("Kovira súgó"));
    QVERIFY(help.isVisible());
    QWidget* target = fromText ? static_cast<QWidget*>(help.mmHelp) : help.btOk;
    target->setFocus();
    QTest::keyClick(target, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY_WITH_TIMEOUT(!help.isVisible(), 5000);  // an access key clicks a moment later
  }

  // "Close" is no default button: Enter presses it only while it has the
  // focus, not from the help text.
  void enterInTheHelpTextLeavesTheWindowOpen() {
    TfmHelpForm help;
    help.ShowHelp(false);
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QVERIFY(!help.btOk->isDefault());
    help.mmHelp->setFocus();
    QTest::keyClick(help.mmHelp, Qt::Key_Return);
    // Qt tells the main Return key from the keypad's Enter, so both are tried.
    QTest::keyClick(help.mmHelp, Qt::Key_Enter);
    QVERIFY(help.isVisible());
    // The counterpart: without it, a window that ignored Enter everywhere would pass too.
    help.btOk->setFocus();
    QTest::keyClick(help.btOk, Qt::Key_Return);
    QVERIFY(!help.isVisible());
  }

  void helpModalReturnsWhenClosed_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Enter on Close") << int(Qt::Key_Return);
  }
  void helpModalReturnsWhenClosed() {
    QFETCH(int, key);
    TfmHelpForm help;
    QWidget* focus = nullptr;
    // This must be set up before ShowHelp(true), which returns only once the window is closed; the
    // key sent here is what closes it.
    WhenModalShown([&](QWidget* modal) {
      focus = FocusIn(modal);
      QTest::keyClick(FocusIn(modal), static_cast<Qt::Key>(key));
    });
    help.ShowHelp(true);
    // Compared out here because a failed QCOMPARE inside the lambda would leave only the lambda,
    // not the test.
    QCOMPARE(focus, static_cast<QWidget*>(help.btOk));
    QVERIFY(!help.isVisible());
  }

  void aboutShowsBannerVersionAndCredits() {
    TfmAbout about(nullptr);
    QCOMPARE(about.windowTitle(), QString("About"));
    QCOMPARE(about.size(), QSize(272, 269));
    QCOMPARE(about.Image1->geometry(), QRect(0, 0, 272, 81));
    QCOMPARE(about.Image1->pixmap().size(), QSize(272, 81));
    const QImage banner = about.Image1->pixmap().toImage();
    // Two differing pixels rule out a pixmap of one flat colour; they do not check what the banner
    // shows.
    QVERIFY(banner.pixelColor(2, 2) != banner.pixelColor(40, 28));  // something is drawn
    QCOMPARE(about.Label11->text(), QString("Version: 1.0 beta (2001 November)"));
    QCOMPARE(about.Label11->pos(), QPoint(8, 88));
    QCOMPARE(about.Label3->text(), QString("Authority:"));
    QCOMPARE(about.Label4->text(), QString("Programming:"));
    QCOMPARE(about.Label2->text(), QString("Win32:"));
    QCOMPARE(about.Label1->geometry(), QRect(160, 198, 97, 33));
    QVERIFY(about.Label1->wordWrap());
    // QRect's right() is the last column inside, so below 272 means that the label ends within the
    // window. A failure prints the label's text.
    for (QLabel* label : about.findChildren<QLabel*>())
      QVERIFY2(label->geometry().right() < 272, qPrintable(label->text()));
    QVERIFY(about.Label7->x() > about.Label3->geometry().right());  // no overlap
    QCOMPARE(about.btOk->text(), QString("Ok"));
    QCOMPARE(about.btOk->geometry(), QRect(192, 240, 75, 25));
  }

  void aboutClosesByEscapeOrItsButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Enter on Ok") << int(Qt::Key_Return);
  }
  void aboutClosesByEscapeOrItsButton() {
    QFETCH(int, key);
    TfmAbout about(nullptr);
    QWidget* focus = nullptr;
    WhenModalShown([&](QWidget* modal) {
      focus = FocusIn(modal);
      // The key goes to whichever widget has the focus on opening, so Enter also proves that Ok
      // starts with it.
      QTest::keyClick(focus, static_cast<Qt::Key>(key));
    });
    about.exec();
    QCOMPARE(focus, static_cast<QWidget*>(about.btOk));
    QVERIFY(!about.isVisible());
  }
};

// Widgets need a QApplication, which this macro creates before running the tests.
QTEST_MAIN(HelpAboutTest)
#include "help_about_test.moc"
