// The message dialog's and input boxes' arithmetic, on the font measurements
// alone: both desktops lay their dialogs out with it.

#include "core/views/dialog_layout.h"

#include <gtest/gtest.h>

namespace kovira {
namespace {

// One product-and-quotient case, A * B / C; Name is what a failure prints, since all cases run in
// one loop.
struct TMulDivCase {
  const char* Name;
  int A, B, C, Expected;
};

// A quotient ending in a half moves outward on both sides of zero: 10 * 5 / 4 = 12.5 gives 13 and
// -10 * 5 / 4 gives -13. The product of 100000 and 100000 does not fit in 32 bits, so it needs a
// wider intermediate, and a zero divisor yields -1 instead of a division.
TEST(DialogLayout, MulDivRoundsHalvesAwayFromZero) {
  const TMulDivCase cases[] = {
      {"exact", 8, 5, 4, 10},
      {"half up", 10, 5, 4, 13},
      {"below half", 6, 13, 8, 10},
      {"above half", 55, 5, 4, 69},
      {"negative half", -10, 5, 4, -13},
      {"negative divisor", 10, 5, -4, -13},
      {"both negative", -10, 5, -4, 13},
      {"small half", 3, 1, 2, 2},
      {"no overflow", 100000, 100000, 100000, 100000},
      {"zero divisor", 3, 1, 0, -1},
  };
  for (const TMulDivCase& c : cases) EXPECT_EQ(MulDiv(c.A, c.B, c.C), c.Expected) << c.Name;
}

TEST(DialogLayout, AverageWidthIsRoundedDown) {
  // The first argument is the width of 52 letters together: 311 / 52 is 5.98, which must come out
  // as 5, not 6.
  const TDialogUnits du = TDialogUnits::FromLetters(311, 14);
  EXPECT_EQ(du.AverageWidth, 5);
  EXPECT_EQ(du.Height, 14);
  EXPECT_EQ(MessageWrapWidth(1025), 512);
}

// The worked example: 300 x 13 letters, the unsaved-network question.
TEST(DialogLayout, WorkedExampleOfTheMessageDialog) {
  const TDialogUnits du = TDialogUnits::FromLetters(300, 13);
  const TMsgDlgLayout l = LayoutMsgDlg(du, 120, 26, true, 2);
  EXPECT_EQ(l.HM, 10);
  EXPECT_EQ(l.HS, 10);
  EXPECT_EQ(l.BG, 10);
  EXPECT_EQ(l.VM, 10);
  EXPECT_EQ(l.VS, 13);
  EXPECT_EQ(l.BW, 69);
  EXPECT_EQ(l.BH, 26);
  // The text row decides: 10 + 32 + 10 + 120 + 10 = 182, while two buttons with their gap and
  // margins need only 69 + 10 + 69 + 20 = 168.
  EXPECT_EQ(l.ClientWidth, 182);
  // The 32-pixel icon is taller than the 26-pixel text, so the height is 10 + 32 + 13 + 26 + 10.
  EXPECT_EQ(l.ClientHeight, 91);
  // TRect holds left, top, width and height, not right and bottom.
  EXPECT_EQ(l.Icon, (TRect{10, 10, 32, 32}));
  EXPECT_EQ(l.Text, (TRect{52, 10, 120, 26}));
  ASSERT_EQ(l.Buttons.size(), std::size_t{2});
  // The 148-pixel row is centred: (182 - 148) / 2 = 17, and the next button starts at 17 + 69 + 10
  // = 96.
  EXPECT_EQ(l.Buttons[0], (TRect{17, 55, 69, 26}));
  EXPECT_EQ(l.Buttons[1], (TRect{96, 55, 69, 26}));
}

TEST(DialogLayout, CustomKindHasNoIconAndThreeMargins) {
  const TDialogUnits du = TDialogUnits::FromLetters(300, 13);
  const TMsgDlgLayout l = LayoutMsgDlg(du, 200, 13, false, 1);
  EXPECT_FALSE(l.HasIcon);
  EXPECT_EQ(l.ClientWidth, 200 + 3 * 10);
  EXPECT_EQ(l.Text, (TRect{10, 10, 200, 13}));
  // The block is the text's own height: no icon to make room for.
  EXPECT_EQ(l.ClientHeight, 13 + 26 + 13 + 20);
  EXPECT_EQ(l.Buttons[0].Top, 10 + 13 + 13);
  // 161 / 2 is cut to 80.
  EXPECT_EQ(l.Buttons[0].Left, (230 - 69) / 2);
}

TEST(DialogLayout, ATallTextPushesTheButtonsDown) {
  const TDialogUnits du = TDialogUnits::FromLetters(300, 13);
  const TMsgDlgLayout l = LayoutMsgDlg(du, 100, 65, true, 1);
  EXPECT_EQ(l.ClientHeight, 65 + 26 + 13 + 20);
  EXPECT_EQ(l.Buttons[0].Top, 10 + 65 + 13);
}

TEST(DialogLayout, AWideButtonRowWidensTheWindow) {
  const TDialogUnits du = TDialogUnits::FromLetters(300, 13);
  const TMsgDlgLayout l = LayoutMsgDlg(du, 40, 13, true, 9);
  // Nine buttons have eight gaps, 701 pixels in all, far more than the icon and text need, so the
  // row sets the width and starts right at the margin.
  const int row = 9 * 69 + 8 * 10;
  EXPECT_EQ(l.ClientWidth, row + 20);
  EXPECT_EQ(l.Buttons.front().Left, 10);
  EXPECT_EQ(l.Buttons.back().Left + l.Buttons.back().Width, 10 + row);
}

// At twice the designed pixels the icon's room doubles with the font's units.
TEST(DialogLayout, TheIconsRoomScales) {
  const TDialogUnits du = TDialogUnits::FromLetters(520, 26);
  // The icon's size is the caller's last argument, not derived from the font; the calls without it
  // get 32.
  const TMsgDlgLayout l = LayoutMsgDlg(du, 240, 26, true, 1, 64);
  EXPECT_EQ(l.Icon, (TRect{20, 20, 64, 64}));
  EXPECT_EQ(l.Text.Left, 20 + 64 + 20);
  EXPECT_EQ(l.ClientWidth, 240 + 64 + 20 + 40);
  EXPECT_EQ(l.Buttons[0].Top, 20 + 64 + 26);
}

TEST(DialogLayout, NoButtonsStillReserveTheirRow) {
  const TDialogUnits du = TDialogUnits::FromLetters(300, 13);
  const TMsgDlgLayout l = LayoutMsgDlg(du, 120, 13, true, 0);
  EXPECT_TRUE(l.Buttons.empty());
  // The same width as with two buttons, as the text row sets it in both cases.
  EXPECT_EQ(l.ClientWidth, 182);
  EXPECT_EQ(l.ClientHeight, 32 + 26 + 13 + 20);
}

TEST(DialogLayout, WorkedExampleOfTheInputBoxes) {
  const TDialogUnits du = TDialogUnits::FromLetters(300, 13);
  const TInputBoxLayout one = LayoutInputBox(du, 1);
  // Four horizontal units make one average width and eight vertical units one height, so 180 units
  // are 180 * 5 / 4 = 225.
  EXPECT_EQ(one.ClientWidth, 225);
  EXPECT_EQ(one.ClientHeight, 102);
  ASSERT_EQ(one.Prompts.size(), std::size_t{1});
  EXPECT_EQ(one.Prompts[0].Left, 10);
  EXPECT_EQ(one.Prompts[0].Top, 13);
  EXPECT_EQ(one.Fields[0].Left, 10);
  EXPECT_EQ(one.Fields[0].Top, 31);
  EXPECT_EQ(one.Fields[0].Width, 205);
  // The pair is not centred: 43 pixels are free on the left and 225 - 191 = 34 on the right.
  EXPECT_EQ(one.OkButton, (TRect{43, 67, 69, 26}));
  EXPECT_EQ(one.CancelButton, (TRect{122, 67, 69, 26}));

  const TInputBoxLayout two = LayoutInputBox(du, 2);
  EXPECT_EQ(two.ClientWidth, 225);
  // 96 * 13 / 8 is exactly 156; the other heights are rounded, as 39 units are 63.375 and become
  // 63.
  EXPECT_EQ(two.ClientHeight, 156);   // 96 units
  EXPECT_EQ(two.Prompts[1].Top, 63);  // 39 units
  EXPECT_EQ(two.Fields[0].Top, 31);
  EXPECT_EQ(two.Fields[1].Top, 81);  // 50 units
  EXPECT_EQ(two.Fields[1].Width, 205);
  EXPECT_EQ(two.OkButton.Top, 119);  // 73 units
  EXPECT_EQ(two.CancelButton.Left, 122);
}

}  // namespace
}  // namespace kovira
