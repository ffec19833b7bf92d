#pragma once
// The view of the picture plan: white ground, scroll bars, dragging with
// the mouse, zoom by Ctrl+wheel and by "+", "-" and "0" (Fit) while it has
// the keyboard; the zoom itself is TPictureZoom's. Drawn with GDI+ through
// a buffer, so that scrolling does not flicker.

#include <windows.h>

#include <memory>

#include "core/picture/picture_plan.h"
#include "win/window/common/routed_window.h"
#include "win/window/logic/picture_zoom.h"
#include "win/window/picture_painting.h"

namespace kovira::win {

class TPictureView final : private TRoutedWindow {
 public:
  TPictureView() = default;
  ~TPictureView() override;

  // Makes the view as a child of parent with the control ID id.
  bool Create(HWND parent, int id, std::shared_ptr<TPlanFonts> fonts);
  HWND Hwnd() const { return View; }

  // What to draw. keepZoom: a following picture keeps a zoom by hand (a
  // fitted one is fitted again); otherwise the plan is shown readable.
  void SetPlan(TPicturePlan plan, bool keepZoom);
  const TPicturePlan& Plan() const { return Shown; }
  void SetFonts(std::shared_ptr<TPlanFonts> fonts) { Fonts = std::move(fonts); }

  void ZoomIn();
  void ZoomOut();
  void Fit();
  void ShowReadable();
  void SetBaseZoom(double base, bool neverBelow);
  const TPictureZoom& Zoom() const { return Zooming; }

 private:
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;
  void Attach(HWND window) override { View = window; }
  TSizeF Area() const { return Shown.Area.Size(); }
  TSizeF Room() const;
  // The zoom changed: scroll bars and drawing anew, keeping the picture's
  // point under the view's pixel (x, y) where it was.
  void ZoomChanged(double before, int x, int y);
  void UpdateScrollBars();
  void ScrollTo(int x, int y);
  void Scroll(int bar, int request);
  void Paint();

  HWND View = nullptr;
  std::shared_ptr<TPlanFonts> Fonts;
  TPicturePlan Shown;
  TPictureZoom Zooming;
  int ScrollX = 0;
  int ScrollY = 0;
  bool Dragging = false;
  POINT DragFrom{};
  int DragScrollX = 0;
  int DragScrollY = 0;
  int WheelRest = 0;  // of a wheel turned in small steps
};

}  // namespace kovira::win
