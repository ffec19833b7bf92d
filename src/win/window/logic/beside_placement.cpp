#include "win/window/logic/beside_placement.h"

#include <algorithm>

namespace kovira::win {

namespace {

// Like std::clamp, but a range that is empty (the window is larger than the
// room) gives its low end.
int Within(int value, int low, int high) {
  return std::max(low, std::min(value, high));
}

TPlaceRect At(int x, int y, int width, int height) {
  return TPlaceRect{x, y, width, height};
}

TPlaceRect BesidePosition(int width, int height, const TPlaceRect& main,
                          const TPlaceRect& keepClear, const TPlaceRect& screen) {
  const int besideTop = Within(main.Y, screen.Y, screen.Bottom() - height);
  if (main.Right() + width <= screen.Right()) return At(main.Right(), besideTop, width, height);
  if (main.X - width >= screen.X) return At(main.X - width, besideTop, width, height);

  // No room on either side: against the screen's edge on the side with more
  // room, so that as little of the main window as can be is covered.
  const int roomRight = screen.Right() - main.Right();
  const int roomLeft = main.X - screen.X;
  const int left =
      roomRight >= roomLeft ? Within(screen.Right() - width, screen.X, screen.Right()) : screen.X;
  const int roomAbove = keepClear.Y - screen.Y;
  const int roomBelow = screen.Bottom() - keepClear.Bottom();
  // Above the line: level with the main window's top where it can be, so
  // that the newest lines of the history, just above the command line, stay
  // in view as long as there is room.
  if (height <= roomAbove)
    return At(left, Within(main.Y, screen.Y, keepClear.Y - height), width, height);
  if (height <= roomBelow) return At(left, keepClear.Bottom(), width, height);
  return roomAbove >= roomBelow
             ? At(left, screen.Y, width, height)
             : At(left, Within(keepClear.Bottom(), screen.Y, screen.Bottom() - height), width,
                  height);
}

}  // namespace

TPlaceRect OnScreen(const TPlaceRect& frame, const TPlaceRect& screen) {
  const int width = std::min(frame.Width, screen.Width);
  const int height = std::min(frame.Height, screen.Height);
  return At(Within(frame.X, screen.X, screen.Right() - width),
            Within(frame.Y, screen.Y, screen.Bottom() - height), width, height);
}

TPlaceRect CentredOn(int frameWidth, int frameHeight, const TPlaceRect& screen) {
  return OnScreen(At(screen.X + (screen.Width - frameWidth) / 2,
                     screen.Y + (screen.Height - frameHeight) / 2, frameWidth, frameHeight),
                  screen);
}

TPlaceRect BesideFrame(int frameWidth, int frameHeight, int leastHeight,
                       const TPlaceRect& mainFrame, const TPlaceRect& keepClear,
                       const TPlaceRect& screen) {
  const auto frameOf = [&](int height) {
    return BesidePosition(frameWidth, height, mainFrame, keepClear, screen);
  };
  const auto clear = [&](const TPlaceRect& frame) {
    return screen.Contains(frame) && !frame.Intersects(keepClear);
  };
  TPlaceRect frame = frameOf(frameHeight);
  const int least = std::min(leastHeight, frameHeight);
  if (!clear(frame) && least < frameHeight) {
    // As high as the screen (beside the main window), else as the room above
    // or below the line, else as low as it may be.
    const int roomAbove = keepClear.Y - screen.Y;
    const int roomBelow = screen.Bottom() - keepClear.Bottom();
    frame = frameOf(least);
    for (const int room : {screen.Height, std::max(roomAbove, roomBelow)}) {
      const TPlaceRect lower = frameOf(Within(room, least, frameHeight));
      if (clear(lower)) {
        frame = lower;
        break;
      }
    }
  }
  return OnScreen(frame, screen);
}

}  // namespace kovira::win
