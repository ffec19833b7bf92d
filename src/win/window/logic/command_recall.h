#pragma once
// The lines the user has sent from the command line, walked with Up and Down
// as a shell walks its history: newest first, the half-typed line kept aside
// while walking and given back when the walk comes down past the newest line.
// A line equal to the one sent just before it is kept once.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kovira::win {

class TCommandRecall {
 public:
  // A line sent; an empty one is not kept. Ends any walk.
  void Add(const std::wstring& line);
  // Forgets every line and any walk.
  void Clear();

  // Up: the next older line; current (the command line's text) is kept
  // aside when the walk starts from the bottom. Nothing when none is older.
  std::optional<std::wstring> Older(const std::wstring& current);
  // Down: the next newer line, or the kept-aside text when coming down past
  // the newest line. Nothing when not walking.
  std::optional<std::wstring> Newer();

  const std::vector<std::wstring>& Lines() const { return Sent; }  // oldest first
  bool Walking() const { return Position < Sent.size(); }

 private:
  std::vector<std::wstring> Sent;
  std::size_t Position = 0;  // Sent.size() at the bottom, below the newest line
  std::wstring Draft;        // the text the walk started from
};

}  // namespace kovira::win
