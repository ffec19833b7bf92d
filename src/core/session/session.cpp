/*
 * Turns typed lines, menu picks and file openings into work on the network, and tells the console
 * what came of it. A typed line goes from LineSent to HandleLine and RunCommand, and on to
 * RouteSentence when no command matches; there a question or statement fills a reply that Play
 * shows in order. LineSent, OpenNetworkFile, MayClose, SetTitle and SetAuthor open an undo step
 * and do their work inside RunHandler, so an EKoviraError becomes an error box. History and
 * Commands mirror the console's two lists, so each pair has to be added to and cleared together.
 */
#include "core/session/session.h"

#include <string>

#include "core/errors.h"
#include "core/language/questions.h"
#include "core/language/statements.h"
#include "core/reasoning/inheritance_search.h"
#include "core/storage/file_names.h"
#include "core/storage/network_file.h"
#include "core/storage/path_syntax.h"
#include "core/storage/text_file.h"
#include "core/views/answer_explanation.h"
#include "core/views/network_listing.h"
#include "core/views/search_highlight.h"

namespace kovira {

namespace {

// The line written, with the search messages hidden, for a question whose
// search decided nothing.
constexpr std::string_view kFoundNothingMessage = "I found nothing to answer with.";

// What an input box field keeps: no more than the field takes, nor than the
// network file keeps of it.
std::string Cut(std::string text, std::size_t limit) {
  // Setting the limit here as well means the stored text does not depend on the console enforcing
  // the one it was given.
  if (text.size() > limit) text.resize(limit);
  return text;
}

bool HasExtension(const TFilePath& path) {
  const std::string& name = path.System();
  // The search begins at NameStart, so a dot earlier in the path does not count, while one at the
  // very end of the name does.
  return name.find('.', NameStart(name)) != std::string::npos;
}

}  // namespace

TSession::TSession(TConsole& console) : Con(console) {}

const std::array<std::string_view, 5>& TSession::StartupTranscript() {
  static constexpr std::array<std::string_view, 5> kLines{
      "", "        Natural language frontend to semantic network knowledge base.      ",
      "", "        If you need information about commands and rules of the sentences type HELP.",
      "",
  };
  return kLines;
}

const std::array<std::string_view, 10>& TSession::StartCommands() {
  // Each entry carries its full stop, because RunCommand compares whole lines and would not match
  // it otherwise.
  static constexpr std::array<std::string_view, 10> kEntries{
      "NEW.",           "OPEN.",         "SAVE.",          "CLOSE.", "NETINFO.",
      "CLEAR DESKTOP.", "SAVE HISTORY.", "SAVE COMMANDS.", "HELP.",  "ABOUT.",
  };
  return kEntries;
}

// --- talking to the user ---

void TSession::Say(std::string_view line) {
  History.Add(line);
  Con.AddHistoryLine(line);
}

void TSession::AddCommand(std::string_view text) {
  Commands.Add(text);
  Con.AddCommandEntry(text);
}

TReply TSession::NewReply() {
  // The move leaves Spare in an unspecified state until Recycle refills it, and what arrives may
  // be such a leftover, hence the Clear. The trace switch is read once here, so flipping it takes
  // effect with the next reply.
  TReply reply = std::move(Spare);
  reply.Clear();
  reply.SetTracing(TraceOn);
  return reply;
}

void TSession::ShowError(std::string_view text) {
  TMessageLines lines = std::move(BoxLines);  // a box may be shown inside another's
  SplitLines(text, lines);
  Con.ShowError(lines);
  BoxLines = std::move(lines);
}

TMsgResult TSession::Ask(std::string_view text, TQuestionButtons buttons) {
  TMessageLines lines;
  SplitLines(text, lines);
  return Con.Ask(lines, buttons);
}

void TSession::Play(TReply& reply, bool foundNothing) {
  // The hidden boxes left to pass; the line comes in place of the last ones.
  int hiddenNotes = 0;
  // A first pass counts the search notes, since the second cannot tell which one is last. When the
  // reply holds none, the count stays 0 and the line is not said.
  if (foundNothing && !SearchMessagesOn)
    reply.ForEach([&hiddenNotes](TReplyKind kind, std::string_view, int) {
      if (kind == TReplyKind::SearchNote) ++hiddenNotes;
    });
  reply.ForEach([this, &hiddenNotes](TReplyKind kind, std::string_view text, int count) {
    switch (kind) {
      case TReplyKind::HistoryLine:
        Say(text);
        break;
      case TReplyKind::SearchNote:
        // One note can stand for several boxes. The switch is read again before each box, so
        // turning it off while one is up ends the rest.
        for (int n = 0; n < count && SearchMessagesOn; ++n) ShowError(kNilLoopMessage);
        // With three notes hidden the count goes 3, 2, 1, 0, and the line is said at the third,
        // keeping its place among the other history lines.
        if (hiddenNotes > 0 && --hiddenNotes == 0) Say(kFoundNothingMessage);
        break;
      case TReplyKind::ErrorBox:
        ShowError(text);
        break;
    }
  });
  reply.Clear();
}

// The name offered is the one chosen last in the dialog, else its default.
// A name typed without an extension gets the dialog's; a picked file keeps
// its own name.
std::optional<TFilePath> TSession::AskFileName(TFileDialog dialog) {
  const TFileDialogInfo& info = FileDialogInfo(dialog);
  // The dialog's value is the index, so the enumerators have to stay within the four slots of
  // LastFileName. This is a reference: the assignment at the end is what remembers the name.
  TFilePath& last = LastFileName[static_cast<std::size_t>(dialog)];
  const TFileRequest request{dialog,
                             last.Empty() ? TFilePath(std::string(info.DefaultName)) : last};
  std::optional<TChosenFile> chosen = Con.AskFileName(request);
  // A cancelled dialog or an empty name leaves the remembered one as it was.
  if (!chosen || chosen->Path.Empty()) return std::nullopt;
  if (chosen->Typed && !HasExtension(chosen->Path))
    chosen->Path = chosen->Path.Extended(info.DefaultExt);
  last = chosen->Path;
  return chosen->Path;
}

// --- start-up and lines ---

void TSession::WriteStartState() {
  // This only appends, so ClearDesktop empties the lists before calling it.
  for (std::string_view line : StartupTranscript()) Say(line);
  for (std::string_view entry : StartCommands()) AddCommand(entry);
}

void TSession::Start() {
  WriteStartState();
  Kb.SetNetAuthor("");
  Kb.SetNetTitle("");
  TraceOn = false;
  Kb.InitNodeTable();
  // Comes after the title, author and table are set, so that nothing those calls mark leaves a
  // fresh network looking unsaved. Clearing the undo history last keeps start-up from being a step
  // to take back.
  Kb.ClearNetChanged();
  Undo.Clear();
}

// Only EKoviraError is caught; any other exception passes to the caller. Nothing is rolled back
// here, so what the handler did before the failure stands.
bool TSession::RunHandler(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const EKoviraError& error) {
    Con.ShowApplicationError(error.what());
    return false;
  }
}

