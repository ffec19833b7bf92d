#include "tty/edit_line_reader.h"

#include <poll.h>

#include <cerrno>
#include <stdexcept>

namespace kovira {

namespace {

// The key that inserts the offered text: U+0080, a control character that no
// key of a terminal sends. A key of its own, not a sequence, so that no key's
// meaning changes (a sequence would make its first key, such as ESC, wait
// for more).
constexpr const wchar_t* kOfferKey = L"\u0080";

// A line typed at the terminal grows no longer than this many characters.
constexpr long kMaxLineChars = static_cast<long>(kMaxLineBytes);

}  // namespace

TEditLineReader::TEditLineReader(std::FILE* in, std::FILE* err) : InFd(fileno(in)) {
  if (!Lib.Loaded()) throw std::runtime_error("cannot load the line editor: " + Lib.Error());
  ElGet = Lib.el_get;
  El = Lib.el_init("kovira", in, err, err);
  Hist = Lib.history_init();
  if (El == nullptr || Hist == nullptr) {
    if (El != nullptr) Lib.el_end(El);
    if (Hist != nullptr) Lib.history_end(Hist);
    throw std::runtime_error("cannot start the line editor");
  }
  HistEvent event;
  Lib.history(Hist, &event, H_SETSIZE, 10000);
  Lib.el_set(El, EL_CLIENTDATA, this);
  Lib.el_set(El, EL_PROMPT, &TEditLineReader::PromptOf);
  Lib.el_set(El, EL_EDITOR, "emacs");
  Lib.el_set(El, EL_HIST, Lib.history, Hist);
  Lib.el_set(El, EL_SIGNAL, 1);
  Lib.el_source(El, nullptr);  // the user's own ~/.editrc, if any
  // Bound after the user's bindings, so that none of them can take the key.
  // The wide forms keep the names as given (the narrow EL_ADDFN copies them
  // and never frees the copies).
  Lib.el_wset(El, EL_ADDFN, L"kovira-offer", L"Insert the text offered for editing",
              &TEditLineReader::InsertOffered);
  Lib.el_wset(El, EL_BIND, kOfferKey, L"kovira-offer", nullptr);
  Lib.el_set(El, EL_GETCFN, &TEditLineReader::ReadChar);
}

TEditLineReader::~TEditLineReader() {
  Lib.el_end(El);
  Lib.history_end(Hist);
}

TEditLineReader& TEditLineReader::ReaderOf(EditLine* el) {
  void* data = nullptr;
  ElGet(el, EL_CLIENTDATA, &data);
  return *static_cast<TEditLineReader*>(data);
}

char* TEditLineReader::PromptOf(EditLine* el) {
  return ReaderOf(el).Prompt.data();
}

unsigned char TEditLineReader::InsertOffered(EditLine* el, int) {
  TEditLineReader& reader = ReaderOf(el);
  if (reader.Offered.empty()) return CC_NORM;
  reader.Lib.el_insertstr(el, reader.Offered.c_str());
  reader.Offered.clear();
  return CC_REFRESH;
}

int TEditLineReader::ReadChar(EditLine* el, wchar_t* c) {
  return ReaderOf(el).ReadCharBounded(c);
}

int TEditLineReader::ReadCharBounded(wchar_t* c) {
  for (;;) {
    // libedit's own reader (signals, multibyte characters), for one
    // character; it is called only when no pushed keys are left.
    Lib.el_set(El, EL_GETCFN, EL_BUILTIN_GETCFN);
    const int got = Lib.el_wgetc(El, c);
    const int error = errno;
    Lib.el_set(El, EL_GETCFN, &TEditLineReader::ReadChar);
    if (got < 0) {
      if (error == EINTR) continue;
      if (error == EAGAIN || error == EWOULDBLOCK) {
        pollfd ready{InFd, POLLIN, 0};
        if (poll(&ready, 1, -1) >= 0 || errno == EINTR) continue;
      }
      Error = error;
      errno = error;
      return got;
    }
    if (got == 0 || Keeps(*c)) return got;
  }
}

bool TEditLineReader::Keeps(wchar_t c) {
  // Keys that edit or end the line, and the sequences of arrow and other
  // keys, always pass; a full line takes no more text.
  switch (Sequence) {
    case TKeySequence::AfterEsc:
      Sequence = c == L'['   ? TKeySequence::InCsi
                 : c == L'O' ? TKeySequence::AfterSs3
                             : TKeySequence::None;
      return true;
    case TKeySequence::AfterSs3:  // ESC O A and the like: one more
      Sequence = TKeySequence::None;
      return true;
    case TKeySequence::InCsi:
      if (c >= 0x40 && c <= 0x7E) Sequence = TKeySequence::None;  // its final byte
      return true;
    case TKeySequence::None:
      break;
  }
  if (c == 033) {
    Sequence = TKeySequence::AfterEsc;
    return true;
  }
  if (c < 0x20 || c == 0x7F) return true;
  const LineInfoW* line = Lib.el_wline(El);
  return line->lastchar - line->buffer < kMaxLineChars;
}

bool TEditLineReader::ReadLine(std::string_view prompt, std::string_view initial,
                               std::string& line) {
  Prompt.assign(prompt);
  Offered.assign(initial);
  Error = 0;
  // The pushed key runs InsertOffered once the line is ready: the text
  // itself is never read as keys.
  if (!Offered.empty()) Lib.el_wpush(El, kOfferKey);
  int count = 0;
  const char* text = Lib.el_gets(El, &count);
  Offered.clear();
  if (text == nullptr || count <= 0) return false;
  std::string_view read(text, static_cast<std::size_t>(count));
  if (read.ends_with('\n')) read.remove_suffix(1);  // the Enter that ended the line
  line.assign(read);
  return true;
}

void TEditLineReader::AddHistory(std::string_view utf8) {
  HistEvent event;
  Lib.history(Hist, &event, H_ENTER, std::string(utf8).c_str());
}

void TEditLineReader::ClearHistory() {
  HistEvent event;
  Lib.history(Hist, &event, H_CLEAR);
}

}  // namespace kovira
