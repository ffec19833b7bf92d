// One question answered on a network of 100 names, for three shapes of
// network: a deep chain of subclasses, a wide hierarchy, and a lattice whose
// top is reached along 2^47 paths. Each shape is measured twice: the search
// alone, and the whole question (the six forms tried in turn, the search and
// the answer). Then the record of the last question: working it out and
// telling it (what Explain answer costs), and keeping the nodes of a question
// not yet read as they stood while the network changes after it.

#include <benchmark/benchmark.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/language/questions.h"
#include "core/language/statements.h"
#include "core/model/knowledge_base.h"
#include "core/reasoning/answer_explanation.h"
#include "core/reasoning/answer_record.h"
#include "core/reasoning/inheritance_search.h"
#include "null_console.h"

namespace kovira::bench {
namespace {

struct TNetwork {
  TNullConsole Console;
  TKnowledgeBase Kb{Console};

  explicit TNetwork(const std::vector<std::string>& statements) {
    for (const std::string& statement : statements) {
      std::uint8_t understood = 0;
      UnderstandStatement(Kb, TSentence(statement), understood);
      if (understood == 0) throw std::runtime_error("not understood: " + statement);
    }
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
  for (auto _ : state) {
    TNodeList answer = InheritedFillers(net.Kb, tom, colour);
    benchmark::DoNotOptimize(answer.data());
  }
  state.counters["dialogs"] =
      static_cast<double>(net.Console.Dialogs) / static_cast<double>(state.iterations());
}

void Question(benchmark::State& state, const std::function<std::vector<std::string>()>& shape) {
  TNetwork net(shape());
  const TSentence question("WHAT IS TOM'S COLOUR");
  for (auto _ : state) {
    std::uint8_t understood = 0;
    UnderstandQuestion(net.Kb, question, understood);
    benchmark::DoNotOptimize(understood);
  }
  state.counters["lines"] =
      static_cast<double>(net.Console.Lines) / static_cast<double>(state.iterations());
}

// The question, then its explanation: the search worked out silently over
// every node it can reach, and told.
void Explain(benchmark::State& state, const std::function<std::vector<std::string>()>& shape) {
  TNetwork net(shape());
  const TSentence question("WHAT IS TOM'S COLOUR");
  for (auto _ : state) {
    std::uint8_t understood = 0;
    UnderstandQuestion(net.Kb, question, understood);
    std::vector<std::string> lines = ExplainAnswer(net.Kb);
    benchmark::DoNotOptimize(lines.data());
  }
}

// A question, then a change on its path before the record is read: the
// changed node is copied as it stood. The link is taken away again outside
// the measurement, by putting the table back.
void QuestionThenChange(benchmark::State& state,
                        const std::function<std::vector<std::string>()>& shape) {
  TNetwork net(shape());
  const TSentence question("WHAT IS TOM'S COLOUR");
  const int tom = net.Node("TOM");
  const auto colour = static_cast<std::uint8_t>(net.Node("COLOUR"));
  const TNodeTable table = net.Kb.NodeTable();
  for (auto _ : state) {
    std::uint8_t understood = 0;
    UnderstandQuestion(net.Kb, question, understood);
    net.Kb.AddLink(tom, lkSlot, colour, static_cast<std::uint8_t>(tom));
    state.PauseTiming();
    net.Kb.ReplaceNodeTable(table);
    state.ResumeTiming();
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
BENCHMARK_CAPTURE(QuestionThenChange, DeepChain, DeepChain);
BENCHMARK_CAPTURE(QuestionThenChange, WideHierarchy, WideHierarchy);
BENCHMARK_CAPTURE(QuestionThenChange, Lattice, Lattice);

}  // namespace
}  // namespace kovira::bench
