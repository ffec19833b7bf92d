// Which names of a network get a box of their own in its picture and which
// are only the labels of the slot links that name them.

#include "core/views/network_graph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/model/knowledge_base.h"
#include "core/session/session.h"
#include "support/network_samples.h"
#include "support/recording_console.h"

namespace kovira {
namespace {

using Names = std::vector<std::string>;

Names Sorted(Names names) {
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

Names NodeLabels(const TNetworkGraph& graph) {
  Names labels;
  for (const TGraphNode& node : graph.Nodes) labels.push_back(node.Label);
  return Sorted(labels);
}

Names EdgeLabels(const TNetworkGraph& graph) {
  Names labels;
  for (const TGraphEdge& edge : graph.Edges)
    if (!edge.Label.empty()) labels.push_back(edge.Label);
  return Sorted(labels);
}

struct TGraphCase {
  const char* Name;
  std::vector<const char*> Lines;  // typed as a person types them
  Names Nodes;                     // names with a box
  Names LinkLabels;                // names on slot links
};

void PrintTo(const TGraphCase& c, std::ostream* out) {
  *out << c.Name;
}

class NetworkGraphNodes : public testing::TestWithParam<TGraphCase> {
 protected:
  void Type(const std::string& line) { Program.Send(line); }

  test::TSessionUnderTest Program;
  const TKnowledgeBase& Kb = Program.Session.Network();
};

TEST_P(NetworkGraphNodes, SlotNamesWithoutLinksOfTheirOwnAreOnlyLabels) {
  const TGraphCase& c = GetParam();
  for (const char* line : c.Lines) Type(line);
  const TNetworkGraph graph = BuildNetworkGraph(Kb);
  EXPECT_EQ(NodeLabels(graph), Sorted(c.Nodes));
  EXPECT_EQ(EdgeLabels(graph), Sorted(c.LinkLabels));
  // Every link still has both ends drawn.
  for (const TGraphEdge& edge : graph.Edges)
    for (const int end : {edge.From, edge.To})
      EXPECT_TRUE(std::any_of(graph.Nodes.begin(), graph.Nodes.end(),
                              [&](const TGraphNode& node) { return node.Slot == end; }))
          << "slot " << end;
}

INSTANTIATE_TEST_SUITE_P(
    Networks, NetworkGraphNodes,
    testing::Values(
        TGraphCase{"Empty", {}, {}, {}},
        TGraphCase{"OneSlotLink", {"TOM'S COLOUR IS BLACK."}, {"TOM", "BLACK"}, {"COLOUR"}},
        TGraphCase{"SlotNamesOfSeveralOwners",
                   {"TOM IS A CAT.", "A CAT'S COLOUR IS GREY.", "TOM'S COLOUR IS BLACK.",
                    "A CAT'S COVERING IS FUR."},
                   {"TOM", "CAT", "GREY", "BLACK", "FUR"},
                   {"COLOUR", "COVERING"}},
        // A slot name with links of its own stays a node, and is a label too.
        TGraphCase{"SlotNameThatIsAClass",
                   {"TOM'S PET IS REX.", "A PET IS AN ANIMAL."},
                   {"TOM", "REX", "PET", "ANIMAL"},
                   {"PET"}},
        TGraphCase{"SlotNameThatIsAnIndividualsClass",
                   {"TOM'S PET IS REX.", "REX IS A PET."},
                   {"TOM", "REX", "PET"},
                   {"PET"}},
        TGraphCase{"SlotNameThatIsAFiller",
                   {"TOM'S COLOUR IS BLACK.", "TOM'S FAVOURITE IS COLOUR."},
                   {"TOM", "BLACK", "COLOUR"},
                   {"COLOUR", "FAVOURITE"}},
        TGraphCase{"SlotNameThatIsItsOwnOwner", {"TOM'S TOM IS REX."}, {"TOM", "REX"}, {"TOM"}}),
    [](const testing::TestParamInfo<TGraphCase>& info) { return std::string(info.param.Name); });

// Only a file (or a full table) leaves a link to a free slot, or a name
// without any link; such a name keeps its box, as nothing else shows it.
TEST(NetworkGraphFreeSlots, AFreeSlotGetsAStandInOnlyWhereALinkPointsAtIt) {
  TKnowledgeBase kb;
  const int cat = test::Put(kb, "CAT");
  test::Put(kb, "LONELY");
  const int nobody = kb.FindSlot("NOBODY"), nothing = kb.FindSlot("NOTHING");
  ASSERT_TRUE(kb.IsFree(nobody) && kb.IsFree(nothing));
  kb.AddLink(cat, lkSubc, static_cast<std::uint8_t>(nobody), 1);
  kb.AddLink(cat, lkSlot, static_cast<std::uint8_t>(nothing), static_cast<std::uint8_t>(cat));
  const TNetworkGraph graph = BuildNetworkGraph(kb);
  EXPECT_EQ(NodeLabels(graph), Sorted({"CAT", "LONELY", "#" + std::to_string(nobody)}));
  EXPECT_EQ(EdgeLabels(graph), Names{"#" + std::to_string(nothing)});
  for (const TGraphNode& node : graph.Nodes) EXPECT_EQ(node.FreeSlot, node.Slot == nobody);
}

// Labels are drawn by the desktop, written to SVG and PNG: a name's control
// characters (CR LF, ESC) are shown as "?" there, as in the listing.
TEST(NetworkGraphLabels, ControlCharactersInNamesAreShownAsQuestionMarks) {
  TKnowledgeBase kb;
  const int tom = test::Put(kb, "TOM\r\nCAT"), colour = test::Put(kb, "COL\x1bOUR");
  kb.AddLink(tom, lkSlot, static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(tom));
  const TNetworkGraph graph = BuildNetworkGraph(kb);
  EXPECT_EQ(NodeLabels(graph), Names{"TOM??CAT"});
  EXPECT_EQ(EdgeLabels(graph), Names{"COL?OUR"});
}

}  // namespace
}  // namespace kovira
