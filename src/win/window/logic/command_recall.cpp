/*
 * A walk is a cursor over a vector with the newest line at its back; resting one past the end
 * means no walk, and Add returns it there.
 */
#include "win/window/logic/command_recall.h"

namespace kovira::win {

void TCommandRecall::Add(const std::wstring& line) {
  if (!line.empty() && (Sent.empty() || Sent.back() != line)) Sent.push_back(line);
  Position = Sent.size();
  Draft.clear();
}

void TCommandRecall::Clear() {
  Sent.clear();
  Position = 0;
  Draft.clear();
}

std::optional<std::wstring> TCommandRecall::Older(const std::wstring& current) {
  if (Position == 0) return std::nullopt;
  // Saved on the first step up only; a later step would overwrite it with a recalled line.
  if (!Walking()) Draft = current;
  return Sent[--Position];
}

std::optional<std::wstring> TCommandRecall::Newer() {
  if (!Walking()) return std::nullopt;
  ++Position;
  return Walking() ? Sent[Position] : Draft;
}

}  // namespace kovira::win
