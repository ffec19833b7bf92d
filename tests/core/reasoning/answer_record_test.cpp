// The record of the last question, made from the search's walk: it must tell
// what the inheritance search said (the same deciding node with the same
// values, the same nodes taken), along links that exist, on networks of every
// shape: trees, lattices, subclass cycles, full tables. And the answer it
// records must be the answer that was written.

#include "core/reasoning/answer_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/language/questions.h"
#include "core/language/statements.h"
#include "core/model/knowledge_base.h"
#include "core/model/undo_history.h"
#include "core/reasoning/inheritance_search.h"
#include "core/reasoning/search_walk.h"
#include "support/network_samples.h"

namespace kovira {
namespace {

// Checks the record against two independent accounts of the same question: the traced run of
// InheritanceSearch and a plain reachability sweep over the links. Tests build a network with Node
// and Link, then pass a start node and a key to ExpectAgreement, which gets its record from Record
// and compares it piece by piece. googletest makes a new fixture, and so a new Kb, for each test;
// a test that runs many rounds has to empty the table itself. The tests further down leave the
// fixture and go through whole sentences, reading the record as text.
class AnswerRecordTest : public ::testing::Test {
 protected:
  TKnowledgeBase Kb;

  int Node(const std::string& name) { return test::Put(Kb, name); }
  // For instance and subclass links the target node goes into the slot argument, so `slot` names a
  // class there; only slot links have a real filler. The outcome of AddLink is ignored: a random
  // network may ask for the same link twice, and the second is simply refused.
  void Link(const std::string& owner, std::uint8_t kind, const std::string& slot,
            const std::string& fill = "") {
    // Without a fill the link carries the constant 1, and no name is entered for it. The number is
    // still part of the link, so the path checks below compare it too.
    const int filler = fill.empty() ? 1 : Node(fill);
    Kb.AddLink(Node(owner), kind, static_cast<std::uint8_t>(Node(slot)),
               static_cast<std::uint8_t>(filler));
  }
  std::string NameOf(int slot) const { return std::string(Kb.Node(slot).Name.View()); }

  // Builds a record without any sentence, by running the walk and noting it as a what-question
  // with two names. `nodes` and `walk` end with this function, so whatever callers read from the
  // returned record must not point into them.
  TAnswerRecord Record(int start, int key) const {
    TAnswerRecord record;
    const int nodes[] = {start, key};
    const TSearchWalk walk = WalkFrom(Kb.NodeTable(), start, key);
    record.NoteQuestion(TQuestionForm::WhatIsIndividSlot,
                        {&Kb.Node(start).Name, &Kb.Node(key).Name}, nodes, 2, Kb.NodeTable(),
                        &walk);
    return record;
  }

  // Every node the search can reach from start.
  std::vector<int> Reachable(int start) const {
    // Link targets are stored as bytes, so 256 entries let any of them be used as an index without
    // a range check.
    std::vector<bool> seen(256);
    std::vector<int> todo{start}, reached{start};
    seen[static_cast<std::size_t>(start)] = true;
    // A node is marked when it is first put on the list, not when it is handled. That keeps it in
    // `reached` once and makes the sweep end on subclass cycles.
    auto reach = [&](int node) {
      if (seen[static_cast<std::size_t>(node)]) return;
      seen[static_cast<std::size_t>(node)] = true;
      todo.push_back(node);
      reached.push_back(node);
    };
    // Instance links count only at the start node; from there on the sweep follows subclass links
    // alone. The start node is on the list itself, so its own subclass links are followed as well.
    for (const TLink& link : Kb.Node(start).Links)
      if (link.Kind == lkInst) reach(link.Slot);
    while (!todo.empty()) {
      const int node = todo.back();
      todo.pop_back();
      for (const TLink& link : Kb.Node(node).Links)
        if (link.Kind == lkSubc) reach(link.Slot);
    }
    // The list is in stack order, not in the order of the search, so callers may use it only as a
    // set.
    return reached;
  }

