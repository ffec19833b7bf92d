// Edit > Show search messages: the "Internal error: Nil loop" boxes that the
// search raises for every name it passes without a match are shown while the
// item is checked (as at first) and not while it is unchecked; the choice is
// kept for the next run. Nothing else changes with it.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include "gui/dialogs/msgdlg.h"
#include "gui/main_form.h"
#include "gui_test_support.h"
#include "main_window_fixture.h"

using namespace kovira;
using kovira::test::FocusIn;
using kovira::test::Lines;

namespace {

const QString kNilLoop = "Error: Internal error: Nil loop";

// TOM's colour is found two classes up: the search passes TOM and CAT first.
const QStringList kLesson{"TOM IS A CAT.", "A CAT IS AN ANIMAL.", "AN ANIMAL'S COLOUR IS WHITE."};
const QString kQuestion = "WHAT IS TOM'S COLOUR?";

// Answers every message dialog that is really shown by pressing Enter on its
// focused button, and keeps the texts of those dialogs.
class TShownDialogs {
 public:
  TShownDialogs()
      : Watch(test::WhenModalShown<TMsgDlgForm>(
            [this](TMsgDlgForm* dialog) {
              Texts << dialog->windowTitle() + ": " +
                           dialog->findChild<QWidget*>("Text")->accessibleName();
              QTest::keyClick(FocusIn(dialog), Qt::Key_Return);
            },
            test::TModals::Every)) {}
  ~TShownDialogs() { delete Watch; }
  TShownDialogs(const TShownDialogs&) = delete;
  TShownDialogs& operator=(const TShownDialogs&) = delete;

  QStringList Texts;

 private:
  QPointer<QTimer> Watch;
};

}  // namespace

class SearchMessagesTest : public QObject {
  Q_OBJECT
 private:
  test::TMainWindowFixture Main;

  TfmMainForm& F() { return *Main; }
  void NewWindow() { Main.NewWindow(test::TMainWindowFixture::TShow::Active); }
  // The history lines that typing the line adds.
  QStringList Typed(const QString& line) {
    const qsizetype before = Lines(Main.HistoryView()).size();
    Main.Type(line);
    return Lines(Main.HistoryView()).mid(before);
  }
  QStringList Ask() {
    for (const QString& line : kLesson) Main.Type(line);
    F().Seam.Log.clear();
    return Typed(kQuestion);
  }
  // Edit > Show search messages, from the keyboard: Alt+E, then S.
  void ChooseItemByKeys() {
    QLineEdit* field = Main.CommandBox()->lineEdit();
    QTest::keyClick(field, Qt::Key_E, Qt::AltModifier);
    QTRY_VERIFY_WITH_TIMEOUT(Main.Menu("mnEdit")->isVisible(), 5000);
    QTest::keyClick(Main.Menu("mnEdit"), Qt::Key_S);
    QTRY_VERIFY_WITH_TIMEOUT(!Main.Menu("mnEdit")->isVisible(), 5000);
  }

 private slots:
  void initTestCase() { QApplication::setApplicationName("Kovira"); }
  void init() { Main.Open(test::TMainWindowFixture::TShow::Active); }
  void cleanup() { Main.Close(); }

  void theItemIsCheckedAtFirstAndFollowsShowTrimComment() {
    const QList<QAction*> items = Main.Menu("mnEdit")->actions();
    QCOMPARE(items.indexOf(Main.Item("mnSearchMessages")), items.indexOf(Main.Item("mnTrim")) + 1);
    QCOMPARE(Main.Item("mnSearchMessages")->text(), QString("Show &search messages"));
    QVERIFY(Main.Item("mnSearchMessages")->isCheckable());
    QVERIFY(Main.Item("mnSearchMessages")->isChecked());
  }

  // Unchecked, the boxes are not shown and the answer is the same: each box
  // only ever had an OK button.
  void theItemDecidesWhetherTheBoxesAreShown() {
    const QStringList shownAnswer = Ask();
    QCOMPARE(F().Seam.Log, (QStringList{kNilLoop, kNilLoop}));
    QCOMPARE(shownAnswer.last(), QString("WHITE"));

    ChooseItemByKeys();
    QVERIFY(!Main.Item("mnSearchMessages")->isChecked());
    F().Seam.Log.clear();
    QCOMPARE(Typed(kQuestion), shownAnswer);
    QCOMPARE(F().Seam.Log, QStringList());

    ChooseItemByKeys();
    QVERIFY(Main.Item("mnSearchMessages")->isChecked());
    QCOMPARE(Typed(kQuestion), shownAnswer);
    QCOMPARE(F().Seam.Log, (QStringList{kNilLoop, kNilLoop}));
  }

  // The real boxes, answered by Enter: two while checked, none while not;
  // every other dialog and the trace lines stay.
  void onlyTheSearchsBoxesAreLeftOut() {
    F().Seam.ShowWhenNothingQueued = true;
    Main.Item("mnTrim")->trigger();
    for (const QString& line : kLesson) Main.Type(line);
    QStringList tracedAnswer;
    {
      TShownDialogs shown;
      tracedAnswer = Typed(kQuestion);
      QCOMPARE(shown.Texts,
               (QStringList{"Error: Internal error: Nil loop", "Error: Internal error: Nil loop"}));
    }
    QVERIFY(tracedAnswer.contains("TOM"));  // the search's trace lines
    QVERIFY(tracedAnswer.contains("CAT"));

    Main.Item("mnSearchMessages")->trigger();
    TShownDialogs shown;
    QCOMPARE(Typed(kQuestion), tracedAnswer);
    const QString longWord(33, 'X');
    Typed(longWord + " IS A CAT.");
    QVERIFY(!shown.Texts.isEmpty());  // the scanner's own internal errors
    for (const QString& text : shown.Texts)
      QVERIFY2(text.startsWith("Error: Internal error") && !text.contains("Nil loop"),
               qPrintable(text));
  }

  // The choice is the user's setting: the next window starts with it.
  void theChoiceIsKeptForTheNextWindow() {
    Main.Item("mnSearchMessages")->trigger();
    NewWindow();
    QVERIFY(!Main.Item("mnSearchMessages")->isChecked());
    QCOMPARE(Ask(), QStringList({"", " > " + kQuestion, "WHITE"}));
    QCOMPARE(F().Seam.Log, QStringList());

    Main.Item("mnSearchMessages")->trigger();
    NewWindow();
    QVERIFY(Main.Item("mnSearchMessages")->isChecked());
    Ask();
    QCOMPARE(F().Seam.Log, (QStringList{kNilLoop, kNilLoop}));
  }
};

QTEST_MAIN(SearchMessagesTest)
#include "search_messages_test.moc"
