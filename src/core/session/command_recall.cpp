/*
 * Walks the sent lines with one index, Position, which equals Sent.size() while no walk is under
 * way.
 */
#include "core/session/command_recall.h"

namespace kovira {

void TCommandRecall::Add(const std::string& line) {
  if (!line.empty() && (Sent.empty() || Sent.back() != line)) Sent.push_back(line);
  Position = Sent.size();
  Draft.clear();
}

void TCommandRecall::Clear() {
  Sent.clear();
  Position = 0;
  Draft.clear();
}

std::optional<std::string> TCommandRecall::Older(const std::string& current) {
  if (Position == 0) return std::nullopt;
  if (!Walking()) Draft = current;
  return Sent[--Position];
}

std::optional<std::string> TCommandRecall::Newer() {
  if (!Walking()) return std::nullopt;
  ++Position;
  // With two lines sent, stepping from 1 to 2 ends the walk and gives Draft.
  return Walking() ? Sent[Position] : Draft;
}

}  // namespace kovira
