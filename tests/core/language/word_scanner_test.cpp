/*
 * Checks how a sentence is read word by word: taking the first word, cutting it off, and
 * recognising an article with its name, a single name, a keyword or a possessive. The functions
 * under test write what they have to say into a TReply, and the tests compare its history lines
 * and errors, in order, with the result and the word variable. One reply has tracing on and the
 * other off. A reply keeps what was said before, so loops over cases clear it first. The word
 * variable often starts with a known value, which shows whether a failed read touched it.
 */
#include "core/language/word_scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/reply_text.h"

namespace kovira {
namespace {

// The two sides of the length limit: 33 characters are refused as a word and 32 still fit.
const std::string k33(33, 'X');
const std::string k32(32, 'X');

// A NextToken trace line: the remainder after the leading blanks, 8 blanks, the word.
std::string TokenLine(const std::string& rest, const std::string& word) {
  // With "TOM  IS" and "TOM" this gives "TOM  IS        TOM token".
  return rest + "        " + word + " token";
}

class WordScannerTest : public ::testing::Test {
 protected:
  TReply Traced{true};
  TReply Quiet{false};
};

struct TTokenCase {
  std::string Sentence;
  bool Ok;
  std::string Word;                 // the word variable afterwards (it starts as "OLD")
  std::vector<std::string> Traced;  // history lines with tracing on
};

// The first trace line is the length of the whole sentence with its leading blanks: "   TOM  IS"
// gives 10. Only blanks end a word, so "TOM,IS" is a single one. An empty sentence is no failure
// and gives the empty word. An over-long word fails after the length is traced and leaves the
// variable as it was.
TEST_F(WordScannerTest, NextTokenReadsTheFirstWordAndTracesTheWholeRemainder) {
  const std::vector<TTokenCase> cases = {
      {"TOM IS A CAT", true, "TOM", {"12", "TOM IS A CAT        TOM token"}},
      {"   TOM  IS", true, "TOM", {"10", TokenLine("TOM  IS", "TOM")}},
      {"CAT ", true, "CAT", {"4", TokenLine("CAT ", "CAT")}},
      {"TOM,IS", true, "TOM,IS", {"6", TokenLine("TOM,IS", "TOM,IS")}},
      {"", true, "", {"0", "         token"}},
      {"   ", true, "", {"3", "         token"}},
      {k32 + " IS", true, k32, {"35", TokenLine(k32 + " IS", k32)}},
      {k33 + " IS", false, "OLD", {"36"}},
  };
  for (const TTokenCase& c : cases) {
    SCOPED_TRACE(c.Sentence);
    Traced.Clear();
    TName word("OLD");
    EXPECT_EQ(NextToken(Traced, TSentence(c.Sentence), word), c.Ok);
    EXPECT_EQ(word.Str(), c.Word);
    EXPECT_EQ(Traced.Lines(), c.Traced);
    // Said also counts errors, so equal sizes mean that history lines are all there was.
    EXPECT_EQ(Traced.Said().size(), c.Traced.size());  // no error box
  }
}

struct TTrimCase {
  std::string Sentence;
  std::string Word;
  std::string Rest;
  std::string Traced;
};

// The number traced is how many characters go: those before the word, the word itself and one
// more. "  TOM   IS" loses 2 + 3 + 1 = 6. The word is searched for as plain text, not as a whole
// word, so N is found at the second character of "AN N IS" and 1 + 1 + 1 = 3 characters go.
TEST_F(WordScannerTest, TrimWordCutsAfterTheFirstOccurrenceAndOneMoreCharacter) {
  const std::vector<TTrimCase> cases = {
      {"TOM IS A CAT", "TOM", "IS A CAT", "trim4: TOM IS A CAT"},
      {"  TOM   IS", "TOM", "  IS", "trim6: TOM   IS"},  // blanks before go with the word
      {"CAT", "CAT", "", "trim4: CAT "},                 // fewer characters than the cut
      {"A A IS AN ANIMAL", "A", "A IS AN ANIMAL", "trim2: A A IS AN ANIMAL"},
      {"AN ANIMAL", "A", " ANIMAL", "trim2: A  ANIMAL"},  // the Object A found inside AN
      {"AN N IS", "N", "N IS", "trim3: N N IS"},          // and N
      {"AN AN IS", "AN", "AN IS", "trim3: AN AN IS"},
      {"TOM IS", "", "TOM IS", "trim0:  TOM IS"},  // the empty word cuts nothing
      {"TOM IS", "CAT", " IS", "trim3: CAT  IS"},  // absent: the word's length goes
  };
  for (const TTrimCase& c : cases) {
    SCOPED_TRACE(c.Sentence + " / " + c.Word);
    Traced.Clear();
    TSentence sentence(c.Sentence);
    TrimWord(Traced, sentence, TName(c.Word));
    EXPECT_EQ(sentence.Str(), c.Rest);
    EXPECT_EQ(test::SaidText(Traced), std::vector<std::string>{"history: " + c.Traced});
  }
}

struct TClassCase {
  std::string Sentence;
  bool Ok;
  std::string Word;
  int Dialogs;
};

// The caller's variable takes the first word before it is checked as an article, so a refusal
// leaves THE or AN in it. It keeps OLD only when the first word itself could not be read.
TEST_F(WordScannerTest, PclassReadsAnArticleAndAnObject) {
  const std::vector<TClassCase> cases = {
      {"A CAT IS", true, "CAT", 0},
      {"AN ANIMAL", true, "ANIMAL", 0},
      {"A", true, "", 0},            // nothing after the article: the empty Object
      {"THE CAT", false, "THE", 0},  // no article: silent, the first word stays
      {"ANA CAT", false, "ANA", 0},
      {k33 + " CAT", false, "OLD", 0},  // an over-long first word: silent
      {"AN " + k33, false, "AN", 1},    // an over-long Object is reported
  };
  for (const TClassCase& c : cases) {
    SCOPED_TRACE(c.Sentence);
    Quiet.Clear();
    TName word("OLD");
    EXPECT_EQ(Pclass(Quiet, TSentence(c.Sentence), word), c.Ok);
    EXPECT_EQ(word.Str(), c.Word);
    EXPECT_EQ(static_cast<int>(test::Errors(Quiet).size()), c.Dialogs);
  }
}

// The article has been cut off by the time the name is read, so the history line quotes only the
// rest of the sentence, while AN appears as the word still held.
TEST_F(WordScannerTest, PclassReportsTheArticleAsTheWordItHeld) {
  const std::string sentence = "AN " + k33;
  TName word;
  ASSERT_FALSE(Pclass(Quiet, TSentence(sentence), word));
  const std::vector<std::string> expected = {
      "error: Internal error: Problem Pobject AN " + k33,
      "history: Error on AN in " + k33 + " sentence!",
  };
  EXPECT_EQ(test::SaidText(Quiet), expected);
}

// The general Pobject error and its history line come first, then Pindivid adds an error of its
// own. The texts quote IS because the failed read did not overwrite it.
TEST_F(WordScannerTest, PindividReportsInOrderAndLeavesTheWordAsItWas) {
  const std::string sentence = k33 + " IS A CAT";
  TName word("IS");
  ASSERT_FALSE(Pindivid(Quiet, TSentence(sentence), word));
  EXPECT_EQ(word.Str(), "IS");
  const std::vector<std::string> expected = {
      "error: Internal error: Problem Pobject IS " + sentence,
      "history: Error on IS in " + sentence + " sentence!",
      "error: Internal error: Problem Pindivid.",
  };
  EXPECT_EQ(test::SaidText(Quiet), expected);
}

TEST_F(WordScannerTest, ReadsWriteNothingWithTracingOffExceptTheErrorLine) {
  TName word;
  TSentence sentence("TOM IS A CAT");
  EXPECT_TRUE(Pindivid(Quiet, sentence, word));
  // Pindivid has just put TOM in word, and that is what gets cut from the sentence here.
  TrimWord(Quiet, sentence, word);
  EXPECT_TRUE(Pclass(Quiet, TSentence("A CAT"), word));
  EXPECT_TRUE(IsKeyword(Quiet, TSentence("IS A CAT"), word, "IS"));
  EXPECT_TRUE(Quiet.Empty());
  EXPECT_FALSE(Pslot(Quiet, TSentence(k33), word));
  EXPECT_FALSE(Pfiller(Quiet, TSentence(k33), word));
  // One history line and one error for each of the two calls, so Pslot and Pfiller add no second
  // error as Pindivid does.
  EXPECT_EQ(Quiet.Lines().size(), 2u);
  EXPECT_EQ(test::Errors(Quiet).size(), 2u);
}

// Only the last two characters count, and the S must be a capital. The ending alone is enough,
// while words shorter than two characters are never possessive.
TEST(IsPossessiveTest, WantsAnApostropheAndSAtTheEnd) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"TOM'S", true}, {"'S", true},    {"TOMS", false},   {"S", false},
      {"", false},     {"TOM'", false}, {"TOM'SS", false}, {"TOM's", false},
  };
  for (const auto& [word, expected] : cases) EXPECT_EQ(IsPossessive(TName(word)), expected) << word;
}

}  // namespace
}  // namespace kovira