  // Runs the real search with tracing on and checks the record against it.
  void ExpectAgreement(int start, int key) {
    // Neither the walk nor the search changes the network, so both see the same table.
    const TAnswerRecord record = Record(start, key);

    TReply reply(true);
    const TNodeList result = InheritanceSearch(Kb, start, key, reply).Fillers(Kb.NodeTable(), key);
    const std::vector<std::string> trace = reply.Lines();
    // The trace names the start node's classes first, then every node taken.
    const auto classes = std::count_if(Kb.Node(start).Links.begin(), Kb.Node(start).Links.end(),
                                       [](const TLink& link) { return link.Kind == lkInst; });
    // Skips the leading class names and keeps the first mention of each node after them. If TOM
    // has one instance link, to CAT, and the trace reads CAT, TOM, CAT, then one line is skipped
    // and TOM, CAT remain.
    std::vector<std::string> taken;
    for (std::size_t i = static_cast<std::size_t>(classes); i < trace.size(); ++i)
      if (std::find(taken.begin(), taken.end(), trace[i]) == taken.end()) taken.push_back(trace[i]);

    std::vector<std::string> recordedTaken;
    for (const TNamedNode& node : record.Taken()) recordedTaken.emplace_back(node.Name.View());
    EXPECT_EQ(recordedTaken, taken);
    EXPECT_EQ(record.TakenSlots().size(), record.Taken().size());

    // The decider is read further down only if there is one, so a mismatch has to stop here. A
    // failed ASSERT leaves this helper only; the calling test goes on with its next question.
    ASSERT_EQ(record.Decided(), !result.empty());
    EXPECT_EQ(record.Start().Slot, start);
    EXPECT_EQ(record.Key().Slot, key);
    const std::vector<int> reachable = Reachable(start);
    // With no value found there is no deciding node, hence no path to it and nothing hidden behind
    // it.
    if (!record.Decided()) {
      EXPECT_TRUE(record.Path().empty());
      EXPECT_TRUE(record.Hidden().empty());
      EXPECT_EQ(record.Taken().size(), reachable.size());  // it looked everywhere
      return;
    }
    // The values are compared as a list, so their order and number must match the search's result
    // too, not just the set of fillers.
    TNodeList found;
    for (const TFoundValue& value : record.Decider().Values) {
      found.push_back(value.Fill);
      EXPECT_EQ(value.FillName.View(), Kb.Node(value.Fill).Name.View());
    }
    EXPECT_EQ(found, result);
    // The search stops at the first node that has values, which makes the deciding node the last
    // one taken.
    EXPECT_EQ(record.Decider().Node.Slot, record.Taken().back().Slot);

    // The path: links that exist, from the start node to the deciding node,
    // an instance link only as the first.
    int at = start;
    // The path is empty when the start node decides by itself. The loop is then skipped and `at`
    // still holds the start, which the check after it accepts as the decider.
    const std::vector<TPathStep> path = record.Path();
    for (std::size_t i = 0; i < path.size(); ++i) {
      const TPathStep& step = path[i];
      EXPECT_EQ(step.From.Slot, at);
      EXPECT_EQ(step.From.Name.View(), Kb.Node(at).Name.View());
      EXPECT_TRUE(step.Kind == lkSubc || (i == 0 && step.Kind == lkInst));
      // Looks for the complete link, filler included, among the owner's links, so a step with the
      // right ends but a wrong kind or filler fails.
      const TLink link{step.Kind, step.To.Slot, step.Fill};
      const std::vector<TLink>& links = Kb.Node(step.From.Slot).Links;
      EXPECT_NE(std::find(links.begin(), links.end(), link), links.end());
      at = step.To.Slot;
    }
    EXPECT_EQ(at, record.Decider().Node.Slot);
    // The same path by slot numbers alone. The sizes must agree before the loop, as it indexes
    // both lists.
    const std::vector<TLinkRef> pathLinks = record.PathLinks();
    ASSERT_EQ(pathLinks.size(), path.size());
    for (std::size_t i = 0; i < pathLinks.size(); ++i)
      EXPECT_EQ(pathLinks[i],
                (TLinkRef{path[i].From.Slot, path[i].Kind, path[i].To.Slot, path[i].Fill}));

    // Hidden: exactly the other reachable nodes with values of their own,
    // none of them taken before the answer.
    std::vector<int> expectedHidden, hidden;
    // A node taken before the decider cannot have had values, or it would have decided; so leaving
    // out the decider alone gives exactly the hidden nodes.
    for (int node : reachable)
      if (node != record.Decider().Node.Slot && !SlotFillers(Kb.NodeTable(), node, key).empty())
        expectedHidden.push_back(node);
    for (const TNodeValues& values : record.Hidden()) {
      hidden.push_back(values.Node.Slot);
      TNodeList fills;
      for (const TFoundValue& value : values.Values) fills.push_back(value.Fill);
      EXPECT_EQ(fills, SlotFillers(Kb.NodeTable(), values.Node.Slot, key));
    }
    // The sweep and the record list nodes in different orders, so both are sorted before they are
    // compared.
    std::sort(expectedHidden.begin(), expectedHidden.end());
    std::sort(hidden.begin(), hidden.end());
    EXPECT_EQ(hidden, expectedHidden);
  }
};

// The fixed seed gives the same networks on each run, so a failing round can be repeated by its
// number.
TEST_F(AnswerRecordTest, AgreesWithTheSearchOnSmallTangledNetworks) {
  // Few names and many subclass links: paths that meet again, and cycles.
  std::mt19937 random(20261214);
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Kb lives through all the rounds; without this the links of earlier rounds would pile up.
    Kb.InitNodeTable();
    // Between 2 and 13 names, and below from none to 3 * size - 1 links: with 5 names, at most 14.
    // An owner may also be linked to itself.
    const int size = 2 + static_cast<int>(random() % 12);
    auto any = [&] { return "N" + std::to_string(random() % static_cast<unsigned>(size)); };
    for (int i = 0; i < size; ++i) Node("N" + std::to_string(i));
    for (int n = static_cast<int>(random() % (3 * size)); n > 0; --n) {
      const std::string owner = any(), other = any();
      // Two of the four values lead to a subclass link, so about half the links are of that kind,
      // which is what makes cycles and rejoining paths likely.
      const auto kind = random() % 4;
      if (kind == 0)
        Link(owner, lkInst, other);
      else if (kind == 3)
        Link(owner, lkSlot, other, any());
      else
        Link(owner, lkSubc, other);
    }
    ExpectAgreement(Node(any()), Node(any()));
  }
}

TEST_F(AnswerRecordTest, AgreesWithTheSearchOnFullRandomTables) {
  std::mt19937 random(7);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Kb.InitNodeTable();
    test::FillRandomNetwork(Kb, random);
    std::vector<int> names;
    // Start and key are drawn from occupied slots only, as the record takes the names stored in
    // both.
    for (int s = 1; s <= kSlotCount; ++s)
      if (!Kb.IsFree(s)) names.push_back(s);
    // An empty table would make the remainder below a division by zero.
    if (names.empty()) continue;
    for (int question = 0; question < 10; ++question) {
      const int start = names[random() % names.size()];
      const int key = names[random() % names.size()];
      ExpectAgreement(start, key);
    }
  }
}

