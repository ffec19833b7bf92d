// Edit > Explain answer: how the last sentence was read and answered, in a window
// that stays open beside the main window and follows each new line, whose
// text can be selected, leaving history, command list and network as they
// were.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "core/session/session.h"
#include "gui/dialogs/explain_form.h"
#include "gui/main_form.h"
#include "gui_test_support.h"
#include "main_window_fixture.h"

using namespace kovira;
using kovira::test::Entries;
using kovira::test::Lines;

class ExplainFormTest : public QObject {
  Q_OBJECT
 private:
  test::TMainWindowFixture Main;

  TfmMainForm& F() { return *Main; }
  TfmExplainForm& Form() { return *F().fmExplainForm(); }
  void Type(const QString& line) { Main.Type(line); }
  // Chooses the menu item and returns the text shown; the window stays open.
  QString Explain() {
    Main.Item("mnExplain")->trigger();
    [&] {
      QVERIFY(Form().isVisible());
      QVERIFY(!Form().isModal());
      QVERIFY(QApplication::activeModalWidget() == nullptr);
    }();
    return Form().Text();
  }
  QString Expected() {
    TTextBridge bridge;
    QStringList lines;
    for (const std::string& line : F().Session().Explanation()) lines << bridge.ToQt(line);
    return lines.join('\n');
  }

 private slots:
  void initTestCase() { QApplication::setApplicationName("Kovira"); }

  void init() { Main.Open(test::TMainWindowFixture::TShow::Active); }
  void cleanup() { Main.Close(); }

  void theItemComesLastInTheEditMenuAfterASeparator() {
    const QList<QAction*> items = Main.Menu("mnEdit")->actions();
    QVERIFY(items.size() >= 2);
    QCOMPARE(items.back(), Main.Item("mnExplain"));
    QVERIFY(items[items.size() - 2]->isSeparator());
    QCOMPARE(Main.Item("mnExplain")->text(), QString("&Explain answer"));
  }

  void beforeAnyQuestionItSaysSo() {
    QCOMPARE(Explain(), QString("No question has been answered yet."));
  }

  void showsTheExplanationAndChangesNothing() {
    for (const char* line : {"TOM IS A CAT.", "A CAT IS AN ANIMAL.", "AN ANIMAL'S COLOUR IS GREY.",
                             "WHAT IS TOM'S COLOUR?", "TOM'S COLOUR IS BLACK."})
      Type(line);
    const QStringList history = Lines(Main.HistoryView());
    const QStringList commands = Entries(Main.CommandBox());
    const QString listing = [this] {
      QString all;
      for (int s = 1; s <= kSlotCount; ++s)
        all += QString::number(F().Session().Network().Node(s).Links.size()) + ",";
      return all;
    }();

    const QString shown = Explain();
    QCOMPARE(shown, Expected());
    // The last statement is explained: how it was read and what it stored.
    QVERIFY(shown.startsWith("I read \"TOM'S COLOUR IS BLACK.\" as Individual's Slot IS Filler"));
    QVERIFY(shown.contains("I stored that TOM's COLOUR is BLACK."));
    QVERIFY(!shown.contains("You asked"));

    QCOMPARE(Lines(Main.HistoryView()), history);
    QCOMPARE(Entries(Main.CommandBox()), commands);
    QString after;
    for (int s = 1; s <= kSlotCount; ++s)
      after += QString::number(F().Session().Network().Node(s).Links.size()) + ",";
    QCOMPARE(after, listing);
  }

  void theTextCanBeSelectedButNotEdited() {
    Type("TOM IS A CAT.");
    Type("IS TOM A CAT?");
    Explain();
    QVERIFY(Form().mmExplain->isReadOnly());
    const Qt::TextInteractionFlags flags = Form().mmExplain->textInteractionFlags();
    QVERIFY((flags & Qt::TextSelectableByMouse) && (flags & Qt::TextSelectableByKeyboard));
    QVERIFY(Form().btOk->isDefault());
    Form().mmExplain->selectAll();
    QVERIFY(Form().mmExplain->textCursor().selectedText().contains(
        "That was stated directly: TOM is a CAT."));
  }

