#pragma once
// A console for tests: records every call as a line of text and answers
// dialogs from queues of prepared answers. With a session (TSessionUnderTest)
// it runs the whole program without a window.

#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/session/session.h"

namespace kovira::test {

class TRecordingConsole : public TConsole {
 public:
  // Everything that happened, one entry per call, e.g. "history: Network cleared".
  std::vector<std::string> Calls;
  std::vector<std::string> History;
  std::vector<std::string> Commands;
  std::string Status;
  std::string Caption = "Kovira";

  // Prepared answers; an empty queue answers as a close box or a cancel.
  std::deque<TMsgResult> DialogAnswers;
  std::deque<std::optional<std::string>> FileNames;  // nullopt: cancelled
  std::size_t FileNamesHidden = 0;  // bytes of each name's folder that the user never sees
  bool FileNamesTyped = false;      // typed (a missing extension is added), not picked
  std::deque<std::optional<std::string>> InputAnswers;  // one per field; nullopt: cancelled
  std::vector<std::size_t> InputLimits;                 // each field's limit, as asked
  bool HonourInputLimits = true;                        // a field keeps only its limit of an answer
  int CloseRequests = 0;

  std::vector<std::string> Dialogs() const { return Filter("dialog: "); }
  std::vector<std::string> Filter(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& c : Calls)
      if (c.rfind(prefix, 0) == 0) out.push_back(c.substr(prefix.size()));
    return out;
  }

  void AddHistoryLine(std::string_view text) override {
    History.emplace_back(text);
    Calls.push_back("history: " + std::string(text));
  }
  void ClearHistory() override {
    History.clear();
    Calls.push_back("clear history");
  }
  void AddCommandEntry(std::string_view text) override {
    Commands.emplace_back(text);
    Calls.push_back("command entry: " + std::string(text));
  }
  void ClearCommandList() override {
    Commands.clear();
    Calls.push_back("clear command box");
  }
  void SetStatusText(std::string_view text) override {
    Status.assign(text);
    Calls.push_back("status: " + Status);
  }
  void SetWindowCaption(std::string_view text) override {
    Caption.assign(text);
    Calls.push_back("caption: " + Caption);
  }
  std::optional<TChosenFile> AskFileName(const TFileRequest& request) override {
    Calls.push_back("file dialog: " + std::string(FileDialogInfo(request.Dialog).Title));
    if (FileNames.empty()) return std::nullopt;
    std::optional<std::string> answer = FileNames.front();
    FileNames.pop_front();
    if (!answer) return std::nullopt;
    return TChosenFile{TFilePath(*answer, FileNamesHidden), FileNamesTyped};
  }
  // A box's lines joined by "\r", as the core writes them.
  static std::string Joined(const TMessageLines& lines) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i > 0 ? "\r" : "") + lines[i];
    return text;
  }
  void ShowError(const TMessageLines& lines) override {
    Calls.push_back("dialog: " + Joined(lines) + " kind=error");
  }
  TMsgResult Ask(const TMessageLines& lines, TQuestionButtons buttons) override {
    Calls.push_back("dialog: " + Joined(lines) +
                    (buttons == TQuestionButtons::YesNo ? " [Yes/No]" : " [Yes/No/Cancel]"));
    if (DialogAnswers.empty()) return drCancel;
    const TMsgResult answer = DialogAnswers.front();
    DialogAnswers.pop_front();
    return answer;
  }
  bool InputLine(std::string_view caption, std::string_view prompt, std::string& value,
                 std::size_t limit) override {
    Calls.push_back("input: " + std::string(caption) + " / " + std::string(prompt) + " / " + value);
    InputLimits.push_back(limit);
    std::optional<std::string> answer = NextInput(limit);
    if (!answer) return false;
    value = *answer;
    return true;
  }
  bool InputTwoLines(std::string_view caption, std::string_view prompt1, std::string_view prompt2,
                     std::string& value1, std::string& value2, std::size_t limit1,
                     std::size_t limit2) override {
    Calls.push_back("input: " + std::string(caption) + " / " + std::string(prompt1) + " / " +
                    value1 + " / " + std::string(prompt2) + " / " + value2);
    InputLimits.insert(InputLimits.end(), {limit1, limit2});
    std::optional<std::string> first = NextInput(limit1);
    std::optional<std::string> second = first ? NextInput(limit2) : std::nullopt;
    if (!first || !second) return false;
    value1 = *first;
    value2 = *second;
    return true;
  }
  void ShowNetInfoWindow() override { Calls.push_back("netinfo window"); }
  void ShowHelpWindow(bool modal) override {
    Calls.push_back(modal ? "help window modal" : "help window");
  }
  void ShowAboutWindow() override { Calls.push_back("about window"); }
  void CloseMainWindow() override {
    ++CloseRequests;
    Calls.push_back("close main window");
  }
  void ShowApplicationError(std::string_view text) override {
    Calls.push_back("application error: " + std::string(text));
  }
  void NetworkFileUsed(const TFilePath& path) override {
    Calls.push_back("network file used: " + path.System());
  }

 private:
  std::optional<std::string> NextInput(std::size_t limit) {
    if (InputAnswers.empty()) return std::nullopt;
    std::optional<std::string> answer = InputAnswers.front();
    InputAnswers.pop_front();
    if (answer && HonourInputLimits) answer->resize(std::min(answer->size(), limit));
    return answer;
  }
};

// A session on a recording console, started.
struct TSessionUnderTest {
  TRecordingConsole Console;
  TSession Session{Console};
  TSessionUnderTest() { Session.Start(); }
  // Sends a line as typed; the history lines it wrote.
  std::vector<std::string> Send(std::string_view line) {
    const std::size_t before = Console.History.size();
    Session.LineSent(line);
    return std::vector<std::string>(Console.History.begin() + static_cast<std::ptrdiff_t>(before),
                                    Console.History.end());
  }
};

}  // namespace kovira::test
