// Many random statements and questions on random networks: after every line
// the node table keeps its invariants, and nothing crashes.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/model/knowledge_base.h"
#include "core/session/session.h"
#include "support/recording_console.h"
#include "support/table_invariants.h"

namespace kovira {
namespace {

// Words that make sentences of every form, near misses and odd cases.
std::vector<std::string> Vocabulary(std::mt19937& random, int names) {
  // A name holds at most 32 characters, so the L word just fits and the Q word is one too long.
  // The 32 stars are the name of a free slot, which is refused as a name. "'S" and "TOM'S" can get
  // a second ending in RandomLine and give words like TOM'S'S.
  std::vector<std::string> words = {"",
                                    "A",
                                    "AN",
                                    "IS",
                                    "WHAT",
                                    "'S",
                                    std::string(32, '*'),
                                    std::string(33, 'Q'),
                                    std::string(32, 'L'),
                                    "TOM'S",
                                    "CAT"};
  // The numbers may repeat, so the list can hold fewer different names than asked for.
  for (int i = 0; i < names; ++i) words.push_back("W" + std::to_string(random() % 1000));
  return words;
}

std::string RandomLine(std::mt19937& random, const std::vector<std::string>& words) {
  auto word = [&] { return words[random() % words.size()]; };
  auto cls = [&] { return std::string(random() % 2 ? "A " : "AN ") + word(); };
  auto owner = [&] { return (random() % 2 ? word() : cls()) + "'S"; };
  // Eight of the twelve outcomes build one fixed form each; the other four, a third of the lines,
  // fall to the default and string words together freely.
  switch (random() % 12) {
    case 0:
      return word() + " IS " + cls() + ".";
    case 1:
      return cls() + " IS " + cls() + ".";
    case 2:
      return owner() + " " + word() + " IS " + word() + ".";
    case 3:
      return "IS " + word() + " " + cls() + "?";
    case 4:
      return "IS " + cls() + " " + cls() + "?";
    case 5:
      return "IS " + owner() + " " + word() + " " + word() + "?";
    case 6:
      return "WHAT IS " + owner() + " " + word() + "?";
    // This ending sends the line through both the question and the statement dispatcher.
    case 7:
      return word() + " IS " + cls() + ".?";
    default: {  // any words at all
      std::string line;
      // Between 0 and 6 words; with none the line is just its ending, which may be empty too.
      for (int n = static_cast<int>(random() % 7); n > 0; --n) line += word() + " ";
      const char* ends[] = {".", "?", ".?", "", " ."};
      return line + ends[random() % 5];
    }
  }
}

// The seed is fixed, so a run can be repeated. Each of the 12 networks starts with a new session
// and takes 1500 lines, and what one line stores is there for the next.
TEST(SentenceInvariantsTest, RandomLinesKeepTheTableSound) {
  std::mt19937 random(7);
  for (int network = 0; network < 12; ++network) {
    test::TSessionUnderTest program;
    test::TRecordingConsole& console = program.Console;
    const TKnowledgeBase& kb = program.Session.Network();
    // Tracing is on for networks 0, 3, 6 and 9, so it meets both sizes of vocabulary: 0 and 6 draw
    // on 160 names, 3 and 9 on 12.
    program.Session.SetTracing(network % 3 == 0);
    // Few names make dense networks with cycles; many fill the table.
    const std::vector<std::string> words = Vocabulary(random, network % 2 ? 12 : 160);
    for (int i = 0; i < 1500; ++i) {
      const std::string line = RandomLine(random, words);
      // Emptied before each line, so an error found below belongs to the line that is printed with
      // it.
      console.Calls.clear();
      console.History.clear();
      program.Send(line);
      ASSERT_TRUE(console.Filter("application error: ").empty()) << line;
      // The violation comes back as text, empty when the table is sound, so a failure shows both
      // the broken rule and the line that broke it.
      ASSERT_EQ(test::TableInvariantViolation(kb, true), "") << line;
    }
  }
}

}  // namespace
}  // namespace kovira
