/*
 * Stacks the controls upward from the bottom edge and leaves the remaining height to the history;
 * LeastClientSize adds up the same parts, so the two must change together.
 */
#include "win/window/logic/main_layout.h"

namespace kovira::win {

TMainLayout LayoutMainWindow(int w, int h, const TMainRowSizes& s) {
  TMainLayout l;
  const int statusTop = h - s.StatusHeight;
  const int rowTop = statusTop - s.RowHeight;
  const int labelTop = rowTop - s.LabelGap - s.LabelHeight;
  l.History = {0, 0, w, labelTop - s.HistoryGap};
  l.Label = {0, labelTop, s.LabelWidth, s.LabelHeight};
  l.Command = {0, rowTop, w - s.OkWidth, s.RowHeight};
  l.Ok = {w - s.OkWidth, rowTop, s.OkWidth, s.RowHeight};
  l.Status = {0, statusTop, w, s.StatusHeight};
  return l;
}

TClientSize LeastClientSize(const TMainRowSizes& s, int historyHeight, int commandWidth) {
  // At the default sizes 5 + 13 + 2 + 21 + 19 = 60, which leaves 247 of a height of 307.
  const int band = s.HistoryGap + s.LabelHeight + s.LabelGap + s.RowHeight + s.StatusHeight;
  const int labelRow = s.LabelWidth;
  const int width = commandWidth + s.OkWidth;
  return {width > labelRow ? width : labelRow, historyHeight + band};
}

}  // namespace kovira::win
