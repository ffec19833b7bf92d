#pragma once
// The command line: a drop-down combo box whose edit field is the command
// text and whose list is the command list. Up and Down walk the lines sent
// before (never the list's entries; with Alt, or with the list dropped, they
// stay the list's), PageUp and PageDown scroll the history, text pasted
// with several lines is sent line by line, and a character that the
// program's character set lacks is typed as "?".

#include <windows.h>

#include <functional>
#include <string>

#include "core/session/command_recall.h"

namespace kovira::win {

class TCommandLine {
 public:
  struct THandlers {
    std::function<void()> Send;                  // the line as it stands is sent
    std::function<void(bool up)> ScrollHistory;  // PageUp, PageDown
    std::function<bool()> StillOpen;             // false once a sent line closed the window
  };

  void Create(HWND parent, int id, THandlers handlers);
  HWND Box() const { return Combo; }
  HWND Field() const { return Edit; }

  std::wstring Text() const;
  void SetText(const std::wstring& text);
  void AddEntry(const std::wstring& text);
  void Clear();  // text, list and the lines sent
  // The sent line for Up and Down; the field's own undo is forgotten, so
  // that Ctrl+Z next undoes the line's step.
  void Sent(const std::wstring& line);

  void SetFont(HFONT font);
  // The closed box's height for its font.
  int NaturalHeight() const;
  void Place(int left, int top, int width, int height);

  // A hint shown in the empty field until the first line is sent.
  void SetHint(const std::wstring& hint);

  // Ctrl+Z and the redo keys while the field has typing to take back:
  // true when the field took the key.
  bool UndoTyping();
  bool RedoTyping();

 private:
  static LRESULT CALLBACK FieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR id, DWORD_PTR self);
  LRESULT HandleField(UINT message, WPARAM wParam, LPARAM lParam);
  bool Key(WPARAM key);
  void Paste();
  void Insert(const std::wstring& text);
  // The field's own menu, its Paste going through Paste().
  void ShowMenu(LPARAM where);

  HWND Combo = nullptr;
  HWND Edit = nullptr;
  THandlers On;
  TCommandRecall Recall;
  HFONT Font = nullptr;
  int Borders = 0;            // the closed box's height beyond its field's
  int FieldPad = -1;          // the field's height beyond its font's line, once measured
  bool TypingUndone = false;  // Ctrl+Z took typing back: the redo keys put it again
  bool PendingHigh = false;   // half of a character beyond the basic plane was typed
  bool Hinted = false;
};

}  // namespace kovira::win
