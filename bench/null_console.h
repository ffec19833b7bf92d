/*
 * Implements TConsole so that calls return without waiting for a user: most output is dropped,
 * history lines and message dialogs are counted, and the command text is stored so that it reads
 * back as set. The counts run from construction and are not reset here, so they include whatever
 * happens during setup.
 */
#pragma once
// A console that shows nothing and answers every dialog at once, so that a
// benchmark measures the program's own work.

#include "core/console.h"

namespace kovira::bench {

class TNullConsole : public TConsole {
 public:
  long Lines = 0;
  // Counts ShowMsgDlg calls alone; requests for a file name or typed input leave it unchanged.
  long Dialogs = 0;

  void AddHistoryLine(std::string_view) override { ++Lines; }
  void ClearHistory() override {}
  void SaveHistoryToFile(const TFilePath&) override {}
  std::string GetCommandText() override { return Command; }
  void SetCommandText(std::string_view text) override { Command.assign(text); }
  void AddCommandEntry(std::string_view) override {}
  void ClearCommandBox() override {}
  void SaveCommandListToFile(const TFilePath&) override {}
  void SetStatusText(std::string_view) override {}
  void SetWindowCaption(std::string_view) override {}
  // Like the input methods below, returns false and leaves the caller's variable untouched.
  bool AskFileName(TFileDialog, TFilePath&) override { return false; }
  TMsgResult ShowMsgDlg(std::string_view, TMsgKind, TMsgButtons, std::int32_t) override {
    ++Dialogs;
    return drOK;
  }
  bool InputLine(std::string_view, std::string_view, std::string&) override { return false; }
  bool InputTwoLines(std::string_view, std::string_view, std::string_view, std::string&,
                     std::string&) override {
    return false;
  }
  void ShowNetInfoWindow() override {}
  void ShowHelpWindow(bool) override {}
  void ShowAboutWindow() override {}
  void CloseMainWindow() override {}
  void ShowApplicationError(std::string_view) override {}

 private:
  std::string Command;
};

}  // namespace kovira::bench
