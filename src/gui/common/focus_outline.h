#pragma once
// A frame in the highlight colour drawn over a control while it has the
// keyboard focus, whatever the style shows of focus itself (some styles show
// it only after Tab, some not on a default button at all). It is a child of
// the control, drawn over it and letting the mouse through; it is hidden,
// and so left out of the accessibility tree, while the control has no focus.

#include <QWidget>

namespace kovira {

class TFocusOutline : public QWidget {
 public:
  // Outlines control, the frame inset by the given pixels from its edges.
  static TFocusOutline* Attach(QWidget* control, int inset);

  static constexpr int kWidth = 2;  // pixels

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  TFocusOutline(QWidget* control, int inset);

  QWidget* Control;
  int Inset;
};

}  // namespace kovira
