#pragma once
// The lines the user has sent from a window's command line, walked with Up
// and Down as a shell walks its history: newest first, the half-typed line
// kept aside while walking and given back when the walk comes down past the
// newest line. A line equal to the one sent just before it is kept once
// (consecutive duplicates are dropped, as a shell's "ignoredups" does).
// The lines are kept as the window holds them, in UTF-8, so that a recalled
// line is exactly what was typed; each window converts at its edge.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kovira {

class TCommandRecall {
 public:
  // A line sent; an empty one is not kept. Ends any walk.
  void Add(const std::string& line);
  // Forgets every line and any walk.
  void Clear();

  // Up: the next older line. current is the command line's text, kept aside
  // when the walk starts from the bottom. Nothing when there is no older line.
  std::optional<std::string> Older(const std::string& current);
  // Down: the next newer line, or the kept-aside text when coming down past
  // the newest line. Nothing when not walking.
  std::optional<std::string> Newer();

  const std::vector<std::string>& Lines() const { return Sent; }  // oldest first
  bool Walking() const { return Position < Sent.size(); }

 private:
  std::vector<std::string> Sent;
  std::size_t Position = 0;  // Sent.size() at the bottom, below the newest line
  std::string Draft;         // the text the walk started from
};

}  // namespace kovira
