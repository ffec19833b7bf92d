#pragma once
// What one action of the user has to say, in order: the history lines it
// writes and the error boxes (one OK button) it raises. The sentence code,
// the search and the file code write here and never reach the screen
// themselves; the session plays a reply to its console once the action is
// done, so the user sees exactly this order. The texts share one buffer, so
// that a reply used again allocates nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kovira {

enum class TReplyKind : unsigned char {
  HistoryLine,
  ErrorBox,    // an error box with one OK button; "\r" breaks its lines
  SearchNote,  // the search's error box for a node taken without a match (no
               // text: the search names it; a search may raise a hundred)
};

struct TReplyItem {
  TReplyKind Kind;
  std::string Text;
  int Count = 1;  // search notes in a row are one item
  friend bool operator==(const TReplyItem&, const TReplyItem&) = default;
};

class TReply {
 public:
  TReply() = default;
  // tracing: whether the trace lines ("Show trim comment") are written.
  explicit TReply(bool tracing) : TracingOn(tracing) {}

  bool Tracing() const { return TracingOn; }
  void SetTracing(bool tracing) { TracingOn = tracing; }
  void Line(std::string_view text) { Add(TReplyKind::HistoryLine, text); }
  // A line only written while tracing.
  void Trace(std::string_view text) {
    if (TracingOn) Line(text);
  }
  void Error(std::string_view text) { Add(TReplyKind::ErrorBox, text); }
  void SearchNote() {
    if (!Entries.empty() && Entries.back().Kind == TReplyKind::SearchNote)
      ++Entries.back().Count;
    else
      Add(TReplyKind::SearchNote, {});
  }

  bool Empty() const { return Entries.empty(); }
  // Forgets what was said; keeps the room for the next action.
  void Clear() {
    Entries.clear();
    Text.clear();
  }
  // Calls said(kind, text, count) for each item in order.
  template <typename Said>
  void ForEach(Said&& said) const {
    for (const TEntry& entry : Entries)
      said(entry.Kind, std::string_view(Text).substr(entry.Begin, entry.Length), entry.Count);
  }
  // Every item, in order.
  std::vector<TReplyItem> Said() const {
    std::vector<TReplyItem> items;
    ForEach([&items](TReplyKind kind, std::string_view text, int count) {
      items.push_back({kind, std::string(text), count});
    });
    return items;
  }
  // The history lines alone, in order.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    ForEach([&lines](TReplyKind kind, std::string_view text, int) {
      if (kind == TReplyKind::HistoryLine) lines.emplace_back(text);
    });
    return lines;
  }

 private:
  struct TEntry {
    TReplyKind Kind;
    std::uint32_t Begin;
    std::uint32_t Length;
    int Count;
  };
  void Add(TReplyKind kind, std::string_view text) {
    Entries.push_back({kind, static_cast<std::uint32_t>(Text.size()),
                       static_cast<std::uint32_t>(text.size()), 1});
    Text += text;
  }

  bool TracingOn = false;
  std::vector<TEntry> Entries;
  std::string Text;
};

}  // namespace kovira
