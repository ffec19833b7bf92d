#pragma once
// Prepared answers for the program's modal dialogs, so that tests can drive
// the windows without a person. A dialog that finds an answer queued for its
// kind is built as usual but, instead of being shown, returns that answer at
// once; with nothing queued it is shown for real. Every dialog passes the seam
// by AnswerOrShow.

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <utility>

#include "core/console.h"

namespace kovira {

struct TDialogSeam {
  // Message dialogs and the application's error box (which takes any answer).
  std::deque<TMsgResult> MsgResults;
  // Input boxes: the texts typed into the fields, top to bottom, then OK;
  // nullopt presses Cancel.
  std::deque<std::optional<QStringList>> Inputs;
  // File dialogs: the name typed and confirmed (relative names are taken in the
  // dialog's folder, the default extension is added); nullopt cancels.
  std::deque<std::optional<QString>> FileNames;

  // "Caption: text" of every message dialog and error box, "input: caption",
  // "file: title", kept only while KeepLog is on: a test that reads the log
  // turns it on, and in normal use nothing grows with every dialog shown.
  QStringList Log;
  bool KeepLog = false;

  // False: a dialog with nothing queued is not shown but answers as its close
  // box would (drCancel, not accepted, no file chosen), so that a test never
  // waits for a person.
  bool ShowWhenNothingQueued = true;

  // Each takes the next queued answer of its kind into answer and returns
  // true; with nothing queued, false, or true with the close box's answer when
  // dialogs are not to be shown.
  bool Take(TMsgResult& answer);
  bool Take(std::optional<QStringList>& answer);
  bool Take(std::optional<QString>& answer);

  void Note(const QString& dialog) {
    if (KeepLog) Log << dialog;
  }
};

// The road of every dialog past the seam, which may be null: the dialog is
// named in the log; when the seam has an answer of type TAnswer for it, use
// gets that answer; otherwise show runs the dialog for real. Either gives the
// dialog's result.
template <typename TAnswer, typename TUse, typename TShow>
auto AnswerOrShow(TDialogSeam* seam, const QString& dialog, TUse&& use, TShow&& show) {
  if (seam != nullptr) {
    seam->Note(dialog);
    TAnswer answer{};
    if (seam->Take(answer)) return use(std::move(answer));
  }
  return show();
}

}  // namespace kovira