void TSession::LineSent(std::string_view text) {
  const TUndoStepScope step(Undo, "");  // named once the line is read
  RunHandler([this, text] { HandleLine(text); });
}

void TSession::HandleLine(std::string_view text) {
  Say("");
  EchoLine.assign(" > ");
  EchoLine += text;
  Say(EchoLine);
  // The echo and the command list get the whole text, although only its first 80 characters are
  // read below.
  if (!text.empty()) AddCommand(text);
  TSentence line(text);  // keeps the first 80 characters
  line.UpperCase();
  Undo.LabelStep(line.View());
  // A line of exactly 80 characters is not cut; one of 81 is, and the flag goes into the record
  // that Explanation tells.
  if (!RunCommand(line.View())) RouteSentence(line, text.size() > kLineLimit);
}

bool TSession::RunCommand(std::string_view line) {
  if (line == "QUIT." || line == "EXIT." || line == "CLOSE.") {
    CloseRequested();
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
                 History);
  } else if (line == "SAVE COMMANDS.") {
    SaveTextFile(TFileDialog::sdSaveCommands, "Saving commands canceled", "Commands saved into ",
                 Commands);
  } else if (line == "HELP.") {
    Con.ShowHelpWindow(true);
  } else if (line == "ABOUT.") {
    Con.ShowAboutWindow();
  } else {
    return false;
  }
  return true;
}

