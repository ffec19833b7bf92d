// Every window whole on a low screen: registered to run with a display scale
// of 2 on a 1366 x 768 screen (683 x 384 for the windows), where each window
// the program opens (the main window, Help and Explain answer beside it,
// About, Network information on both its pages, the message dialog, the
// input boxes and the file dialog) lies within the screen's available area,
// frame included, with each of its buttons inside it. Run at other sizes it
// checks the same.

#include <QAbstractButton>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QtTest>

#include "gui/common/window_frame.h"
#include "gui/dialogs/about_form.h"
#include "gui/dialogs/explain_form.h"
#include "gui/dialogs/help_form.h"
#include "gui/dialogs/msgdlg.h"
#include "gui/dialogs/netinfo_form.h"
#include "gui/dialogs/questions_form.h"
#include "gui/examples_menu.h"
#include "gui/main_form.h"
#include "gui_test_support.h"
#include "main_window_fixture.h"

using namespace kovira;
using kovira::test::FocusIn;
using kovira::test::WhenModalShown;

namespace {

QString RectText(const QRect& r) {
  return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect GlobalRect(const QWidget* widget) {
  return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Why a window is not whole on its screen ("" when it is): its frame beyond
// the available area, or a button of it outside the window.
QString Misfit(const QWidget* window) {
  const QRect screen = window->screen()->availableGeometry();
  const QRect frame = window->frameGeometry();
  if (!screen.contains(frame))
    return window->objectName() + ": frame " + RectText(frame) + " on a screen of " +
           RectText(screen);
  for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(window) || button->window() != window) continue;
    if (!window->rect().contains(QRect(button->mapTo(window, QPoint(0, 0)), button->size())))
      return window->objectName() + ": " + button->text() + " at " + RectText(button->geometry()) +
             " outside " + RectText(window->rect());
  }
  return {};
}

}  // namespace

class ScreenFitTest : public QObject {
  Q_OBJECT
 private:
  test::TMainWindowFixture Main;

  TfmMainForm& F() { return *Main; }
  QRect CommandLine() { return GlobalRect(Main.CommandBox()) | GlobalRect(Main.OkButton()); }
  // Opens modal windows by a line typed or a menu item, checks each one
  // shown and closes it by Escape (SAVE. asks for the file information,
  // then the file).
  QString ModalMisfit(const QString& line, const char* item = nullptr) {
    QStringList misfits;
    int shown = 0;
    QPointer<QTimer> watch = WhenModalShown(
        [&](QWidget* modal) {
          ++shown;
          if (const QString misfit = Misfit(modal); !misfit.isEmpty()) misfits << misfit;
          QTest::keyClick(FocusIn(modal), Qt::Key_Escape);
        },
        test::TModals::Every);
    if (item != nullptr)
      Main.Item(item)->trigger();
    else
      Main.Type(line);
    delete watch;
    return shown == 0 ? QString("no window") : misfits.join("; ");
  }

