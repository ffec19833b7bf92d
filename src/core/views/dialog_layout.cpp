/*
 * Places the text, icon and buttons of message dialogs and input boxes as pixel rectangles
 * relative to the client area. Distances fixed in dialog units pass through TDialogUnits, whose X
 * and Y rest on MulDiv, while text and icon sizes arrive already in pixels. Wrapped text has to be
 * measured before LayoutMsgDlg runs, since its size drives the client area and the button row.
 */
#include "core/views/dialog_layout.h"

#include <cstdint>
#include <cstdlib>

namespace kovira {

namespace {

// Message dialog constants, in dialog units.
constexpr int kHorzMargin = 8;
constexpr int kVertMargin = 6;
constexpr int kIconSpacing = 8;
constexpr int kTextSpacing = 8;
constexpr int kButtonWidth = 55;
constexpr int kButtonHeight = 16;
constexpr int kButtonGap = 8;

}  // namespace

int MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  // Adding half the divisor to magnitudes and restoring the sign last keeps rounding symmetric: -5
  // * 1 / 2 gives (5 + 1) / 2 = 3, so -3.
  const std::int64_t half = std::llabs(c) / 2;
  const bool negative = (product < 0) != (c < 0);
  const std::int64_t magnitude = (std::llabs(product) + half) / std::llabs(c);
  return static_cast<int>(negative ? -magnitude : magnitude);
}

TDialogUnits TDialogUnits::FromLetters(int lettersWidth, int lettersHeight) {
  return TDialogUnits{lettersWidth / 52, lettersHeight};
}

int MessageWrapWidth(int screenWidth) {
  return screenWidth / 2;
}

TMsgDlgLayout LayoutMsgDlg(const TDialogUnits& du, int textWidth, int textHeight, bool hasIcon,
                           int buttonCount, int iconSize) {
  TMsgDlgLayout l;
  l.HM = du.X(kHorzMargin);
  l.VM = du.Y(kVertMargin);
  l.HS = du.X(kIconSpacing);
  l.VS = du.Y(kTextSpacing);
  l.BW = du.X(kButtonWidth);
  l.BH = du.Y(kButtonHeight);
  l.BG = du.X(kButtonGap);

  l.HasIcon = hasIcon;
  int block = textHeight;
  if (hasIcon) {
    l.ClientWidth = textWidth + iconSize + l.HS + 2 * l.HM;
    // The taller of text and icon sets the block, so the buttons clear both.
    if (block < iconSize) block = iconSize;
    l.Icon = {l.HM, l.VM, iconSize, iconSize};
    l.Text = {l.HM + iconSize + l.HS, l.VM, textWidth, textHeight};
  } else {
    l.ClientWidth = textWidth + 3 * l.HM;
    l.Text = {l.HM, l.VM, textWidth, textHeight};
  }
  l.ClientHeight = block + l.BH + l.VS + 2 * l.VM;

  const int rowWidth = buttonCount > 0 ? buttonCount * l.BW + (buttonCount - 1) * l.BG : 0;
  // A wide button row stretches the client area: three 96-pixel buttons with 14-pixel gaps need
  // 316, plus two 14-pixel margins, 344.
  if (rowWidth > l.ClientWidth - 2 * l.HM) l.ClientWidth = rowWidth + 2 * l.HM;
  int left = (l.ClientWidth - rowWidth) / 2;
  const int top = l.VM + block + l.VS;
  for (int i = 0; i < buttonCount; ++i) {
    l.Buttons.push_back({left, top, l.BW, l.BH});
    left += l.BW + l.BG;
  }
  return l;
}

TInputBoxLayout LayoutInputBox(const TDialogUnits& du, int fieldCount) {
  TInputBoxLayout l;
  // Any count other than 2 gets the one-field layout.
  const bool two = fieldCount == 2;
  l.ClientWidth = du.X(180);
  l.ClientHeight = du.Y(two ? 96 : 63);
  l.Prompts.push_back({du.X(8), du.Y(8), 0, 0});
  l.Fields.push_back({du.X(8), du.Y(19), du.X(164), 0});
  if (two) {
    l.Prompts.push_back({du.X(8), du.Y(39), 0, 0});
    l.Fields.push_back({du.X(8), du.Y(50), du.X(164), 0});
  }
  const int buttonTop = du.Y(two ? 73 : 41);
  l.OkButton = {du.X(34), buttonTop, du.X(kButtonWidth), du.Y(kButtonHeight)};
  l.CancelButton = {l.OkButton.Left + du.X(kButtonWidth) + du.X(kButtonGap), buttonTop,
                    du.X(kButtonWidth), du.Y(kButtonHeight)};
  return l;
}

}  // namespace kovira
