// One question on a full network, timed the same way on every system: the
// same source is built natively and for Windows (and run under Wine), so
// their figures compare. Each round asks three questions (an inherited slot,
// a class reached up the tree, a slot that no class has, whose search walks
// everything it can reach) many times and takes the mean time of one
// question; the rounds give the minimum, the median and the maximum.
//
//   question_timer [ROUNDS [QUESTIONS_PER_ROUND]]
//
// Prints: question_us MIN MEDIAN MAX

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/language/questions.h"
#include "core/model/knowledge_base.h"
#include "core/model/reply.h"
#include "core/reasoning/answer_record.h"
#include "support/full_network.h"

int main(int argc, char** argv) {
  using namespace kovira;
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
  const int perRound = argc > 2 ? std::max(3, std::atoi(argv[2])) : 30000;

  TKnowledgeBase kb;
  test::FillFullNetwork(kb);
  TReply reply;
  TAnswerRecord record;
  // PET11 is a KITTEN, a KITTEN a CAT, a CAT an ANIMAL, an ANIMAL a THING.
  const TSentence questions[] = {TSentence("WHAT IS PET11'S COLOUR"), TSentence("IS PET11 A THING"),
                                 TSentence("WHAT IS PET11'S SOUND")};
  // What each question answers, so that a reader sees the work is done.
  for (const TSentence& question : questions) {
    reply.Clear();
    UnderstandQuestion({kb, reply, record}, question);
    std::printf("# %s?", question.Str().c_str());
    for (const std::string& line : reply.Lines()) std::printf(" | %s", line.c_str());
    std::printf(" (%zu items)\n", reply.Said().size());
  }
  std::size_t said = 0;
  std::vector<double> perQuestion;
  for (int r = 0; r < rounds; ++r) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < perRound; ++i) {
      reply.Clear();
      if (!UnderstandQuestion({kb, reply, record}, questions[i % 3])) {
        std::fprintf(stderr, "a question was not understood\n");
        return 1;
      }
      said += reply.Said().size();
    }
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    perQuestion.push_back(took.count() / perRound);
  }
  std::sort(perQuestion.begin(), perQuestion.end());
  const std::size_t n = perQuestion.size();
  const double median =
      n % 2 == 1 ? perQuestion[n / 2] : (perQuestion[n / 2 - 1] + perQuestion[n / 2]) / 2;
  std::printf("question_us %.3f %.3f %.3f\n", perQuestion.front(), median, perQuestion.back());
  return said > 0 ? 0 : 1;
}