// Both nodes of a layer link to both of the next, so the number of ways up doubles with each
// layer: 2^40 from L0 to the top. The test can finish only if a node reached again is not expanded
// again. The 82 lattice names and the five others stay below the table's limit of 100.
TEST_F(AnswerRecordTest, AgreesWithTheSearchOnALatticeWithVeryManyPaths) {
  const int layers = 40;
  for (int layer = 0; layer < layers; ++layer)
    for (const char* a : {"L", "R"})
      for (const char* b : {"L", "R"})
        Link(a + std::to_string(layer), lkSubc, b + std::to_string(layer + 1));
  Link("TOM", lkInst, "L0");
  Node("SIZE");
  ExpectAgreement(Node("TOM"), Node("SIZE"));  // nothing found: every node taken
  // Both top nodes get a value, at the same distance from TOM. The checks below expect L40 to
  // decide and R40 to be hidden.
  Link("R" + std::to_string(layers), lkSlot, "COLOUR", "WHITE");
  Link("L" + std::to_string(layers), lkSlot, "COLOUR", "GREY");
  ExpectAgreement(Node("TOM"), Node("COLOUR"));
  const TAnswerRecord record = Record(Node("TOM"), Node("COLOUR"));
  // One instance link from TOM to L0 and 40 subclass links from L0 to L40 make 41 steps.
  EXPECT_EQ(record.Path().size(), static_cast<std::size_t>(layers + 1));
  ASSERT_EQ(record.Hidden().size(), 1u);
  EXPECT_EQ(record.Hidden()[0].Node.Name.View(), "R" + std::to_string(layers));
}

