#pragma once
// What a reply said, as lines of text to compare: "history: <line>" for a
// history line, "error: <text>" for an error box (its "\r" kept) and
// "search notes: <count>" for the search's boxes in a row.

#include <string>
#include <vector>

#include "core/model/reply.h"

namespace kovira::test {

inline std::string ReplyItemText(const TReplyItem& item) {
  switch (item.Kind) {
    case TReplyKind::HistoryLine:
      return "history: " + item.Text;
    case TReplyKind::ErrorBox:
      return "error: " + item.Text;
    case TReplyKind::SearchNote:
      return "search notes: " + std::to_string(item.Count);
  }
  return "?: " + item.Text;
}

// Everything the reply said, in order.
inline std::vector<std::string> SaidText(const TReply& reply) {
  std::vector<std::string> said;
  for (const TReplyItem& item : reply.Said()) said.push_back(ReplyItemText(item));
  return said;
}

// The texts of the items of one kind, in order.
inline std::vector<std::string> ItemsOf(const TReply& reply, TReplyKind kind) {
  std::vector<std::string> texts;
  for (const TReplyItem& item : reply.Said())
    if (item.Kind == kind) texts.push_back(item.Text);
  return texts;
}

inline std::vector<std::string> Errors(const TReply& reply) {
  return ItemsOf(reply, TReplyKind::ErrorBox);
}

// How many "Nil loop" boxes the search raised.
inline int SearchNotes(const TReply& reply) {
  int notes = 0;
  for (const TReplyItem& item : reply.Said())
    if (item.Kind == TReplyKind::SearchNote) notes += item.Count;
  return notes;
}

}  // namespace kovira::test
