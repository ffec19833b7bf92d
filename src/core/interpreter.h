#pragma once
// The command interpreter: the road of every confirmed line into the
// program's logic, and the main window's steps that do not depend on any
// window (start-up, the close query, Set title and Set author). Both front
// ends drive it; it reaches the screen only through the console.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "core/console.h"
#include "core/model/knowledge_base.h"
#include "core/model/undo_history.h"

namespace kovira {

class TInterpreter {
 public:
  explicit TInterpreter(TKnowledgeBase& kb);

  static const std::array<std::string_view, 5>& StartupTranscript();
  static const std::array<std::string_view, 10>& StartCommands();
  static constexpr std::size_t kLineLimit = 80;

  // Start-up: the transcript, the command list, an empty title and author,
  // tracing off, an empty table and an unchanged network.
  void FormCreate();
  // Handles the console's current command text as one confirmed line.
  void btOkClick();
  // The question before the main window closes: true when it may close.
  bool FormCloseQuery();
  void mnTitleClick();
  void mnAuthorClick();
  // Edit > Undo and Redo: one step of the network's changes back or forth.
  void mnUndoClick();
  void mnRedoClick();
  // Every entry point that may change the network opens one step for its
  // whole run: `const TUndoStepScope step(UndoHistory(), "What it does");`.
  TUndoHistory& UndoHistory() { return Undo; }

  // What opening a network file came to.
  enum class TOpenOutcome { Opened, Cancelled, Failed };
  // Opens the named network file (its full path, in the program's character
  // set) as OPEN. does once the file is chosen in its dialog. With askFirst, a
  // changed network is given up only when the user says Yes, and a file that
  // does not open is reported before anything is asked.
  TOpenOutcome OpenNetworkFile(const TFilePath& path, bool askFirst);

  void ShowAuthorStatus();
  void ShowTitleCaption();
  void AskFileInformation();

  // Runs one event handler. A failure that it raises (a file that cannot be
  // written) ends it and is shown in the application's error box; the result
  // is then false.
  bool RunHandler(const std::function<void()>& handler);

 private:
  void HandleLine();
  bool RunCommand(std::string_view line);
  // cut: the typed line was longer than the part read.
  void RouteSentence(TSentence line, bool cut);
  bool ConfirmDiscard();
  void NewNetwork();
  void OpenNetwork();
  void SaveNetworkCommand();
  void ClearDesktop();
  void SaveTextFile(TFileDialog dialog, std::string_view cancelled, std::string_view saved,
                    void (TConsole::*write)(const TFilePath&));
  void WriteStartState();
  void ShowUndoneChanges(const TUndoResult& result);

  TKnowledgeBase& Kb;
  TConsole& Con;
  TUndoHistory Undo{Kb};
  std::string EchoLine;  // the typed line as the history shows it; its room is reused
};

}  // namespace kovira
