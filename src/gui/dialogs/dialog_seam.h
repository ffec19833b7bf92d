#pragma once
// Prepared answers for the program's modal dialogs, so that tests and
// scripted runs can drive the windows without a person. A dialog that finds
// an answer queued for its kind is built as usual but, instead of being shown,
// returns that answer at once; with nothing queued it is shown for real. Every
// dialog that consults the seam writes one line to Log, queued answer or not.

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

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
  // "file: title".
  QStringList Log;

  // False: a dialog with nothing queued is not shown but answers as its close
  // box would (drCancel, not accepted, no file chosen), so that a test never
  // waits for a person.
  bool ShowWhenNothingQueued = true;

  // Each takes the next queued answer into answer and returns true; with
  // nothing queued, false, or true with the close box's answer when dialogs
  // are not to be shown.
  bool TakeMsgResult(TMsgResult& answer);
  bool TakeInput(std::optional<QStringList>& answer);
  bool TakeFileName(std::optional<QString>& answer);
};

}  // namespace kovira