void TSession::RouteSentence(TSentence line, bool cut) {
  // An empty line stops here, before the records of the last sentence are touched.
  if (line.Empty()) return;
  const TSentence typed = line;  // as read, with its end mark, for Explain answer
  TReply reply = NewReply();
  bool understood = false;
  if (line.Last() == '?') {
    line.DropLast(1);
    understood = UnderstandQuestion({Kb, reply, Answer}, line);
    if (understood) Answer.NoteLineCut(cut);
  }
  // Reset for questions and unread lines too, so that Explanation turns to Answer unless a
  // statement is understood just below.
  StatementLast = false;
  // A lone "?" is empty once its mark is dropped, so the length is checked before the last
  // character is asked for.
  if (!line.Empty() && line.Last() == '.') {
    line.DropLast(1);
    understood = StatementLast = UnderstandStatement(Kb, line, reply, &Stated);
    if (understood) {
      Stated.Line = typed;
      Stated.Cut = cut;
    }
  }
  bool foundNothing = false;
  if (!understood) {
    Answer.NoteNotUnderstood(typed, cut);
    reply.Line("I don't understand.");
  } else {
    Kb.SetNetInUse(true);
    // Looks at typed because line has lost its end mark by now. The reply counts as finding
    // nothing when a search ran and decided nothing; a question answered without a search does
    // not.
    foundNothing = typed.Last() == '?' && Answer.Searched() && !Answer.Decided();
  }
  Play(reply, foundNothing);
  Recycle(std::move(reply));
}

// Asks before a changed network is thrown away. Only Yes goes on: closing the
// question by its close box keeps the network.
bool TSession::ConfirmDiscard() {
  if (!Kb.IsNetChanged()) return true;
  return Ask("Network is unsaved.\rAre you sure?", TQuestionButtons::YesNo) == drYes;
}

void TSession::NewNetwork() {
  if (!ConfirmDiscard()) {
    Say("Clearing network canceled");
    return;
  }
  // The table is set up again after the clearing, and the changed mark is removed at the very end,
  // after the title and author are emptied, so that the new network does not ask to be saved.
  Kb.ClearNetwork();
  Kb.InitNodeTable();
  Kb.SetNetInUse(false);
  WindowCaption = kProgramName;
  Con.SetWindowCaption(WindowCaption);
  Status.clear();
  Con.SetStatusText(Status);
  Say("Network cleared");
  Kb.SetNetTitle("");
  Kb.SetNetAuthor("");
  Kb.ClearNetChanged();
}

void TSession::OpenNetwork() {
  std::optional<TFilePath> path;
  // The order matters: the file dialog appears only once giving up the network is settled.
  // Refusing either one ends with the same message.
  if (!ConfirmDiscard() || !(path = AskFileName(TFileDialog::odOpen))) {
    Say("Opening canceled");
    return;
  }
  // The question has been asked above, so it is not asked a second time.
  OpenNetworkFile(*path, false);
}

TSession::TOpenOutcome TSession::OpenNetworkFile(const TFilePath& path, bool askFirst) {
  // A drop, a recent file or the command line opens without a typed line:
  // the opening is then a step of its own (inside OPEN. it joins the line's).
  const TUndoStepScope step(Undo, "Open " + DisplayName(path));
  // Starts as Failed, so a load that is refused and one that throws both report it without further
  // code.
  TOpenOutcome outcome = TOpenOutcome::Failed;
  RunHandler([&] {
    TReply reply = NewReply();
    // A file that cannot be opened is reported at once: there is nothing to
    // give the network up for.
    if (askFirst && !NetworkFileOpens(path, reply)) {
      Play(reply);
      ShowAuthorStatus();  // as after any load that failed
      ShowTitleCaption();
      return;
    }
    if (askFirst && !ConfirmDiscard()) {
      Say("Opening canceled");
      outcome = TOpenOutcome::Cancelled;
      return;
    }
    const bool loaded = LoadNetwork(Kb, path, reply);
    Play(reply);
    if (loaded) Con.NetworkFileUsed(path);
    // Caption and status are drawn from the network itself, so they are refreshed after a failed
    // load as well.
    ShowAuthorStatus();
    ShowTitleCaption();
    if (loaded) outcome = TOpenOutcome::Opened;
  });
  return outcome;
}

