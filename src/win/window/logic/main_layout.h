#pragma once
// Where the main window's controls go in a client area of a given size. At
// 96 DPI and the designed sizes: the status bar takes the bottom 19 pixels,
// the row of the command line and OK the 21 above it, the label stands 2
// above that row and the history ends 5 above the label, so that a client
// area of 535 x 307 gives the history 535 x 247, the label at 252, the
// command line and OK at 267 (the line 505 wide, OK at 505) and the status
// bar at 288. At a larger DPI or text size the parts grow, and the positions
// are summed from them so that rounding never makes two controls overlap.

namespace kovira::win {

struct TBox {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  friend bool operator==(const TBox&, const TBox&) = default;
};

// The heights and widths the controls need, already at the window's DPI.
struct TMainRowSizes {
  int StatusHeight = 19;
  int RowHeight = 21;  // the command line's and OK's
  int OkWidth = 30;
  int LabelWidth = 50;
  int LabelHeight = 13;
  int LabelGap = 2;    // between the label and the row
  int HistoryGap = 5;  // between the history and the label
};

struct TMainLayout {
  TBox History, Label, Command, Ok, Status;
};

TMainLayout LayoutMainWindow(int clientWidth, int clientHeight, const TMainRowSizes& sizes);

// The least client area in which every control stays usable: the band under
// the history, historyHeight for at least three lines of it, and beside OK a
// command line commandWidth wide.
struct TClientSize {
  int Width = 0, Height = 0;
};
TClientSize LeastClientSize(const TMainRowSizes& sizes, int historyHeight, int commandWidth);

}  // namespace kovira::win
