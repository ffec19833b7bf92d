// The message dialog and the input boxes as real windows: their layout on the
// font they show, and their answers to the keyboard and the close box.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "gui/common/ui_font.h"
#include "gui/dialogs/dialog_seam.h"
#include "gui/dialogs/file_dialog.h"
#include "gui/dialogs/msgdlg.h"
#include "gui_test_support.h"

using namespace kovira;
using kovira::test::FocusIn;
using kovira::test::WhenModalShown;

Q_DECLARE_METATYPE(kovira::TMsgResult)

namespace {

// TRect holds a corner plus a width and a height, the same four values QRect's constructor takes,
// so nothing is converted from a right or bottom edge.
QRect ToQRect(const TRect& r) {
  return QRect(r.Left, r.Top, r.Width, r.Height);
}

// Sends keys to whatever has the focus in the modal window.
void Keys(QWidget* modal, const QList<QPair<int, Qt::KeyboardModifiers>>& keys) {
  for (const auto& [key, modifiers] : keys) {
    // The focus is looked up again for each key because a key may move it: in Right, Right, Return
    // the Return has to reach the button the arrows led to.
    QWidget* target = FocusIn(modal);
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
  }
}

using KeyList = QList<QPair<int, Qt::KeyboardModifiers>>;

}  // namespace

// The alias is needed because the macro would split the bare type at the comma inside QPair. The
// declaration stands outside the unnamed namespace because it specialises a template of Qt's, and
// without it addColumn and QFETCH could not carry a KeyList.
Q_DECLARE_METATYPE(KeyList)

class MsgDlgTest : public QObject {
  Q_OBJECT
 private slots:
  // QtTest runs this before the other tests. The "custom" row of captionAndIconFollowTheKind
  // expects this name as the caption.
  void initTestCase() { QApplication::setApplicationName("Kovira"); }

  void windowFollowsTheLayoutOfItsFont() {
    const QString text = "Network is unsaved.\rAre you sure?";
    TMsgDlgForm dialog(text, mkConfirmation, {dbYes, dbNo}, 0, -1, -1, nullptr);
    const TDialogUnits du = MeasureDialogUnits(WindowFont());
    QVERIFY(du.AverageWidth > 0);
    const TMsgDlgLayout& l = dialog.Layout();
    // Horizontal distances count in quarters of the average character width, vertical ones in
    // eighths of the font height. With an average width of 7 the margin is 8 * 7 / 4 = 14 pixels,
    // and with a height of 13 a button is 16 * 13 / 8 = 26 pixels high.
    QCOMPARE(l.HM, MulDiv(8, du.AverageWidth, 4));
    QCOMPARE(l.BH, MulDiv(16, du.Height, 8));
    QCOMPARE(dialog.size(), QSize(l.ClientWidth, l.ClientHeight));
    // Two lines of text, so the carriage return was kept as a break.
    QCOMPARE(l.Text.Height, 2 * QFontMetrics(WindowFont()).height());
    // The children are found by object name, so "Text" and "Image" have to stay the names the form
    // gives them; findChild returns null for a name it does not find.
    QCOMPARE(dialog.findChild<QWidget*>("Text")->geometry(), ToQRect(l.Text));
    QCOMPARE(dialog.findChild<QLabel*>("Image")->geometry(), ToQRect(l.Icon));
    // A failed QCOMPARE leaves the test function, so the loop below indexes the buttons only when
    // there are two.
    QCOMPARE(dialog.Buttons().size(), std::size_t{2});
    for (std::size_t i = 0; i < 2; ++i)
      QCOMPARE(dialog.Buttons()[i]->geometry(), ToQRect(l.Buttons[i]));
    QCOMPARE(dialog.Buttons()[0]->text(), QString("&Yes"));
    QCOMPARE(dialog.Buttons()[1]->text(), QString("&No"));
  }

