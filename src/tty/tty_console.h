#pragma once
// The console carried out on a terminal or a script. Standard output is the
// screen's content: every history line, and the text of every window shown.
// Standard error holds the dialogs, the prompts and the window's frame (a
// changed caption or status text). Text is UTF-8 outside, Windows-1250 inside;
// file names typed into a file dialog stay the terminal's bytes. Every line is
// written as text: a control character in it (from a name, a title or a file
// name) is shown as "?", so that only the line ends written here reach the
// terminal. It owns the session it shows: the terminal front end is this
// console and its loop (tty_session.h).

#include <cstdio>
#include <string>
#include <vector>

#include "core/console.h"
#include "core/language/help_text.h"
#include "core/session/session.h"
#include "core/storage/charset.h"
#include "tty/line_reader.h"
#include "tty/output_stream.h"
#include "tty/working_folder.h"

namespace kovira {

class TTtyConsole : public TConsole {
 public:
  // workDir: where relative file names are taken (the system's bytes, as
  // getcwd gives them; "" when there is none).
  TTtyConsole(TLineReader& reader, std::FILE* out, std::FILE* err, std::string workDir);
  // On streams of the caller's, which outlive the console. sharedSink: both
  // reach one place where their order can be seen (SharesOrderedSink).
  TTtyConsole(TLineReader& reader, TOutputStream& out, TOutputStream& err, bool sharedSink,
              std::string workDir);

  TSession& Session() { return Program; }

  void AddHistoryLine(std::string_view text) override;
  void ClearHistory() override {}  // what a terminal has shown stays
  void AddCommandEntry(std::string_view text) override;
  void ClearCommandList() override;
  void SetStatusText(std::string_view text) override;
  void SetWindowCaption(std::string_view text) override;
  void ShowError(const TMessageLines& lines) override;
  TMsgResult Ask(const TMessageLines& lines, TQuestionButtons buttons) override;
  void ShowApplicationError(std::string_view text) override;
  std::optional<TChosenFile> AskFileName(const TFileRequest& request) override;
  bool InputLine(std::string_view caption, std::string_view prompt, std::string& value,
                 std::size_t limit) override;
  bool InputTwoLines(std::string_view caption, std::string_view prompt1, std::string_view prompt2,
                     std::string& value1, std::string& value2, std::size_t limit1,
                     std::size_t limit2) override;
  void ShowNetInfoWindow() override;
  void ShowHelpWindow(bool modal) override;
  void ShowAboutWindow() override;
  void CloseMainWindow() override { ClosingNow = true; }

  // True once a close request was allowed by the close query.
  bool Closing() const { return ClosingNow; }
  // The Help window's text in the language given; HELP. and :help show the
  // Hungarian one.
  void ShowHelpText(THelpLanguage language);
  // Shows a window's text (lines in the program's character set) on
  // standard output, outside the history.
  void ShowWindowText(const std::vector<std::string>& lines);
  // Writes a line of the window's frame to standard error (UTF-8, shown as
  // text).
  void FrameLine(std::string_view utf8);
  // Writes out what standard output and standard error still hold.
  void Flush();
  TCharsetConverter& Charset() { return Converter; }

 private:
  // A line shown as text, followed by a line feed.
  static void WriteLine(TOutputStream& to, std::string_view utf8);
  void WriteOut(std::string_view utf8);
  // A line of the program's own fixed text (Help, About), which may hold a
  // tab, written as it is.
  void WriteOwnText(std::string_view utf8);
  // A message box: its caption and first line, then its other lines.
  void WriteBox(std::string_view caption, const TMessageLines& lines);
  // Reads one answer; in a script the prompt is written as a line of its own.
  bool Ask(std::string_view promptUtf8, std::string_view initialUtf8, std::string& answerUtf8);
  // Keeps the first limit characters of what is read.
  bool ReadField(std::string_view prompt, std::string& value, std::size_t limit);

  TLineReader& Reader;
  TFileOutputStream FileOut{nullptr};  // the streams of a console made on C streams
  TFileOutputStream FileErr{nullptr};
  TOutputStream& Out;
  TOutputStream& Err;
  TWorkingFolder WorkDir;
  TCharsetConverter Converter;
  std::string Status;
  std::string Caption{kProgramName};
  bool ClosingNow = false;
  TOutputStream& Frame;     // where the frame's lines go: Err, or Out when both are one place
  TSession Program{*this};  // last: it may speak as soon as it exists
};

}  // namespace kovira
