/*
 * Writes the node table out as text, one string at a time, to the caller's sink. A single line
 * buffer runs through each slot: the number and name go in first, then one link at a time. When
 * another link follows, the buffer is sent and emptied, so the next line opens with the arrow and
 * no slot number.
 */
#include "core/views/network_listing.h"

#include <string>

#include "core/storage/charset.h"

namespace kovira {

namespace {

std::string_view KindWord(std::uint8_t kind) {
  switch (kind) {
    case lkInst:
      return "Inst, ";
    case lkSubc:
      return "Subc, ";
    case lkSlot:
      return "Slot, ";
    // A kind outside these three is listed without a word; the link's numbers still appear.
    default:
      return "";
  }
}

}  // namespace

void ListNetwork(const TKnowledgeBase& kb, const TLineSink& sink) {
  for (int n = 1; n <= kSlotCount; ++n) {
    const TNodeSlot& slot = kb.Node(n);
    std::string line = std::to_string(n) + ". ";
    // A name from a crafted file may hold CR LF: it must not start a line of its own.
    line += slot.Name == EmptyName ? std::string(" Empty") : WithVisibleControls(slot.Name.View());
    if (slot.Links.empty()) {
      sink(line + ", Links : nil");
      continue;
    }
    for (std::size_t i = 0; i < slot.Links.size(); ++i) {
      const TLink& link = slot.Links[i];
      line += " -> ";
      line += KindWord(link.Kind);
      line += "Slot : " + std::to_string(link.Slot) + ", Fill : " + std::to_string(link.Fill);
      // With two links the first line ends after its Fill number and only the second ends in ",
      // Link : nil".
      if (i + 1 < slot.Links.size()) {
        sink(line);
        line.clear();
      } else {
        sink(line + ", Link : nil");
      }
    }
  }
}

}  // namespace kovira
