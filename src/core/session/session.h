#pragma once
// One run of the program: the network, its undo history, the last answer,
// the transcript (every history line), the command list, the switches
// (trace lines, search messages) and the file dialogs' last names. The
// front ends call its entry points, named for what the user did; it carries
// each out and plays what the program has to say to the console in order.
// A front end only shows and asks.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/console.h"
#include "core/language/statement_record.h"
#include "core/model/knowledge_base.h"
#include "core/model/reply.h"
#include "core/model/undo_history.h"
#include "core/reasoning/answer_record.h"
#include "core/session/line_list.h"
#include "core/views/network_graph.h"

namespace kovira {

// The program's name: the window's caption, the application's error box.
inline constexpr std::string_view kProgramName = "Kovira";

class TSession {
 public:
  explicit TSession(TConsole& console);
  TSession(const TSession&) = delete;
  TSession& operator=(const TSession&) = delete;

  static const std::array<std::string_view, 5>& StartupTranscript();
  static const std::array<std::string_view, 10>& StartCommands();
  static constexpr std::size_t kLineLimit = 80;

  // --- what the user does ---
  // Start-up: the transcript, the command list, an empty title and author,
  // tracing off, an empty table and an unchanged network.
  void Start();
  // A confirmed command line (the front end has emptied its command line).
  void LineSent(std::string_view text);
  // A menu item by its name: "title", "author", "trace", "netinfo", "help",
  // "about", "undo", "redo", "close". False for an unknown name. (Explain
  // answer is a window of the front end's own: it shows Explanation().)
  bool MenuItem(std::string_view name);
  void SetTitle();
  void SetAuthor();
  void UndoStep();
  void RedoStep();
  // The close box, QUIT. and the like: true when the program may end. With
  // CloseRequested the session tells the console to close the window.
  bool MayClose();
  void CloseRequested();

  // What opening a network file came to.
  enum class TOpenOutcome { Opened, Cancelled, Failed };
  // Opens the named network file (its full path) as OPEN. does once the file
  // is chosen in its dialog. With askFirst, a changed network is given up
  // only when the user says Yes, and a file that does not open is reported
  // before anything is asked.
  TOpenOutcome OpenNetworkFile(const TFilePath& path, bool askFirst);
  // A file opened without a typed line (a drop, the recent networks, a
  // network kept by a page): the history shows the opening as it shows
  // OPEN., after an empty line, only without the echo of a line that was
  // never typed.
  TOpenOutcome OpenFromOutside(const TFilePath& path, bool askFirst);
  // Marks the network changed or saved.
  void SetNetChanged(bool changed);
  // Puts back the network a front end kept (a page at its last visit), as
  // it was, changed or saved: opened as from outside, and not a step that
  // undo takes back; the session starts its undo history there.
  TOpenOutcome RestoreNetwork(const TFilePath& path, bool changed);

  // --- the switches ---
  bool Tracing() const { return TraceOn; }
  void SetTracing(bool on) { TraceOn = on; }
  // Off, the search's "Nil loop" boxes are not shown; every other box is.
  bool SearchMessagesShown() const { return SearchMessagesOn; }
  void ShowSearchMessages(bool show) { SearchMessagesOn = show; }

  // --- what the windows show ---
  const TKnowledgeBase& Network() const { return Kb; }
  const TAnswerRecord& LastAnswer() const { return Answer; }
  // Explain answer: how the last sentence was read, a statement's or the
  // last question's record told (commands leave it as it was).
  std::vector<std::string> Explanation() const;
  std::vector<std::string> Listing() const;
  // What the picture emphasises: the last search, where it still holds.
  TGraphHighlight SearchHighlight() const;
  // Every history line and every entry of the command list since the start
  // or the last CLEAR DESKTOP.
  std::vector<std::string> Transcript() const { return History.Lines(); }
  std::vector<std::string> CommandList() const { return Commands.Lines(); }
  std::string Caption() const;
  std::string StatusText() const;
  TUndoHistory& UndoHistory() { return Undo; }
  // Network information's "Save to TXT": the listing written to path.
  // Throws EKoviraError when it cannot be written.
  void SaveListing(const TFilePath& path) const;

  // Runs one action. A failure that it raises (a file that cannot be
  // written) ends it and is shown in the application's error box; the
  // result is then false.
  bool RunHandler(const std::function<void()>& handler);

 private:
  // What a page keeps of the session besides the network (kept_desktop.h).
  friend std::string PackDesktop(const TSession& session, std::size_t budget);
  friend bool RestoreDesktop(TSession& session, std::string_view packed);
  friend bool StepsLeadToSoundTables(TSession& session, std::string_view network);

  void HandleLine(std::string_view text);
  bool RunCommand(std::string_view line);
  // cut: the typed line was longer than the part read.
  void RouteSentence(TSentence line, bool cut);
  bool ConfirmDiscard();
  void NewNetwork();
  void OpenNetwork();
  void SaveNetworkCommand();
  bool SaveNetworkAs();
  // Saves the network there and reports it; false when it was not saved.
  bool SaveNetworkTo(const TFilePath& path);
  void ClearDesktop();
  void SaveTextFile(TFileDialog dialog, std::string_view cancelled, std::string_view saved,
                    const TLineList& lines);
  void WriteStartState();
  void ShowAuthorStatus();
  void ShowTitleCaption();
  void AskFileInformation();
  void ShowUndone(const TUndoResult& result, std::string_view done, std::string_view nothing);

  // Talking to the user.
  void Say(std::string_view line);
  void AddCommand(std::string_view text);
  void ShowError(std::string_view text);
  TMsgResult Ask(std::string_view text, TQuestionButtons buttons);
  std::optional<TFilePath> AskFileName(TFileDialog dialog);
  // Plays a reply and empties it for the next use.
  // foundNothing: the reply answers a question whose search decided nothing;
  // with the search messages hidden, one line says so where they would be.
  void Play(TReply& reply, bool foundNothing = false);
  // A reply for one action, tracing as the switch says; the room of the last
  // one is reused.
  TReply NewReply();
  void Recycle(TReply&& reply) { Spare = std::move(reply); }

  TConsole& Con;
  TKnowledgeBase Kb;
  TUndoHistory Undo{Kb};
  TAnswerRecord Answer;        // after Kb: it stops watching the network before that goes
  TStatementRecord Stated;     // the last statement understood
  bool StatementLast = false;  // the last sentence was that statement: Explanation tells it
  TLineList History;
  TLineList Commands;
  TReply Spare;
  TMessageLines BoxLines;  // the last error box's, for their room
  std::string EchoLine;    // the typed line as the history shows it; its room is reused
  std::array<TFilePath, 4> LastFileName;  // by dialog
  std::string Status;
  std::string WindowCaption{kProgramName};
  bool TraceOn = false;
  bool SearchMessagesOn = true;
};

}  // namespace kovira