 private slots:
  void initTestCase() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    qInfo("screen %s, available %s, scale %s", qPrintable(RectText(screen->geometry())),
          qPrintable(RectText(screen->availableGeometry())),
          qPrintable(qEnvironmentVariable("QT_SCALE_FACTOR", "1")));
  }
  void init() {
    Main.Open(test::TMainWindowFixture::TShow::Active);
    F().Seam.ShowWhenNothingQueued = true;  // every dialog shown for real
  }
  void cleanup() { Main.Close(); }

  void theMainWindowIsWhole() { QVERIFY2(Misfit(&F()).isEmpty(), qPrintable(Misfit(&F()))); }

  // Help and Explain answer beside the main window: whole, clear of the
  // command line, their text still there to read.
  void theWindowsBesideItAreWholeAndClearOfTheCommandLine() {
    Main.Type("TOM IS A CAT.");
    Main.Type("IS TOM A CAT?");
    QTest::keyClick(Main.CommandBox()->lineEdit(), Qt::Key_F1);
    TfmHelpForm& help = *F().fmHelpForm();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    Main.Item("mnExplain")->trigger();
    TfmExplainForm& explain = *F().fmExplainForm();
    QVERIFY(QTest::qWaitForWindowExposed(&explain));
    for (QWidget* window : {static_cast<QWidget*>(&help), static_cast<QWidget*>(&explain)}) {
      QVERIFY2(Misfit(window).isEmpty(), qPrintable(Misfit(window)));
      QVERIFY2(!window->frameGeometry().intersects(CommandLine()),
               qPrintable(window->objectName() + " over the command line at " +
                          RectText(window->frameGeometry())));
    }
    // Lower than designed where the room beside the line is less, the
    // buttons at the foot as designed, five lines of text at least.
    const QRect screen = help.screen()->availableGeometry();
    const int room =
        std::max(CommandLine().top() - screen.top(), screen.bottom() - CommandLine().bottom());
    const int frame = help.frameGeometry().height() - help.height();
    if (room < help.maximumHeight() + frame) QVERIFY(help.height() < help.maximumHeight());
    QCOMPARE(help.height() - help.btOk->geometry().bottom(), 350 - 344);
    QCOMPARE(help.btEnglish->geometry().top(), help.btOk->geometry().top());
    QVERIFY(help.mmHelp->height() >= help.fontMetrics().height() * 5);
    QVERIFY(help.mmHelp->geometry().bottom() < help.btOk->geometry().top());
    QVERIFY(explain.mmExplain->geometry().bottom() < explain.btOk->geometry().top());
    qInfo("help %s, explain %s, command line %s", qPrintable(RectText(help.frameGeometry())),
          qPrintable(RectText(explain.frameGeometry())), qPrintable(RectText(CommandLine())));
    help.btOk->click();
    explain.btOk->click();
  }

  // An example lesson's questions beside the main window: whole, clear of
  // the command line, the text above the button.
  void theQuestionsOfALessonAreWholeAndClearOfTheCommandLine() {
    auto* examples = F().menuBar()->findChild<TExamplesMenu*>("ExamplesMenu");
    QVERIFY(examples != nullptr);
    QVERIFY(!examples->LessonActions().isEmpty());
    examples->LessonActions().first()->trigger();
    TfmQuestionsForm& questions = *examples->fmQuestionsForm();
    QVERIFY(QTest::qWaitForWindowExposed(&questions));
    QVERIFY2(Misfit(&questions).isEmpty(), qPrintable(Misfit(&questions)));
    QVERIFY2(!questions.frameGeometry().intersects(CommandLine()),
             qPrintable("the questions over the command line at " +
                        RectText(questions.frameGeometry())));
    QVERIFY(questions.mmQuestions->height() >= questions.fontMetrics().height() * 5);
    QVERIFY(questions.mmQuestions->geometry().bottom() < questions.btClose->geometry().top());
    QVERIFY(questions.btClose->geometry().bottom() <= questions.height());
    questions.btClose->click();
  }

  void theModalWindowsAreWhole_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("item");  // a menu item instead of the line
    QTest::newRow("HELP.") << "HELP."
                           << "";
    QTest::newRow("About") << "ABOUT."
                           << "";
    QTest::newRow("Network information") << "NETINFO."
                                         << "";
    QTest::newRow("the message dialog") << "NEW."
                                        << "";  // asks: the network is unsaved
    QTest::newRow("an input box") << ""
                                  << "mnTitle";
    QTest::newRow("File information") << "SAVE."
                                      << "";
    QTest::newRow("the file dialog") << "SAVE HISTORY."
                                     << "";
  }
  void theModalWindowsAreWhole() {
    QFETCH(QString, line);
    QFETCH(QString, item);
    Main.Type("TOM IS A CAT.");
    const QString misfit = ModalMisfit(line, item.isEmpty() ? nullptr : qPrintable(item));
    QVERIFY2(misfit.isEmpty(), qPrintable(misfit));
  }

  // The picture needs a larger window: it grows, whole on the screen.
  void theNetworkPictureIsWhole() {
    Main.Type("TOM IS A CAT.");
    QString listing = "no window", picture = "no window";
    WhenModalShown([&](QWidget* modal) {
      auto& netinfo = *qobject_cast<TfmNetInfoForm*>(modal);
      listing = Misfit(&netinfo);
      netinfo.tcNetInfo->setCurrentIndex(1);
      picture = Misfit(&netinfo);
      QTest::keyClick(FocusIn(modal), Qt::Key_Escape);
    });
    Main.Type("NETINFO.");
    QVERIFY2(listing.isEmpty(), qPrintable(listing));
    QVERIFY2(picture.isEmpty(), qPrintable(picture));
  }

  // An error box placed where it is asked to be: on the screen all the same.
  void aMessageDialogAskedForOffTheScreenIsMovedOnIt() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    TMsgDlgForm box("Text", mkError, {dbOK}, 0, screen.right() - 10, screen.bottom() - 10, nullptr);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY2(Misfit(&box).isEmpty(), qPrintable(Misfit(&box)));
  }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
