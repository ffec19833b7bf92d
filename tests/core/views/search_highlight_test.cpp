// What the picture emphasises after a question: the nodes its search took
// and the links it went along or answered from, and only while the network
// still holds them.

#include "core/views/search_highlight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/model/knowledge_base.h"
#include "core/session/session.h"
#include "support/recording_console.h"

namespace kovira {
namespace {

class SearchHighlight : public testing::Test {
 protected:
  void Type(const std::string& line) { Program.Send(line); }
  TGraphHighlight Highlight() const {
    return LastSearchHighlight(Kb, Program.Session.LastAnswer());
  }
  std::uint8_t Slot(const char* name) const { return static_cast<std::uint8_t>(Kb.FindSlot(name)); }
  std::vector<std::string> NodeNames(const TGraphHighlight& highlight) const {
    std::vector<std::string> names;
    for (std::uint8_t slot : highlight.Nodes) names.emplace_back(Kb.NodeTable()[slot].Name.View());
    std::sort(names.begin(), names.end());
    return names;
  }

  test::TSessionUnderTest Program;
  const TKnowledgeBase& Kb = Program.Session.Network();
};

TEST_F(SearchHighlight, MarksTheNodesTakenThePathAndTheDecidingLink) {
  for (const char* line : {"TOM IS A CAT.", "A CAT IS AN ANIMAL.", "AN ANIMAL'S COLOUR IS GREY.",
                           "REX IS A DOG.", "A DOG'S COLOUR IS BROWN.", "WHAT IS TOM'S COLOUR?"})
    Type(line);
  const TGraphHighlight highlight = Highlight();
  EXPECT_EQ(NodeNames(highlight), (std::vector<std::string>{"ANIMAL", "CAT", "TOM"}));
  const TLinkRef tomIsACat{Slot("TOM"), lkInst, Slot("CAT"), 1};
  const TLinkRef catIsAnAnimal{Slot("CAT"), lkSubc, Slot("ANIMAL"), 1};
  const TLinkRef colourGrey{Slot("ANIMAL"), lkSlot, Slot("COLOUR"), Slot("GREY")};
  EXPECT_TRUE(highlight.HasLink(tomIsACat));
  EXPECT_TRUE(highlight.HasLink(catIsAnAnimal));
  EXPECT_TRUE(highlight.HasLink(colourGrey));
  EXPECT_EQ(highlight.Links.size(), 3u);
}

TEST_F(SearchHighlight, LeavesOutWhatTheNetworkNoLongerHolds) {
  for (const char* line : {"TOM IS A CAT.", "A CAT'S COLOUR IS GREY.", "WHAT IS TOM'S COLOUR?"})
    Type(line);
  ASSERT_EQ(Highlight().Links.size(), 2u);

  Program.Session.UndoStep();  // the colour, with the names COLOUR and GREY
  TGraphHighlight highlight = Highlight();
  EXPECT_EQ(NodeNames(highlight), (std::vector<std::string>{"CAT", "TOM"}));
  EXPECT_EQ(highlight.Links.size(), 1u);  // TOM IS A CAT is still stored

  // Slots of the answer that now hold other names are not marked.
  Program.Session.UndoStep();
  Type("REX IS A DOG.");
  highlight = Highlight();
  EXPECT_TRUE(highlight.Nodes.empty());
  EXPECT_TRUE(highlight.Links.empty());
}

TEST_F(SearchHighlight, IsEmptyBeforeAnyQuestion) {
  Type("TOM IS A CAT.");
  const TGraphHighlight highlight = Highlight();
  EXPECT_TRUE(highlight.Nodes.empty());
  EXPECT_TRUE(highlight.Links.empty());
}

}  // namespace
}  // namespace kovira