TSession::TOpenOutcome TSession::OpenFromOutside(const TFilePath& path, bool askFirst) {
  Say("");
  return OpenNetworkFile(path, askFirst);
}

TSession::TOpenOutcome TSession::RestoreNetwork(const TFilePath& path, bool changed) {
  const TOpenOutcome outcome = OpenFromOutside(path, false);
  if (outcome != TOpenOutcome::Opened) return outcome;
  SetNetChanged(changed);
  // The step opened by OpenNetworkFile has closed by the time OpenFromOutside returns, so clearing
  // here removes it too. A failed restore returns earlier and keeps the undo history.
  Undo.Clear();
  return outcome;
}

void TSession::SetNetChanged(bool changed) {
  if (changed)
    Kb.MarkNetChanged();
  else
    Kb.ClearNetChanged();
}

// Asks for a file and saves the network there; false when cancelled or not
// saved.
bool TSession::SaveNetworkAs() {
  const std::optional<TFilePath> path = AskFileName(TFileDialog::sdSave);
  return path && SaveNetworkTo(*path);
}

void TSession::SaveNetworkCommand() {
  // Cancelling the information box does not stop the save; the file dialog still follows.
  if (Kb.GetNetTitle().empty() || Kb.GetNetAuthor().empty()) AskFileInformation();
  const std::optional<TFilePath> path = AskFileName(TFileDialog::sdSave);
  if (!path)
    Say("Saving canceled");
  else
    SaveNetworkTo(*path);
}

bool TSession::SaveNetworkTo(const TFilePath& path) {
  TReply reply = NewReply();
  const bool saved = SaveNetwork(Kb, path, reply);
  Play(reply);
  // The reply has been played by now, so the user has seen its messages; the console is told of a
  // saved file only on success.
  if (!saved) return false;
  Con.FileSaved(path);
  Con.NetworkFileUsed(path);
  return true;
}

void TSession::ClearDesktop() {
  // HandleLine has added the typed CLEAR DESKTOP. to both lists already, so it is wiped with the
  // rest and only the start-up lines remain. The network is untouched.
  History.Clear();
  Con.ClearHistory();
  Commands.Clear();
  Con.ClearCommandList();
  WriteStartState();
}

// SAVE HISTORY. and SAVE COMMANDS.: ask for a file, write, report.
void TSession::SaveTextFile(TFileDialog dialog, std::string_view cancelled, std::string_view saved,
                            const TLineList& lines) {
  const std::optional<TFilePath> path = AskFileName(dialog);
  if (!path) {
    Say(cancelled);
    return;
  }
  // Written before the closing message is said, so a saved history ends with the echo of the
  // command itself. A failed write throws past the two lines below, and RunHandler in LineSent
  // shows the error.
  WriteTextFile(*path, lines.Lines());
  Con.FileSaved(*path);
  Say(std::string(saved) + DisplayName(*path));
}

void TSession::SaveListing(const TFilePath& path) const {
  // Not wrapped in RunHandler, so the caller has to deal with a failure to write.
  WriteTextFile(path, Listing());
}

std::string TSession::StatusText() const {
  return Status;
}

std::string TSession::Caption() const {
  return WindowCaption;
}

void TSession::ShowAuthorStatus() {
  const std::string author = Kb.GetNetAuthor();
  Status = author.empty() ? std::string() : "Author: " + author;
  Con.SetStatusText(Status);
}

void TSession::ShowTitleCaption() {
  const std::string title = Kb.GetNetTitle();
  WindowCaption = std::string(kProgramName);
  // A network titled "Animals" gives "Kovira - Animals"; without a title the program's name stands
  // alone.
  if (!title.empty()) WindowCaption += " - " + title;
  Con.SetWindowCaption(WindowCaption);
}

void TSession::AskFileInformation() {
  std::string title = Kb.GetNetTitle();
  std::string author = Kb.GetNetAuthor();
  // The box works on copies, so cancelling it leaves the network's title and author alone.
  if (!Con.InputTwoLines("File information", "Title:", "Author:", title, author, kTitleFieldLimit,
                         kAuthorFieldLimit))
    return;
  Kb.SetNetTitle(Cut(title, kTitleFieldLimit));
  Kb.SetNetAuthor(Cut(author, kAuthorFieldLimit));
  ShowAuthorStatus();
  ShowTitleCaption();
}