TEST_F(AnswerRecordTest, TheWalkTakesTheStartNodesClassesBeforeItsSuperclasses) {
  // TOM is an X (instance) and a Y (subclass): the instance's class comes
  // first, though its link is the newer.
  Link("TOM", lkSubc, "Y");
  Link("TOM", lkInst, "X");
  Link("X", lkSubc, "Z");
  // No node has a value for NOTHING, so the walk runs to its end; that is why the nodes taken must
  // equal the steps in number and order.
  const TSearchWalk walk = WalkFrom(Kb.NodeTable(), Node("TOM"), Node("NOTHING"));
  std::vector<std::string> order, taken;
  for (const TWalkStep& step : walk.Steps) order.push_back(NameOf(step.Node));
  for (std::uint8_t node : walk.Taken) taken.push_back(NameOf(node));
  EXPECT_EQ(order, (std::vector<std::string>{"TOM", "X", "Y", "Z"}));
  EXPECT_EQ(taken, order);
  EXPECT_FALSE(walk.Decided());
  // Each step names the link that first reached it.
  ASSERT_EQ(walk.Steps.size(), 4u);
  EXPECT_FALSE(walk.Steps[0].HasParent);
  // The start node has no parent, so entry i - 1 belongs to step i: X, Y and Z in turn.
  const struct {
    const char* Parent;
    std::uint8_t Kind;
  } parents[] = {{"TOM", lkInst}, {"TOM", lkSubc}, {"X", lkSubc}};
  // Parent is a slot number while ParentStep is an index into Steps; the last check ties the two
  // to the same node.
  for (std::size_t i = 1; i < 4; ++i) {
    EXPECT_TRUE(walk.Steps[i].HasParent);
    EXPECT_EQ(NameOf(walk.Steps[i].Parent), parents[i - 1].Parent);
    EXPECT_EQ(walk.Steps[i].Kind, parents[i - 1].Kind);
    EXPECT_EQ(walk.Steps[walk.Steps[i].ParentStep].Node, walk.Steps[i].Parent);
  }
  // PathTo takes and returns step indexes, start first: Z is step 3, its parent X step 1, and TOM
  // step 0. Index 4 is past the last step and gives an empty path.
  EXPECT_EQ(walk.PathTo(3), (std::vector<std::size_t>{0, 1, 3}));
  EXPECT_TRUE(walk.PathTo(4).empty());
}

