#include "core/reasoning/inheritance_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/reply_text.h"

namespace kovira {
namespace {

class InheritanceSearchTest : public ::testing::Test {
 protected:
  TKnowledgeBase Kb;
  bool Tracing = false;
  // What the last search said.
  TReply Said;
  TSearchWalk Walk;

  std::uint8_t Node(const std::string& name) {
    if (Kb.IsFree(Kb.FindSlot(name))) Kb.AddName(name);
    return static_cast<std::uint8_t>(Kb.FindSlot(name));
  }
  void Inst(const std::string& individual, const std::string& cls) {
    Kb.AddLink(Node(individual), lkInst, Node(cls), 1);
  }
  void Subc(const std::string& cls, const std::string& super) {
    Kb.AddLink(Node(cls), lkSubc, Node(super), 1);
  }
  void Slot(const std::string& owner, const std::string& slot, const std::string& filler) {
    Kb.AddLink(Node(owner), lkSlot, Node(slot), Node(filler));
  }
  // The answer of a search; Said holds what it said, Walk its walk.
  TNodeList Search(const std::string& start, const std::string& key) {
    const int from = Node(start), to = Node(key);
    Said = TReply(Tracing);
    Walk = InheritanceSearch(Kb, from, to, Said);
    return Walk.Fillers(Kb.NodeTable(), to);
  }
  // The trace lines written.
  std::vector<std::string> Trace() const { return Said.Lines(); }
  int NilLoops() const {
    EXPECT_TRUE(test::Errors(Said).empty());  // the search raises no other box
    return test::SearchNotes(Said);
  }
};

TEST_F(InheritanceSearchTest, FollowsInstanceThenSubclassLinksWithTraceAndOneDialogPerMiss) {
  Inst("TOM", "CAT");
  Subc("CAT", "ANIMAL");
  Tracing = true;

  EXPECT_EQ(Search("TOM", "ANIMAL"), TNodeList{1});
  EXPECT_EQ(Trace(), (std::vector<std::string>{"CAT", "TOM", "CAT"}));
  EXPECT_EQ(NilLoops(), 1);
  EXPECT_EQ(test::SaidText(Said), (std::vector<std::string>{"history: CAT", "history: TOM",
                                                            "search notes: 1", "history: CAT"}));

  EXPECT_EQ(Search("TOM", "CAT"), TNodeList{1});  // TOM's own link decides at once
  EXPECT_EQ(Trace(), (std::vector<std::string>{"CAT", "TOM"}));
  EXPECT_EQ(NilLoops(), 0);
}

TEST_F(InheritanceSearchTest, ClassesAreTracedNewestFirstAndSearchedOldestFirst) {
  Inst("TOM", "CAT");
  Inst("TOM", "PET");
  Slot("CAT", "COLOUR", "GREY");
  Slot("PET", "COLOUR", "BROWN");
  Tracing = true;
  EXPECT_EQ(Search("TOM", "COLOUR"), TNodeList{Node("GREY")});
  EXPECT_EQ(Trace(), (std::vector<std::string>{"PET", "CAT", "TOM", "CAT"}));
}

TEST_F(InheritanceSearchTest, TheNearestNodeDecidesWithAllItsValuesOldestFirst) {
  Inst("TOM", "CAT");
  Slot("CAT", "COLOUR", "GREY");
  EXPECT_EQ(Search("TOM", "COLOUR"), TNodeList{Node("GREY")});
  EXPECT_EQ(NilLoops(), 1);

  Slot("TOM", "COLOUR", "BLACK");
  Slot("TOM", "COLOUR", "WHITE");
  EXPECT_EQ(Search("TOM", "COLOUR"), (TNodeList{Node("BLACK"), Node("WHITE")}));
  EXPECT_EQ(NilLoops(), 0);
}

TEST_F(InheritanceSearchTest, MatchesOnTheSlotAloneWhateverTheKind) {
  Inst("TOM", "CAT");
  Slot("TOM", "CAT", "FELIX");
  EXPECT_EQ(Search("TOM", "CAT"), (TNodeList{1, Node("FELIX")}));
}

TEST_F(InheritanceSearchTest, ANodeWithoutLinksGivesNothingAfterOneDialog) {
  Node("KEY");
  Tracing = true;
  EXPECT_TRUE(Search("LONELY", "KEY").empty());
  EXPECT_EQ(Trace(), std::vector<std::string>{"LONELY"});
  EXPECT_EQ(NilLoops(), 1);
}

TEST_F(InheritanceSearchTest, AClassReachedAlongTwoPathsIsTakenTwice) {
  // TOM is a CAT and a PET; both are ANIMALs; no node has a SIZE.
  Inst("TOM", "CAT");
  Inst("TOM", "PET");
  Subc("CAT", "ANIMAL");
  Subc("PET", "ANIMAL");
  Subc("ANIMAL", "THING");
  Node("SIZE");
  Tracing = true;
  EXPECT_TRUE(Search("TOM", "SIZE").empty());
  const std::vector<std::string> walk = {"PET",    "CAT",    "TOM",   "CAT",  "PET",
                                         "ANIMAL", "ANIMAL", "THING", "THING"};
  EXPECT_EQ(Trace(), walk);
  EXPECT_EQ(NilLoops(), 7);
}

TEST_F(InheritanceSearchTest, ASubclassCycleEndsAfterTakingEachNodeOnce) {
  Inst("TOM", "CAT");
  Subc("CAT", "ANIMAL");
  Subc("ANIMAL", "CAT");
  Subc("ANIMAL", "ANIMAL");
  Node("SIZE");
  Tracing = true;
  EXPECT_TRUE(Search("TOM", "SIZE").empty());
  EXPECT_EQ(Trace(), (std::vector<std::string>{"CAT", "TOM", "CAT", "ANIMAL"}));
  EXPECT_EQ(NilLoops(), 3);

  // A cycle below a match is followed path by path as usual.
  Slot("ANIMAL", "SIZE", "SMALL");
  EXPECT_EQ(Search("TOM", "SIZE"), TNodeList{Node("SMALL")});
  EXPECT_EQ(Trace(), (std::vector<std::string>{"CAT", "TOM", "CAT", "ANIMAL"}));
  EXPECT_EQ(NilLoops(), 2);
}

TEST_F(InheritanceSearchTest, ALatticeWithVeryManyPathsIsAnsweredTakingEachNodeOnce) {
  // Layers of two classes, each a subclass of both classes of the next layer:
  // the top is reached along 2^40 paths, which the walk path by path could
  // never follow.
  const int layers = 40;
  for (int layer = 0; layer < layers; ++layer)
    for (const char* a : {"L", "R"})
      for (const char* b : {"L", "R"})
        Subc(a + std::to_string(layer), b + std::to_string(layer + 1));
  Inst("TOM", "L0");
  Slot("L" + std::to_string(layers), "COLOUR", "GREY");
  Tracing = true;
  EXPECT_EQ(Search("TOM", "COLOUR"), TNodeList{Node("GREY")});
  // The class L0; then TOM, L0, both classes of every layer between, and the top's L.
  ASSERT_EQ(Trace().size(), 1u + 2u + 2u * (layers - 1) + 1u);
  EXPECT_EQ(Trace()[3], "L1");
  EXPECT_EQ(Trace()[4], "R1");
  EXPECT_EQ(Trace().back(), "L" + std::to_string(layers));
  EXPECT_EQ(NilLoops(), 2 * layers);
}

TEST_F(InheritanceSearchTest, TheWalkPathByPathRunsUpToAThousandNodesAndNoFurther) {
  // S has 27 superclasses T, each of which has the same 36 superclasses U:
  // path by path the walk takes 1 + 27 + 27 * 36 = 1,000 nodes.
  for (int t = 0; t < 27; ++t)
    for (int u = 0; u < 36; ++u) Subc("T" + std::to_string(t), "U" + std::to_string(u));
  for (int t = 0; t < 27; ++t) Subc("S", "T" + std::to_string(t));
  Node("KEY");
  Tracing = true;
  EXPECT_TRUE(Search("S", "KEY").empty());
  ASSERT_EQ(Trace().size(), kMaxPathWalk);
  EXPECT_EQ(NilLoops(), static_cast<int>(kMaxPathWalk));
  EXPECT_EQ(Trace()[28], "U0");
  EXPECT_EQ(Trace()[28 + 36], "U0");  // again, by the path through T1

  // One class more makes it 1,001: each node is then taken once.
  Inst("S", "V");
  EXPECT_TRUE(Search("S", "KEY").empty());
  ASSERT_EQ(Trace().size(), 1u + 1 + 1 + 27 + 36);  // V; then S, V, the Ts, the Us
  EXPECT_EQ(Trace()[0], "V");
  EXPECT_EQ(Trace()[1], "S");
  EXPECT_EQ(Trace()[2], "V");
  EXPECT_EQ(Trace().back(), "U35");
  EXPECT_EQ(NilLoops(), 1 + 1 + 27 + 36);
}

// The values of a node for a key, whatever the links' kinds; none for a
// number that names no slot.
TEST_F(InheritanceSearchTest, SlotFillersAreOldestFirstAndNoneOutsideTheTable) {
  Slot("TOM", "COLOUR", "BLACK");
  Inst("TOM", "COLOUR");
  Slot("TOM", "SIZE", "BIG");
  Slot("TOM", "COLOUR", "WHITE");
  const TNodeTable& table = Kb.NodeTable();
  EXPECT_EQ(SlotFillers(table, Node("TOM"), Node("COLOUR")),
            (TNodeList{Node("BLACK"), 1, Node("WHITE")}));
  EXPECT_EQ(SlotFillers(table, Node("TOM"), Node("BIG")), TNodeList{});
  for (int outside : {-1, 0, kSlotCount + 1, 255, 1000})
    EXPECT_TRUE(SlotFillers(table, outside, Node("COLOUR")).empty()) << outside;
}

}  // namespace
}  // namespace kovira
