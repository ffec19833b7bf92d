// Statements and questions through the session, as a person types them:
// what each stores, answers and reports.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/model/knowledge_base.h"
#include "core/session/session.h"
#include "support/recording_console.h"

namespace kovira {
namespace {

// Console and Kb are references into Program, so Program must stay declared before them. Kb is
// bound once, and the tests go on reading the network through it after NEW.
class SentencesTest : public ::testing::Test {
 protected:
  test::TSessionUnderTest Program;
  test::TRecordingConsole& Console = Program.Console;
  const TKnowledgeBase& Kb = Program.Session.Network();

  // Types each line; returns the history lines written after the echo of the
  // last one. Console.Calls holds the last line's calls.
  std::vector<std::string> TypeAll(const std::vector<std::string>& lines) {
    // Overwritten on every pass, so only the last line's history survives; the earlier lines just
    // build the network.
    std::vector<std::string> written;
    for (const std::string& line : lines) {
      Console.Calls.clear();
      written = Program.Send(line);
    }
    // The first two history lines are an empty one and the echo " > ...", and they are skipped.
    // The list of lines must therefore not be empty.
    return {written.begin() + 2, written.end()};
  }
  std::vector<std::string> Type(const std::string& line) { return TypeAll({line}); }
  // NEW., given up without asking: an empty table, neither in use nor changed.
  void NewNetwork() {
    // The yes is for the question NEW. may ask. It is taken away again below so that no later
    // dialog is answered with it.
    Console.DialogAnswers = {drYes};
    Program.Send("NEW.");
    Console.DialogAnswers.clear();
    // A failed ASSERT leaves only this helper and not the test that called it.
    ASSERT_EQ(Kb.NodeCount(), 0);
  }