// Random sentences over a few words, then every question form: the answer
// that the record holds is the answer that was written.
TEST(AnswerRecordAnswers, TheRecordedAnswerIsTheWrittenOne) {
  std::mt19937 random(42);
  for (int round = 0; round < 150; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TKnowledgeBase kb;
    // One record serves all six questions of a round, so anything left over from the question
    // before would show up as a mismatch.
    TAnswerRecord record;
    // Eight words are few enough that statements often meet in the same nodes, and with few
    // statements a question still often asks about a word never entered.
    auto word = [&] { return "W" + std::to_string(random() % 8); };
    for (int n = static_cast<int>(random() % 30); n > 0; --n) {
      std::string statement;
      switch (random() % 4) {
        case 0:
          statement = word() + " IS A " + word();
          break;
        case 1:
          statement = "A " + word() + " IS A " + word();
          break;
        case 2:
          statement = word() + "'S " + word() + " IS " + word();
          break;
        default:
          statement = "A " + word() + "'S " + word() + " IS " + word();
          break;
      }
      TReply said;
      // Random statements can repeat or contradict one another; even one that adds no new link has
      // to count as understood.
      ASSERT_TRUE(UnderstandStatement(kb, TSentence(statement), said)) << statement;
    }
    for (int q = 0; q < 6; ++q) {
      std::string question;
      const std::string a = word(), b = word(), c = word();
      // The order of the cases is the numeric order of TQuestionForm, which the check on Form()
      // below relies on. A form added or moved there needs the same change here.
      switch (q) {
        case 0:
          question = "IS " + a + "'S " + b + " " + c;
          break;
        case 1:
          question = "IS A " + a + "'S " + b + " " + c;
          break;
        case 2:
          question = "WHAT IS " + a + "'S " + b;
          break;
        case 3:
          question = "WHAT IS A " + a + "'S " + b;
          break;
        case 4:
          question = "IS " + a + " A " + b;
          break;
        default:
          question = "IS A " + a + " A " + b;
          break;
      }
      SCOPED_TRACE(question);
      // A new reply for each question, so that its lines are this answer alone.
      TReply reply;
      ASSERT_TRUE(UnderstandQuestion({kb, reply, record}, TSentence(question)));
      ASSERT_EQ(record.Kind(), TAnswerKind::Question);
      EXPECT_EQ(static_cast<int>(record.Form()), q);
      std::vector<std::string> written = reply.Lines();
      // A negative index means that the names asked about were all known. Otherwise the answer is
      // the single line about the unknown name, and asking must not have entered that name in the
      // table.
      if (record.UnknownName() >= 0) {
        ASSERT_EQ(written.size(), 1u);
        const std::string unknown(record.Name(record.UnknownName()).View());
        EXPECT_TRUE(written[0].ends_with("know " + unknown)) << written[0];
        EXPECT_TRUE(kb.IsFree(kb.FindSlot(unknown)));
        continue;
      }
      // A what-question is answered with one name per line, so the lines themselves are the
      // expected names, in the same order.
      if (record.AsksWhat()) {
        std::vector<std::string> names;
        for (const TName& name : record.AnswerNames()) names.emplace_back(name.View());
        EXPECT_EQ(names, written);
      } else {
        ASSERT_EQ(written.size(), 1u);
        // The words are W0 to W7, so "YES" in the line can only come from the answer, not from a
        // name.
        const bool yes = written[0].find("YES") != std::string::npos;
        EXPECT_EQ(record.AnsweredYes(), yes);
      }
    }
  }
}

// Everything a record tells, as text: what was asked and answered, and the
// search by names and by slot numbers.
std::vector<std::string> Told(const TAnswerRecord& record) {
  // Turning the record into lines lets two records be compared in one check, with a readable
  // difference when they disagree.
  std::vector<std::string> told;
  // Gives for instance "38:TOM". With number and name together, a record that looked a slot up
  // again after another name had moved in would differ.
  auto named = [](const TNamedNode& node) {
    return std::to_string(node.Slot) + ":" + std::string(node.Name.View());
  };
  auto values = [&](const TNodeValues& found) {
    std::string line = named(found.Node) + " =";
    for (const TFoundValue& value : found.Values)
      line += " " + std::to_string(value.Kind) + "/" + std::to_string(value.Fill) + ":" +
              std::string(value.FillName.View());
    return line;
  };
  told.push_back("yes " + std::to_string(record.AnsweredYes()));
  for (const TName& name : record.AnswerNames()) told.push_back("answer " + name.Str());
  told.push_back("start " + named(record.Start()) + " key " + named(record.Key()));
  for (const TNamedNode& node : record.Taken()) told.push_back("taken " + named(node));
  for (const TPathStep& step : record.Path())
    told.push_back("path " + named(step.From) + " " + std::to_string(step.Kind) + " " +
                   named(step.To) + " " + std::to_string(step.Fill));
  // The decider is asked for only when there is one; a record without an answer has no such line.
  if (record.Decided()) told.push_back("decider " + values(record.Decider()));
  for (const TNodeValues& found : record.Hidden()) told.push_back("hidden " + values(found));
  for (const TLinkRef& link : record.DecidingLinks())
    told.push_back("deciding link " + std::to_string(link.From) + " " + std::to_string(link.Slot) +
                   " " + std::to_string(link.Fill));
  return told;
}

