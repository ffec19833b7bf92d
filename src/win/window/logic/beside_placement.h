#pragma once
// Where a window opens beside the main window: to its right where the
// screen has room, else to its left; with no room on either side, against
// the edge of the screen on the side with more room, over part of the main
// window but never over its command line, so that the user can read the
// window and go on typing. A window that may be lower is made lower (not
// below its least height) where that keeps it clear of the line; and every
// window stays whole on the screen, over the line if it must. Plain
// rectangles in screen pixels, so that the arithmetic is tested anywhere.

namespace kovira::win {

struct TPlaceRect {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  int Right() const { return X + Width; }
  int Bottom() const { return Y + Height; }
  bool Contains(const TPlaceRect& r) const {
    return r.X >= X && r.Y >= Y && r.Right() <= Right() && r.Bottom() <= Bottom();
  }
  bool Intersects(const TPlaceRect& r) const {
    return X < r.Right() && r.X < Right() && Y < r.Bottom() && r.Y < Bottom();
  }
  friend bool operator==(const TPlaceRect&, const TPlaceRect&) = default;
};

// The frame of a window of frameWidth x frameHeight beside mainFrame, clear
// of keepClear (the command line), within screen (the work area); made
// lower down to leastHeight where the screen needs it.
TPlaceRect BesideFrame(int frameWidth, int frameHeight, int leastHeight,
                       const TPlaceRect& mainFrame, const TPlaceRect& keepClear,
                       const TPlaceRect& screen);

// The frame moved (and cut to the screen's size) to lie whole on screen.
TPlaceRect OnScreen(const TPlaceRect& frame, const TPlaceRect& screen);

// The frame centred on the screen, whole on it.
TPlaceRect CentredOn(int frameWidth, int frameHeight, const TPlaceRect& screen);

}  // namespace kovira::win
