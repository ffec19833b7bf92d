#include "core/reasoning/inheritance_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <random>
#include <string>
#include <vector>

#include "support/recording_console.h"

namespace kovira {
namespace {

const std::string kNilLoop = "Internal error: Nil loop kind=1 buttons=4 help=0";

class InheritanceSearchTest : public ::testing::Test {
 protected:
  test::TRecordingConsole Console;
  TKnowledgeBase Kb{Console};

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
  TNodeList Search(const std::string& start, const std::string& key) {
    Console.Calls.clear();
    Console.History.clear();
    return InheritedFillers(Kb, Node(start), Node(key));
  }
  int NilLoops() const {
    int n = 0;
    for (const std::string& d : Console.Dialogs()) n += d == kNilLoop;
    return n;
  }
};

TEST_F(InheritanceSearchTest, FollowsInstanceThenSubclassLinksWithTraceAndOneDialogPerMiss) {
  Inst("TOM", "CAT");
  Subc("CAT", "ANIMAL");
  Kb.SetTraceOn(true);

  EXPECT_EQ(Search("TOM", "ANIMAL"), TNodeList{1});
  EXPECT_EQ(Console.History, (std::vector<std::string>{"CAT", "TOM", "CAT"}));
  EXPECT_EQ(NilLoops(), 1);
  EXPECT_EQ(Console.Dialogs().size(), 1u);

  EXPECT_EQ(Search("TOM", "CAT"), TNodeList{1});  // TOM's own link decides at once
  EXPECT_EQ(Console.History, (std::vector<std::string>{"CAT", "TOM"}));
  EXPECT_EQ(NilLoops(), 0);
}

TEST_F(InheritanceSearchTest, ClassesAreTracedNewestFirstAndSearchedOldestFirst) {
  Inst("TOM", "CAT");
  Inst("TOM", "PET");
  Slot("CAT", "COLOUR", "GREY");
  Slot("PET", "COLOUR", "BROWN");
  Kb.SetTraceOn(true);
  EXPECT_EQ(Search("TOM", "COLOUR"), TNodeList{Node("GREY")});
  EXPECT_EQ(Console.History, (std::vector<std::string>{"PET", "CAT", "TOM", "CAT"}));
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
  Kb.SetTraceOn(true);
  EXPECT_TRUE(Search("LONELY", "KEY").empty());
  EXPECT_EQ(Console.History, std::vector<std::string>{"LONELY"});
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
  Kb.SetTraceOn(true);
  EXPECT_TRUE(Search("TOM", "SIZE").empty());
  const std::vector<std::string> walk = {"PET",    "CAT",    "TOM",   "CAT",  "PET",
                                         "ANIMAL", "ANIMAL", "THING", "THING"};
  EXPECT_EQ(Console.History, walk);
  EXPECT_EQ(NilLoops(), 7);
}

TEST_F(InheritanceSearchTest, ASubclassCycleEndsAfterTakingEachNodeOnce) {
  Inst("TOM", "CAT");
  Subc("CAT", "ANIMAL");
  Subc("ANIMAL", "CAT");
  Subc("ANIMAL", "ANIMAL");
  Node("SIZE");
  Kb.SetTraceOn(true);
  EXPECT_TRUE(Search("TOM", "SIZE").empty());
  EXPECT_EQ(Console.History, (std::vector<std::string>{"CAT", "TOM", "CAT", "ANIMAL"}));
  EXPECT_EQ(NilLoops(), 3);

  // A cycle below a match is followed path by path as usual.
  Slot("ANIMAL", "SIZE", "SMALL");
  EXPECT_EQ(Search("TOM", "SIZE"), TNodeList{Node("SMALL")});
  EXPECT_EQ(Console.History, (std::vector<std::string>{"CAT", "TOM", "CAT", "ANIMAL"}));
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
  Kb.SetTraceOn(true);
  EXPECT_EQ(Search("TOM", "COLOUR"), TNodeList{Node("GREY")});
  // The class L0; then TOM, L0, both classes of every layer between, and the top's L.
  ASSERT_EQ(Console.History.size(), 1u + 2u + 2u * (layers - 1) + 1u);
  EXPECT_EQ(Console.History[3], "L1");
  EXPECT_EQ(Console.History[4], "R1");
  EXPECT_EQ(Console.History.back(), "L" + std::to_string(layers));
  EXPECT_EQ(NilLoops(), 2 * layers);
}

TEST_F(InheritanceSearchTest, TheWalkPathByPathRunsUpToAThousandNodesAndNoFurther) {
  // S has 27 superclasses T, each of which has the same 36 superclasses U:
  // path by path the walk takes 1 + 27 + 27 * 36 = 1,000 nodes.
  for (int t = 0; t < 27; ++t)
    for (int u = 0; u < 36; ++u) Subc("T" + std::to_string(t), "U" + std::to_string(u));
  for (int t = 0; t < 27; ++t) Subc("S", "T" + std::to_string(t));
  Node("KEY");
  Kb.SetTraceOn(true);
  EXPECT_TRUE(Search("S", "KEY").empty());
  EXPECT_EQ(Console.History.size(), kMaxPathWalk);
  EXPECT_EQ(NilLoops(), static_cast<int>(kMaxPathWalk));
  EXPECT_EQ(Console.History[28], "U0");
  EXPECT_EQ(Console.History[28 + 36], "U0");  // again, by the path through T1

  // One class more makes it 1,001: each node is then taken once.
  Inst("S", "V");
  EXPECT_TRUE(Search("S", "KEY").empty());
  ASSERT_EQ(Console.History.size(), 1u + 1 + 1 + 27 + 36);  // V; then S, V, the Ts, the Us
  EXPECT_EQ(Console.History[0], "V");
  EXPECT_EQ(Console.History[1], "S");
  EXPECT_EQ(Console.History[2], "V");
  EXPECT_EQ(Console.History.back(), "U35");
  EXPECT_EQ(NilLoops(), 1 + 1 + 27 + 36);
}

// The walk as first described, path by path, with its cells in linked lists:
// the oracle for the search. Gives up after maxTaken nodes.
struct TDescribedWalk {
  std::vector<int> Taken;
  TNodeList Result;
  bool Ended = false;
};

TNodeList Fillers(const TKnowledgeBase& kb, int node, int key, bool bySlot, std::uint8_t kind) {
  std::list<std::uint8_t> found;
  for (const TLink& link : kb.Node(node).Links)  // head (newest) first, each put in front
    if (bySlot ? link.Slot == key : link.Kind == kind)
      found.push_front(bySlot ? link.Fill : link.Slot);
  return TNodeList(found.begin(), found.end());
}

TDescribedWalk DescribedWalk(const TKnowledgeBase& kb, int start, int key, std::size_t maxTaken) {
  TDescribedWalk walk;
  std::list<std::uint8_t> queue;
  for (const TLink& link : kb.Node(start).Links)
    if (link.Kind == lkInst) queue.push_front(link.Slot);
  queue.push_front(static_cast<std::uint8_t>(start));
  while (!queue.empty() && walk.Taken.size() < maxTaken) {
    const int node = queue.front();
    queue.pop_front();
    walk.Taken.push_back(node);
    walk.Result = Fillers(kb, node, key, true, 0);
    if (!walk.Result.empty()) break;
    for (std::uint8_t super : Fillers(kb, node, 0, false, lkSubc)) queue.push_back(super);
  }
  walk.Ended = !walk.Result.empty() || queue.empty();
  return walk;
}

std::vector<int> FirstComers(const std::vector<int>& taken) {
  std::vector<int> first;
  std::vector<bool> seen(256);
  for (int node : taken)
    if (!seen[node]) {
      seen[node] = true;
      first.push_back(node);
    }
  return first;
}

// Every node that the walk can reach from start.
std::vector<bool> Reachable(const TKnowledgeBase& kb, int start) {
  std::vector<bool> reached(256);
  std::vector<int> todo{start};
  reached[start] = true;
  for (const TLink& link : kb.Node(start).Links)
    if (link.Kind == lkInst && !reached[link.Slot])
      reached[link.Slot] = true, todo.push_back(link.Slot);
  while (!todo.empty()) {
    const int node = todo.back();
    todo.pop_back();
    for (const TLink& link : kb.Node(node).Links)
      if (link.Kind == lkSubc && !reached[link.Slot])
        reached[link.Slot] = true, todo.push_back(link.Slot);
  }
  return reached;
}

TEST_F(InheritanceSearchTest, AgreesWithTheWalkPathByPathOnRandomNetworks) {
  std::mt19937 random(20261214);
  int exact = 0, onceEach = 0;
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Kb.NetInUse = true;
    Kb.ClearNetwork();
    const int size = 3 + static_cast<int>(random() % 12);
    auto name = [](int i) { return "N" + std::to_string(i); };
    auto any = [&] { return name(static_cast<int>(random() % size)); };
    for (int i = 0; i < size; ++i) Node(name(i));
    const int links = static_cast<int>(random() % (3 * size));
    for (int i = 0; i < links; ++i) {
      const std::string owner = any(), other = any();
      switch (random() % 4) {
        case 0:
          Inst(owner, other);
          break;
        case 3:
          Slot(owner, other, any());
          break;
        default:
          Subc(owner, other);
          break;  // subclass links the most, for paths and cycles
      }
    }
    const int start = Node(any());
    const int key = Node(any());
    Kb.SetTraceOn(true);
    Console.History.clear();
    Console.Calls.clear();
    const TNodeList result = InheritedFillers(Kb, start, key);

    const TDescribedWalk full = DescribedWalk(Kb, start, key, 20000);
    std::vector<int> expectedTaken = full.Taken;
    if (full.Ended && full.Taken.size() <= kMaxPathWalk) {
      ++exact;
      EXPECT_EQ(result, full.Result);
    } else {
      // Each node once, in the order the walk first meets it.
      expectedTaken = FirstComers(full.Taken);
      if (full.Ended) {
        EXPECT_EQ(result, full.Result);
      } else {
        const std::vector<bool> reached = Reachable(Kb, start);
        bool anyMatch = false;
        for (int node = 1; node <= kSlotCount; ++node)
          if (reached[node] && !SlotFillers(Kb, node, key).empty()) anyMatch = true;
        const auto reachedCount = std::count(reached.begin(), reached.end(), true);
        // A walk that never ends finds nothing; only then can the oracle tell
        // the order (once it has met every reachable node).
        if (anyMatch || static_cast<std::size_t>(reachedCount) != expectedTaken.size()) continue;
        EXPECT_TRUE(result.empty());
      }
      ++onceEach;
    }
    std::vector<std::string> expectedTrace;
    for (const TLink& link : Kb.Node(start).Links)
      if (link.Kind == lkInst) expectedTrace.emplace_back(Kb.Node(link.Slot).Name.View());
    for (int node : expectedTaken) expectedTrace.emplace_back(Kb.Node(node).Name.View());
    EXPECT_EQ(Console.History, expectedTrace);
    EXPECT_EQ(static_cast<int>(Console.Dialogs().size()),
              static_cast<int>(expectedTaken.size()) - (result.empty() ? 0 : 1));
  }
  // Both kinds of walk were met often.
  EXPECT_GT(exact, 50);
  EXPECT_GT(onceEach, 20);
}

TEST(NodeListTest, LastOfListIsTheLastValueOrNone) {
  EXPECT_EQ(LastOfList({}), std::nullopt);
  EXPECT_EQ(LastOfList({3, 9, 4}), std::optional<std::uint8_t>(4));
}

}  // namespace
}  // namespace kovira