  void captionAndIconFollowTheKind_data() {
    // The kind travels as an int and is cast back in the test, which spares the enum a metatype
    // declaration.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("icon");
    QTest::newRow("warning") << int(mkWarning) << "Warning" << true;
    QTest::newRow("error") << int(mkError) << "Error" << true;
    QTest::newRow("information") << int(mkInformation) << "Information" << true;
    QTest::newRow("confirmation") << int(mkConfirmation) << "Confirmation" << true;
    QTest::newRow("custom") << int(mkCustom) << "Kovira" << false;
  }
  void captionAndIconFollowTheKind() {
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(bool, icon);
    TMsgDlgForm dialog("Text", static_cast<TMsgKind>(kind), {dbOK}, 0, -1, -1, nullptr);
    QCOMPARE(dialog.windowTitle(), caption);
    QCOMPARE(dialog.findChild<QLabel*>("Image") != nullptr, icon);
    // With an icon the text starts after the margin, the 32 pixels of the icon and a gap: for HM
    // 14 and HS 14 that is 60. Without one it starts at the margin, 14.
    QCOMPARE(dialog.Layout().Text.Left,
             icon ? dialog.Layout().HM + 32 + dialog.Layout().HS : dialog.Layout().HM);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowMinMaxButtonsHint));
    QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
  }

  void buttonsStandInBitOrder() {
    // 0x1FF sets the nine lowest bits, one for each caption in the list, which runs from the
    // lowest bit to the highest.
    TMsgDlgForm dialog("Text", mkWarning, TMsgButtons(0x1FF), 0, -1, -1, nullptr);
    const QStringList expected{"&Yes",   "&No",     "&Ok",  "&Cancel", "A&bort",
                               "&Retry", "&Ignore", "&All", "&Help"};
    QCOMPARE(int(dialog.Buttons().size()), 9);
    for (int i = 0; i < 9; ++i) {
      QCOMPARE(dialog.Buttons()[std::size_t(i)]->text(), expected[i]);
      if (i > 0)
        QVERIFY(dialog.Buttons()[std::size_t(i)]->x() > dialog.Buttons()[std::size_t(i - 1)]->x());
    }
    QCOMPARE(dialog.width(), dialog.Layout().ClientWidth);
    // In a row this long the first button is expected at the left margin itself.
    QCOMPARE(dialog.Buttons().front()->x(), dialog.Layout().HM);
    // Bits above the ninth have no button.
    TMsgDlgForm high("Text", mkWarning, TMsgButtons(0xFE00), 0, -1, -1, nullptr);
    // 0xFE00 sets bits 9 to 15 only, so the form comes up with no buttons at all and must still be
    // constructed.
    QVERIFY(high.Buttons().empty());
  }

  void longTextWrapsAtHalfTheScreen() {
    QString text;
    // The text is 1000 characters with no line break of its own, so a height above one line can
    // only come from wrapping.
    for (int i = 0; i < 200; ++i) text += "word ";
    TMsgDlgForm dialog(text, mkInformation, {dbOK}, 0, -1, -1, nullptr);
    const int half = QGuiApplication::primaryScreen()->geometry().width() / 2;
    QVERIFY(dialog.Layout().Text.Width <= half);
    QVERIFY(dialog.Layout().Text.Height > 3 * QFontMetrics(WindowFont()).height());
  }

  void positionIsCentredOrGiven() {
    TMsgDlgForm placed("Text", mkError, {dbOK}, 0, 40, 30, nullptr);
    QCOMPARE(placed.pos(), QPoint(40, 30));
    // Here x is given and only y is -1, yet the window is expected in the middle horizontally: a
    // single -1 is enough to drop the given x. The tolerance of one pixel covers the rounding of
    // QRect::center.
    TMsgDlgForm centred("Text", mkError, {dbOK}, 0, 40, -1, nullptr);
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY(qAbs(centred.geometry().center().x() - centre.x()) <= 1);
  }

  // Keys pressed in the real dialog [Yes, No, Cancel].
  void keyboardChoosesTheResult_data() {
    QTest::addColumn<KeyList>("keys");
    QTest::addColumn<int>("expected");
    const auto none = Qt::NoModifier;
    QTest::newRow("Enter presses the left-most") << KeyList{{Qt::Key_Return, none}} << int(drYes);
    QTest::newRow("Escape presses Cancel") << KeyList{{Qt::Key_Escape, none}} << int(drCancel);
    QTest::newRow("access key without Alt") << KeyList{{Qt::Key_C, none}} << int(drCancel);
    QTest::newRow("access key with Alt") << KeyList{{Qt::Key_N, Qt::AltModifier}} << int(drNo);
    // The focus starts on Yes, so two steps to the right pass No and stop on Cancel, which Return
    // then presses. Return thus follows the focus and is not tied to the left-most button.
    QTest::newRow("arrow moves the focus")
        << KeyList{{Qt::Key_Right, none}, {Qt::Key_Right, none}, {Qt::Key_Return, none}}
        << int(drCancel);
    QTest::newRow("Tab moves the focus")
        << KeyList{{Qt::Key_Tab, none}, {Qt::Key_Space, none}} << int(drNo);
  }
  void keyboardChoosesTheResult() {
    QFETCH(KeyList, keys);
    QFETCH(int, expected);
    // The action has to be registered first, because ShowMsgDlg does not return until the modal
    // window has been answered.
    WhenModalShown([keys](QWidget* modal) { Keys(modal, keys); });
    QCOMPARE(int(ShowMsgDlg("Network has changed\rSave before exit.", mkConfirmation,
                            {dbYes, dbNo, dbCancel}, 0)),
             expected);
  }

  // Escape takes the button that changes least: Cancel where there is one,
  // wherever the focus is; otherwise No.
  void escapeChoosesCancelElseNo_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("tabs");  // presses of Tab before Escape
    QTest::addColumn<int>("expected");
    // The set of buttons goes through the table as its plain bits and is rebuilt from them in the
    // test.
    const auto bits = [](TMsgButtons b) { return int(b.Bits); };
    QTest::newRow("yes no cancel") << bits({dbYes, dbNo, dbCancel}) << 0 << int(drCancel);
    QTest::newRow("yes no cancel, focus on No")
        << bits({dbYes, dbNo, dbCancel}) << 1 << int(drCancel);
    QTest::newRow("ok cancel") << bits({dbOK, dbCancel}) << 0 << int(drCancel);
    // Cancel stands before Retry, so the one Tab puts the focus on Retry. A result of drCancel
    // then shows that Escape does not simply press the focused button. The "no, all" row does the
    // same for No.
    QTest::newRow("cancel, retry") << bits({dbCancel, dbRetry}) << 1 << int(drCancel);
    QTest::newRow("yes no") << bits({dbYes, dbNo}) << 0 << int(drNo);
    QTest::newRow("no, all") << bits({dbNo, dbAll}) << 1 << int(drNo);
  }
  void escapeChoosesCancelElseNo() {
    QFETCH(int, buttons);
    QFETCH(int, tabs);
    QFETCH(int, expected);
    WhenModalShown([tabs](QWidget* modal) {
      for (int i = 0; i < tabs; ++i) QTest::keyClick(FocusIn(modal), Qt::Key_Tab);
      QTest::keyClick(FocusIn(modal), Qt::Key_Escape);
    });
    QCOMPARE(int(ShowMsgDlg("Text", mkConfirmation, TMsgButtons(std::uint16_t(buttons)), 0)),
             expected);
  }

  void closeBoxGivesCancelWhateverTheButtons_data() {
    QTest::addColumn<int>("buttons");
    QTest::newRow("yes no") << int(TMsgButtons{dbYes, dbNo}.Bits);
    QTest::newRow("ok") << int(TMsgButtons{dbOK}.Bits);
    // With no bits set there is no button to press, and closing the window is the way left to end
    // the dialog.
    QTest::newRow("none") << 0;
  }
  void closeBoxGivesCancelWhateverTheButtons() {
    QFETCH(int, buttons);
    WhenModalShown([](QWidget* modal) { modal->close(); });
    QCOMPARE(ShowMsgDlg("Text", mkConfirmation, TMsgButtons(std::uint16_t(buttons)), 0), drCancel);
  }

  void escapeWithoutCancelButtonDoesNothing() {
    bool stillOpen = false;
    WhenModalShown([&stillOpen](QWidget* modal) {
      QTest::keyClick(FocusIn(modal), Qt::Key_Escape);
      stillOpen = modal->isVisible();
      // Escape has left the dialog open, so Return must end it; otherwise ShowMsgDlg would not
      // come back and the test would hang.
      QTest::keyClick(FocusIn(modal), Qt::Key_Return);
    });
    QCOMPARE(ShowMsgDlg("Error text", mkError, {dbOK}, 0), drOK);
    QVERIFY(stillOpen);
  }

  void helpButtonLeavesTheDialogOpen() {
    bool stillOpen = false;
    WhenModalShown([&stillOpen](QWidget* modal) {
      auto* help = modal->findChild<QPushButton*>("Help");
      help->click();
      stillOpen = modal->isVisible();
      // The help button gives no result, so the window is closed here, and the drCancel expected
      // below comes from that close.
      modal->close();
    });
    QCOMPARE(ShowMsgDlg("Text", mkInformation, {dbHelp}, 7), drCancel);
    QVERIFY(stillOpen);
  }

  void seamAnswersWithoutShowing() {
    TDialogSeam seam;
    seam.KeepLog = true;
    // Results are queued and each call takes one. The first call uses up drNo, so the second finds
    // the queue empty.
    seam.MsgResults = {drNo};
    QCOMPARE(ShowMsgDlg("Sure?", mkConfirmation, {dbYes, dbNo}, 0, &seam), drNo);
    // With this off, an empty queue answers drCancel instead of bringing up a real window that
    // nobody here would close.
    seam.ShowWhenNothingQueued = false;
    QCOMPARE(ShowMsgDlg("Again", mkWarning, {dbYes, dbNo}, 0, &seam), drCancel);
    QCOMPARE(seam.Log, (QStringList{"Confirmation: Sure?", "Warning: Again"}));
  }

  void inputLineAcceptsWhatIsTyped() {
    WhenModalShown([](QWidget* modal) {
      auto* field = modal->findChild<QLineEdit*>();
      QCOMPARE(field->selectedText(), QString("old"));  // typing replaces it
      QTest::keyClicks(field, "New title");
      QTest::keyClick(field, Qt::Key_Return);
    });
    QString value = "old";
    // The string goes in as the field's first text and comes back holding what was typed, once
    // Return has accepted it.
    QVERIFY(InputLine("Set title", "Title:", value));
    QCOMPARE(value, QString("New title"));
  }

  void inputLineCancelledKeepsTheValue_data() {
    QTest::addColumn<int>("way");
    QTest::newRow("Escape") << 0;
    QTest::newRow("close box") << 1;
    QTest::newRow("Alt+C") << 2;
    QTest::newRow("Enter on Cancel") << 3;
  }
  void inputLineCancelledKeepsTheValue() {
    QFETCH(int, way);
    WhenModalShown([way](QWidget* modal) {
      auto* field = modal->findChild<QLineEdit*>();
      // Text is typed before each way of cancelling, so an unchanged value proves that the edit
      // was thrown away and not that there was none.
      QTest::keyClicks(field, "changed");
      switch (way) {
        case 0:
          QTest::keyClick(field, Qt::Key_Escape);
          break;
        case 1:
          modal->close();
          break;
        case 2:
          // Alt is needed here, unlike in the message dialog: in an edit field a plain C would be
          // typed as a letter.
          QTest::keyClick(field, Qt::Key_C, Qt::AltModifier);
          break;
        default:
          // The first Tab goes from the field to OK and the second to Cancel. Return must then
          // press the focused Cancel, although OK is the default button.
          QTest::keyClick(field, Qt::Key_Tab);
          QTest::keyClick(FocusIn(modal), Qt::Key_Tab);
          QCOMPARE(FocusIn(modal)->objectName(), QString("Cancel"));
          QTest::keyClick(FocusIn(modal), Qt::Key_Return);
      }
    });
    QString value = "kept";
    QVERIFY(!InputLine("Set author", "Author:", value));
    QCOMPARE(value, QString("kept"));
  }

  void inputFieldTypesMissingLettersAsQuestionMarks() {
    TInputBoxForm box("Set author", {"Author:"}, {""}, nullptr);
    // Ö and ö are kept and the Cyrillic letter becomes one question mark, so the length stays the
    // same. The box is built directly and never run modally.
    kovira::test::TypeText(box.Fields()[0], QString::fromUtf8("Ödön ж"));
    QCOMPARE(box.Fields()[0]->text(), QString::fromUtf8("Ödön ?"));
  }

  void inputFieldTakesAtMost255Characters() {
    WhenModalShown([](QWidget* modal) {
      auto* field = modal->findChild<QLineEdit*>();
      // Of the 300 characters the last 45 are dropped, and Return still accepts the remaining 255.
      QTest::keyClicks(field, QString(300, 'x'));
      QTest::keyClick(field, Qt::Key_Return);
    });
    QString value;
    QVERIFY(InputLine("Set title", "Title:", value));
    QCOMPARE(value.size(), 255);
  }

  void inputBoxLaysOutOnItsFont() {
    TInputBoxForm box("File information", {"Title:", "Author:"}, {"T", "A"}, nullptr);
    const TInputBoxLayout& l = box.Layout();
    QCOMPARE(box.size(), QSize(l.ClientWidth, l.ClientHeight));
    // Index 1 is the second row, so the step from row to row is checked too. Prompts are compared
    // by position only, and fields by position and width but not by height.
    QCOMPARE(box.Prompts()[1]->pos(), QPoint(l.Prompts[1].Left, l.Prompts[1].Top));
    QCOMPARE(box.Fields()[1]->geometry().topLeft(), QPoint(l.Fields[1].Left, l.Fields[1].Top));
    QCOMPARE(box.Fields()[1]->width(), l.Fields[1].Width);
    QCOMPARE(box.OkButton()->geometry(), ToQRect(l.OkButton));
    QCOMPARE(box.CancelButton()->geometry(), ToQRect(l.CancelButton));
    QCOMPARE(box.OkButton()->text(), QString("&Ok"));
    QCOMPARE(box.CancelButton()->text(), QString("&Cancel"));
    QVERIFY(box.OkButton()->isDefault());
  }

  void inputTwoLinesWritesBothOrNeither() {
    WhenModalShown([](QWidget* modal) {
      const QList<QLineEdit*> fields = modal->findChildren<QLineEdit*>();
      QTest::keyClicks(fields[0], "Zoo");
      QTest::keyClicks(fields[1], "Ann");
      // Both fields have been changed by now, so Escape has to discard the two edits together.
      QTest::keyClick(fields[1], Qt::Key_Escape);
    });
    QString title = "T", author = "A";
    QVERIFY(!InputTwoLines("File information", "Title:", "Author:", title, author));
    QCOMPARE(title, QString("T"));
    QCOMPARE(author, QString("A"));

    // Tab runs from the upper field to the lower one; Enter there is OK.
    WhenModalShown([](QWidget* modal) {
      const QList<QLineEdit*> fields = modal->findChildren<QLineEdit*>();
      QCOMPARE(FocusIn(modal), fields[0]);
      QTest::keyClick(fields[0], Qt::Key_Tab);
      QCOMPARE(FocusIn(modal), fields[1]);
      // Tab selects the text of the field it enters, so "Ann" replaces "A" and is not added to it.
      // The upper field is left alone, and its "T" comes back unchanged.
      QTest::keyClicks(fields[1], "Ann");
      QTest::keyClick(fields[1], Qt::Key_Return);
    });
    QVERIFY(InputTwoLines("File information", "Title:", "Author:", title, author));
    QCOMPARE(title, QString("T"));
    QCOMPARE(author, QString("Ann"));
  }

  void seamTypesIntoTheFields() {
    TDialogSeam seam;
    seam.KeepLog = true;
    // Each entry answers one input box: a list holds one string per field, from the top down, and
    // nullopt stands for cancelling. The cancelled box is logged as well.
    seam.Inputs = {QStringList{"Zoo", QString(300, 'y')}, std::nullopt};
    QString title = "T", author = "A";
    QVERIFY(InputTwoLines("File information", "Title:", "Author:", title, author, &seam));
    QCOMPARE(title, QString("Zoo"));
    QCOMPARE(author.size(), 255);  // the field's limit holds for the seam too
    QVERIFY(!InputLine("Set title", "Title:", title, &seam));
    QCOMPARE(title, QString("Zoo"));
    QCOMPARE(seam.Log, (QStringList{"input: File information", "input: Set title"}));
  }

  // In normal use nothing is kept per dialog; the log grows only while a
  // test keeps it, and the answers do not depend on it.
  void seamKeepsItsLogOnlyWhenTold() {
    TDialogSeam seam;
    TFileDialogComponent file("Save history", false, {"Text files (*.txt)"}, ".txt", "");
    file.SetInitialDir("/scratch");
    auto dialogs = [&] {
      // The queues are filled again in each round, because the three dialogs below use up one
      // answer each.
      seam.MsgResults = {drNo};
      seam.Inputs = {QStringList{"Zoo"}};
      seam.FileNames = {QString("notes")};
      QString title;
      QCOMPARE(ShowMsgDlg("Sure?", mkConfirmation, {dbYes, dbNo}, 0, &seam), drNo);
      QVERIFY(InputLine("Set title", "Title:", title, &seam));
      QCOMPARE(title, QString("Zoo"));
      QVERIFY(file.Execute(&seam, nullptr));
      // The seam gives only "notes"; the initial folder and the default extension are added to it,
      // which makes "/scratch/notes.txt".
      QCOMPARE(file.FileName(), QString("/scratch/notes.txt"));
    };
    for (int round = 0; round < 3; ++round) dialogs();
    QVERIFY(seam.Log.isEmpty());
    seam.KeepLog = true;
    // Only this fourth round is logged, so the three entries expected are its own, in the order
    // the dialogs were called.
    dialogs();
    QCOMPARE(seam.Log,
             (QStringList{"Confirmation: Sure?", "input: Set title", "file: Save history"}));
  }
};

// The macro supplies main with a QApplication, which the widgets need. The moc output is included
// below because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(MsgDlgTest)
#include "msgdlg_test.moc"
