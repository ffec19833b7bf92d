/*
 * Turns typed lines and menu choices into work on the knowledge base and reports the outcome on
 * the console. A line passes from btOkClick to HandleLine, which tries it as a command and
 * otherwise hands it to the question and statement parsers. Handlers that can change the network
 * open an undo step first and do their work inside RunHandler, where an EKoviraError ends. Title
 * and author live in Kb, so the caption and status bar must be refreshed after either changes.
 */
#include "core/interpreter.h"

#include <string>

#include "core/errors.h"
#include "core/language/questions.h"
#include "core/language/statements.h"
#include "core/reasoning/answer_record.h"
#include "core/storage/network_file.h"

namespace kovira {

TInterpreter::TInterpreter(TKnowledgeBase& kb) : Kb(kb), Con(kb.Console()) {}

const std::array<std::string_view, 5>& TInterpreter::StartupTranscript() {
  static constexpr std::array<std::string_view, 5> kLines{
      "", "        Natural language frontend to semantic network knowledge base.      ",
      "", "        If you need information about commands and rules of the sentences type HELP.",
      "",
  };
  return kLines;
}

const std::array<std::string_view, 10>& TInterpreter::StartCommands() {
  static constexpr std::array<std::string_view, 10> kEntries{
      "NEW.",           "OPEN.",         "SAVE.",          "CLOSE.", "NETINFO.",
      "CLEAR DESKTOP.", "SAVE HISTORY.", "SAVE COMMANDS.", "HELP.",  "ABOUT.",
  };
  return kEntries;
}

// Adds to whatever is shown already, so ClearDesktop empties the history and the command list
// before calling it.
void TInterpreter::WriteStartState() {
  for (std::string_view line : StartupTranscript()) Con.AddHistoryLine(line);
  for (std::string_view entry : StartCommands()) Con.AddCommandEntry(entry);
}

void TInterpreter::FormCreate() {
  WriteStartState();
  Kb.SetNetAuthor("");
  Kb.SetNetTitle("");
  Kb.SetTraceOn(false);
  Kb.InitNodeTable();
  // After the setters and the table setup, so that the starting network counts as unchanged and
  // closing at once asks nothing. The undo history is emptied last for the same reason: no part of
  // the setup remains in it.
  Kb.ClearNetChanged();
  Undo.Clear();
}

// Returns false when the handler was cut short. What it had done before the throw is not taken
// back here, and exceptions of other types pass through to the caller.
bool TInterpreter::RunHandler(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const EKoviraError& error) {
    Con.ShowApplicationError(error.what());
    return false;
  }
}

void TInterpreter::btOkClick() {
  // Declared outside RunHandler, so the step also covers a line whose handler fails.
  const TUndoStepScope step(Undo, "");  // named once the line is read
  RunHandler([this] { HandleLine(); });
}

void TInterpreter::HandleLine() {
  // A copy, because the command field is cleared further down while the full text is still needed.
  const std::string text = Con.GetCommandText();
  Con.AddHistoryLine("");
  EchoLine.assign(" > ");
  EchoLine += text;
  Con.AddHistoryLine(EchoLine);
  // An empty line is echoed in the history but makes no entry in the command list.
  if (!text.empty()) Con.AddCommandEntry(text);
  TSentence line(text);  // keeps the first 80 characters
  Con.SetCommandText("");
  // Commands are compared in capitals, so "open." has to become "OPEN." first. The echo and the
  // command list keep the letters as typed.
  line.UpperCaseAscii();
  Undo.LabelStep(line.View());
  // The length comes from text, as line has already lost its tail: a 95-character entry is echoed
  // whole, but its first 80 characters are what gets parsed, and cut records that.
  if (!RunCommand(line.View())) RouteSentence(line, text.size() > kLineLimit);
}

// Compares the whole line, period included: "HELP." is a command, while "HELP" returns false and
// is then tried as a sentence. True means the command was recognised, even if the user cancelled
// it.
bool TInterpreter::RunCommand(std::string_view line) {
  if (line == "QUIT." || line == "EXIT." || line == "CLOSE.") {
    Con.CloseMainWindow();
  } else if (line == "NEW.") {
    NewNetwork();
  } else if (line == "OPEN." || line == "LOAD.") {
    OpenNetwork();
  } else if (line == "SAVE.") {
    SaveNetworkCommand();
  } else if (line == "NETWORK INFORMATION." || line == "NETINFO.") {
    Con.ShowNetInfoWindow();
  } else if (line == "CLEAR DESKTOP.") {
    ClearDesktop();
  } else if (line == "SAVE HISTORY.") {
    SaveTextFile(TFileDialog::sdSaveHistory, "Saving history canceled", "History saved into ",
                 &TConsole::SaveHistoryToFile);
  } else if (line == "SAVE COMMANDS.") {
    SaveTextFile(TFileDialog::sdSaveCommands, "Saving commands canceled", "Commands saved into ",
                 &TConsole::SaveCommandListToFile);
  } else if (line == "HELP.") {
    Con.ShowHelpWindow(true);
  } else if (line == "ABOUT.") {
    Con.ShowAboutWindow();
  } else {
    return false;
  }
  return true;
}

