#pragma once
// The console: every way in which the program's session reaches the user.
// The desktop windows, the terminal front end and the page each carry it
// out; tests carry it out with a recorder. Beside it, the vocabulary of
// message boxes (kinds, buttons, results, captions and access keys) that the
// front ends' own dialogs share.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_path.h"

namespace kovira {

enum TMsgKind : std::uint8_t {
  mkWarning = 0,
  mkError = 1,
  mkInformation = 2,
  mkConfirmation = 3,
  mkCustom = 4,
};

// The buttons of a message dialog; bit n of a TMsgButtons set is button n.
enum TMsgBtn : std::uint8_t {
  dbYes = 0,
  dbNo = 1,
  dbOK = 2,
  dbCancel = 3,
  dbAbort = 4,
  dbRetry = 5,
  dbIgnore = 6,
  dbAll = 7,
  dbHelp = 8,
};
constexpr int kButtonCount = 9;

struct TMsgButtons {
  std::uint16_t Bits = 0;
  constexpr TMsgButtons() = default;
  constexpr explicit TMsgButtons(std::uint16_t bits) : Bits(bits) {}
  constexpr TMsgButtons(std::initializer_list<TMsgBtn> buttons) {
    for (TMsgBtn b : buttons) Bits = static_cast<std::uint16_t>(Bits | (1u << b));
  }
  constexpr bool Has(int button) const {
    return button >= 0 && button < 16 && ((Bits >> button) & 1u) != 0;
  }
  friend constexpr bool operator==(TMsgButtons, TMsgButtons) = default;
};

enum TMsgResult : std::uint16_t {
  drNone = 0,
  drOK = 1,
  drCancel = 2,
  drAbort = 3,
  drRetry = 4,
  drIgnore = 5,
  drYes = 6,
  drNo = 7,
  drAll = 8,
};

// Caption ("&" marks the access key) and result of each button, by bit.
struct TButtonInfo {
  std::string_view Caption;
  TMsgResult Result;  // drNone for Help, which leaves the dialog open
  bool IsDefault;
  bool IsCancel;
};
const TButtonInfo& ButtonInfo(int button);
std::string_view KindCaption(TMsgKind kind);  // "" for mkCustom: the application title
std::string ButtonCaptionText(int button);    // the caption without its "&"
char ButtonAccessKey(int button);             // the upper-case letter after "&"

// The four file dialogs of the main window.
enum class TFileDialog { odOpen, sdSave, sdSaveHistory, sdSaveCommands };

struct TFileType {
  std::string_view Label;
  std::string_view Pattern;
};
struct TFileDialogInfo {
  bool IsOpen;
  std::string_view Title;
  TFileType Types[2];
  std::string_view DefaultExt;   // with its dot
  std::string_view DefaultName;  // "" when none
};
const TFileDialogInfo& FileDialogInfo(TFileDialog dialog);

// A message box's text, one entry a line (the core's texts break lines with
// a carriage return; the session splits them).
using TMessageLines = std::vector<std::string>;

// A box's text split at its carriage returns, the box's own line breaks,
// into lines; their room is reused (a script may raise a box at every line).
void SplitLines(std::string_view text, TMessageLines& lines);

// The questions the program asks.
enum class TQuestionButtons : std::uint8_t { YesNo, YesNoCancel };

// What a file dialog is asked to show: which dialog, and the name to offer
// (the one chosen last in it, else its default name; may be empty).
struct TFileRequest {
  TFileDialog Dialog;
  TFilePath Offered;
};

// The file a file dialog gave; Typed when the user typed the name (a name
// typed without an extension gets the dialog's), not when a file was picked.
struct TChosenFile {
  TFilePath Path;
  bool Typed = true;
};

// What the core asks of a front end: to show the history, the command list,
// the status bar and the caption as the session writes them, to ask the
// user (message boxes, file dialogs, input boxes) and to show its windows.
// Text is in the program's 8-bit character set (Windows-1250); file names
// are the system's bytes (TFilePath).
class TConsole {
 public:
  virtual ~TConsole() = default;

  virtual void AddHistoryLine(std::string_view text) = 0;
  virtual void ClearHistory() = 0;
  // The command line's list of earlier commands.
  virtual void AddCommandEntry(std::string_view text) = 0;
  virtual void ClearCommandList() = 0;
  virtual void SetStatusText(std::string_view text) = 0;
  virtual void SetWindowCaption(std::string_view text) = 0;

  // An error box with one OK button.
  virtual void ShowError(const TMessageLines& lines) = 0;
  // A confirmation box: drYes, drNo, or drCancel (also when it is closed by
  // its close box).
  virtual TMsgResult Ask(const TMessageLines& lines, TQuestionButtons buttons) = 0;
  // The application's error box (caption "Kovira"): a failure that ended
  // what the user asked for.
  virtual void ShowApplicationError(std::string_view text) = 0;

  // None when cancelled. A relative name is taken where the front end takes
  // names; when that folder is gone the name stays relative (the core then
  // refuses it).
  virtual std::optional<TChosenFile> AskFileName(const TFileRequest& request) = 0;
  // Input boxes: false when cancelled; otherwise the fields hold what the
  // user left in them. A field takes at most its limit of characters (the
  // session cuts them to their limits too).
  virtual bool InputLine(std::string_view caption, std::string_view prompt, std::string& value,
                         std::size_t limit) = 0;
  virtual bool InputTwoLines(std::string_view caption, std::string_view prompt1,
                             std::string_view prompt2, std::string& value1, std::string& value2,
                             std::size_t limit1, std::size_t limit2) = 0;

  // The windows: each reads what it shows from the session.
  virtual void ShowNetInfoWindow() = 0;
  virtual void ShowHelpWindow(bool modal) = 0;
  virtual void ShowAboutWindow() = 0;
  // The close query has allowed the program to end: the main window closes.
  virtual void CloseMainWindow() = 0;

  // A network file was opened or saved successfully (its full path): the
  // desktop offers it again among the recent networks.
  virtual void NetworkFileUsed(const TFilePath& /*path*/) {}
  // A file was written (a network, the history, the command list): the page
  // offers it as a download.
  virtual void FileSaved(const TFilePath& /*path*/) {}
};

// The longest text each input box field takes: the title; the author, as
// much as the network file keeps.
constexpr std::size_t kTitleFieldLimit = 255;
constexpr std::size_t kAuthorFieldLimit = 32;

}  // namespace kovira
