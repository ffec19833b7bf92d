// The message dialog's and input boxes' arithmetic, on the font measurements
// alone.

#include <QtTest>

#include "gui/dialogs/dialog_layout.h"

using namespace kovira;

// Pins the pixel layouts of the message dialog and the input boxes to worked numbers. TDialogUnits
// turns a measured run of letters into an average width and a height, and LayoutMsgDlg and
// LayoutInputBox scale their spacing from those. The layout tests share one font measurement, 300
// by 13, so their expected values can be compared. The MulDiv rows pin the rounding separately,
// where halves and signs are easier to see.
class DialogLayoutTest : public QObject {
  Q_OBJECT
 private slots:
  void mulDivRoundsHalvesAwayFromZero_data() {
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("c");
    QTest::addColumn<int>("expected");
    QTest::newRow("exact") << 8 << 5 << 4 << 10;
    // 10 x 5 / 4 is 12.5 and gives 13, where plain integer division would give 12; the negative
    // rows mirror it at -13.
    QTest::newRow("half up") << 10 << 5 << 4 << 13;
    QTest::newRow("below half") << 6 << 13 << 8 << 10;
    QTest::newRow("above half") << 55 << 5 << 4 << 69;
    QTest::newRow("negative half") << -10 << 5 << 4 << -13;
    QTest::newRow("negative divisor") << 10 << 5 << -4 << -13;
    QTest::newRow("both negative") << -10 << 5 << -4 << 13;
    QTest::newRow("small half") << 3 << 1 << 2 << 2;
    // The product, 10,000,000,000, does not fit in 32 bits, so it needs a wider type until the
    // division.
    QTest::newRow("no overflow") << 100000 << 100000 << 100000 << 100000;
    QTest::newRow("zero divisor") << 3 << 1 << 0 << -1;
  }
  void mulDivRoundsHalvesAwayFromZero() {
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, c);
    QFETCH(int, expected);
    QCOMPARE(MulDiv(a, b, c), expected);
  }

  void averageWidthIsRoundedDown() {
    const TDialogUnits du = TDialogUnits::FromLetters(311, 14);
    QCOMPARE(du.AverageWidth, 5);
    QCOMPARE(du.Height, 14);
    QCOMPARE(MessageWrapWidth(1025), 512);
  }

  // The worked example: 300 x 13 letters, the unsaved-network question.
  void workedExampleOfTheMessageDialog() {
    const TDialogUnits du = TDialogUnits::FromLetters(300, 13);
    const TMsgDlgLayout l = LayoutMsgDlg(du, 120, 26, true, 2);
    QCOMPARE(l.HM, 10);
    QCOMPARE(l.HS, 10);
    QCOMPARE(l.BG, 10);
    QCOMPARE(l.VM, 10);
    QCOMPARE(l.VS, 13);
    QCOMPARE(l.BW, 69);
    QCOMPARE(l.BH, 26);
    // Margin, icon, gap, text and margin: 10 + 32 + 10 + 120 + 10 = 182.
    QCOMPARE(l.ClientWidth, 182);
    // The icon, 32 high, outdoes the text's 26: 32 + 26 + 13 + 20 = 91.
    QCOMPARE(l.ClientHeight, 91);
    QCOMPARE(l.Icon, (TRect{10, 10, 32, 32}));
    QCOMPARE(l.Text, (TRect{52, 10, 120, 26}));
    QCOMPARE(l.Buttons.size(), std::size_t{2});
    // The row is 2 x 69 + 10 = 148 wide and centred: (182 - 148) / 2 = 17.
    QCOMPARE(l.Buttons[0], (TRect{17, 55, 69, 26}));
    QCOMPARE(l.Buttons[1], (TRect{96, 55, 69, 26}));
  }

  void customKindHasNoIconAndThreeMargins() {
    const TDialogUnits du = TDialogUnits::FromLetters(300, 13);
    const TMsgDlgLayout l = LayoutMsgDlg(du, 200, 13, false, 1);
    QVERIFY(!l.HasIcon);
    // The gap that would follow an icon still counts in the width, though the text starts at the
    // left margin.
    QCOMPARE(l.ClientWidth, 200 + 3 * 10);
    QCOMPARE(l.Text, (TRect{10, 10, 200, 13}));
    // The block is the text's own height: no icon to make room for.
    QCOMPARE(l.ClientHeight, 13 + 26 + 13 + 20);
    QCOMPARE(l.Buttons[0].Top, 10 + 13 + 13);
    QCOMPARE(l.Buttons[0].Left, (230 - 69) / 2);
  }

  void aTallTextPushesTheButtonsDown() {
    const TDialogUnits du = TDialogUnits::FromLetters(300, 13);
    const TMsgDlgLayout l = LayoutMsgDlg(du, 100, 65, true, 1);
    // At 65 the text is higher than the icon, so it alone sets the block's height.
    QCOMPARE(l.ClientHeight, 65 + 26 + 13 + 20);
    QCOMPARE(l.Buttons[0].Top, 10 + 65 + 13);
  }

  void aWideButtonRowWidensTheWindow() {
    const TDialogUnits du = TDialogUnits::FromLetters(300, 13);
    const TMsgDlgLayout l = LayoutMsgDlg(du, 40, 13, true, 9);
    // The row needs 701 pixels, far more than icon and text, so it sets the width and starts at
    // the margin.
    const int row = 9 * 69 + 8 * 10;
    QCOMPARE(l.ClientWidth, row + 20);
    QCOMPARE(l.Buttons.front().Left, 10);
    QCOMPARE(l.Buttons.back().Left + l.Buttons.back().Width, 10 + row);
  }

  void noButtonsStillReserveTheirRow() {
    const TDialogUnits du = TDialogUnits::FromLetters(300, 13);
    const TMsgDlgLayout l = LayoutMsgDlg(du, 120, 13, true, 0);
    QVERIFY(l.Buttons.empty());
    QCOMPARE(l.ClientWidth, 182);
    QCOMPARE(l.ClientHeight, 32 + 26 + 13 + 20);
  }

  void workedExampleOfTheInputBoxes() {
    const TDialogUnits du = TDialogUnits::FromLetters(300, 13);
    const TInputBoxLayout one = LayoutInputBox(du, 1);
    QCOMPARE(one.ClientWidth, 225);
    QCOMPARE(one.ClientHeight, 102);
    QCOMPARE(one.Prompts.size(), std::size_t{1});
    QCOMPARE(one.Prompts[0].Left, 10);
    QCOMPARE(one.Prompts[0].Top, 13);
    QCOMPARE(one.Fields[0].Left, 10);
    QCOMPARE(one.Fields[0].Top, 31);
    QCOMPARE(one.Fields[0].Width, 205);
    // The pair is not centred: Cancel follows at 43 + 69 + 10 = 122, leaving 34 pixels on its
    // right.
    QCOMPARE(one.OkButton, (TRect{43, 67, 69, 26}));
    QCOMPARE(one.CancelButton, (TRect{122, 67, 69, 26}));

    const TInputBoxLayout two = LayoutInputBox(du, 2);
    QCOMPARE(two.ClientWidth, 225);
    // Heights are rounded from units: 96 x 13 / 8 = 156, and 73 units, 118.625, give 119.
    QCOMPARE(two.ClientHeight, 156);   // 96 units
    QCOMPARE(two.Prompts[1].Top, 63);  // 39 units
    QCOMPARE(two.Fields[0].Top, 31);
    QCOMPARE(two.Fields[1].Top, 81);  // 50 units
    QCOMPARE(two.Fields[1].Width, 205);
    QCOMPARE(two.OkButton.Top, 119);  // 73 units
    QCOMPARE(two.CancelButton.Left, 122);
  }
};

QTEST_APPLESS_MAIN(DialogLayoutTest)
#include "dialog_layout_test.moc"
