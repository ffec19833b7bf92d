/*
 * Hands out queued answers oldest first, one queue for each kind of dialog. With an empty queue
 * the close box's answer is filled in, and the result tells AnswerOrShow whether to show the
 * dialog.
 */
#include "gui/dialogs/dialog_seam.h"

namespace kovira {

namespace {

template <typename T>
bool TakeFront(std::deque<T>& queue, T& answer) {
  if (queue.empty()) return false;
  answer = std::move(queue.front());
  queue.pop_front();
  return true;
}

}  // namespace

bool TDialogSeam::Take(TMsgResult& answer) {
  if (TakeFront(MsgResults, answer)) return true;
  answer = drCancel;
  return !ShowWhenNothingQueued;
}

bool TDialogSeam::Take(std::optional<QStringList>& answer) {
  // A queued nullopt is an answer too and gives true.
  if (TakeFront(Inputs, answer)) return true;
  answer.reset();
  return !ShowWhenNothingQueued;
}

bool TDialogSeam::Take(std::optional<QString>& answer) {
  if (TakeFront(FileNames, answer)) return true;
  answer.reset();
  return !ShowWhenNothingQueued;
}

}  // namespace kovira
