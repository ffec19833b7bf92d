#pragma once
// What one action of the user has to say, in order: the history lines it
// writes and the error boxes (one OK button) it raises. The sentence code,
// the search and the file code write here and never reach the screen
// themselves; the session plays a reply to its console once the action is
// done, so the user sees exactly this order.

#include <string>
#include <string_view>
#include <vector>

namespace kovira {

enum class TReplyKind : unsigned char {
  HistoryLine,
  ErrorBox,     // an error box with one OK button; "\r" breaks its lines
  SearchNote,   // the search's error box for a node taken without a match (no text:
                // the search names it; a search may raise a hundred of them)
};

struct TReplyItem {
  TReplyKind Kind;
  std::string Text;
  int Count = 1;  // search notes in a row are one item
};

class TReply {
 public:
  TReply() = default;
  // tracing: whether the trace lines ("Show trim comment") are written.
  explicit TReply(bool tracing) : TracingOn(tracing) {}

  bool Tracing() const { return TracingOn; }
  void Line(std::string_view text) { Items.push_back({TReplyKind::HistoryLine, std::string(text)}); }
  // A line only written while tracing.
  void Trace(std::string_view text) {
    if (TracingOn) Line(text);
  }
  void Error(std::string_view text) { Items.push_back({TReplyKind::ErrorBox, std::string(text)}); }
  void SearchNote() {
    if (!Items.empty() && Items.back().Kind == TReplyKind::SearchNote)
      ++Items.back().Count;
    else
      Items.push_back({TReplyKind::SearchNote, std::string()});
  }

  const std::vector<TReplyItem>& Said() const { return Items; }
  bool Empty() const { return Items.empty(); }
  void Clear() { Items.clear(); }
  // The history lines alone, in order.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const TReplyItem& item : Items)
      if (item.Kind == TReplyKind::HistoryLine) lines.push_back(item.Text);
    return lines;
  }

 private:
  bool TracingOn = false;
  std::vector<TReplyItem> Items;
};

}  // namespace kovira
