#include "win/window/common/routed_window.h"

namespace kovira::win {

bool TRoutedWindow::CreateRouted(WNDCLASSEXW type, DWORD exStyle, const wchar_t* text, DWORD style,
                                 HWND parent, int id) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW known{};
  known.cbSize = sizeof(known);
  if (!GetClassInfoExW(instance, type.lpszClassName, &known)) {
    type.cbSize = sizeof(type);
    type.lpfnWndProc = &TRoutedWindow::Procedure;
    type.hInstance = instance;
    if (RegisterClassExW(&type) == 0) return false;
  }
  const bool child = (style & WS_CHILD) != 0;
  const int place = child ? 0 : CW_USEDEFAULT;
  const int size = child ? 0 : 100;
  return CreateWindowExW(exStyle, type.lpszClassName, text, style, place, place, size, size, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance,
                         this) != nullptr;
}

void TRoutedWindow::DestroyUnrouted(HWND& window) {
  if (window == nullptr) return;
  SetWindowLongPtrW(window, GWLP_USERDATA, 0);
  DestroyWindow(window);
  window = nullptr;
}

LRESULT CALLBACK TRoutedWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<TRoutedWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->Attach(window);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<TRoutedWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->Attach(nullptr);
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return self->Handle(message, wParam, lParam);
}

}  // namespace kovira::win
