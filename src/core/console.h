#pragma once
// The console: every way in which the program's logic reaches the screen.
// The desktop windows and the terminal front end each carry it out; tests
// carry it out with a recorder. All text crossing this interface is in the
// program's 8-bit character set (Windows-1250); file names are not text: they
// cross it as the system's bytes (TFilePath).

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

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

class TConsole {
 public:
  virtual ~TConsole() = default;

  virtual void AddHistoryLine(std::string_view text) = 0;
  virtual void ClearHistory() = 0;
  // Throws EKoviraError("Cannot create file <name>.") when the file cannot be made.
  virtual void SaveHistoryToFile(const TFilePath& path) = 0;

  virtual std::string GetCommandText() = 0;
  virtual void SetCommandText(std::string_view text) = 0;
  virtual void AddCommandEntry(std::string_view text) = 0;
  virtual void ClearCommandBox() = 0;
  virtual void SaveCommandListToFile(const TFilePath& path) = 0;

  virtual void SetStatusText(std::string_view text) = 0;
  virtual void SetWindowCaption(std::string_view text) = 0;

  // False when cancelled; otherwise path is the chosen file's full path, or
  // the relative name as given when the folder it is taken in is gone (the
  // core then refuses it).
  virtual bool AskFileName(TFileDialog dialog, TFilePath& path) = 0;
  virtual TMsgResult ShowMsgDlg(std::string_view text, TMsgKind kind, TMsgButtons buttons,
                                std::int32_t helpContext) = 0;
  virtual bool InputLine(std::string_view caption, std::string_view prompt, std::string& value) = 0;
  virtual bool InputTwoLines(std::string_view caption, std::string_view prompt1,
                             std::string_view prompt2, std::string& value1,
                             std::string& value2) = 0;

  virtual void ShowNetInfoWindow() = 0;
  virtual void ShowHelpWindow(bool modal) = 0;
  virtual void ShowAboutWindow() = 0;
  virtual void CloseMainWindow() = 0;

  // The application's error box (caption "Kovira"): shows a failure that ended
  // the running handler.
  virtual void ShowApplicationError(std::string_view text) = 0;

  // A network file was opened or saved successfully (its full path): the
  // desktop offers it again among the recent networks.
  virtual void NetworkFileUsed(const TFilePath& /*path*/) {}
};

// The longest text an input box field takes.
constexpr std::size_t kInputFieldLimit = 255;

}  // namespace kovira
