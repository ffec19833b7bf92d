#pragma once
// The arithmetic of the message dialog and the input boxes: everything is
// measured in dialog units of the font actually used, so the layout is a pure
// function of a few font measurements and can be checked without a screen.

#include <vector>

namespace kovira {

// Multiply, then divide, rounding halves away from zero; -1 when c is 0.
int MulDiv(int a, int b, int c);

// The dialog units of a font, from the extent of the 52 letters A-Z a-z.
struct TDialogUnits {
  int AverageWidth = 0;  // the letters' width / 52, rounded down
  int Height = 0;        // the letters' height

  static TDialogUnits FromLetters(int lettersWidth, int lettersHeight);
  int X(int units) const { return MulDiv(units, AverageWidth, 4); }  // quarters of a character
  int Y(int units) const { return MulDiv(units, Height, 8); }        // eighths of a character
};

struct TRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

// The message dialog's quantities, in pixels.
struct TMsgDlgLayout {
  int HM = 0, VM = 0, HS = 0, VS = 0, BW = 0, BH = 0, BG = 0;
  int ClientWidth = 0, ClientHeight = 0;
  bool HasIcon = false;
  TRect Icon;                  // iconSize square at (HM, VM) when HasIcon
  TRect Text;                  // exactly the measured text size
  std::vector<TRect> Buttons;  // left to right
};

// The width at which a message is wrapped: half the screen, rounded down.
int MessageWrapWidth(int screenWidth);

// The icon's room, whatever the icon's real size, at the designed size.
inline constexpr int kMsgDlgIconSize = 32;

// textWidth, textHeight: the rectangle the wrapped text needs; iconSize: the
// icon's room in pixels (kMsgDlgIconSize, scaled where the screen's pixels
// are smaller than the designed ones).
TMsgDlgLayout LayoutMsgDlg(const TDialogUnits& du, int textWidth, int textHeight, bool hasIcon,
                           int buttonCount, int iconSize = kMsgDlgIconSize);

// An input box with one or two fields.
struct TInputBoxLayout {
  int ClientWidth = 0, ClientHeight = 0;
  std::vector<TRect> Prompts;  // top-left corners; labels size themselves
  std::vector<TRect> Fields;   // left, top, width; the height is the edit box's own
  TRect OkButton, CancelButton;
};

TInputBoxLayout LayoutInputBox(const TDialogUnits& du, int fieldCount);

}  // namespace kovira
