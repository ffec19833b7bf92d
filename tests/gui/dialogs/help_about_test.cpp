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

class HelpAboutTest : public QObject {
  Q_OBJECT
  // The help's language is among the settings: none chosen yet.
  std::unique_ptr<test::TScratchWorkingFolder> Folder;

 private slots:
  void init() { Folder = std::make_unique<test::TScratchWorkingFolder>(); }
  void cleanup() { Folder.reset(); }

  void helpShowsTheFortyFourLines() {
    TfmHelpForm help;
    const QStringList lines = Lines(help.mmHelp);
    QCOMPARE(lines.size(), 44);
    for (int i = 0; i < 44; ++i)
      QCOMPARE(lines[i], QString::fromUtf8(HelpTextLines()[std::size_t(i)]));
    QCOMPARE(lines[0], QString::fromUtf8("Kovira súgó"));
    QVERIFY(lines[12].endsWith(".\t\t"));
    QCOMPARE(lines[25], QString("          3. 2 Class -> A  Objektum"));
    QCOMPARE(lines[43], QString::fromUtf8("     ABOUT. - névjegy"));
    QVERIFY(help.mmHelp->isReadOnly());
    QCOMPARE(help.windowTitle(), QString("Help"));
    QCOMPARE(help.size(), QSize(401, 350));
    QCOMPARE(help.mmHelp->geometry(), QRect(0, 0, 401, 313));
    QCOMPARE(help.btOk->geometry(), QRect(320, 320, 75, 25));
    QCOMPARE(help.btOk->text(), QString("Close"));
    QVERIFY(!help.btOk->isDefault());
    QVERIFY(!(help.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)));
    QVERIFY(help.btHungarian->isChecked());
    QVERIFY(!help.btEnglish->isChecked());
  }

  void helpIgnoresTypingAndEscape() {
    TfmHelpForm help;
    help.ShowHelp(false);
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QTest::keyClicks(help.mmHelp, "xyz");
    QCOMPARE(Lines(help.mmHelp).size(), 44);
    QCOMPARE(Lines(help.mmHelp)[0], QString::fromUtf8("Kovira súgó"));
    QTest::keyClick(help.mmHelp, Qt::Key_Escape);
    QTest::keyClick(help.btOk, Qt::Key_Escape);
    QVERIFY(help.isVisible());
    QTest::keyClick(help.btOk, Qt::Key_Space);  // the button has the focus
    QVERIFY(!help.isVisible());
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
    QTest::keyClick(help.mmHelp, Qt::Key_Enter);
    QVERIFY(help.isVisible());
    help.btOk->setFocus();
    QTest::keyClick(help.btOk, Qt::Key_Return);
    QVERIFY(!help.isVisible());
  }

  void helpModalReturnsWhenClosed() {
    TfmHelpForm help;
    QWidget* focus = nullptr;
    WhenModalShown([&](QWidget* modal) {
      focus = FocusIn(modal);
      QTest::keyClick(modal, Qt::Key_Escape);
      QVERIFY(modal->isVisible());
      QTest::keyClick(FocusIn(modal), Qt::Key_Return);
    });
    help.ShowHelp(true);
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
    QVERIFY(banner.pixelColor(2, 2) != banner.pixelColor(40, 28));  // something is drawn
    QCOMPARE(about.Label11->text(), QString("Version: 1.0 beta (2001 November)"));
    QCOMPARE(about.Label11->pos(), QPoint(8, 88));
    QCOMPARE(about.Label3->text(), QString("Authority:"));
    QCOMPARE(about.Label4->text(), QString("Programming:"));
    QCOMPARE(about.Label2->text(), QString("Win32:"));
    QCOMPARE(about.Label1->geometry(), QRect(160, 198, 97, 33));
    QVERIFY(about.Label1->wordWrap());
    for (QLabel* label : about.findChildren<QLabel*>())
      QVERIFY2(label->geometry().right() < 272, qPrintable(label->text()));
    QVERIFY(about.Label7->x() > about.Label3->geometry().right());  // no overlap
    QCOMPARE(about.btOk->text(), QString("Ok"));
    QCOMPARE(about.btOk->geometry(), QRect(192, 240, 75, 25));
  }

  void aboutClosesOnlyByItsButton() {
    TfmAbout about(nullptr);
    bool openAfterEscape = false;
    WhenModalShown([&](QWidget* modal) {
      QTest::keyClick(FocusIn(modal), Qt::Key_Escape);
      openAfterEscape = modal->isVisible();
      QTest::keyClick(FocusIn(modal), Qt::Key_Return);
    });
    about.exec();
    QVERIFY(openAfterEscape);
    QVERIFY(!about.isVisible());
  }
};

QTEST_MAIN(HelpAboutTest)
#include "help_about_test.moc"
