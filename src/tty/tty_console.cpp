/*
 * Turns the session's console calls into lines of text on two streams, and its questions into
 * lines read through Reader. History and window text goes to Out, while boxes, prompts, captions
 * and status go to Frame, which is either Err or Out. Text in the program's character set is
 * converted to UTF-8 before WriteLine filters it; Help and About skip both steps through
 * WriteOwnText. Questions of every kind meet in the private Ask, which flushes before it reads and
 * gives false at the end of input, which its callers turn into a cancelled dialog.
 */
#include "tty/tty_console.h"

#include <algorithm>

#include "core/language/help_text.h"
#include "core/views/visible_text.h"
#include "tty/terminal_system.h"

namespace kovira {

namespace {

// Plain ASCII is the same in both character sets: it needs no conversion.
bool IsAscii(std::string_view text) {
  // Where char is signed, a byte such as 0xF5 is -11 and would pass the test without the cast. An
  // empty text counts as ASCII.
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// Out and Err refer to FileOut and FileErr, which the class declares ahead of them; Frame can then
// choose between the two. Keep that order of members.
TTtyConsole::TTtyConsole(TLineReader& reader, std::FILE* out, std::FILE* err, std::string workDir)
    : Reader(reader),
      FileOut(out),
      FileErr(err),
      Out(FileOut),
      Err(FileErr),
      WorkDir(std::move(workDir)),
      Frame(SharesOrderedSink(out, err) ? Out : Err) {
  if (&Frame == &Err && !Reader.Interactive()) Err.BufferLikeOutput();
}

TTtyConsole::TTtyConsole(TLineReader& reader, TOutputStream& out, TOutputStream& err,
                         bool sharedSink, std::string workDir)
    : Reader(reader),
      Out(out),
      Err(err),
      WorkDir(std::move(workDir)),
      // Both streams reaching one place: the frame's lines go through standard
      // output's buffer, so that they stay in order without a flush per line.
      Frame(sharedSink ? out : err) {
  if (&Frame == &Err && !Reader.Interactive()) Err.BufferLikeOutput();
}

void TTtyConsole::WriteLine(TOutputStream& to, std::string_view utf8) {
  // The line feed is written apart from the text, since the filter would treat it as a control
  // character.
  ForEachVisiblePiece(utf8, [&to](std::string_view piece) { to.Write(piece); });
  to.Write("\n");
}

void TTtyConsole::WriteOut(std::string_view utf8) {
  WriteLine(Out, utf8);
}

void TTtyConsole::WriteOwnText(std::string_view utf8) {
  Out.Write(utf8);
  Out.Write("\n");
}

void TTtyConsole::FrameLine(std::string_view utf8) {
  WriteLine(Frame, utf8);
}

void TTtyConsole::Flush() {
  Out.Flush();
  Err.Flush();
}

void TTtyConsole::AddHistoryLine(std::string_view text) {
  if (IsAscii(text))
    WriteOut(text);
  else
    WriteOut(Converter.ToUtf8(text));
}

void TTtyConsole::AddCommandEntry(std::string_view text) {
  // Only the line editor keeps a history: a script's lines need no conversion.
  if (Reader.Interactive()) Reader.AddHistory(Converter.ToUtf8(text));
}

void TTtyConsole::ClearCommandList() {
  Reader.ClearHistory();
}

void TTtyConsole::SetStatusText(std::string_view text) {
  // Compared before conversion, as Status holds the program's character set. It starts empty, so
  // an empty first status writes nothing.
  if (text == Status) return;
  Status.assign(text);
  FrameLine(Converter.ToUtf8(text));
}

void TTtyConsole::SetWindowCaption(std::string_view text) {
  if (text == Caption) return;
  Caption.assign(text);
  FrameLine(Converter.ToUtf8(text));
}

bool TTtyConsole::Ask(std::string_view promptUtf8, std::string_view initialUtf8,
                      std::string& answerUtf8) {
  // The line editor writes its prompt itself, so output still buffered here would appear after the
  // question.
  Flush();
  if (Reader.Interactive()) return Reader.ReadLine(promptUtf8, initialUtf8, answerUtf8);
  FrameLine(promptUtf8);
  Flush();  // whoever answers sees the question first
  return Reader.ReadLine("", "", answerUtf8);
}

// The answer is taken as the system's bytes: a UTF-8 terminal's text is
// what names files here.
std::optional<TChosenFile> TTtyConsole::AskFileName(const TFileRequest& request) {
  const TFileDialogInfo& info = FileDialogInfo(request.Dialog);
  std::string answer;
  // An empty answer cancels just as the end of input does.
  if (!Ask(std::string(info.Title) + ": ", request.Offered.System(), answer) || answer.empty())
    return std::nullopt;
  return TChosenFile{WorkDir.FullPath(std::move(answer)), true};
}

// The caption leads only the first line, because line is cleared after each write: pieces "a" and
// "b" under caption "C" give "C: a", then "b". With no pieces nothing is written, not even the
// caption.
void TTtyConsole::WriteBox(std::string_view caption, const TMessageLines& lines) {
  std::string line(caption);
  line += ": ";
  for (const std::string& piece : lines) {
    if (IsAscii(piece))
      line += piece;
    else
      line += Converter.ToUtf8(piece);
    FrameLine(line);
    line.clear();
  }
}

void TTtyConsole::ShowError(const TMessageLines& lines) {
  WriteBox(KindCaption(mkError), lines);
}

// The buttons are listed; an empty answer presses the left-most (Yes), the
// end of input is the close box (Cancel), a letter the button of that
// access key; anything else is asked again.
TMsgResult TTtyConsole::Ask(const TMessageLines& lines, TQuestionButtons buttons) {
  WriteBox(KindCaption(mkConfirmation), lines);
  std::vector<int> shown{dbYes, dbNo};
  if (buttons == TQuestionButtons::YesNoCancel) shown.push_back(dbCancel);
  std::string choices = "[";
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (i > 0) choices += '/';
    choices += ButtonCaptionText(shown[i]);
  }
  choices += "] ";
  for (;;) {
    std::string answer;
    // The end of input gives drCancel even when only Yes and No were offered.
    if (!Ask(choices, "", answer)) return drCancel;
    const std::size_t first = answer.find_first_not_of(' ');
    if (first == std::string::npos) return ButtonInfo(shown[0]).Result;
    // Only the first character that is not a space counts: "  no" gives 'n' (110), made 'N' (78).
    // A letter of no shown button repeats the choices, but not the box.
    char key = answer[first];
    if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 32);
    for (int b : shown)
      if (ButtonAccessKey(b) == key) return ButtonInfo(b).Result;
  }
}

bool TTtyConsole::ReadField(std::string_view prompt, std::string& value, std::size_t limit) {
  std::string answer;
  if (!Ask(Converter.ToUtf8(prompt) + " ", Converter.ToUtf8(value), answer)) return false;
  // Cut after conversion, when each character is one byte, so none is split: "őrség" with limit 3
  // becomes "őrs".
  value = Converter.FromUtf8(answer).substr(0, limit);
  return true;
}

bool TTtyConsole::InputLine(std::string_view caption, std::string_view prompt, std::string& value,
                            std::size_t limit) {
  FrameLine(Converter.ToUtf8(caption));
  std::string field = value;
  if (!ReadField(prompt, field, limit)) return false;
  value = field;
  return true;
}

bool TTtyConsole::InputTwoLines(std::string_view caption, std::string_view prompt1,
                                std::string_view prompt2, std::string& value1, std::string& value2,
                                std::size_t limit1, std::size_t limit2) {
  FrameLine(Converter.ToUtf8(caption));
  std::string field1 = value1;
  std::string field2 = value2;
  // Both values are stored only once both answers are in; if the first read fails, the second
  // prompt is never shown.
  if (!ReadField(prompt1, field1, limit1) || !ReadField(prompt2, field2, limit2)) return false;
  value1 = field1;
  value2 = field2;
  return true;
}

void TTtyConsole::ShowNetInfoWindow() {
  ShowWindowText(Program.Listing());
}

void TTtyConsole::ShowWindowText(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) WriteOut(Converter.ToUtf8(line));
}

// The text is simply printed, so modal or not makes no difference.
void TTtyConsole::ShowHelpWindow(bool) {
  ShowHelpText(THelpLanguage::Hungarian);
}

void TTtyConsole::ShowHelpText(THelpLanguage language) {
  for (std::string_view line : HelpTextLines(language)) WriteOwnText(line);
}

void TTtyConsole::ShowAboutWindow() {
  for (std::string_view line : AboutTextLines()) WriteOwnText(line);
}

void TTtyConsole::ShowApplicationError(std::string_view text) {
  FrameLine(std::string(kProgramName) + ": " + Converter.ToUtf8(text));
}

}  // namespace kovira
