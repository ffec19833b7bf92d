// One question answered on a network of 100 names, for three shapes of
// network: a deep chain of subclasses, a wide hierarchy, and a lattice whose
// top is reached along 2^47 paths. Each shape is measured twice: the search
// alone, and the whole question (the six forms tried in turn, the search and
// the answer, the record of the last question made from the search's walk).
// Then telling that record (what Explain answer costs).

#include <benchmark/benchmark.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/language/questions.h"
#include "core/language/statements.h"
#include "core/model/knowledge_base.h"
#include "core/model/reply.h"
#include "core/reasoning/answer_record.h"
#include "core/reasoning/inheritance_search.h"
#include "core/views/answer_explanation.h"

namespace kovira::bench {
namespace {

struct TNetwork {
  TKnowledgeBase Kb;
  TReply Reply;
  TAnswerRecord Record;

  explicit TNetwork(const std::vector<std::string>& statements) {
    for (const std::string& statement : statements)
      if (!UnderstandStatement(Kb, TSentence(statement), Reply))
        throw std::runtime_error("not understood: " + statement);
    // Names of their own fill the table to its 100 names.
    for (int pad = 0; Kb.NodeCount() < kMaxNames; ++pad) Kb.AddName("PAD" + std::to_string(pad));
  }
  int Node(const std::string& name) const { return Kb.FindSlot(name); }
};

// TOM is a C96, a C96 is a C95, ..., a C0's COLOUR is GREY: 100 names.
std::vector<std::string> DeepChain() {
  std::vector<std::string> lines = {"TOM IS A C96"};
  for (int i = 96; i > 0; --i)
    lines.push_back("A C" + std::to_string(i) + " IS A C" + std::to_string(i - 1));
  lines.push_back("A C0'S COLOUR IS GREY");
  return lines;
}

// TOM is an instance of 9 classes, each a subclass of 9 classes of its own;
// only the last of those 81 has a COLOUR: the walk takes every node.
std::vector<std::string> WideHierarchy() {
  std::vector<std::string> lines;
  for (int a = 0; a < 9; ++a) {
    lines.push_back("TOM IS A A" + std::to_string(a));
    for (int b = 0; b < 9; ++b)
      lines.push_back("A A" + std::to_string(a) + " IS A B" + std::to_string(9 * a + b));
  }
  lines.push_back("A B80'S COLOUR IS GREY");
  return lines;
}

// 48 layers of two classes, each a subclass of both classes of the layer
// above; TOM is an L0, and the top's L47 has the COLOUR.
std::vector<std::string> Lattice() {
  std::vector<std::string> lines = {"TOM IS A L0"};
  for (int layer = 0; layer < 47; ++layer)
    for (const char* a : {"L", "R"})
      for (const char* b : {"L", "R"})
        lines.push_back("A " + (a + std::to_string(layer)) + " IS A " + b +
                        std::to_string(layer + 1));
  lines.push_back("A L47'S COLOUR IS GREY");
  return lines;
}

void Search(benchmark::State& state, const std::function<std::vector<std::string>()>& shape) {
  TNetwork net(shape());
  const int tom = net.Node("TOM");
  const int colour = net.Node("COLOUR");
  std::size_t notes = 0;
  for (auto _ : state) {
    net.Reply.Clear();
    const TSearchWalk walk = InheritanceSearch(net.Kb, tom, colour, net.Reply);
    TNodeList answer = walk.Fillers(net.Kb.NodeTable(), colour);
    benchmark::DoNotOptimize(answer.data());
    for (const TReplyItem& said : net.Reply.Said()) notes += static_cast<std::size_t>(said.Count);
  }
  state.counters["dialogs"] = static_cast<double>(notes) / static_cast<double>(state.iterations());
}

void Question(benchmark::State& state, const std::function<std::vector<std::string>()>& shape) {
  TNetwork net(shape());
  const TSentence question("WHAT IS TOM'S COLOUR");
  std::size_t lines = 0;
  for (auto _ : state) {
    net.Reply.Clear();
    const bool understood = UnderstandQuestion({net.Kb, net.Reply, net.Record}, question);
    benchmark::DoNotOptimize(understood);
    lines += net.Reply.Lines().size();
  }
  state.counters["lines"] = static_cast<double>(lines) / static_cast<double>(state.iterations());
}

// The question, then its explanation: the search worked out silently over
// every node it can reach, and told.
void Explain(benchmark::State& state, const std::function<std::vector<std::string>()>& shape) {
  TNetwork net(shape());
  const TSentence question("WHAT IS TOM'S COLOUR");
  for (auto _ : state) {
    net.Reply.Clear();
    UnderstandQuestion({net.Kb, net.Reply, net.Record}, question);
    std::vector<std::string> lines = ExplainAnswer(net.Record);
    benchmark::DoNotOptimize(lines.data());
  }
}

BENCHMARK_CAPTURE(Search, DeepChain, DeepChain);
BENCHMARK_CAPTURE(Search, WideHierarchy, WideHierarchy);
BENCHMARK_CAPTURE(Search, Lattice, Lattice);
BENCHMARK_CAPTURE(Question, DeepChain, DeepChain);
BENCHMARK_CAPTURE(Question, WideHierarchy, WideHierarchy);
BENCHMARK_CAPTURE(Question, Lattice, Lattice);
BENCHMARK_CAPTURE(Explain, DeepChain, DeepChain);
BENCHMARK_CAPTURE(Explain, WideHierarchy, WideHierarchy);
BENCHMARK_CAPTURE(Explain, Lattice, Lattice);

}  // namespace
}  // namespace kovira::bench