// Works on its own copy of the line, from which the end mark is dropped before parsing. A line
// ending in neither "?" nor "." reaches no parser and is reported as not understood.
void TInterpreter::RouteSentence(TSentence line, bool cut) {
  if (line.Empty()) return;
  const TSentence typed = line;  // as read, with its end mark, for Explain answer
  std::uint8_t understood = 0;
  if (line.Last() == '?') {
    line.DropLast(1);
    UnderstandQuestion(Kb, line, understood);
  }
  // Tests the line as the question branch left it. The emptiness check matters for a lone "?",
  // whose single character is gone by now.
  if (!line.Empty() && line.Last() == '.') {
    line.DropLast(1);
    UnderstandStatement(Kb, line, understood);
  }
  if (understood == 0) {
    Kb.NoteAnswer().NoteNotUnderstood(typed, cut);
    Con.AddHistoryLine("I don't understand.");
  } else {
    // Set after an understood question as well as after a statement.
    Kb.NetInUse = true;
  }
}

// Asks before a changed network is thrown away. Only Yes goes on: closing the
// question by its close box keeps the network.
bool TInterpreter::ConfirmDiscard() {
  // An unchanged network needs no question.
  if (!Kb.IsNetChanged()) return true;
  return Con.ShowMsgDlg("Network is unsaved.\rAre you sure?", mkConfirmation, {dbYes, dbNo}, 0) ==
         drYes;
}

void TInterpreter::NewNetwork() {
  if (!ConfirmDiscard()) {
    Con.AddHistoryLine("Clearing network canceled");
    return;
  }
  Kb.ClearNetwork();
  Kb.InitNodeTable();
  Kb.NetInUse = false;
  Con.SetWindowCaption("Kovira");
  Con.SetStatusText("");
  Con.AddHistoryLine("Network cleared");
  Kb.SetNetTitle("");
  Kb.SetNetAuthor("");
  // Comes last, so that resetting the title and author does not leave the new, empty network
  // marked as changed.
  Kb.ClearNetChanged();
}

void TInterpreter::OpenNetwork() {
  TFilePath path;
  // The file dialog appears only once discarding is agreed to; refusing either one gives the same
  // history line.
  if (!ConfirmDiscard() || !Con.AskFileName(TFileDialog::odOpen, path)) {
    Con.AddHistoryLine("Opening canceled");
    return;
  }
  // False, because the question about unsaved changes has just been answered.
  OpenNetworkFile(path, false);
}

TInterpreter::TOpenOutcome TInterpreter::OpenNetworkFile(const TFilePath& path, bool askFirst) {
  // A drop, a recent file or the command line opens without a typed line:
  // the opening is then a step of its own (inside OPEN. it joins the line's).
  const TUndoStepScope step(Undo, "Open " + DisplayName(path));
  // Stays Failed unless a later step says otherwise, which also covers a load that throws:
  // RunHandler catches the error and the assignments below are skipped.
  TOpenOutcome outcome = TOpenOutcome::Failed;
  RunHandler([&] {
    // A file that cannot be opened is reported at once: there is nothing to
    // give the network up for.
    if (askFirst && !NetworkFileOpens(Kb, path)) {
      ShowAuthorStatus();  // as after any load that failed
      ShowTitleCaption();
      return;
    }
    if (askFirst && !ConfirmDiscard()) {
      Con.AddHistoryLine("Opening canceled");
      outcome = TOpenOutcome::Cancelled;
      return;
    }
    const bool loaded = LoadNetwork(Kb, path);
    if (loaded) Con.NetworkFileUsed(path);
    // Refreshed from Kb whether or not the load succeeded, so the window shows what the network
    // holds now.
    ShowAuthorStatus();
    ShowTitleCaption();
    if (loaded) outcome = TOpenOutcome::Opened;
  });
  return outcome;
}

void TInterpreter::SaveNetworkCommand() {
  // Asked when either is missing. Cancelling that box does not cancel the save, which goes on with
  // the title and author as they are.
  if (Kb.GetNetTitle().empty() || Kb.GetNetAuthor().empty()) AskFileInformation();
  TFilePath path;
  if (!Con.AskFileName(TFileDialog::sdSave, path))
    Con.AddHistoryLine("Saving canceled");
  else if (SaveNetwork(Kb, path))
    Con.NetworkFileUsed(path);
}