bool TSession::MayClose() {
  const TUndoStepScope step(Undo, "File information");
  // Stays true for an unchanged network and for an answer that is neither Cancel nor Yes, which
  // closes without saving.
  bool mayClose = true;
  const bool completed = RunHandler([&] {
    if (!Kb.IsNetChanged()) return;
    const TMsgResult answer =
        Ask("Network has changed\rSave before exit.", TQuestionButtons::YesNoCancel);
    if (answer == drCancel) {
      mayClose = false;
      return;
    }
    if (answer != drYes) return;
    if (Kb.GetNetTitle().empty() || Kb.GetNetAuthor().empty()) AskFileInformation();
    // The user asked to keep the network: a cancelled or failed save keeps
    // the window open instead of losing it.
    mayClose = SaveNetworkAs();
  });
  // A save that throws leaves mayClose at true, because the assignment was not reached; completed
  // is what keeps the window open then.
  return completed && mayClose;
}

void TSession::CloseRequested() {
  if (MayClose()) Con.CloseMainWindow();
}

void TSession::SetTitle() {
  const TUndoStepScope step(Undo, "Set title");
  RunHandler([this] {
    std::string title = Kb.GetNetTitle();
    if (!Con.InputLine("Set title", "Title:", title, kTitleFieldLimit)) return;
    Kb.SetNetTitle(Cut(title, kTitleFieldLimit));
    ShowTitleCaption();
  });
}

void TSession::SetAuthor() {
  const TUndoStepScope step(Undo, "Set author");
  RunHandler([this] {
    std::string author = Kb.GetNetAuthor();
    if (!Con.InputLine("Set author", "Author:", author, kAuthorFieldLimit)) return;
    Kb.SetNetAuthor(Cut(author, kAuthorFieldLimit));
    ShowAuthorStatus();
  });
}

void TSession::UndoStep() {
  // Opens no step scope, unlike the actions it takes back.
  RunHandler([this] { ShowUndone(Undo.Undo(), "Undone: ", "Nothing to undo."); });
}

void TSession::RedoStep() {
  RunHandler([this] { ShowUndone(Undo.Redo(), "Redone: ", "Nothing to redo."); });
}

void TSession::ShowUndone(const TUndoResult& result, std::string_view done,
                          std::string_view nothing) {
  // Busy ends without a word in the history, whereas an empty undo or redo list is reported.
  if (result.Outcome == TUndoResult::Busy) return;
  if (result.Outcome == TUndoResult::Nothing) {
    Say(nothing);
    return;
  }
  Say(std::string(done) + result.Label);
  if (result.AuthorChanged) ShowAuthorStatus();
  if (result.TitleChanged) ShowTitleCaption();
}

bool TSession::MenuItem(std::string_view name) {
  if (name == "title") {
    SetTitle();
  } else if (name == "author") {
    SetAuthor();
  } else if (name == "trace") {
    // Goes through no reply and no undo step; the trace lines change from the next sentence or
    // file on.
    TraceOn = !TraceOn;
  } else if (name == "netinfo") {
    Con.ShowNetInfoWindow();
  } else if (name == "help") {
    Con.ShowHelpWindow(false);
  } else if (name == "about") {
    Con.ShowAboutWindow();
  } else if (name == "undo") {
    UndoStep();
  } else if (name == "redo") {
    RedoStep();
  } else if (name == "close") {
    CloseRequested();
  } else {
    return false;
  }
  return true;
}

std::vector<std::string> TSession::Explanation() const {
  // Commands change neither record nor the flag, so after SAVE. this still explains the sentence
  // before it.
  return StatementLast ? ExplainStatement(Stated) : ExplainAnswer(Answer);
}

std::vector<std::string> TSession::Listing() const {
  std::vector<std::string> lines;
  // Each view is copied into a string, so the result does not lean on the storage ListNetwork uses
  // while it runs.
  ListNetwork(Kb, [&lines](std::string_view line) { lines.emplace_back(line); });
  return lines;
}

TGraphHighlight TSession::SearchHighlight() const {
  return LastSearchHighlight(Kb, Answer);
}

}  // namespace kovira
