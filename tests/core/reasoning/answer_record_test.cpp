// The record of the last question: its own silent walk must find what the
// inheritance search finds (the same deciding node with the same values, the
// same nodes taken), along links that exist, on networks of every shape:
// trees, lattices, subclass cycles, full tables. And the answer it records
// must be the answer that was written.

#include "core/reasoning/answer_record.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/language/questions.h"
#include "core/language/statements.h"
#include "core/model/knowledge_base.h"
#include "core/reasoning/inheritance_search.h"
#include "core/reasoning/search_path.h"
#include "support/network_samples.h"
#include "support/recording_console.h"

namespace kovira {
namespace {

class AnswerRecordTest : public ::testing::Test {
 protected:
  test::TRecordingConsole Console;
  TKnowledgeBase Kb{Console};

  int Node(const std::string& name) { return test::Put(Kb, name); }
  void Link(const std::string& owner, std::uint8_t kind, const std::string& slot,
            const std::string& fill = "") {
    const int filler = fill.empty() ? 1 : Node(fill);
    Kb.AddLink(Node(owner), kind, static_cast<std::uint8_t>(Node(slot)),
               static_cast<std::uint8_t>(filler));
  }
  std::string NameOf(int slot) const { return std::string(Kb.Node(slot).Name.View()); }

  TAnswerRecord Record(int start, int key) const {
    TAnswerRecord record;
    const int nodes[] = {start, key};
    record.NoteQuestion(TQuestionForm::WhatIsIndividSlot,
                        {&Kb.Node(start).Name, &Kb.Node(key).Name}, nodes, 2);
    record.Settle(Kb);
    return record;
  }

  // Every node the search can reach from start.
  std::vector<int> Reachable(int start) const {
    std::vector<bool> seen(256);
    std::vector<int> todo{start}, reached{start};
    seen[static_cast<std::size_t>(start)] = true;
    auto reach = [&](int node) {
      if (seen[static_cast<std::size_t>(node)]) return;
      seen[static_cast<std::size_t>(node)] = true;
      todo.push_back(node);
      reached.push_back(node);
    };
    for (const TLink& link : Kb.Node(start).Links)
      if (link.Kind == lkInst) reach(link.Slot);
    while (!todo.empty()) {
      const int node = todo.back();
      todo.pop_back();
      for (const TLink& link : Kb.Node(node).Links)
        if (link.Kind == lkSubc) reach(link.Slot);
    }
    return reached;
  }