  // Every link as "OWNER kind SLOT FILL", sorted.
  std::vector<std::string> Links() const {
    std::vector<std::string> out;
    // Slots are numbered from 1 to kSlotCount inclusive.
    for (int n = 1; n <= kSlotCount; ++n)
      for (const TLink& link : Kb.Node(n).Links) {
        // Indexed by the link kind, so the order of these words must follow the values of the
        // kinds.
        static const char* kKinds[] = {"inst", "subc", "slot"};
        // Fill is the number of another slot only in a slot link. In the other two kinds it is the
        // plain number 1, which is written as it is: "TOM inst CAT 1".
        std::string fill =
            link.Kind == lkSlot ? Kb.Node(link.Fill).Name.Str() : std::to_string(link.Fill);
        out.push_back(Kb.Node(n).Name.Str() + " " + kKinds[link.Kind] + " " +
                      Kb.Node(link.Slot).Name.Str() + " " + fill);
      }
    // A name's slot comes from its character codes, so the table order is not alphabetical;
    // sorting gives the tests a fixed order to compare.
    std::sort(out.begin(), out.end());
    return out;
  }
};

struct TStatementCase {
  std::string Line;
  std::vector<std::string> Answer;
  std::vector<std::string> Links;
};

// Only the instance form answers without blanks around the word; the other three answer "
// Understood. ". Small letters are read as capitals, extra blanks do not matter, and words after a
// complete instance statement are ignored, so "AND A DOG" stores nothing. An article with no name
// after it links to the empty name, hence the two blanks in "TOM inst  1".
TEST_F(SentencesTest, EachStatementFormStoresItsLinkAndAnswersInItsOwnWords) {
  const std::vector<TStatementCase> cases = {
      {"TOM IS A CAT.", {"Understood."}, {"TOM inst CAT 1"}},
      {"A CAT IS AN ANIMAL.", {" Understood. "}, {"CAT subc ANIMAL 1"}},
      {"TOM'S COLOUR IS BLACK.", {" Understood. "}, {"TOM slot COLOUR BLACK"}},
      {"A CAT'S COLOUR IS GREY.", {" Understood. "}, {"CAT slot COLOUR GREY"}},
      {"A IS A CAT.", {"Understood."}, {"A inst CAT 1"}},
      {"TOM IS A CAT AND A DOG.", {"Understood."}, {"TOM inst CAT 1"}},
      {"  TOM   IS  A   CAT .", {"Understood."}, {"TOM inst CAT 1"}},
      {"TOM IS A.", {"Understood."}, {"TOM inst  1"}},  // the empty name
      {"CAT IS A CAT.", {"Understood."}, {"CAT inst CAT 1"}},
      {"'S COLOUR IS BLACK.", {" Understood. "}, {" slot COLOUR BLACK"}},
      {"tom is a cat.", {"Understood."}, {"TOM inst CAT 1"}},
      {"TOM IS CAT.", {"I don't understand."}, {}},
      {"TOM ARE A CAT.", {"I don't understand."}, {}},
      {"TOM IS THE CAT.", {"I don't understand."}, {}},
      {"TOM ISA CAT.", {"I don't understand."}, {}},
      {"TOMS COLOUR IS BLACK.", {"I don't understand."}, {}},
      {"TOM'S COLOUR BLACK.", {"I don't understand."}, {}},
      {"A A IS AN ANIMAL.", {"I don't understand."}, {}},
      {".", {"I don't understand."}, {}},
      {"   .", {"I don't understand."}, {}},
      {"TOM IS A CAT", {"I don't understand."}, {}},
  };
  for (const TStatementCase& c : cases) {
    SCOPED_TRACE(c.Line);
    // Each row starts from an empty network, so Links() must show this line's link and no other,
    // and the two flags can only have been set by this line.
    NewNetwork();
    ASSERT_FALSE(Kb.IsNetInUse());
    ASSERT_FALSE(Kb.IsNetChanged());
    EXPECT_EQ(Type(c.Line), c.Answer);
    EXPECT_EQ(Links(), c.Links);
    // A line that no form read must leave the network neither in use nor changed, so both flags
    // follow from the expected answer.
    const bool understood = c.Answer[0] != "I don't understand.";
    EXPECT_EQ(Kb.IsNetChanged(), understood);
    EXPECT_EQ(Kb.IsNetInUse(), understood);
    EXPECT_TRUE(Console.Dialogs().empty());
  }
}

TEST_F(SentencesTest, ASecondValueComesInFrontAndAnEqualLinkIsRefusedButAnswered) {
  TypeAll({"TOM'S COLOUR IS BLACK.", "TOM'S COLOUR IS WHITE."});
  ASSERT_EQ(Kb.Node(Kb.FindSlot("TOM")).Links.size(), 2u);
  // The newest link stands first: WHITE was typed after BLACK and is at index 0.
  EXPECT_EQ(Kb.Node(Kb.FindSlot("TOM")).Links[0].Fill, Kb.FindSlot("WHITE"));

  // Cleared so that the check at the end shows the refused statement setting the flag again,
  // although it stored nothing.
  Program.Session.SetNetChanged(false);
  EXPECT_EQ(Type("TOM'S COLOUR IS BLACK."), std::vector<std::string>{" Understood. "});
  EXPECT_EQ(Console.Dialogs(),
            std::vector<std::string>{"ERROR: That link already exists! kind=error"});
  EXPECT_EQ(Kb.Node(Kb.FindSlot("TOM")).Links.size(), 2u);
  EXPECT_TRUE(Kb.IsNetChanged());
}

// The 33 characters are one more than a name can hold. Two forms try to read the word and each
// reports it, the first also with the code S1, before the line is given up as not understood. The
// word variable is still empty, which leaves the double blanks in "Pobject  " and "Error on  in".
TEST_F(SentencesTest, AnOverLongFirstWordIsReportedByEveryFormThatReadsIt) {
  const std::string longWord(33, 'X');
  const std::string sentence = longWord + " IS A CAT";
  Type(sentence + ".");
  const std::vector<std::string> expected = {
      "history: ",
      "history:  > " + sentence + ".",
      "command entry: " + sentence + ".",
      "dialog: Internal error: Problem Pobject  " + sentence + " kind=error",
      "history: Error on  in " + sentence + " sentence!",
      "dialog: Internal error: Problem Pindivid. kind=error",
      "dialog: Internal error!\rcode=S1 kind=error",
      "dialog: Internal error: Problem Pobject  " + sentence + " kind=error",
      "history: Error on  in " + sentence + " sentence!",
      "dialog: Internal error: Problem Pindivid. kind=error",
      "history: I don't understand.",
  };
  // Calls keeps history lines, command entries and dialogs in one sequence, so this also fixes the
  // order between them.
  EXPECT_EQ(Console.Calls, expected);
}

TEST_F(SentencesTest, AStatementWithARefusedNameMakesNoLinkButStillAnswers) {
  // Each line brings two new names, N0 with C0 up to N49 with C49, so the 50 lines store 100 names
  // and fill the table.
  for (int i = 0; i < 50; ++i) Type("N" + std::to_string(i) + " IS A C" + std::to_string(i) + ".");
  ASSERT_EQ(Kb.NodeCount(), kMaxNames);
  const std::vector<std::string> before = Links();

  // Each row holds exactly one name that is not stored yet, in a different position each time, so
  // a single dialog is expected per line.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"TOM IS A C1.", "Understood."},          // new owner
      {"N1 IS A DOG.", "Understood."},          // new class
      {"A C1 IS AN ANIMAL.", " Understood. "},  // new superclass
      {"N1'S COLOUR IS C2.", " Understood. "},  // new slot name
      {"N1'S C3 IS GREY.", " Understood. "},    // new filler
  };
  for (const auto& [line, answer] : cases) {
    SCOPED_TRACE(line);
    // The flag must come back to true although the statement is refused, so it has to be false
    // before the line is typed.
    Program.Session.SetNetChanged(false);
    EXPECT_EQ(Type(line), std::vector<std::string>{answer});
    EXPECT_EQ(Console.Dialogs(),
              std::vector<std::string>{"ERROR: Network table is full! kind=error"});
    EXPECT_EQ(Links(), before);
    EXPECT_EQ(Kb.NodeCount(), kMaxNames);
    EXPECT_TRUE(Kb.IsNetChanged());
    EXPECT_TRUE(Kb.IsNetInUse());
  }
  // Names already stored still link.
  EXPECT_EQ(Type("N1 IS A C2."), std::vector<std::string>{"Understood."});
  EXPECT_TRUE(Console.Dialogs().empty());
  EXPECT_EQ(Links().size(), before.size() + 1);
}

// The loops make 16 times 16, or 256, statements about HUB. Dropping the last leaves 255, the most
// links a node takes. Only 33 names are used, HUB with 16 slots and 16 values, so the table itself
// never fills up and cannot be the cause of a refusal.
TEST_F(SentencesTest, ANameWith255LinksTakesNoMoreButTheStatementIsAnswered) {
  std::vector<std::string> lines;
  for (int slot = 0; slot < 16; ++slot)
    for (int value = 0; value < 16; ++value)
      lines.push_back("HUB'S S" + std::to_string(slot) + " IS V" + std::to_string(value) + ".");
  lines.pop_back();
  // The last of the 255 goes through Type instead, to show that it is still accepted without a
  // dialog.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) Program.Send(lines[i]);
  EXPECT_EQ(Type(lines.back()), std::vector<std::string>{" Understood. "});
  EXPECT_TRUE(Console.Dialogs().empty());
  ASSERT_EQ(Kb.Node(Kb.FindSlot("HUB")).Links.size(), kMaxLinks);

  Program.Session.SetNetChanged(false);
  // S15 and V15 are both stored already, so what is refused here is the link and not a name.
  EXPECT_EQ(Type("HUB'S S15 IS V15."), std::vector<std::string>{" Understood. "});
  EXPECT_EQ(Console.Dialogs(),
            std::vector<std::string>{"ERROR: That name already has 255 links! kind=error"});
  EXPECT_EQ(Kb.Node(Kb.FindSlot("HUB")).Links.size(), kMaxLinks);
  EXPECT_TRUE(Kb.IsNetChanged());
  // An equal link is told as such, full node or not.
  EXPECT_EQ(Type("HUB'S S0 IS V0."), std::vector<std::string>{" Understood. "});
  EXPECT_EQ(Console.Dialogs(),
            std::vector<std::string>{"ERROR: That link already exists! kind=error"});
}

TEST_F(SentencesTest, TheNameOfAFreeSlotIsNeitherEnteredNorLinked) {
  const std::string stars(32, '*');
  // The network is kept from line to line. The other names of a refused statement are still
  // entered, and they add up to the four counted at the end.
  for (const std::string& line :
       {"TOM IS A " + stars + ".", stars + " IS A CAT.", "TOM'S " + stars + " IS BLACK.",
        "TOM'S COLOUR IS " + stars + "."}) {
    SCOPED_TRACE(line);
    Type(line);
    EXPECT_EQ(Console.Dialogs(),
              std::vector<std::string>{"ERROR: That name cannot be used! kind=error"});
    EXPECT_TRUE(Links().empty());
  }
  EXPECT_EQ(Kb.NodeCount(), 4);  // TOM, CAT, BLACK, COLOUR
  // Asking about it finds no such name.
  EXPECT_EQ(Type("IS TOM A " + stars + "?"), std::vector<std::string>{"I dont know " + stars});
}

// An empty Answer means that the question is read but nothing is written.
struct TQuestionCase {
  std::string Line;
  std::vector<std::string> Answer;
};

// TOM and FELIX are cats and a cat is an animal, so what they lack is looked up in CAT: TOM has no
// SIZE of his own and gets SMALL, while his own colours stop the search before GREY. DOG and MOUSE
// are linked to themselves just to make the names known. Both colours of TOM are listed in the
// order they were typed, though WHITE stands first among his links. The wording and blanks differ
// from form to form and must match exactly.
TEST_F(SentencesTest, EachQuestionFormAnswersInItsOwnWords) {
  TypeAll({"TOM IS A CAT.", "A CAT IS AN ANIMAL.", "DOG IS A DOG.", "TOM'S COLOUR IS BLACK.",
           "TOM'S COLOUR IS WHITE.", "A CAT'S COLOUR IS GREY.", "A CAT'S SIZE IS SMALL.",
           "FELIX IS A CAT.", "MOUSE IS A MOUSE."});
  const std::vector<TQuestionCase> cases = {
      {"IS TOM'S COLOUR BLACK?", {"  YES "}},
      {"IS TOM'S COLOUR GREY?", {"  NO"}},  // TOM's own colours hide CAT's
      {"IS TOM'S COLOUR PINK?", {" I don't know PINK"}},
      {"IS TOM'S COLOUR?", {" I don't know "}},  // the missing Filler is the empty word
      {"IS FELIX'S COLOUR GREY?", {"  YES "}},
      {"IS A CAT'S COLOUR GREY?", {"  YES"}},
      {"IS A CAT'S COLOUR BLACK?", {"  NO"}},
      {"IS A BAT'S COLOUR GREY?", {"I don't know BAT"}},
      {"WHAT IS TOM'S COLOUR?", {"BLACK", "WHITE"}},
      {"WHAT IS TOM'S SIZE?", {"SMALL"}},
      {"WHAT IS FELIX'S COLOUR?", {"GREY"}},
      {"WHAT IS TOM'S MOUSE?", {}},  // a known name that nobody has as a slot
      {"WHAT IS TOM'S WEIGHT?", {"I don't know WEIGHT"}},
      {"WHAT IS A CAT'S SIZE?", {"SMALL"}},
      {"WHAT IS A DOG'S SIZE?", {}},
      {"WHAT IS A BAT'S SIZE?", {"I don't know BAT"}},
      {"IS TOM A CAT?", {"YES"}},
      {"IS TOM AN ANIMAL?", {"YES"}},
      {"IS TOM A DOG?", {"NO"}},
      {"IS TOM A BAT?", {"I dont know BAT"}},
      {"IS JERRY A CAT?", {"I dont know JERRY"}},
      {"IS TOM A CAT OR A DOG?", {"YES"}},
      {"IS A CAT AN ANIMAL?", {"YES"}},
      {"IS A CAT A DOG?", {"NO"}},
      {"IS AN ANIMAL A CAT?", {"NO"}},
      {"WHAT IS TOM?", {"I don't understand."}},
      {"WHAT TOM'S COLOUR?", {"I don't understand."}},
      {"?", {"I don't understand."}},
      {"  ?", {"I don't understand."}},
  };
  for (const TQuestionCase& c : cases) {
    SCOPED_TRACE(c.Line);
    // Building the network set the flag; cleared here, it must still be clear after the question.
    Program.Session.SetNetChanged(false);
    EXPECT_EQ(Type(c.Line), c.Answer);
    EXPECT_FALSE(Kb.IsNetChanged());
    // Whether a form read the line does not depend on the network: asked of
    // a fresh one, the network is in use exactly when a form read it.
    test::TSessionUnderTest fresh;
    fresh.Send(c.Line);
    // An empty answer counts as read. It is tested first because Answer[0] exists only when there
    // is an answer.
    EXPECT_EQ(fresh.Session.Network().IsNetInUse(),
              c.Answer.empty() || c.Answer[0] != "I don't understand.");
    EXPECT_FALSE(fresh.Session.Network().IsNetChanged());
  }
}

// The statement stores a slot link named CAT, not an instance link, yet "IS TOM A CAT?" says YES
// because the kind of link is not looked at. In the other direction, "WHAT IS TOM'S CAT?" finds an
// instance link and takes its Fill for a slot number.
TEST_F(SentencesTest, TheSearchMatchesLinksOnTheirSlotAlone) {
  EXPECT_EQ(TypeAll({"TOM'S CAT IS FELIX.", "IS TOM A CAT?"}), std::vector<std::string>{"YES"});
  NewNetwork();
  // The Fill of an instance link is 1: the name held by slot 1 is written.
  TypeAll({"TOM IS A CAT.", "CCD IS A CAT."});  // CCD's codes add up to 202: slot 1
  // The answer below depends on which name lies in slot 1, so a change in how slots are chosen is
  // caught here first.
  ASSERT_EQ(Kb.Node(1).Name.Str(), "CCD");
  EXPECT_EQ(Type("WHAT IS TOM'S CAT?"), std::vector<std::string>{"CCD"});
}

// The question side takes off the question mark only, so it looks for a name "CAT." with its full
// stop and does not know it. The statement side then fails on the same line, which gives the
// second answer. The other line is a good statement and gets that answer alone.
TEST_F(SentencesTest, ALineEndingInFullStopAndQuestionMarkPassesThroughBothDispatchers) {
  Type("TOM IS A CAT.");
  // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
  EXPECT_EQ(Type("IS TOM A CAT.?"),
            (std::vector<std::string>{"I dont know CAT.", "I don't understand."}));
  EXPECT_EQ(Type("TOM IS A DOG.?"), std::vector<std::string>{"Understood."});
}

}  // namespace
}  // namespace kovira