  // OK (Enter, it has the focus) and Escape close the window; the next
  // choice of the menu item shows it again.
  void okAndEscapeCloseIt() {
    Type("HELLO?");
    QCOMPARE(Explain(), Expected());
    QVERIFY(QTest::qWaitForWindowActive(&Form()));
    QCOMPARE(Form().focusWidget(), static_cast<QWidget*>(Form().btOk));
    QTest::keyClick(Form().btOk, Qt::Key_Return);
    QVERIFY(!Form().isVisible());
    QCOMPARE(Explain(), Expected());
    QVERIFY(QTest::qWaitForWindowActive(&Form()));
    QTest::keyClick(Form().mmExplain, Qt::Key_Escape);
    QVERIFY(!Form().isVisible());
  }

  // The window stays open beside the main window, which keeps taking lines;
  // after each line it tells of the latest answer.
  void itStaysOpenAndFollowsEachNewLine() {
    Type("TOM IS A CAT.");
    Type("IS TOM A CAT?");
    const QString first = Explain();
    QVERIFY(first.contains("That was stated directly: TOM is a CAT."));
    const QRect commandLine(Main.CommandBox()->mapToGlobal(QPoint(0, 0)),
                            Main.CommandBox()->size());
    QVERIFY(!Form().frameGeometry().intersects(commandLine));

    F().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&F()));
    Type("A CAT IS AN ANIMAL.");
    QCOMPARE(Form().Text(), Expected());  // a statement is explained too
    QVERIFY(Form().Text().contains("I stored that a CAT is a subclass of ANIMAL."));
    Type("TOM IS A BLACK CAT.");
    QVERIFY(Form().Text().contains("so the form ends at BLACK and I did not read CAT."));
    Type("IS TOM AN ANIMAL?");
    QVERIFY(Form().isVisible());
    QCOMPARE(Form().Text(), Expected());
    QVERIFY(Form().Text().contains("So TOM is an ANIMAL."));
    Type("TOM ARE A CAT.");
    QCOMPARE(Form().Text(), Expected());
    QVERIFY(Form().Text().startsWith("I did not understand \"TOM ARE A CAT.\""));
    for (const char* example : {"TOM IS A CAT.", "A CAT'S COLOUR IS GREY.", "IS TOM A CAT?",
                                "WHAT IS TOM'S COLOUR?", "CLEAR DESKTOP."})
      QVERIFY2(Form().Text().contains(example), example);

    // Hidden, it is not rebuilt; shown again, it tells of the latest line.
    Form().btOk->click();
    Type("IS A CAT AN ANIMAL?");
    QVERIFY(!Form().isVisible());
    QVERIFY(Explain().startsWith("You asked whether a CAT is an ANIMAL."));
  }

  // One window, reused: choosing the item again brings it to the front.
  void choosingItAgainBringsTheOneWindowToTheFront() {
    Type("IS TOM A CAT?");
    Explain();
    TfmExplainForm* first = &Form();
    F().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&F()));
    Explain();
    QCOMPARE(&Form(), first);
    QVERIFY(QTest::qWaitForWindowActive(&Form()));
    QCOMPARE(test::WindowCount<TfmExplainForm>(), 1);
  }

  // A window of its own: no transient of the main window, not kept above it.
  void itIsAWindowOfItsOwnThatCanGoBehindTheMainWindow() {
    Explain();
    QVERIFY(test::IsAWindowOfItsOwn(&Form()));
  }

  void closingTheMainWindowHidesIt() {
    Explain();
    F().close();
    QVERIFY(!F().isVisible());
    QVERIFY(!Form().isVisible());
  }

  void accentedNamesAndTheirArticles() {
    // É is a vowel of the character set: "an ÉLŐLÉNY".
    Type(QString::fromUtf8("TOM IS A MACSKA."));
    Type(QString::fromUtf8("A MACSKA IS AN ÉLŐLÉNY."));
    Type(QString::fromUtf8("IS TOM AN ÉLŐLÉNY?"));
    const QString shown = Explain();
    QVERIFY2(shown.contains(QString::fromUtf8("TOM is a MACSKA; a MACSKA is an ÉLŐLÉNY.")),
             qPrintable(shown));
    QVERIFY(shown.contains(QString::fromUtf8("So TOM is an ÉLŐLÉNY.")));
  }
};

QTEST_MAIN(ExplainFormTest)
#include "explain_form_test.moc"