  // Runs the real search with tracing on and checks the record against it.
  void ExpectAgreement(int start, int key) {
    const TAnswerRecord record = Record(start, key);

    Console.History.clear();
    Kb.SetTraceOn(true);
    const TNodeList result = InheritedFillers(Kb, start, key);
    Kb.SetTraceOn(false);
    // The trace names the start node's classes first, then every node taken.
    const auto classes = std::count_if(Kb.Node(start).Links.begin(), Kb.Node(start).Links.end(),
                                       [](const TLink& link) { return link.Kind == lkInst; });
    std::vector<std::string> taken;
    for (std::size_t i = static_cast<std::size_t>(classes); i < Console.History.size(); ++i)
      if (std::find(taken.begin(), taken.end(), Console.History[i]) == taken.end())
        taken.push_back(Console.History[i]);

    std::vector<std::string> recordedTaken;
    for (const TNamedNode& node : record.Taken()) recordedTaken.emplace_back(node.Name.View());
    EXPECT_EQ(recordedTaken, taken);
    EXPECT_EQ(record.TakenSlots().size(), record.Taken().size());

    ASSERT_EQ(record.Decided(), !result.empty());
    EXPECT_EQ(record.Start().Slot, start);
    EXPECT_EQ(record.Key().Slot, key);
    const std::vector<int> reachable = Reachable(start);
    if (!record.Decided()) {
      EXPECT_TRUE(record.Path().empty());
      EXPECT_TRUE(record.Hidden().empty());
      EXPECT_EQ(record.Taken().size(), reachable.size());  // it looked everywhere
      return;
    }
    TNodeList found;
    for (const TFoundValue& value : record.Decider().Values) {
      found.push_back(value.Fill);
      EXPECT_EQ(value.FillName.View(), Kb.Node(value.Fill).Name.View());
    }
    EXPECT_EQ(found, result);
    EXPECT_EQ(record.Decider().Node.Slot, record.Taken().back().Slot);

    // The path: links that exist, from the start node to the deciding node,
    // an instance link only as the first.
    int at = start;
    for (std::size_t i = 0; i < record.Path().size(); ++i) {
      const TPathStep& step = record.Path()[i];
      EXPECT_EQ(step.From.Slot, at);
      EXPECT_EQ(step.From.Name.View(), Kb.Node(at).Name.View());
      EXPECT_TRUE(step.Kind == lkSubc || (i == 0 && step.Kind == lkInst));
      const TLink link{step.Kind, step.To.Slot, step.Fill};
      const std::vector<TLink>& links = Kb.Node(step.From.Slot).Links;
      EXPECT_NE(std::find(links.begin(), links.end(), link), links.end());
      at = step.To.Slot;
    }
    EXPECT_EQ(at, record.Decider().Node.Slot);
    const std::vector<TLinkRef> pathLinks = record.PathLinks();
    ASSERT_EQ(pathLinks.size(), record.Path().size());
    for (std::size_t i = 0; i < pathLinks.size(); ++i)
      EXPECT_EQ(pathLinks[i], (TLinkRef{record.Path()[i].From.Slot, record.Path()[i].Kind,
                                        record.Path()[i].To.Slot, record.Path()[i].Fill}));

    // Hidden: exactly the other reachable nodes with values of their own,
    // none of them taken before the answer.
    std::vector<int> expectedHidden, hidden;
    for (int node : reachable)
      if (node != record.Decider().Node.Slot && !SlotFillers(Kb, node, key).empty())
        expectedHidden.push_back(node);
    for (const TNodeValues& values : record.Hidden()) {
      hidden.push_back(values.Node.Slot);
      TNodeList fills;
      for (const TFoundValue& value : values.Values) fills.push_back(value.Fill);
      EXPECT_EQ(fills, SlotFillers(Kb, values.Node.Slot, key));
    }
    std::sort(expectedHidden.begin(), expectedHidden.end());
    std::sort(hidden.begin(), hidden.end());
    EXPECT_EQ(hidden, expectedHidden);
  }
};

TEST_F(AnswerRecordTest, AgreesWithTheSearchOnSmallTangledNetworks) {
  // Few names and many subclass links: paths that meet again, and cycles.
  std::mt19937 random(20261214);
  for (int round = 0; round < 400; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Kb.NetInUse = true;
    Kb.ClearNetwork();
    const int size = 2 + static_cast<int>(random() % 12);
    auto any = [&] { return "N" + std::to_string(random() % static_cast<unsigned>(size)); };
    for (int i = 0; i < size; ++i) Node("N" + std::to_string(i));
    for (int n = static_cast<int>(random() % (3 * size)); n > 0; --n) {
      const std::string owner = any(), other = any();
      const auto kind = random() % 4;
      if (kind == 0)
        Link(owner, lkInst, other);
      else if (kind == 3)
        Link(owner, lkSlot, other, any());
      else
        Link(owner, lkSubc, other);
    }
    Console.Calls.clear();
    ExpectAgreement(Node(any()), Node(any()));
  }
}

TEST_F(AnswerRecordTest, AgreesWithTheSearchOnFullRandomTables) {
  std::mt19937 random(7);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    Kb.NetInUse = true;
    Kb.ClearNetwork();
    test::FillRandomNetwork(Kb, random);
    std::vector<int> names;
    for (int s = 1; s <= kSlotCount; ++s)
      if (!Kb.IsFree(s)) names.push_back(s);
    if (names.empty()) continue;
    for (int question = 0; question < 10; ++question) {
      const int start = names[random() % names.size()];
      const int key = names[random() % names.size()];
      ExpectAgreement(start, key);
    }
  }
}

TEST_F(AnswerRecordTest, AgreesWithTheSearchOnALatticeWithVeryManyPaths) {
  const int layers = 40;
  for (int layer = 0; layer < layers; ++layer)
    for (const char* a : {"L", "R"})
      for (const char* b : {"L", "R"})
        Link(a + std::to_string(layer), lkSubc, b + std::to_string(layer + 1));
  Link("TOM", lkInst, "L0");
  Node("SIZE");
  ExpectAgreement(Node("TOM"), Node("SIZE"));  // nothing found: every node taken
  Link("R" + std::to_string(layers), lkSlot, "COLOUR", "WHITE");
  Link("L" + std::to_string(layers), lkSlot, "COLOUR", "GREY");
  ExpectAgreement(Node("TOM"), Node("COLOUR"));
  const TAnswerRecord record = Record(Node("TOM"), Node("COLOUR"));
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
  const TSearchPath walk = WalkWithParents(Kb, Node("TOM"), Node("NOTHING"));
  std::vector<std::string> order;
  for (const TWalkStep& step : walk.Steps) order.push_back(NameOf(step.Node));
  EXPECT_EQ(order, (std::vector<std::string>{"TOM", "X", "Y", "Z"}));
  EXPECT_FALSE(walk.Decided());
}

// Random sentences over a few words, then every question form: the answer
// that the record holds is the answer that was written.
TEST(AnswerRecordAnswers, TheRecordedAnswerIsTheWrittenOne) {
  std::mt19937 random(42);
  for (int round = 0; round < 150; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    test::TRecordingConsole console;
    TKnowledgeBase kb(console);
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
      std::uint8_t understood = 0;
      UnderstandStatement(kb, TSentence(statement), understood);
      ASSERT_EQ(understood, 1) << statement;
    }
    for (int q = 0; q < 6; ++q) {
      std::string question;
      const std::string a = word(), b = word(), c = word();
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
      console.History.clear();
      std::uint8_t understood = 0;
      UnderstandQuestion(kb, TSentence(question), understood);
      ASSERT_EQ(understood, 1);
      const TAnswerRecord& record = kb.LastAnswer();
      ASSERT_EQ(record.Kind(), TAnswerKind::Question);
      EXPECT_EQ(static_cast<int>(record.Form()), q);
      std::vector<std::string> written = console.History;
      if (record.UnknownName() >= 0) {
        ASSERT_EQ(written.size(), 1u);
        const std::string unknown(record.Name(record.UnknownName()).View());
        EXPECT_TRUE(written[0].ends_with("know " + unknown)) << written[0];
        EXPECT_TRUE(kb.IsFree(kb.FindSlot(unknown)));
        continue;
      }
      if (record.AsksWhat()) {
        std::vector<std::string> names;
        for (const TName& name : record.AnswerNames()) names.emplace_back(name.View());
        EXPECT_EQ(names, written);
      } else {
        ASSERT_EQ(written.size(), 1u);
        const bool yes = written[0].find("YES") != std::string::npos;
        EXPECT_EQ(record.AnsweredYes(), yes);
      }
    }
  }
}

}  // namespace
}  // namespace kovira
