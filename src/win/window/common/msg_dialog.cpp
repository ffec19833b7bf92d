#include "win/window/common/msg_dialog.h"

#include <commctrl.h>

#include <cstring>
#include <vector>

#include "core/views/dialog_layout.h"
#include "win/window/common/cp1250_field.h"
#include "win/window/common/dpi.h"
#include "win/window/common/wide_text.h"

namespace kovira::win {

namespace {

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kDialogExStyle = WS_EX_DLGMODALFRAME;
constexpr int kFirstButtonId = 1000;  // + the button's bit; clear of IDOK and IDCANCEL
constexpr int kFirstFieldId = 900;
constexpr int kOkId = kFirstButtonId + dbOK;
constexpr int kCancelId = kFirstButtonId + dbCancel;

// What one dialog shows and what it came to.
struct TDialogPlan {
  HWND Owner = nullptr;
  std::wstring Caption;
  // The message dialog.
  std::wstring Text;
  TMsgKind Kind = mkError;
  TMsgButtons Buttons;
  // The input boxes (no prompt: a message dialog).
  std::vector<std::wstring> Prompts;
  std::vector<std::wstring> Values;
  std::vector<std::size_t> Limits;

  TMessageFont Font;
  HICON Icon = nullptr;
  bool IconOwned = false;
  std::vector<int> ButtonIds;  // left to right
};

bool IsInputBox(const TDialogPlan& plan) {
  return !plan.Prompts.empty();
}

// A carriage return, alone or before a line feed, breaks a line.
std::wstring WithLineBreaks(const std::wstring& text) {
  std::wstring lines;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == L'\r' || text[i] == L'\n') {
      if (text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n') ++i;
      lines += L"\r\n";
    } else {
      lines += text[i];
    }
  }
  return lines;
}

std::wstring KindCaptionText(TMsgKind kind) {
  if (kind == mkCustom) return L"Kovira";
  return WideFromUtf8(KindCaption(kind));
}

LPCWSTR KindIconName(TMsgKind kind) {
  switch (kind) {
    case mkWarning:
      return IDI_EXCLAMATION;
    case mkError:
      return IDI_HAND;
    case mkInformation:
      return IDI_ASTERISK;
    default:
      return IDI_QUESTION;
  }
}

// The system's icon drawn for the size (common controls 6 has it; older
// ones give the 32-pixel one, scaled).
HICON SystemIcon(LPCWSTR name, int size) {
  using TLoadScaled = HRESULT(WINAPI*)(HINSTANCE, PCWSTR, int, int, HICON*);
  HMODULE controls = GetModuleHandleW(L"comctl32.dll");
  const auto load = controls == nullptr ? nullptr
                                        : reinterpret_cast<TLoadScaled>(reinterpret_cast<void*>(
                                              GetProcAddress(controls, "LoadIconWithScaleDown")));
  HICON icon = nullptr;
  if (load != nullptr && SUCCEEDED(load(nullptr, name, size, size, &icon))) return icon;
  return static_cast<HICON>(CopyImage(LoadIconW(nullptr, name), IMAGE_ICON, size, size, 0));
}

TDialogUnits MeasureUnits(HWND window, HFONT font) {
  static const wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  const SIZE size = TextExtent(window, font, kLetters, 52);
  return TDialogUnits::FromLetters(size.cx, size.cy);
}

HWND MakeChild(HWND dialog, const wchar_t* kind, const std::wstring& text, DWORD style, int id,
               const TRect& box, HFONT font, DWORD exStyle = 0) {
  HWND child = CreateWindowExW(exStyle, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, box.Left,
                               box.Top, box.Width, box.Height, dialog,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                               GetModuleHandleW(nullptr), nullptr);
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

// The monitor the owner stands on (the primary one without an owner).
RECT MonitorArea(HWND owner) {
  HMONITOR monitor = owner != nullptr ? MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY)
                                      : MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  GetMonitorInfoW(monitor, &info);
  return info.rcMonitor;
}

// Sizes the dialog for its client area and centres it on the screen.
void PlaceDialog(HWND dialog, HWND owner, int clientWidth, int clientHeight, UINT dpi) {
  const SIZE outer =
      OuterSizeForClient(SIZE{clientWidth, clientHeight}, kDialogStyle, kDialogExStyle, false, dpi);
  const RECT screen = MonitorArea(owner);
  const int left = screen.left + (screen.right - screen.left - outer.cx) / 2;
  const int top = screen.top + (screen.bottom - screen.top - outer.cy) / 2;
  SetWindowPos(dialog, nullptr, left, top, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// A prompt with an access key that takes the keyboard to its field: its
// first letter that no button and no prompt above has taken. A "&" of the
// prompt is shown as it stands.
std::wstring WithAccessKey(const std::wstring& prompt, std::wstring& taken) {
  std::wstring text;
  bool marked = false;
  for (const wchar_t c : prompt) {
    if (c == L'&') {
      text += L"&&";
      continue;
    }
    const wchar_t upper = static_cast<wchar_t>(
        reinterpret_cast<UINT_PTR>(CharUpperW(reinterpret_cast<LPWSTR>(static_cast<UINT_PTR>(c)))));
    if (!marked && IsCharAlphaW(c) && taken.find(upper) == std::wstring::npos) {
      taken += upper;
      text += L'&';
      marked = true;
    }
    text += c;
  }
  return text;
}

void BuildMessageDialog(HWND dialog, TDialogPlan& plan, UINT dpi) {
  HFONT font = plan.Font.Handle();
  const TDialogUnits du = MeasureUnits(dialog, font);
  const std::wstring text = WithLineBreaks(plan.Text);
  const RECT screen = MonitorArea(plan.Owner);
  RECT needed{0, 0, MessageWrapWidth(screen.right - screen.left), 0};
  HDC dc = GetDC(dialog);
  HGDIOBJ old = SelectObject(dc, font);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
            DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(dialog, dc);

  int count = 0;
  for (int b = 0; b < kButtonCount; ++b)
    if (plan.Buttons.Has(b)) ++count;
  const bool hasIcon = plan.Kind != mkCustom;
  const int iconSize = ScalePx(kMsgDlgIconSize, dpi);
  const TMsgDlgLayout layout = LayoutMsgDlg(du, needed.right - needed.left,
                                            needed.bottom - needed.top, hasIcon, count, iconSize);

  if (hasIcon) {
    plan.Icon = SystemIcon(KindIconName(plan.Kind), iconSize);
    plan.IconOwned = plan.Icon != nullptr;
    if (plan.Icon == nullptr) plan.Icon = LoadIconW(nullptr, KindIconName(plan.Kind));
    HWND icon =
        MakeChild(dialog, L"STATIC", L"", SS_ICON | SS_REALSIZECONTROL, -1, layout.Icon, font);
    SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(plan.Icon), 0);
    SetWindowPos(icon, nullptr, layout.Icon.Left, layout.Icon.Top, layout.Icon.Width,
                 layout.Icon.Height, SWP_NOZORDER | SWP_NOACTIVATE);
  }
  MakeChild(dialog, L"STATIC", text, SS_LEFT | SS_NOPREFIX, -1, layout.Text, font);

  for (int b = 0, i = 0; b < kButtonCount; ++b) {
    if (!plan.Buttons.Has(b)) continue;
    const TButtonInfo& info = ButtonInfo(b);
    const DWORD style = WS_TABSTOP | (i == 0 ? WS_GROUP | BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    MakeChild(dialog, L"BUTTON", WideFromUtf8(info.Caption), style, kFirstButtonId + b,
              layout.Buttons[static_cast<std::size_t>(i++)], font);
    plan.ButtonIds.push_back(kFirstButtonId + b);
  }
  PlaceDialog(dialog, plan.Owner, layout.ClientWidth, layout.ClientHeight, dpi);
  if (!plan.ButtonIds.empty()) {
    SendMessageW(dialog, DM_SETDEFID, static_cast<WPARAM>(plan.ButtonIds.front()), 0);
    SetFocus(GetDlgItem(dialog, plan.ButtonIds.front()));
  }
}

void BuildInputBox(HWND dialog, TDialogPlan& plan, UINT dpi) {
  HFONT font = plan.Font.Handle();
  const TDialogUnits du = MeasureUnits(dialog, font);
  const TInputBoxLayout layout = LayoutInputBox(du, static_cast<int>(plan.Prompts.size()));
  const int lineHeight = LineHeight(dialog, font);
  const int fieldHeight = lineHeight + ScalePx(7, dpi);
  std::wstring taken{static_cast<wchar_t>(ButtonAccessKey(dbOK)),
                     static_cast<wchar_t>(ButtonAccessKey(dbCancel))};
  for (std::size_t i = 0; i < plan.Prompts.size(); ++i) {
    const std::wstring prompt = WithAccessKey(plan.Prompts[i], taken);
    const SIZE size = TextExtent(dialog, font, prompt.c_str(), static_cast<int>(prompt.size()));
    TRect box = layout.Prompts[i];
    box.Width = size.cx + ScalePx(4, dpi);
    box.Height = lineHeight;
    // The prompt stands just before its field, so that its key reaches it.
    MakeChild(dialog, L"STATIC", prompt, SS_LEFT, -1, box, font);
    TRect field = layout.Fields[i];
    field.Height = fieldHeight;
    HWND edit =
        MakeChild(dialog, L"EDIT", plan.Values[i], WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL | ES_LEFT,
                  kFirstFieldId + static_cast<int>(i), field, font, WS_EX_CLIENTEDGE);
    SendMessageW(edit, EM_LIMITTEXT, static_cast<WPARAM>(plan.Limits[i]), 0);
    TypeAsCp1250(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
  }
  MakeChild(dialog, L"BUTTON", WideFromUtf8(ButtonInfo(dbOK).Caption),
            WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, kOkId, layout.OkButton, font);
  MakeChild(dialog, L"BUTTON", WideFromUtf8(ButtonInfo(dbCancel).Caption),
            WS_TABSTOP | BS_PUSHBUTTON, kCancelId, layout.CancelButton, font);
  PlaceDialog(dialog, plan.Owner, layout.ClientWidth, layout.ClientHeight, dpi);
  SendMessageW(dialog, DM_SETDEFID, kOkId, 0);
  SetFocus(GetDlgItem(dialog, kFirstFieldId));
}

// Escape: Cancel where there is one, so that Escape never takes a step
// that a Cancel would have avoided; else the left-most button with the
// cancel role (No); else, in a box with OK alone, OK.
int EscapeButtonId(const TDialogPlan& plan) {
  if (IsInputBox(plan)) return kCancelId;
  int escape = 0;
  for (const int id : plan.ButtonIds) {
    const int bit = id - kFirstButtonId;
    if (bit == dbCancel) return id;
    if (escape == 0 && ButtonInfo(bit).IsCancel) escape = id;
  }
  if (escape == 0 && plan.ButtonIds.size() == 1 && plan.ButtonIds.front() == kOkId) escape = kOkId;
  return escape;
}

void Finish(HWND dialog, TDialogPlan& plan, TMsgResult result) {
  if (IsInputBox(plan) && result == drOK)
    for (std::size_t i = 0; i < plan.Values.size(); ++i) {
      HWND edit = GetDlgItem(dialog, kFirstFieldId + static_cast<int>(i));
      std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
      text.resize(static_cast<std::size_t>(
          GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
      plan.Values[i] = text;
    }
  EndDialog(dialog, result);
}

void Press(HWND dialog, TDialogPlan& plan, int id) {
  const int bit = id - kFirstButtonId;
  if (bit < 0 || bit >= kButtonCount) return;
  const TMsgResult result = ButtonInfo(bit).Result;
  if (result != drNone) Finish(dialog, plan, result);  // Help leaves the dialog open
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* plan = reinterpret_cast<TDialogPlan*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      plan = reinterpret_cast<TDialogPlan*>(lParam);
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      SetWindowTextW(dialog, plan->Caption.c_str());
      const UINT dpi = WindowDpi(plan->Owner != nullptr ? plan->Owner : dialog);
      plan->Font.Make(dpi);
      if (IsInputBox(*plan))
        BuildInputBox(dialog, *plan, dpi);
      else
        BuildMessageDialog(dialog, *plan, dpi);
      return FALSE;  // the focus is set
    }
    case WM_COMMAND: {
      if (plan == nullptr) return FALSE;
      const int id = LOWORD(wParam);
      if (HIWORD(wParam) != BN_CLICKED && lParam != 0) return FALSE;
      if (id == IDCANCEL) {  // Escape
        if (const int escape = EscapeButtonId(*plan)) Press(dialog, *plan, escape);
        return TRUE;
      }
      if (id == IDOK) {  // Enter where no button has the focus: the default one
        const LRESULT def = SendMessageW(dialog, DM_GETDEFID, 0, 0);
        if (HIWORD(def) == DC_HASDEFID) Press(dialog, *plan, LOWORD(def));
        return TRUE;
      }
      Press(dialog, *plan, id);
      return TRUE;
    }
    case WM_SYSCOMMAND:  // the close box, Alt+F4: taken here, before any system
                         // turns it into the Escape key's IDCANCEL
      if ((wParam & 0xFFF0) != SC_CLOSE || plan == nullptr) return FALSE;
      Finish(dialog, *plan, drCancel);
      return TRUE;
    case WM_CLOSE:
      if (plan != nullptr) Finish(dialog, *plan, drCancel);
      return TRUE;
    case WM_DESTROY:
      if (plan != nullptr && plan->IconOwned) DestroyIcon(plan->Icon);
      return FALSE;
    default:
      return FALSE;
  }
}

// An empty dialog template: the controls are made at WM_INITDIALOG, in
// pixels of the font the dialog shows.
std::vector<WORD> EmptyTemplate() {
  std::vector<WORD> words(sizeof(DLGTEMPLATE) / sizeof(WORD) + 3, 0);  // + menu, class, title
  DLGTEMPLATE head{};
  head.style = kDialogStyle;
  head.dwExtendedStyle = kDialogExStyle;
  // A size to start from (the real one is set before it is shown): a
  // window made with no size at all is not drawn by every system.
  head.cx = 100;
  head.cy = 50;
  std::memcpy(words.data(), &head, sizeof(head));
  return words;
}

// Runs the dialog; the owner gets the keyboard back as the dialog goes, at
// the control that had it (a window gives it on its activation).
TMsgResult RunDialog(TDialogPlan& plan) {
  const std::vector<WORD> words = EmptyTemplate();
  const INT_PTR result = DialogBoxIndirectParamW(
      GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(words.data()), plan.Owner,
      DialogProc, reinterpret_cast<LPARAM>(&plan));
  return result > 0 ? static_cast<TMsgResult>(result) : drCancel;
}

}  // namespace

TMsgResult ShowMsgDlg(HWND owner, const std::wstring& text, TMsgKind kind, TMsgButtons buttons) {
  TDialogPlan plan;
  plan.Owner = owner;
  plan.Caption = KindCaptionText(kind);
  plan.Text = text;
  plan.Kind = kind;
  plan.Buttons = buttons;
  return RunDialog(plan);
}

bool InputLine(HWND owner, const std::wstring& caption, const std::wstring& prompt,
               std::wstring& value, std::size_t limit) {
  TDialogPlan plan;
  plan.Owner = owner;
  plan.Caption = caption;
  plan.Prompts = {prompt};
  plan.Values = {value};
  plan.Limits = {limit};
  if (RunDialog(plan) != drOK) return false;
  value = plan.Values[0];
  return true;
}

bool InputTwoLines(HWND owner, const std::wstring& caption, const std::wstring& prompt1,
                   const std::wstring& prompt2, std::wstring& value1, std::wstring& value2,
                   std::size_t limit1, std::size_t limit2) {
  TDialogPlan plan;
  plan.Owner = owner;
  plan.Caption = caption;
  plan.Prompts = {prompt1, prompt2};
  plan.Values = {value1, value2};
  plan.Limits = {limit1, limit2};
  if (RunDialog(plan) != drOK) return false;
  value1 = plan.Values[0];
  value2 = plan.Values[1];
  return true;
}

void ShowApplicationErrorBox(HWND owner, const std::wstring& text) {
  TDialogPlan plan;
  plan.Owner = owner;
  plan.Caption = KindCaptionText(mkCustom);
  plan.Text = text;
  plan.Kind = mkError;
  plan.Buttons = TMsgButtons{dbOK};
  RunDialog(plan);
}

}  // namespace kovira::win
