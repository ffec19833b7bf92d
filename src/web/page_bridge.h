#pragma once
// The calls from the program into the page's JavaScript (the object in
// site/bridge.js, handed over as Module.page). Text crosses as UTF-8. The
// calls that wait for the user (a dialog) suspend the program with Asyncify
// until the page has an answer; the page sends it one call at a time, so
// nothing else runs in the program meanwhile.

#include <cstddef>
#include <string>
#include <string_view>

namespace kovira::page {

void AddHistoryLine(std::string_view utf8);
void ClearHistory();
void SetCommandText(std::string_view utf8);
void AddCommandEntry(std::string_view utf8);
void ClearCommandBox();
void SetStatusText(std::string_view utf8);
void SetCaption(std::string_view utf8);
// A window with lines of text: "help", "about", or a panel that stays open
// beside the history: "help-panel" or "explain".
void ShowWindow(std::string_view window, std::string_view utf8Lines);
// The network information window: the listing's lines and the network as
// DOT text (the last search emphasised) for the page to lay out and draw.
void ShowNetInfo(std::string_view utf8Lines, std::string_view utf8Dot);
// A file the program has written (its full path in the in-memory file
// system) offered for download under its own name.
void OfferDownload(std::string_view path);
void UndoState(bool canUndo, bool canRedo);
void Closed();

// The message dialog: the button's result (drCancel for the close box).
int ShowMsgDlg(std::string_view utf8Text, int kind, int buttons);
// An input box with one or two fields, each taking at most its limit of
// characters: false when not accepted; values are written back only when
// accepted.
bool InputLine(std::string_view caption, std::string_view prompt, std::string& value,
               std::size_t limit);
bool InputTwoLines(std::string_view caption, std::string_view prompt1, std::string_view prompt2,
                   std::string& value1, std::string& value2, std::size_t limit1,
                   std::size_t limit2);
// A file dialog: false when cancelled; otherwise name is the file's name as
// typed or chosen (a file chosen to open is already written to the root folder
// under that name).
bool AskFileName(int dialog, std::string_view title, std::string_view offered, bool open,
                 std::string& name);

}  // namespace kovira::page
