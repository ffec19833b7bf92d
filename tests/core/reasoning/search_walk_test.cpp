// The one walk of the inheritance search against the walk as first
// described: path by path, or each node once when that would take more than
// a thousand nodes. What the search says (trace lines, "Nil loop" boxes),
// the answer written, the record of the question and the picture's emphasis
// all come from this walk, and must agree with it.

#include "core/reasoning/search_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <list>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/reasoning/inheritance_search.h"
#include "core/session/session.h"
#include "support/recording_console.h"
#include "support/reply_text.h"

namespace kovira {
namespace {

using Names = std::vector<std::string>;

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

// The start node, then its classes in the order they were linked.
std::list<std::uint8_t> StartQueue(const TKnowledgeBase& kb, int start) {
  std::list<std::uint8_t> queue;
  for (const TLink& link : kb.Node(start).Links)
    if (link.Kind == lkInst) queue.push_front(link.Slot);
  queue.push_front(static_cast<std::uint8_t>(start));
  return queue;
}

TDescribedWalk DescribedWalk(const TKnowledgeBase& kb, int start, int key, std::size_t maxTaken) {
  TDescribedWalk walk;
  std::list<std::uint8_t> queue = StartQueue(kb, start);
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

// The same walk taking each node once, as the search did for a walk too long
// to follow path by path.
TDescribedWalk WalkEachNodeOnce(const TKnowledgeBase& kb, int start, int key) {
  TDescribedWalk walk;
  std::vector<bool> queued(256);
  std::list<std::uint8_t> queue;
  for (std::uint8_t node : StartQueue(kb, start))
    if (!queued[node]) queued[node] = true, queue.push_back(node);
  while (!queue.empty()) {
    const int node = queue.front();
    queue.pop_front();
    walk.Taken.push_back(node);
    walk.Result = Fillers(kb, node, key, true, 0);
    if (!walk.Result.empty()) break;
    for (std::uint8_t super : Fillers(kb, node, 0, false, lkSubc))
      if (!queued[super]) queued[super] = true, queue.push_back(super);
  }
  walk.Ended = true;
  return walk;
}

// What the search always did: path by path when that ends within
// kMaxPathWalk nodes, otherwise each node once.
TDescribedWalk ExpectedWalk(const TKnowledgeBase& kb, int start, int key, bool& eachNodeOnce) {
  TDescribedWalk walk = DescribedWalk(kb, start, key, kMaxPathWalk);
  eachNodeOnce = !walk.Ended;
  return eachNodeOnce ? WalkEachNodeOnce(kb, start, key) : walk;
}

std::vector<int> FirstComers(const std::vector<int>& taken) {
  std::vector<int> first;
  std::vector<bool> seen(256);
  for (int node : taken)
    if (!seen[static_cast<std::size_t>(node)]) {
      seen[static_cast<std::size_t>(node)] = true;
      first.push_back(node);
    }
  return first;
}

std::vector<int> Ints(const TNodeList& list) {
  return std::vector<int>(list.begin(), list.end());
}

class SearchWalk : public ::testing::Test {
 protected:
  TKnowledgeBase Kb;

  std::uint8_t Node(const std::string& name) {
    if (Kb.IsFree(Kb.FindSlot(name))) Kb.AddName(name);
    return static_cast<std::uint8_t>(Kb.FindSlot(name));
  }
  void Link(const std::string& owner, std::uint8_t kind, const std::string& other,
            const std::string& filler = "") {
    Kb.AddLink(Node(owner), kind, Node(other), filler.empty() ? 1 : Node(filler));
  }
};

// Random small networks, subclass links the most, for paths that meet and
// cycles: the walk takes what the described walk takes, and the search says
// so in its trace and its boxes.
TEST_F(SearchWalk, AgreesWithTheWalkPathByPathOnRandomNetworks) {
  std::mt19937 random(20261214);
  int exact = 0, onceEach = 0;
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Kb.InitNodeTable();
    const int size = 3 + static_cast<int>(random() % 12);
    auto name = [](int i) { return "N" + std::to_string(i); };
    auto any = [&] { return name(static_cast<int>(random() % size)); };
    for (int i = 0; i < size; ++i) Node(name(i));
    const int links = static_cast<int>(random() % (3 * size));
    for (int i = 0; i < links; ++i) {
      const std::string owner = any(), other = any();
      switch (random() % 4) {
        case 0:
          Link(owner, lkInst, other);
          break;
        case 3:
          Link(owner, lkSlot, other, any());
          break;
        default:
          Link(owner, lkSubc, other);
          break;
      }
    }
    const int start = Node(any());
    const int key = Node(any());
    TReply reply(true);
    const TSearchWalk walk = InheritanceSearch(Kb, start, key, reply);
    const TNodeList result = walk.Fillers(Kb.NodeTable(), key);

    bool eachNodeOnce = false;
    const TDescribedWalk expected = ExpectedWalk(Kb, start, key, eachNodeOnce);
    ++(eachNodeOnce ? onceEach : exact);
    EXPECT_EQ(walk.EachNodeOnce, eachNodeOnce);
    EXPECT_EQ(Ints(walk.Taken), expected.Taken);
    EXPECT_EQ(result, expected.Result);
    EXPECT_EQ(walk.Decided(), !result.empty());

    Names expectedTrace;
    for (const TLink& link : Kb.Node(start).Links)
      if (link.Kind == lkInst) expectedTrace.emplace_back(Kb.Node(link.Slot).Name.View());
    for (int node : expected.Taken) expectedTrace.emplace_back(Kb.Node(node).Name.View());
    EXPECT_EQ(reply.Lines(), expectedTrace);
    EXPECT_EQ(static_cast<std::size_t>(test::SearchNotes(reply)),
              expected.Taken.size() - (result.empty() ? 0 : 1));
    EXPECT_TRUE(test::Errors(reply).empty());
  }
  // Both kinds of walk were met often.
  EXPECT_GT(exact, 50);
  EXPECT_GT(onceEach, 20);
}

// A network typed into a session, the question asked of it, and what the
// walk must have taken.
struct TWalkCase {
  const char* Title;
  std::function<Names()> Statements;
  std::string Start;  // an individual
  std::string Slot;   // asked as WHAT IS START'S SLOT?
  bool EachNodeOnce;  // the walk was too long to follow path by path
  Names Taken;        // the nodes taken, when few enough to list
  Names Answer;       // the names written
};

Names Lattice(int layers, const Names& more) {
  Names lines{"TOM IS A L0."};
  for (int layer = 0; layer < layers; ++layer)
    for (const char* a : {"L", "R"})
      for (const char* b : {"L", "R"})
        lines.push_back("A " + (a + std::to_string(layer)) + " IS A " + b +
                        std::to_string(layer + 1) + ".");
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// S is a subclass of 27 classes T, each a subclass of the same 36 classes U:
// path by path, 1 + 27 + 27 * 36 = 1,000 nodes.
Names ThousandPaths(const Names& more) {
  Names lines;
  for (int t = 0; t < 27; ++t)
    for (int u = 0; u < 36; ++u)
      lines.push_back("A T" + std::to_string(t) + " IS A U" + std::to_string(u) + ".");
  for (int t = 0; t < 27; ++t) lines.push_back("A S IS A T" + std::to_string(t) + ".");
  lines.push_back("A Z'S KEY IS NONE.");
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

const Names kDiamond = {"TOM IS A CAT.",       "TOM IS A PET.",         "A CAT IS AN ANIMAL.",
                        "A PET IS AN ANIMAL.", "AN ANIMAL IS A THING.", "A DOG'S SIZE IS BIG."};
const Names kCycle = {"TOM IS A CAT.", "A CAT IS AN ANIMAL.", "AN ANIMAL IS A CAT.",
                      "AN ANIMAL IS AN ANIMAL.", "A DOG'S SIZE IS BIG."};

Names With(Names lines, const Names& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

const std::vector<TWalkCase>& WalkCases() {
  static const std::vector<TWalkCase> cases = {
      {"a diamond: the class reached along both paths is taken twice",
       [] { return kDiamond; },
       "TOM",
       "SIZE",
       false,
       {"TOM", "CAT", "PET", "ANIMAL", "ANIMAL", "THING", "THING"},
       {}},
      {"a diamond answered where its paths meet",
       [] {
         return With(kDiamond, {"A THING'S SIZE IS BIG.", "AN ANIMAL'S SIZE IS SMALL."});
       },
       "TOM",
       "SIZE",
       false,
       {"TOM", "CAT", "PET", "ANIMAL"},
       {"SMALL"}},
      {"a diamond answered beside the first path",
       [] {
         return With(kDiamond, {"A THING'S SIZE IS BIG.", "A PET'S SIZE IS TINY."});
       },
       "TOM",
       "SIZE",
       false,
       {"TOM", "CAT", "PET"},
       {"TINY"}},
      {"an individual that is its own class is taken twice",
       [] {
         return Names{"TOM IS A TOM.", "TOM IS A CAT.", "A CAT'S SIZE IS BIG."};
       },
       "TOM",
       "SIZE",
       false,
       {"TOM", "TOM", "CAT"},
       {"BIG"}},
      {"a subclass cycle: each node once",
       [] { return kCycle; },
       "TOM",
       "SIZE",
       true,
       {"TOM", "CAT", "ANIMAL"},
       {}},
      {"a subclass cycle below a match: path by path",
       [] {
         return With(kCycle, {"AN ANIMAL'S SIZE IS SMALL.", "AN ANIMAL'S SIZE IS BIG."});
       },
       "TOM",
       "SIZE",
       false,
       {"TOM", "CAT", "ANIMAL"},
       {"SMALL", "BIG"}},
      {"a lattice of 2^40 paths answered at its top: each node once",
       [] {
         return Lattice(40, {"A L40'S COLOUR IS GREY.", "A R40'S COLOUR IS WHITE."});
       },
       "TOM",
       "COLOUR",
       true,
       {},
       {"GREY"}},
      {"a lattice of 2^40 paths without an answer: each node once",
       [] { return Lattice(40, {"A DOG'S COLOUR IS GREY."}); },
       "TOM",
       "COLOUR",
       true,
       {},
       {}},
      {"a lattice of 2^8 paths answered at its top: path by path",
       [] { return Lattice(8, {"A L8'S COLOUR IS GREY."}); },
       "TOM",
       "COLOUR",
       false,
       {},
       {"GREY"}},
      {"exactly a thousand nodes: path by path",
       [] { return ThousandPaths({}); },
       "S",
       "KEY",
       false,
       {},
       {}},
      {"a thousand and one nodes: each node once",
       [] { return ThousandPaths({"S IS A V."}); },
       "S",
       "KEY",
       true,
       {},
       {}},
      {"a thousand-node lattice answered on its first path",
       [] { return ThousandPaths({"A U35'S KEY IS LAST."}); },
       "S",
       "KEY",
       false,
       {},
       {"LAST"}},
      {"a thousand and one nodes answered on the first path",
       [] {
         return ThousandPaths({"S IS A V.", "A U35'S KEY IS LAST."});
       },
       "S",
       "KEY",
       false,
       {},
       {"LAST"}},
  };
  return cases;
}

TEST(SearchWalkTable, TakesWhatTheSearchTookAndTheAnswerRecordAndHighlightAgree) {
  for (const TWalkCase& c : WalkCases()) {
    SCOPED_TRACE(c.Title);
    test::TSessionUnderTest program;
    for (const std::string& line : c.Statements()) {
      const Names written = program.Send(line);
      ASSERT_TRUE(written.back() == "Understood." || written.back() == " Understood. ") << line;
    }
    const TKnowledgeBase& kb = program.Session.Network();
    const TNodeTable& table = kb.NodeTable();
    const int start = kb.FindSlot(c.Start), key = kb.FindSlot(c.Slot);
    ASSERT_FALSE(kb.IsFree(start));
    ASSERT_FALSE(kb.IsFree(key));
    auto names = [&](const auto& nodes) {
      Names out;
      for (int node : nodes) out.emplace_back(kb.Node(node).Name.View());
      return out;
    };

    // The walk against the search as it always was.
    const TSearchWalk walk = WalkFrom(table, start, key);
    bool eachNodeOnce = false;
    const TDescribedWalk expected = ExpectedWalk(kb, start, key, eachNodeOnce);
    EXPECT_EQ(eachNodeOnce, c.EachNodeOnce);
    EXPECT_EQ(walk.EachNodeOnce, c.EachNodeOnce);
    EXPECT_EQ(Ints(walk.Taken), expected.Taken);
    if (!c.Taken.empty()) {
      EXPECT_EQ(names(walk.Taken), c.Taken);
    }
    EXPECT_EQ(names(walk.Fillers(table, key)), c.Answer);
    EXPECT_EQ(walk.Fillers(table, key), expected.Result);
    // Each view of the walk ends with the node that decided.
    ASSERT_EQ(walk.Decided(), !c.Answer.empty());
    if (walk.Decided()) {
      EXPECT_EQ(walk.Taken.back(), walk.Steps[walk.Deciding].Node);
    }

    // The answer written, with one box for every node taken without a match.
    program.Console.Calls.clear();
    const Names written = program.Send("WHAT IS " + c.Start + "'S " + c.Slot + "?");
    EXPECT_EQ(Names(written.begin() + 2, written.end()), c.Answer);
    const Names boxes = program.Console.Dialogs();
    EXPECT_EQ(boxes.size(), walk.Taken.size() - (walk.Decided() ? 1 : 0));
    EXPECT_TRUE(std::all_of(boxes.begin(), boxes.end(), [](const std::string& box) {
      return box == "Internal error: Nil loop kind=error";
    }));

    // The record: the nodes the search took, each once, the decider and the answer.
    const TAnswerRecord& record = program.Session.LastAnswer();
    ASSERT_TRUE(record.Searched());
    EXPECT_EQ(Ints(record.TakenSlots()), FirstComers(Ints(walk.Taken)));
    EXPECT_EQ(record.Decided(), walk.Decided());
    Names recorded;
    for (const TName& name : record.AnswerNames()) recorded.emplace_back(name.View());
    EXPECT_EQ(recorded, c.Answer);
    if (record.Decided()) {
      EXPECT_EQ(record.Decider().Node.Slot, walk.Taken.back());
      ASSERT_FALSE(record.Path().empty() && record.Decider().Node.Slot != start);
      if (!record.Path().empty()) {
        EXPECT_EQ(record.Path().front().From.Slot, start);
        EXPECT_EQ(record.Path().back().To.Slot, record.Decider().Node.Slot);
      }
    }

    // The picture emphasises exactly the nodes taken and the links the
    // record names, all of them still in the network.
    const TGraphHighlight highlight = program.Session.SearchHighlight();
    EXPECT_EQ(std::set<int>(highlight.Nodes.begin(), highlight.Nodes.end()),
              std::set<int>(walk.Taken.begin(), walk.Taken.end()));
    std::vector<TLinkRef> links = record.PathLinks();
    for (const TLinkRef& link : record.DecidingLinks()) links.push_back(link);
    EXPECT_EQ(highlight.Links.size(), links.size());
    for (const TLinkRef& link : links) {
      EXPECT_TRUE(highlight.HasLink(link));
      const std::vector<TLink>& stored = kb.Node(link.From).Links;
      EXPECT_NE(std::find(stored.begin(), stored.end(), TLink{link.Kind, link.Slot, link.Fill}),
                stored.end());
    }
  }
}

}  // namespace
}  // namespace kovira