// A network made by statements, each an undo step, with a question asked of it.
struct TAskedNetwork {
  // Held by pointer so that Drop can destroy the network while Record lives on. The history is
  // built on *Kb, so Kb has to be declared before it.
  std::unique_ptr<TKnowledgeBase> Kb = std::make_unique<TKnowledgeBase>();
  std::unique_ptr<TUndoHistory> Undo = std::make_unique<TUndoHistory>(*Kb);
  TAnswerRecord Record;

  TAskedNetwork(const std::vector<std::string>& statements, const std::string& question) {
    for (const std::string& statement : statements) Say(statement);
    TReply reply;
    // EXPECT rather than ASSERT: the latter returns from the function, which a constructor does
    // not allow.
    EXPECT_TRUE(UnderstandQuestion({*Kb, reply, Record}, TSentence(question))) << question;
  }
  void Say(const std::string& statement) {
    // The scope object has to stay alive until the statement has run, so that its changes belong
    // to one undo step. After Drop there is no history or network, and Say must not be called.
    const TUndoStepScope step(*Undo, statement);
    TReply reply;
    EXPECT_TRUE(UnderstandStatement(*Kb, TSentence(statement), reply)) << statement;
  }
  int Slot(const std::string& name) const { return Kb->FindSlot(name); }
  // The network goes; the record stays.
  void Drop() {
    // The history refers to the network and therefore goes first. A second call does nothing,
    // which the test below needs: one of its changes has already dropped the network.
    Undo.reset();
    Kb.reset();
  }
};

