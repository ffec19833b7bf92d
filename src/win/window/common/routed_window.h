#pragma once
// A window of the program's own class whose messages go to an object: the
// object rides in CreateWindowExW's parameter and then in the window's
// GWLP_USERDATA. A window may go before its object (with its parent or
// owner): the object is then told and outlives it.

#include <windows.h>

namespace kovira::win {

class TRoutedWindow {
 public:
  TRoutedWindow() = default;
  TRoutedWindow(const TRoutedWindow&) = delete;
  TRoutedWindow& operator=(const TRoutedWindow&) = delete;
  virtual ~TRoutedWindow() = default;

 protected:
  // Registers type's class once (its procedure and instance are set here)
  // and makes the window. A child (WS_CHILD) has the control ID id and no
  // size yet; a top-level window stands where the system puts it.
  bool CreateRouted(WNDCLASSEXW type, DWORD exStyle, const wchar_t* text, DWORD style, HWND parent,
                    int id = 0);
  // Every message from WM_NCCREATE on, WM_NCDESTROY excepted.
  virtual LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) = 0;
  // The window made (at WM_NCCREATE, before Handle sees it) or gone
  // (nullptr, at WM_NCDESTROY).
  virtual void Attach(HWND window) = 0;

  // Destroys the window with no message of its end reaching the object, and
  // forgets it.
  static void DestroyUnrouted(HWND& window);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

}  // namespace kovira::win
