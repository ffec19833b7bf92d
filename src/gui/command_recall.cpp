/*
 * Keeps sent lines oldest first and walks them with one index, where Position equal to Sent.size()
 * means no walk is under way.
 */
#include "gui/command_recall.h"

namespace kovira {

void TCommandRecall::Add(const QString& line) {
  if (!line.isEmpty() && (Sent.isEmpty() || Sent.last() != line)) Sent << line;
  Position = Sent.size();
  Draft.clear();
}

void TCommandRecall::Clear() {
  Sent.clear();
  Position = 0;
  Draft.clear();
}

std::optional<QString> TCommandRecall::Older(const QString& current) {
  if (Position == 0) return std::nullopt;
  // Saved on the first step only; later steps would overwrite the draft with a recalled line.
  if (!Walking()) Draft = current;
  return Sent[--Position];
}

std::optional<QString> TCommandRecall::Newer() {
  if (!Walking()) return std::nullopt;
  ++Position;
  return Walking() ? Sent[Position] : Draft;
}

}  // namespace kovira