// Affects the display alone; the network and its changed mark stay as they are.
void TInterpreter::ClearDesktop() {
  Con.ClearHistory();
  Con.ClearCommandBox();
  WriteStartState();
}

// SAVE HISTORY. and SAVE COMMANDS.: ask for a file, write, report.
void TInterpreter::SaveTextFile(TFileDialog dialog, std::string_view cancelled,
                                std::string_view saved, void (TConsole::*write)(const TFilePath&)) {
  TFilePath path;
  if (!Con.AskFileName(dialog, path)) {
    Con.AddHistoryLine(cancelled);
    return;
  }
  (Con.*write)(path);
  // Reached only when the write returned: an EKoviraError from it goes up to the caller's
  // RunHandler, and no success is reported.
  Con.AddHistoryLine(std::string(saved) + DisplayName(path));
}

void TInterpreter::ShowAuthorStatus() {
  const std::string author = Kb.GetNetAuthor();
  // With no author the status bar is emptied, so an earlier network's author does not linger.
  Con.SetStatusText(author.empty() ? std::string() : "Author: " + author);
}

void TInterpreter::ShowTitleCaption() {
  const std::string title = Kb.GetNetTitle();
  Con.SetWindowCaption(title.empty() ? std::string("Kovira") : "Kovira - " + title);
}

void TInterpreter::AskFileInformation() {
  std::string title = Kb.GetNetTitle();
  std::string author = Kb.GetNetAuthor();
  // Cancelling leaves both values untouched, even if the user had edited the fields.
  if (!Con.InputTwoLines("File information", "Title:", "Author:", title, author)) return;
  Kb.SetNetTitle(title);
  Kb.SetNetAuthor(author);
  ShowAuthorStatus();
  ShowTitleCaption();
}

// True lets the window close: the network is unchanged, the user chose No, or the save succeeded.
// Cancel, a cancelled file dialog and a failed save give false.
bool TInterpreter::FormCloseQuery() {
  // Named after the title and author box, which may change the network on the way out.
  const TUndoStepScope step(Undo, "File information");
  bool mayClose = true;
  const bool completed = RunHandler([&] {
    if (!Kb.IsNetChanged()) return;
    const TMsgResult answer = Con.ShowMsgDlg("Network has changed\rSave before exit.",
                                             mkConfirmation, {dbYes, dbNo, dbCancel}, 0);
    if (answer == drCancel) {
      mayClose = false;
      return;
    }
    if (answer != drYes) return;
    if (Kb.GetNetTitle().empty() || Kb.GetNetAuthor().empty()) AskFileInformation();
    // The user asked to keep the network: a cancelled or failed save keeps
    // the window open instead of losing it.
    TFilePath path;
    // Without a chosen file SaveNetwork is not called.
    mayClose = Con.AskFileName(TFileDialog::sdSave, path) && SaveNetwork(Kb, path);
    if (mayClose) Con.NetworkFileUsed(path);
  });
  // Both are needed: if the save throws, mayClose still holds its initial true, and completed is
  // what keeps the window open.
  return completed && mayClose;
}

void TInterpreter::mnTitleClick() {
  const TUndoStepScope step(Undo, "Set title");
  RunHandler([this] {
    std::string title = Kb.GetNetTitle();
    if (!Con.InputLine("Set title", "Title:", title)) return;
    // Stored before the refresh, as ShowTitleCaption reads the title back from Kb.
    Kb.SetNetTitle(title);
    ShowTitleCaption();
  });
}

void TInterpreter::mnAuthorClick() {
  const TUndoStepScope step(Undo, "Set author");
  RunHandler([this] {
    std::string author = Kb.GetNetAuthor();
    if (!Con.InputLine("Set author", "Author:", author)) return;
    Kb.SetNetAuthor(author);
    ShowAuthorStatus();
  });
}

// Opens no undo step, unlike the other menu handlers: moving through the history is not itself a
// change to record.
void TInterpreter::mnUndoClick() {
  RunHandler([this] { ShowUndoneChanges(Undo.Undo()); });
}

void TInterpreter::mnRedoClick() {
  RunHandler([this] { ShowUndoneChanges(Undo.Redo()); });
}

// Title and author are shown outside the history, so an undo or redo that altered them must
// refresh those places.
void TInterpreter::ShowUndoneChanges(const TUndoResult& result) {
  if (result.AuthorChanged) ShowAuthorStatus();
  if (result.TitleChanged) ShowTitleCaption();
}

}  // namespace kovira
