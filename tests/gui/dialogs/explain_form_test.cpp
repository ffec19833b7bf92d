// Edit > Explain answer: the explanation of the last answer in a modal
// window whose text can be selected, leaving history, command list and
// network as they were.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "core/reasoning/answer_explanation.h"
#include "gui/dialogs/explain_form.h"
#include "gui/main_form.h"
#include "gui_test_support.h"
#include "main_window_fixture.h"

using namespace kovira;
using kovira::test::Entries;
using kovira::test::FocusIn;
using kovira::test::Lines;
using kovira::test::TypeText;
using kovira::test::WhenModalShown;

class ExplainFormTest : public QObject {
  Q_OBJECT
 private:
  test::TMainWindowFixture Main;

  TfmMainForm& F() { return *Main; }
  void Type(const QString& line) { Main.Type(line); }
  // Chooses the menu item; closeKey closes the window (OK's Enter, or Escape).
  // Returns the text shown, and what the window was, through the arguments.
  QString Explain(Qt::Key closeKey, TfmExplainForm** shownForm = nullptr) {
    QString text;
    bool modal = false;
    TfmExplainForm* seen = nullptr;
    WhenModalShown([&](QWidget* window) {
      seen = qobject_cast<TfmExplainForm*>(window);
      modal = window->isModal();
      if (seen != nullptr) text = seen->mmExplain->toPlainText();
      QTest::keyClick(FocusIn(window), closeKey);
    });
    F().mnExplain->trigger();
    if (shownForm != nullptr) *shownForm = seen;
    [&] {
      QVERIFY(seen != nullptr);
      QVERIFY(modal);
    }();
    return text;
  }
  QString Expected() {
    TTextBridge bridge;
    QStringList lines;
    for (const std::string& line : ExplainAnswer(F().Network())) lines << bridge.ToQt(line);
    return lines.join('\n');
  }

 private slots:
  void initTestCase() { QApplication::setApplicationName("Kovira"); }

  void init() { Main.Open(test::TMainWindowFixture::TShow::Active); }
  void cleanup() { Main.Close(); }

  void theItemComesLastInTheEditMenuAfterASeparator() {
    const QList<QAction*> items = F().mnEdit->actions();
    QVERIFY(items.size() >= 2);
    QCOMPARE(items.back(), F().mnExplain);
    QVERIFY(items[items.size() - 2]->isSeparator());
    QCOMPARE(F().mnExplain->text(), QString("&Explain answer"));
  }

  void beforeAnyQuestionItSaysSo() {
    QCOMPARE(Explain(Qt::Key_Return), QString("No question has been answered yet."));
  }

  void showsTheExplanationAndChangesNothing() {
    for (const char* line : {"TOM IS A CAT.", "A CAT IS AN ANIMAL.", "AN ANIMAL'S COLOUR IS GREY.",
                             "WHAT IS TOM'S COLOUR?", "TOM'S COLOUR IS BLACK."})
      Type(line);
    const QStringList history = Lines(F().mmHistory);
    const QStringList commands = Entries(F().cbCommand);
    const QString listing = [this] {
      QString all;
      for (int s = 1; s <= kSlotCount; ++s)
        all += QString::number(F().Network().Node(s).Links.size()) + ",";
      return all;
    }();

    TfmExplainForm* form = nullptr;
    const QString shown = Explain(Qt::Key_Return, &form);
    QCOMPARE(shown, Expected());
    // The question before the last statement is explained, as it was asked.
    QVERIFY(shown.contains("TOM is a CAT; a CAT is an ANIMAL."));
    QVERIFY(shown.contains("An ANIMAL's COLOUR is GREY, so TOM's COLOUR is GREY."));
    QVERIFY(!shown.contains("BLACK"));

    QCOMPARE(Lines(F().mmHistory), history);
    QCOMPARE(Entries(F().cbCommand), commands);
    QString after;
    for (int s = 1; s <= kSlotCount; ++s)
      after += QString::number(F().Network().Node(s).Links.size()) + ",";
    QCOMPARE(after, listing);
  }

  void theTextCanBeSelectedButNotEdited() {
    Type("TOM IS A CAT.");
    Type("IS TOM A CAT?");
    bool readOnly = false, selectable = false, okIsDefault = false;
    QString selected;
    WhenModalShown([&](QWidget* window) {
      auto* form = qobject_cast<TfmExplainForm*>(window);
      if (form == nullptr) {
        window->close();
        return;
      }
      readOnly = form->mmExplain->isReadOnly();
      selectable = (form->mmExplain->textInteractionFlags() & Qt::TextSelectableByMouse) &&
                   (form->mmExplain->textInteractionFlags() & Qt::TextSelectableByKeyboard);
      okIsDefault = form->btOk->isDefault();
      form->mmExplain->selectAll();
      selected = form->mmExplain->textCursor().selectedText();
      form->btOk->click();
    });
    F().mnExplain->trigger();
    QVERIFY(readOnly);
    QVERIFY(selectable);
    QVERIFY(okIsDefault);
    QVERIFY(selected.contains("That was stated directly: TOM is a CAT."));
  }

  void escapeClosesItToo() {
    Type("HELLO?");
    QCOMPARE(Explain(Qt::Key_Escape), Expected());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  void accentedNamesAndTheirArticles() {
    // É is a vowel of the character set: "an ÉLŐLÉNY".
    Type(QString::fromUtf8("TOM IS A MACSKA."));
    Type(QString::fromUtf8("A MACSKA IS AN ÉLŐLÉNY."));
    Type(QString::fromUtf8("IS TOM AN ÉLŐLÉNY?"));
    const QString shown = Explain(Qt::Key_Return);
    QVERIFY2(shown.contains(QString::fromUtf8("TOM is a MACSKA; a MACSKA is an ÉLŐLÉNY.")),
             qPrintable(shown));
    QVERIFY(shown.contains(QString::fromUtf8("So TOM is an ÉLŐLÉNY.")));
  }
};

QTEST_MAIN(ExplainFormTest)
#include "explain_form_test.moc"
