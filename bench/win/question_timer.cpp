// One question, timed the same way on every system: the same source is built
// natively and for Windows (and run under Wine), so that their figures
// compare. Two networks:
//  - full: the full network of the tests (100 names, every kind of link),
//    asked three questions in turn (an inherited slot, a class reached up
//    the tree, a slot that no class has); each walks a few nodes, so the
//    figure is mostly the question's fixed work (parsing, the reply's text);
//  - chain: TOM, an instance at the foot of a chain of 97 subclasses, asked
//    for a slot that only the top class has: the search walks the chain.
// Each round asks many questions and takes the mean time of one; the rounds
// give the minimum, the median and the maximum.
//
//   question_timer [ROUNDS [QUESTIONS_PER_ROUND]]
//
// Prints, for each network, its questions' answers (lines starting "#") and
//   question_us NETWORK MIN MEDIAN MAX
// then the heap's cost, which the question's fixed work depends on:
//   heap_ns block MIN MEDIAN MAX

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/language/questions.h"
#include "core/language/statements.h"
#include "core/model/knowledge_base.h"
#include "core/model/reply.h"
#include "core/reasoning/answer_record.h"
#include "support/full_network.h"

namespace {

using namespace kovira;

// TOM is a C96, a C96 is a C95, ..., a C0's COLOUR is GREY.
void FillChain(TKnowledgeBase& kb) {
  TReply reply;
  std::vector<std::string> lines = {"TOM IS A C96"};
  for (int i = 96; i > 0; --i)
    lines.push_back("A C" + std::to_string(i) + " IS A C" + std::to_string(i - 1));
  lines.push_back("A C0'S COLOUR IS GREY");
  for (const std::string& line : lines) UnderstandStatement(kb, TSentence(line), reply);
}

bool Time(const char* network, const TKnowledgeBase& kb, const std::vector<TSentence>& questions,
          int rounds, int perRound) {
  TReply reply;
  TAnswerRecord record;
  // What each question answers, so that a reader sees the work is done.
  for (const TSentence& question : questions) {
    reply.Clear();
    if (!UnderstandQuestion({kb, reply, record}, question)) {
      std::fprintf(stderr, "not understood: %s?\n", question.Str().c_str());
      return false;
    }
    std::printf("# %s: %s?", network, question.Str().c_str());
    for (const std::string& line : reply.Lines()) std::printf(" | %s", line.c_str());
    std::printf("\n");
  }
  std::size_t said = 0;
  std::vector<double> perQuestion;
  for (int r = 0; r < rounds; ++r) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < perRound; ++i) {
      reply.Clear();
      UnderstandQuestion({kb, reply, record},
                         questions[static_cast<std::size_t>(i) % questions.size()]);
      // Read in place, as the session plays a reply: copying it out would
      // time the copy's blocks along with the question.
      reply.ForEach([&said](TReplyKind, std::string_view text, int) { said += text.size(); });
    }
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    perQuestion.push_back(took.count() / perRound);
  }
  std::sort(perQuestion.begin(), perQuestion.end());
  const std::size_t n = perQuestion.size();
  const double median =
      n % 2 == 1 ? perQuestion[n / 2] : (perQuestion[n / 2 - 1] + perQuestion[n / 2]) / 2;
  std::printf("question_us %s %.3f %.3f %.3f\n", network, perQuestion.front(), median,
              perQuestion.back());
  return said > 0;
}

// The cost of the heap beside the questions (a question allocates a few
// blocks for its reply): one block of a reply line's size taken and given
// back, in nanoseconds.
void TimeHeap(int rounds) {
  constexpr int kBlocks = 200000;
  std::vector<double> perBlock;
  std::size_t seen = 0;
  for (int r = 0; r < rounds; ++r) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kBlocks; ++i) {
      auto* block = static_cast<volatile char*>(std::malloc(64 + (i & 63)));
      if (block == nullptr) std::abort();
      block[0] = static_cast<char>(i);
      seen += static_cast<unsigned char>(block[0]);
      std::free(const_cast<char*>(block));
    }
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    perBlock.push_back(took.count() / kBlocks);
  }
  std::sort(perBlock.begin(), perBlock.end());
  const std::size_t n = perBlock.size();
  std::printf("heap_ns block %.1f %.1f %.1f\n", perBlock.front(),
              n % 2 == 1 ? perBlock[n / 2] : (perBlock[n / 2 - 1] + perBlock[n / 2]) / 2,
              perBlock.back());
  if (seen == 0) std::printf("# no block written\n");
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const int perRound = argc > 2 ? std::max(3, std::atoi(argv[2])) : 30000;

  TKnowledgeBase full;
  test::FillFullNetwork(full);
  // PET11 is a KITTEN, a KITTEN a CAT, a CAT an ANIMAL, an ANIMAL a THING.
  const std::vector<TSentence> fullQuestions = {TSentence("WHAT IS PET11'S COLOUR"),
                                                TSentence("IS PET11 A THING"),
                                                TSentence("WHAT IS PET11'S SOUND")};
  TKnowledgeBase chain;
  FillChain(chain);
  const std::vector<TSentence> chainQuestions = {TSentence("WHAT IS TOM'S COLOUR")};
  const bool ok = Time("full", full, fullQuestions, rounds, perRound) &&
                  Time("chain", chain, chainQuestions, rounds, std::max(1, perRound / 4));
  TimeHeap(rounds);
  return ok ? 0 : 1;
}
