#pragma once
// Text pasted into the command line. One line is inserted where the caret
// is, its line end dropped; several lines are sent one by one, each as if
// typed and confirmed (the first after what is typed already), and a last
// line that the paste ends without a line end stays in the command line.

#include <string>
#include <string_view>
#include <vector>

namespace kovira::win {

struct TPastedText {
  std::vector<std::wstring> Sent;  // the lines to send, in order (none for one line)
  std::wstring Left;               // inserted at the caret after them
};

// Lines end in CR LF, LF or CR.
TPastedText SplitPastedText(std::wstring_view text);

}  // namespace kovira::win
