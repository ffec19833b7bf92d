#pragma once
// The window that shows an example lesson's questions beside the main
// window: a read-only text, wrapped, that can be selected and copied, and
// Close. It opens without taking the keyboard from the command line, so the
// questions can be typed straight away; Close and Escape hide it (as the
// other windows beside the main one, its caption has no buttons), and it
// goes with the main window.

#include <memory>
#include <string>

#include "win/window/secondary_windows.h"

namespace kovira::win {

inline constexpr int kIdQuestionsText = 1401;   // the text (EDIT)
inline constexpr int kIdQuestionsClose = 1402;  // Close (BUTTON)

class TQuestionsWindow : public TModelessWindow {
 public:
  // Shows the text under the lesson's title, or puts it in the window that
  // is shown already, from its start.
  virtual void ShowQuestions(const std::wstring& title, const std::wstring& text) = 0;
};

// Made hidden the first time it is shown, owned by context.Owner.
std::unique_ptr<TQuestionsWindow> MakeQuestionsWindow(const TWindowContext& context);

}  // namespace kovira::win