// Whatever happens to the network after the question, the record tells of the
// network as it was asked of: read before the change or only after it, and
// also a copy made before the change.
TEST(AnswerRecordKeeps, TheNetworkAsItWasWhenAsked) {
  // In the first network CAT's GREY decides and ANIMAL's WHITE stays hidden; in the last, only DOG
  // has an AGE and TOM does not lead there. In each question the second name is the slot asked
  // about, which some of the changes use as Name(1).
  const struct {
    const char* Title;
    std::vector<std::string> Statements;
    std::string Question;
  } networks[] = {
      {"values hidden farther up",
       {"TOM IS A CAT", "A CAT IS AN ANIMAL", "A CAT'S COLOUR IS GREY",
        "AN ANIMAL'S COLOUR IS WHITE"},
       "WHAT IS TOM'S COLOUR"},
      {"a diamond answered beside the path",
       {"TOM IS A CAT", "TOM IS A PET", "A CAT IS AN ANIMAL", "A PET IS AN ANIMAL",
        "A PET'S SIZE IS SMALL", "AN ANIMAL'S SIZE IS BIG", "AN ANIMAL IS A THING",
        "A THING'S SIZE IS HUGE"},
       "IS TOM'S SIZE BIG"},
      {"nothing found",
       {"TOM IS A CAT", "A CAT IS AN ANIMAL", "A DOG'S AGE IS OLD"},
       "WHAT IS TOM'S AGE"},
  };
  const struct {
    const char* Title;
    std::function<void(TAskedNetwork&)> Change;
  } changes[] = {
      {"a nearer value",
       [](TAskedNetwork& n) { n.Say("TOM'S " + n.Record.Name(1).Str() + " IS BLACK"); }},
      {"links added to every node",
       [](TAskedNetwork& n) {
         // Gives each stored node one more link, to itself, so link lists grow that the search has
         // read.
         for (int s = 1; s <= kSlotCount; ++s)
           if (!n.Kb->IsFree(s)) n.Kb->AddLink(s, lkSlot, static_cast<std::uint8_t>(s), 1);
       }},
      {"a name entered in every free slot",
       [](TAskedNetwork& n) {
         // The loop watches the node count, not i, because the names from the statements already
         // take up part of the limit.
         for (int i = 0; n.Kb->NodeCount() < kMaxNames; ++i) n.Kb->AddName("N" + std::to_string(i));
       }},
      {"the table emptied", [](TAskedNetwork& n) { n.Kb->InitNodeTable(); }},
      {"the network cleared",
       [](TAskedNetwork& n) {
         // ClearNetwork does nothing unless the network is in use; without this line the case
         // could pass with the network untouched.
         n.Kb->SetNetInUse(true);
         n.Kb->ClearNetwork();
       }},
      {"the links taken away by another table",
       [](TAskedNetwork& n) {
         // Works on a copy and puts it back whole: the names stay in their slots while their links
         // vanish at one stroke.
         TNodeTable table = n.Kb->NodeTable();
         for (TNodeSlot& slot : table) slot.Links.clear();
         n.Kb->ReplaceNodeTable(table);
       }},
      {"every statement undone",
       [](TAskedNetwork& n) {
         while (n.Undo->CanUndo()) n.Undo->Undo();
       }},
      {"undone, then another name where one was",
       [](TAskedNetwork& n) {
         while (n.Undo->CanUndo()) n.Undo->Undo();
         // TOM returns to slot 38 but now leads to ZZZ, so a record that followed the slot again
         // would tell of another class.
         n.Say("ZZZ IS A ZZZ");
         n.Say("TOM IS A ZZZ");
       }},
      {"undone and redone",
       [](TAskedNetwork& n) {
         while (n.Undo->CanUndo()) n.Undo->Undo();
         while (n.Undo->CanRedo()) n.Undo->Redo();
         // Undo and redo alone end in the network that was asked, which would hide a record
         // reading it anew; the nearer value makes the two differ.
         n.Say("TOM'S " + n.Record.Name(1).Str() + " IS BLACK");
       }},
      {"another question of the network, then a change",
       [](TAskedNetwork& n) {
         // The second question has a record of its own, which ends with this function while the
         // first is still to be read.
         TAnswerRecord other;
         TReply reply;
         UnderstandQuestion({*n.Kb, reply, other}, TSentence("IS TOM A CAT"));
         n.Kb->InitNodeTable();
       }},
      {"the network gone", [](TAskedNetwork& n) { n.Drop(); }},
  };
  for (const auto& network : networks) {
    SCOPED_TRACE(network.Title);
    // This network is never changed. Its text can serve for the others because the same statements
    // in the same order give the same slot numbers.
    const TAskedNetwork asked(network.Statements, network.Question);
    const std::vector<std::string> expected = Told(asked.Record);
    // Two lines are written for any record; asking for more than three makes sure that there is a
    // search to compare.
    ASSERT_GT(expected.size(), 3u);
    for (const auto& change : changes) {
      SCOPED_TRACE(change.Title);
      const struct {
        const char* Title;
        bool ReadFirst;
        bool Copied;  // the copy is read, not the record
      } ways[] = {{"read only after the change", false, false},
                  {"read before it", true, false},
                  {"copied before it", false, true}};
      for (const auto& way : ways) {
        SCOPED_TRACE(way.Title);
        // Built anew for each way of reading, since the change before has spoiled the last one.
        TAskedNetwork later(network.Statements, network.Question);
        if (way.ReadFirst) {
          EXPECT_EQ(Told(later.Record), expected);
        }
        std::optional<TAnswerRecord> copy;
        // The copy has to be made before the change; it then shows whether copying carries over
        // everything the record needs.
        if (way.Copied) copy.emplace(later.Record);
        change.Change(later);
        EXPECT_EQ(Told(copy ? *copy : later.Record), expected);
        // A record assigned afterwards tells the same, also once the network is gone.
        TAnswerRecord assigned;
        // Assigned to a record that already exists, so that this goes through assignment, where
        // the copy above went through construction.
        assigned = later.Record;
        later.Drop();
        EXPECT_EQ(Told(assigned), expected);
        // The original is read last, after it has been copied from and its network is gone, to
        // show that neither took anything from it.
        EXPECT_EQ(Told(later.Record), expected);
      }
    }
  }
}

}  // namespace
}  // namespace kovira
