// The explanation of the last answer: what each kind of question and answer
// is told as, read from lines typed into a session, and the record's
// independence from what happens to the network afterwards.

#include "core/views/answer_explanation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/language/understood_forms.h"
#include "core/model/knowledge_base.h"
#include "core/session/session.h"
#include "core/storage/network_file.h"
#include "support/full_network.h"
#include "support/network_samples.h"
#include "support/recording_console.h"
#include "support/scratch_folder.h"

namespace kovira {
namespace {

using Lines = std::vector<std::string>;

class TProgram {
 public:
  void Type(const std::string& line) { Program.Send(line); }
  void TypeAll(const Lines& lines) {
    for (const std::string& line : lines) Type(line);
  }
  // OPEN. of the file, giving up the network without asking.
  void Open(const std::string& file) {
    // Both answers must be in place before OPEN. is typed, for the command runs to its end inside
    // Type(): the yes gives up a changed network, and the name stands in for what a user would
    // pick in the file dialog.
    Console.DialogAnswers = {drYes};
    Console.FileNames = {file};
    Type("OPEN.");
    // An OPEN. that had nothing to ask may leave the yes unused. It is dropped here so that it
    // cannot answer a dialog that a later line of the same test brings up.
    Console.DialogAnswers.clear();
  }
  // Explain answer: the last sentence's explanation.
  Lines Explanation() const { return Session.Explanation(); }
  // The last question's record, told: Explain answer's text while the last
  // sentence is a question or a line not understood.
  Lines AnswerTold() const { return ExplainAnswer(Session.LastAnswer()); }

  // Program has to stay the first of these members. The three references below it are bound to its
  // parts, and members are initialised in the order they are declared. Kb is bound once and read
  // again after OPEN. and NEW., so the tests rely on Network() giving the same object for the
  // session's whole life.
  test::TSessionUnderTest Program;
  test::TRecordingConsole& Console = Program.Console;
  TSession& Session = Program.Session;
  const TKnowledgeBase& Kb = Session.Network();
};

// Saves kb into file, as a network file for a session to open.
void SaveInto(TKnowledgeBase& kb, const std::string& file) {
  TReply reply;
  // A failed ASSERT leaves only this helper, not the test that called it, so the test goes on and
  // fails again when it opens the file. The reply is checked for being empty first because front()
  // of an empty list is undefined.
  ASSERT_TRUE(SaveNetwork(kb, TFilePath(file), reply))
      << (reply.Empty() ? std::string() : reply.Said().front().Text);
}

// One conversation in a session of its own. Expected is the whole explanation, line by line and in
// order, so a line too many fails a case just as a missing one does.
struct TExplainCase {
  const char* Title;
  Lines Typed;  // statements, then the question last
  Lines Expected;
};

// The table is built at the first call and handed out by reference. Its expected texts also fix
// the order of the search, nearest nodes first. With TOM a CAT and a PET, and a CAT a FELINE, the
// nodes come as TOM, CAT, PET, FELINE: the PET's RED is found before the FELINE's GREY, so IS
// TOM'S COLOUR GREY? gets NO, and GREY is told as hidden.
const std::vector<TExplainCase>& ExplainCases() {
  static const std::vector<TExplainCase> cases = {
      {"a value found on the asked node itself",
       {"TOM'S COLOUR IS BLACK.", "WHAT IS TOM'S COLOUR?"},
       {"You asked what TOM's COLOUR is.", "I answered BLACK.", "TOM's own COLOUR is BLACK."}},
      {"two values of the asked node, the older first",
       {"TOM'S COLOUR IS BLACK.", "TOM'S COLOUR IS WHITE.", "WHAT IS TOM'S COLOUR?"},
       {"You asked what TOM's COLOUR is.", "I answered BLACK and WHITE.",
        "TOM's own COLOUR is BLACK and WHITE."}},
      {"a value inherited over two levels",
       {"TOM IS A CAT.", "A CAT IS AN ANIMAL.", "AN ANIMAL'S COLOUR IS GREY.",
        "WHAT IS TOM'S COLOUR?"},
       {"You asked what TOM's COLOUR is.", "I answered GREY.", "TOM is a CAT; a CAT is an ANIMAL.",
        "TOM and a CAT have no COLOUR of their own.",
        "An ANIMAL's COLOUR is GREY, so TOM's COLOUR is GREY."}},
      {"a class asked about, its value inherited",
       {"A CAT IS AN ANIMAL.", "AN ANIMAL'S COLOUR IS GREY.", "WHAT IS A CAT'S COLOUR?"},
       {"You asked what a CAT's COLOUR is.", "I answered GREY.", "A CAT is an ANIMAL.",
        "A CAT has no COLOUR of its own.",
        "An ANIMAL's COLOUR is GREY, so a CAT's COLOUR is GREY."}},
      {"values farther up hidden by a nearer one",
       {"TOM IS A CAT.", "A CAT IS AN ANIMAL.", "A CAT'S COLOUR IS GREY.",
        "AN ANIMAL'S COLOUR IS WHITE.", "AN ANIMAL'S COLOUR IS BROWN.", "TOM'S COLOUR IS BLACK.",
        "WHAT IS TOM'S COLOUR?"},
       {"You asked what TOM's COLOUR is.", "I answered BLACK.", "TOM's own COLOUR is BLACK.",
        "This value hides GREY, given to a CAT.",
        "It also hides WHITE and BROWN, given to an ANIMAL."}},
      {"a NO because a nearer value hides the asked one",
       {"TOM IS A CAT.", "A CAT'S COLOUR IS GREY.", "TOM'S COLOUR IS BLACK.",
        "IS TOM'S COLOUR GREY?"},
       {"You asked whether TOM's COLOUR is GREY.", "I answered NO.",
        "TOM's own COLOUR is BLACK, not GREY.", "This value hides GREY, given to a CAT."}},
      {"a value found beside the path before a farther one",
       {"TOM IS A CAT.", "TOM IS A PET.", "A PET'S COLOUR IS RED.", "A CAT IS A FELINE.",
        "A FELINE'S COLOUR IS GREY.", "IS TOM'S COLOUR GREY?"},
       {"You asked whether TOM's COLOUR is GREY.", "I answered NO.", "TOM is a PET.",
        "I looked at TOM and a CAT first, and neither has a COLOUR.",
        "A PET's COLOUR is RED, so TOM's COLOUR is RED, not GREY.",
        "This value hides GREY, given to a FELINE."}},
      {"a YES for an inherited value",
       {"TOM IS A CAT.", "A CAT'S COLOUR IS GREY.", "IS TOM'S COLOUR GREY?"},
       {"You asked whether TOM's COLOUR is GREY.", "I answered YES.", "TOM is a CAT.",
        "TOM has no COLOUR of its own.", "A CAT's COLOUR is GREY, so TOM's COLOUR is GREY."}},
      {"a NO because no node on the way has the slot",
       {"TOM IS A CAT.", "A DOG'S SIZE IS BIG.", "IS A CAT'S SIZE BIG?"},
       {"You asked whether a CAT's SIZE is BIG.", "I answered NO.",
        "A CAT has no SIZE, and nothing leads on from it to look at."}},
      {"no answer at all to a WHAT question",
       {"TOM IS A CAT.", "A CAT IS AN ANIMAL.", "A DOG'S AGE IS OLD.", "WHAT IS TOM'S AGE?"},
       {"You asked what TOM's AGE is.", "I gave no answer.",
        "I looked at TOM, a CAT and an ANIMAL in turn, and none of them has an AGE."}},
      {"a name that is not known",
       {"TOM IS A CAT.", "IS TOM A DOG?"},
       {"You asked whether TOM is a DOG.", "I do not know the name DOG.",
        "A question with a name that I do not know is answered at once, without a search."}},
      {"the first of several unknown names",
       {"WHAT IS FOO'S BAR?"},
       {"You asked what FOO's BAR is.", "I do not know the name FOO.",
        "A question with a name that I do not know is answered at once, without a search."}},
      {"a missing filler read as an empty name",
       {"TOM'S COLOUR IS BLACK.", "IS TOM'S COLOUR?"},
       {"You asked whether TOM's COLOUR is (empty).",
        "The question has an empty word where a name belongs, and no name is empty.",
        "A question with a name that I do not know is answered at once, without a search."}},
      {"membership stated directly",
       {"TOM IS A CAT.", "IS TOM A CAT?"},
       {"You asked whether TOM is a CAT.", "I answered YES.",
        "That was stated directly: TOM is a CAT."}},
      {"a subclass stated directly",
       {"A CAT IS AN ANIMAL.", "IS A CAT AN ANIMAL?"},
       {"You asked whether a CAT is an ANIMAL.", "I answered YES.",
        "That was stated directly: a CAT is an ANIMAL."}},
      {"membership proved by a chain of links",
       {"TOM IS A CAT.", "A CAT IS A MAMMAL.", "A MAMMAL IS AN ANIMAL.", "IS TOM AN ANIMAL?"},
       {"You asked whether TOM is an ANIMAL.", "I answered YES.",
        "TOM is a CAT; a CAT is a MAMMAL; a MAMMAL is an ANIMAL.", "So TOM is an ANIMAL."}},
      {"membership that no chain proves",
       {"TOM IS A CAT.", "A CAT IS AN ANIMAL.", "A DOG IS AN ANIMAL.", "IS TOM A DOG?"},
       {"You asked whether TOM is a DOG.", "I answered NO.",
        "No chain of instance and subclass links leads from TOM to a DOG.",
        "I looked at TOM, a CAT and an ANIMAL, and none of them is linked to a DOG."}},
      {"membership of a node that nothing links on from",
       {"A DOG'S AGE IS OLD.", "TOM'S AGE IS YOUNG.", "IS TOM A DOG?"},
       {"You asked whether TOM is a DOG.", "I answered NO.",
        "No chain of instance and subclass links leads from TOM to a DOG.",
        "I looked at TOM only, and nothing leads on from it."}},
      {"membership of a class that no chain proves",
       {"A DOG IS AN ANIMAL.", "TOM'S AGE IS OLD.", "IS A DOG A TOM?"},
       {"You asked whether a DOG is a TOM.", "I answered NO.",
        "No chain of instance and subclass links leads from a DOG to a TOM.",
        "I looked at a DOG and an ANIMAL, and none of them is linked to a TOM."}},
      {"a slot named like the class counts for membership",
       {"TOM'S CAT IS FELIX.", "IS TOM A CAT?"},
       {"You asked whether TOM is a CAT.", "I answered YES.",
        "No link makes TOM a CAT, but TOM's CAT is FELIX, and a link that names CAT counts as "
        "well."}},
  };
  return cases;
}

TEST(AnswerExplanationTest, TellsHowEachKindOfAnswerCameAbout) {
  for (const TExplainCase& c : ExplainCases()) {
    SCOPED_TRACE(c.Title);
    // A new session for each case, so that names and links from one conversation cannot change the
    // answer in the next.
    TProgram session;
    session.TypeAll(c.Typed);
    // The last line typed in each case is a question, so both readings must give the same text.
    // They are compared apart because they take different ways: one asks the session, the other
    // tells the stored answer record directly.
    EXPECT_EQ(session.Explanation(), c.Expected);
    EXPECT_EQ(session.AnswerTold(), c.Expected);
  }
}

// Follows the two readings through a session in which they part. A statement changes only what
// Explanation() tells, while a line ending in a question mark changes the answer's record too,
// even when it was read as a statement.
TEST(AnswerExplanationTest, BeforeAnyQuestionAndAfterALineThatIsNoQuestion) {
  TProgram session;
  EXPECT_EQ(session.Explanation(), Lines{"No question has been answered yet."});
  session.Type("TOM IS A CAT.");  // a statement is explained from its own record
  EXPECT_EQ(session.Explanation().at(0),
            "I read \"TOM IS A CAT.\" as Individual IS Class, with the Individual TOM and the "
            "Class CAT.");
  // The statement has its own record, so the one for questions is still as it was at the start.
  EXPECT_EQ(session.AnswerTold(), Lines{"No question has been answered yet."});
  // The question mark makes this line count as an attempt at a question, so AnswerTold() reports
  // that it could not be read as one. Explanation() still tells it as the statement it was taken
  // for. Both quote it in capitals, whatever was typed.
  session.Type("Tom is a cat.?");  // read as a statement, not as a question
  EXPECT_EQ(session.AnswerTold(),
            Lines{"I could not read \"TOM IS A CAT.?\" as a question, so there is no answer to "
                  "explain."});
  EXPECT_EQ(session.Explanation().at(1),
            "It ends in a full stop and a question mark: without the question mark it is a "
            "statement.");
  session.Type("IS TOM A CAT?");
  EXPECT_EQ(session.Explanation().at(1), "I answered YES.");
  session.Type("TOM IS A DOG.");  // a statement leaves the last question's record
  EXPECT_EQ(session.AnswerTold().at(0), "You asked whether TOM is a CAT.");
  EXPECT_EQ(session.Explanation().back(), "I stored that TOM is an instance of DOG.");
  // The highlight belongs to the search of the last question, so the statement typed since must
  // not clear it.
  EXPECT_FALSE(session.Session.SearchHighlight().Nodes.empty());  // the question's, still
}

// A line that no command and no form read: why not, then every form that is
// read, each with an example.
TEST(AnswerExplanationTest, ALineNotUnderstoodIsToldWithTheFormsThatAre) {
  struct TCase {
    std::string Typed;
    std::string Why;
    Lines More;  // told before the forms
  };
  // This holds 76 characters, not 80. Behind the 9 characters of "TOM IS A " they make 85, so the
  // full stop typed after them is the 86th character and lies outside the part of the line that is
  // read.
  const std::string eighty(76, 'X');
  // Both are chosen around the limit of 32 characters for a word. word33 is one over it by itself.
  // name31 is within it, but the 'S typed onto it counts as part of the word: 31 + 2 = 33. The
  // case with two long words is 33 + 10 + 34 + 1 = 78 characters, still short enough to be read
  // whole, so both words are reported.
  const std::string word33(33, 'W'), name31(31, 'N');
  const std::string mostAllowed = ", and a word may have at most 32.";
  // Each line fails for a different reason, and the reason decides the wording: spaces after the
  // end mark, a missing end mark, or a line that ends properly but fits no form. IS TOM A CAT.?
  // belongs here, though TOM IS A CAT.? does not: taking away its question mark leaves no
  // statement.
  const std::vector<TCase> cases{
      {"LUCY IS A DOG. ",
       "I did not understand \"LUCY IS A DOG. \": it ends with spaces after its full stop, and "
       "nothing may follow the full stop.",
       {}},
      {"IS LUCY A DOG?   ",
       "I did not understand \"IS LUCY A DOG?   \": it ends with spaces after its question mark, "
       "and nothing may follow the question mark.",
       {}},
      {"TOM IS A " + word33 + ".",
       "I did not understand \"TOM IS A " + word33 +
           ".\": it is no command, and it fits none of the statement forms.",
       {"The word " + word33 + " has 33 characters" + mostAllowed}},
      {word33 + " IS A CAT " + word33 + "W?",
       "I did not understand \"" + word33 + " IS A CAT " + word33 +
           "W?\": it fits none of the question forms.",
       {"The word " + word33 + " has 33 characters" + mostAllowed,
        "The word " + word33 + "W has 34 characters" + mostAllowed}},
      {name31 + "'S COLOUR IS RED.",
       "I did not understand \"" + name31 +
           "'S COLOUR IS RED.\": it is no command, and it fits none of the statement forms.",
       {"The word " + name31 + "'S has 33 characters" + mostAllowed}},
      {"Is Tom?", "I did not understand \"IS TOM?\": it fits none of the question forms.", {}},
      {"TOM ARE A CAT.",
       "I did not understand \"TOM ARE A CAT.\": it is no command, and it fits none of the "
       "statement forms.",
       {}},
      {"Hello",
       "I did not understand \"HELLO\": a statement must end with a full stop, and a question "
       "with a question mark.",
       {}},
      {"QUIT",
       "I did not understand \"QUIT\": a statement must end with a full stop, and a "
       "question with a question mark.",
       {}},
      {"IS TOM A CAT.?",
       "I did not understand \"IS TOM A CAT.?\": it fits none of the question "
       "forms.",
       {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typed);
    TProgram session;
    session.Type(c.Typed);
    // Makes sure that the line was really refused. Otherwise a line that some form had begun to
    // accept would show up only as a puzzling difference between two long texts.
    ASSERT_EQ(session.Console.History.back(), "I don't understand.");
    Lines expected{c.Why};
    for (const std::string& line : c.More) expected.push_back(line);
    // The forms are taken from the same function that the explanation has to agree with, so a form
    // added there needs no change here. What this checks is that the whole list is told, in its
    // order, after the reason and the long words.
    for (const std::string& line : UnderstoodFormsText()) expected.push_back(line);
    EXPECT_EQ(session.Explanation(), expected);
  }

  // Only the first 80 characters are read: a full stop in the 81st place
  // leaves a line without one, and the explanation says so.
  TProgram session;
  session.Type("TOM IS A " + eighty + ".");
  ASSERT_EQ(session.Console.History.back(), "I don't understand.");
  const Lines told = session.Explanation();
  // The two lines are read by index below, which is undefined past the end of a vector, so the
  // test stops here if there are fewer.
  ASSERT_GE(told.size(), 2u);
  // The quoted part ends where reading ended: 9 characters of "TOM IS A " and 71 of the X's make
  // 80. The full stop is not among them, so the line is told as one without an end mark.
  EXPECT_EQ(told[0], "I did not understand \"TOM IS A " + eighty.substr(0, 71) +
                         "\": a statement must end with a full stop, and a question with a "
                         "question mark.");
  EXPECT_EQ(told[1], "Only the first 80 characters of a line count, and this line is longer.");
}

// Only a sentence replaces an explanation. Commands and empty lines leave it alone, and a
// statement replaces what Explanation() tells but not what AnswerTold() does.
TEST(AnswerExplanationTest, ALineNotUnderstoodStaysExplainedUntilTheNextSentence) {
  TProgram session;
  session.TypeAll({"TOM IS A CAT.", "IS TOM A CAT?", "TOM ARE A CAT."});
  const Lines notUnderstood = session.Explanation();
  // rfind with position 0 can match only at the very start, so a result of 0 means that the text
  // begins with these words. The rest of the line, the reason, is left to the test above.
  EXPECT_EQ(notUnderstood.at(0).rfind("I did not understand \"TOM ARE A CAT.\"", 0), 0u);
  session.TypeAll({"NEW.", "", "HELP."});  // commands and an empty line
  EXPECT_EQ(session.Explanation(), notUnderstood);
  session.Type("TOM IS A PET.");
  EXPECT_EQ(session.Explanation().at(0).rfind("I read \"TOM IS A PET.\"", 0), 0u);
  // A line not understood takes the place of the last question's record, so the earlier YES about
  // TOM and CAT is gone. The statement typed since has not touched that record.
  EXPECT_EQ(session.AnswerTold(), notUnderstood);
  session.TypeAll({"NEW.", ""});
  EXPECT_EQ(session.Explanation().at(0).rfind("I read \"TOM IS A PET.\"", 0), 0u);
  session.Type("TOM ARE A CAT.");
  // The same line gives the same text again, although another sentence was explained in between:
  // the reason and the forms come from the line, not from what was typed before it.
  EXPECT_EQ(session.Explanation(), notUnderstood);
  session.TypeAll({"TOM IS A CAT.", "IS TOM A CAT?"});
  EXPECT_EQ(session.Explanation().at(0), "You asked whether TOM is a CAT.");
  EXPECT_TRUE(session.Session.SearchHighlight().Nodes.size() > 0);
  session.Type("WHAT?");
  // The question before this one left nodes highlighted. A line that started no search must clear
  // them, or the view would show the path of an answer that is no longer the one explained.
  EXPECT_TRUE(session.Session.SearchHighlight().Nodes.empty());  // nothing searched to show
}

TEST(AnswerExplanationTest, TheRecordOfAnInstanceLinkTakenAsASlotNamesItsValue) {
  // An instance link matches a WHAT question whose slot is its class: its
  // value 1 is printed as the name in slot 1, whatever that holds.
  TProgram session;
  session.TypeAll({"TOM IS A CAT.", "WHAT IS TOM'S CAT?"});
  // The name is read from the table because the test does not depend on what slot 1 holds, only on
  // the answer using it. It is copied into a string, since a view would go on pointing at the
  // node's own characters.
  const std::string inSlotOne(session.Kb.Node(1).Name.View());
  ASSERT_FALSE(session.Console.History.empty());
  EXPECT_EQ(session.Console.History.back(), inSlotOne);
  EXPECT_EQ(session.Explanation(),
            (Lines{"You asked what TOM's CAT is.", "I answered " + inSlotOne + ".",
                   "TOM's own CAT is " + inSlotOne + ".",
                   "The link that makes TOM a CAT counts as well: its value 1 is read as the name "
                   "in slot 1, " +
                       inSlotOne + "."}));
}

TEST(AnswerExplanationTest, AFreeSlotNamedByTheAnswerIsToldAsItWas) {
  // The instance link's value 1 names slot 1, free when asked; a name entered
  // there later must not change what the answer is told to have been.
  TProgram session;
  session.TypeAll({"TOM IS A CAT.", "WHAT IS TOM'S CAT?"});
  // The test means something only while slot 1 is free at the time of asking. If one of these
  // names came to lie there, the name entered later could not take the slot.
  ASSERT_TRUE(session.Kb.IsFree(1));
  const Lines expected = session.Explanation();
  // A second session asks the same question, but its explanation is not read before the name is
  // entered. So the record itself must have kept what slot 1 held: text prepared by an earlier
  // reading cannot hide a late look into the table.
  TProgram later;
  later.TypeAll({"TOM IS A CAT.", "WHAT IS TOM'S CAT?"});
  later.Type("LLLL IS A DOG.");  // its letters add up to 304: the name goes into slot 1
  // Proves that the name did land in slot 1. An L has the code 76, and four of them give the 304;
  // if names were placed by another rule, the comparison below would pass without testing
  // anything.
  ASSERT_EQ(later.Kb.Node(1).Name.View(), "LLLL");
  EXPECT_EQ(later.AnswerTold(), expected);
}

TEST(AnswerExplanationTest, AClassLinkWithoutValueDecidesForNo) {
  // Only a network file can hold an instance link whose value is 0: it
  // decides the search, and counts for nothing.
  test::TScratchFolder scratch;
  ASSERT_FALSE(scratch.Path.empty());
  // This session only serves to place the five names in a valid table. The link with the value 0
  // is then added to a copy of that table directly, for a typed statement would give it the value
  // 1.
  TProgram maker;
  maker.TypeAll({"A CAT IS AN ANIMAL.", "TOM'S AGE IS OLD."});
  TKnowledgeBase file;
  file.ReplaceNodeTable(maker.Kb.NodeTable());
  ASSERT_EQ(file.AddLink(file.FindSlot("TOM"), lkInst,
                         static_cast<std::uint8_t>(file.FindSlot("CAT")), 0),
            TAddOutcome::Added);
  SaveInto(file, scratch.File("zero.kvr"));

  TProgram session;
  session.Open(scratch.File("zero.kvr"));
  // CAT, ANIMAL, TOM, AGE and OLD: the file was opened with all its names. An opening that failed
  // would leave this new session empty, and the question would then be answered as one with an
  // unknown name.
  ASSERT_EQ(session.Kb.NodeCount(), 5);
  session.Type("IS TOM A CAT?");
  ASSERT_EQ(session.Console.History.back(), "NO");
  EXPECT_EQ(session.Explanation(),
            (Lines{"You asked whether TOM is a CAT.", "I answered NO.",
                   "TOM has a link to CAT, but it carries the value 0, which does not count."}));
}

TEST(AnswerExplanationTest, ExplainingChangesNothingAndWritesNothing) {
  TProgram session;
  session.TypeAll({"TOM IS A CAT.", "A CAT'S COLOUR IS GREY.", "WHAT IS TOM'S COLOUR?"});
  // The snapshot and the count of console calls are both taken before the first explanation and
  // compared after two of them. The first shows that the network was left alone, the second that
  // nothing was printed or asked.
  const test::TNetState before(session.Kb);
  const std::size_t calls = session.Console.Calls.size();
  const Lines first = session.Explanation();
  EXPECT_EQ(session.Explanation(), first);
  EXPECT_EQ(session.Console.Calls.size(), calls);
  EXPECT_TRUE(test::TNetState(session.Kb) == before);
}

// A statement: how its form read it, the words after the form that were not
// read, the names entered and what became of its link. The history is what
// it always was: the explanation is a view of its own.
struct TStatementCase {
  std::string Title;
  Lines Typed;  // the statement last
  Lines Expected;
};

// New names are told only when the statement entered them. A CAT IS AN ANIMAL OR A PET. has no
// such line, because CAT and ANIMAL were both stated before it. When a slot already has other
// values, a last line lists them all, oldest first, with the new one at the end.
std::vector<TStatementCase> StatementCases() {
  // The lengths sit exactly on the limits. x32 is the longest word that is read. stars is as long
  // as the mark of a free slot, 32 asterisks. TOM IS A CAT with 67 blanks behind it is 12 + 67 =
  // 79 characters, so the full stop is the 80th and still counts, while AND A DOG. after it does
  // not.
  const std::string x32(32, 'X'), stars(32, '*'), blanks(67, ' ');
  return {
      {"the words after the Class are not read",
       {"TOM IS A BLACK CAT."},
       {"I read \"TOM IS A BLACK CAT.\" as Individual IS Class, with the Individual TOM and the "
        "Class BLACK.",
        "A Class is A or AN and one word, so the form ends at BLACK and I did not read CAT.",
        "I entered the new names TOM and BLACK.", "I stored that TOM is an instance of BLACK."}},
      {"a subclass",
       {"A CAT IS AN ANIMAL."},
       {"I read \"A CAT IS AN ANIMAL.\" as Class IS Class, with the Classes CAT and ANIMAL.",
        "I entered the new names CAT and ANIMAL.", "I stored that a CAT is a subclass of ANIMAL."}},
      {"the words after a subclass's Class are not read",
       {"TOM IS A CAT.", "AN ANIMAL IS A THING.", "A CAT IS AN ANIMAL OR A PET."},
       {"I read \"A CAT IS AN ANIMAL OR A PET.\" as Class IS Class, with the Classes CAT and "
        "ANIMAL.",
        "A Class is A or AN and one word, so the form ends at ANIMAL and I did not read OR A PET.",
        "I stored that a CAT is a subclass of ANIMAL."}},
      {"an individual's slot",
       {"TOM IS A CAT.", "TOM'S COLOUR IS BLACK."},
       {"I read \"TOM'S COLOUR IS BLACK.\" as Individual's Slot IS Filler, with the Individual "
        "TOM, the Slot COLOUR and the Filler BLACK.",
        "I entered the new names COLOUR and BLACK.", "I stored that TOM's COLOUR is BLACK."}},
      {"a second value beside the first",
       {"A CAT'S COLOUR IS GREY.", "A CAT'S COLOUR IS BLACK."},
       {"I read \"A CAT'S COLOUR IS BLACK.\" as Class's Slot IS Filler, with the Class CAT, the "
        "Slot COLOUR and the Filler BLACK.",
        "I entered the new name BLACK.", "I stored that a CAT's COLOUR is BLACK.",
        "A new value does not replace an old one: a CAT's COLOUR has the values GREY and "
        "BLACK."}},
      {"a third value, and the words after the Filler",
       {"TOM'S COLOUR IS BLACK.", "TOM IS A CAT.", "TOM'S COLOUR IS WHITE.",
        "TOM'S COLOUR IS GREY AND BROWN."},
       {"I read \"TOM'S COLOUR IS GREY AND BROWN.\" as Individual's Slot IS Filler, with the "
        "Individual TOM, the Slot COLOUR and the Filler GREY.",
        "A Filler is one word, so the form ends at GREY and I did not read AND BROWN.",
        "I entered the new name GREY.", "I stored that TOM's COLOUR is GREY.",
        "A new value does not replace an old one: TOM's COLOUR has the values BLACK, WHITE and "
        "GREY."}},
      {"an instance link that existed",
       {"TOM IS A CAT.", "TOM IS A CAT."},
       {"I read \"TOM IS A CAT.\" as Individual IS Class, with the Individual TOM and the Class "
        "CAT.",
        "TOM was already an instance of CAT, so nothing new was stored."}},
      {"a subclass link that existed, typed in small letters",
       {"A CAT IS AN ANIMAL.", "a cat is an animal."},
       {"I read \"A CAT IS AN ANIMAL.\" as Class IS Class, with the Classes CAT and ANIMAL.",
        "A CAT was already a subclass of ANIMAL, so nothing new was stored."}},
      {"a slot value that existed, and the words after it",
       {"A CAT'S COLOUR IS GREY.", "A CAT'S COLOUR IS GREY AS ASH."},
       {"I read \"A CAT'S COLOUR IS GREY AS ASH.\" as Class's Slot IS Filler, with the Class CAT, "
        "the Slot COLOUR and the Filler GREY.",
        "A Filler is one word, so the form ends at GREY and I did not read AS ASH.",
        "A CAT's COLOUR already had the value GREY, so nothing new was stored."}},
      {"blanks between the words",
       {"  TOM   IS A  BLACK   CAT  DOG ."},
       {"I read \"  TOM   IS A  BLACK   CAT  DOG .\" as Individual IS Class, with the Individual "
        "TOM and the Class BLACK.",
        "A Class is A or AN and one word, so the form ends at BLACK and I did not read CAT  DOG.",
        "I entered the new names TOM and BLACK.", "I stored that TOM is an instance of BLACK."}},
      {"a full stop and a question mark",
       {"Tom is a cat.?"},
       {"I read \"TOM IS A CAT.?\" as Individual IS Class, with the Individual TOM and the Class "
        "CAT.",
        "It ends in a full stop and a question mark: without the question mark it is a statement.",
        "I entered the new names TOM and CAT.", "I stored that TOM is an instance of CAT."}},
      {"a word used twice is one name",
       {"TOM'S TOM IS TOM."},
       {"I read \"TOM'S TOM IS TOM.\" as Individual's Slot IS Filler, with the Individual TOM, the "
        "Slot TOM and the Filler TOM.",
        "I entered the new name TOM.", "I stored that TOM's TOM is TOM."}},
      {"a line that ends before its Class",
       {"TOM IS A."},
       {"I read \"TOM IS A.\" as Individual IS Class, with the Individual TOM and the Class "
        "(empty).",
        "(empty) is an empty word, read where the form needs a word, and a name like any other.",
        "I entered the new names TOM and (empty).",
        "I stored that TOM is an instance of (empty)."}},
      {"a word of 32 characters is read",
       {"TOM IS A " + x32 + "."},
       {"I read \"TOM IS A " + x32 +
            ".\" as Individual IS Class, with the Individual TOM and the "
            "Class " +
            x32 + ".",
        "I entered the new names TOM and " + x32 + ".",
        "I stored that TOM is an instance of " + x32 + "."}},
      {"a line of more than 80 characters",
       {"TOM IS A CAT" + blanks + ". AND A DOG."},
       {"I read \"TOM IS A CAT" + blanks +
            ".\" as Individual IS Class, with the Individual TOM and the Class CAT.",
        "Only the first 80 characters of a line count, and this line is longer.",
        "I entered the new names TOM and CAT.", "I stored that TOM is an instance of CAT."}},
      {"a name that cannot be told from a free slot",
       {stars + " IS A CAT."},
       {"I read \"" + stars + " IS A CAT.\" as Individual IS Class, with the Individual " + stars +
            " and the Class CAT.",
        "I entered the new name CAT.",
        "No link was stored: a name of 32 asterisks cannot be used, for it marks a free slot."}},
  };
}

TEST(AnswerExplanationTest, AStatementIsToldAsItsFormReadIt) {
  for (const TStatementCase& c : StatementCases()) {
    SCOPED_TRACE(c.Title);
    TProgram session;
    session.TypeAll(c.Typed);
    // Counted after the typing, so that only calls made by the explanation itself can raise it.
    const std::size_t calls = session.Console.Calls.size();
    EXPECT_EQ(session.Explanation(), c.Expected);
    EXPECT_EQ(session.Console.Calls.size(), calls);  // nothing said, nothing asked
    // The answer is what it always was.
    ASSERT_FALSE(session.Console.History.empty());
    const std::string answer = session.Console.History.back();
    // This holds for every case in the table, also for those that stored nothing: a link that
    // existed already and the name of 32 asterisks are answered as understood too. Only the
    // explanation tells the difference.
    EXPECT_TRUE(answer == "Understood." || answer == " Understood. ") << answer;
  }
}

TEST(AnswerExplanationTest, AStatementOnAFullTableOrANameWithAllItsLinks) {
  test::TScratchFolder scratch;
  ASSERT_FALSE(scratch.Path.empty());
  TKnowledgeBase full;
  test::FillFullNetwork(full);
  // The table must be full to its last slot. With one left free, the statement below could enter
  // at least one of its names, and its explanation would be another.
  ASSERT_EQ(full.NodeCount(), 100);
  SaveInto(full, scratch.File("full.kvr"));
  TProgram session;
  session.Open(scratch.File("full.kvr"));
  ASSERT_EQ(session.Kb.NodeCount(), 100);
  session.Type("REX IS A DOG.");
  EXPECT_EQ(session.Console.Dialogs().back(), "ERROR: Network table is full! kind=error");
  // There is no line about names entered, for neither could be. The reason names the limit, so
  // this text has to change if the table's size ever does.
  EXPECT_EQ(session.Explanation(),
            (Lines{"I read \"REX IS A DOG.\" as Individual IS Class, with the Individual REX and "
                   "the Class DOG.",
                   "No link was stored: the network holds as many names as it can (100)."}));

  // 256 values of TOM's slots: the last one is refused.
  TProgram links;
  // Sixteen names serve as both slots and fillers, so 16 x 16 = 256 different links need only 17
  // names with TOM, far from filling the table. No pair comes twice, so none is turned down as
  // already stored. The first 255 are accepted, and TOM'S S15 IS S15. is the one too many.
  for (int slot = 0; slot < 16; ++slot)
    for (int fill = 0; fill < 16; ++fill)
      links.Type("TOM'S S" + std::to_string(slot) + " IS S" + std::to_string(fill) + ".");
  EXPECT_EQ(links.Explanation().back(),
            "No link was stored: TOM already has 255 links, as many as a name can have.");
}

TEST(AnswerExplanationTest, AQuestionReadFromALongerLineSaysSo) {
  TProgram session;
  session.Type("TOM IS A CAT.");
  // IS TOM A CAT is 12 characters and the blanks are 67, so the question mark is the 80th, the
  // last that is read. The teacher's words are cut off, and the line is still a complete question.
  session.Type("IS TOM A CAT" + std::string(67, ' ') + "?, SAID THE TEACHER");
  ASSERT_EQ(session.Console.History.back(), "YES");
  EXPECT_EQ(session.Explanation(),
            (Lines{"You asked whether TOM is a CAT.",
                   "Only the first 80 characters of a line count, and this line is longer.",
                   "I answered YES.", "That was stated directly: TOM is a CAT."}));
  // The remark about the longer line belongs to that line alone. After a short question the answer
  // is the second line again.
  session.Type("IS TOM A CAT?");
  EXPECT_EQ(session.Explanation().at(1), "I answered YES.");
}

// Each of these changes the network after the question; the explanation must
// still tell of the network that the question was asked of.
struct TLaterChange {
  // A change made to a session that has already asked its question. The functions below hold
  // references to the test's own file names, its asked session and its helper, so the table must
  // not outlive the test.
  const char* Title;
  std::function<void(TProgram&)> Change;
};

TEST(AnswerExplanationTest, TheRecordDescribesTheNetworkAsItWasWhenAsked) {
  const Lines setUp = {"TOM IS A CAT.", "A CAT IS AN ANIMAL.", "A CAT'S COLOUR IS GREY.",
                       "AN ANIMAL'S COLOUR IS WHITE.", "WHAT IS TOM'S COLOUR?"};
  TProgram asked;
  asked.TypeAll(setUp);
  const Lines expected = asked.AnswerTold();
  // The question comes last in setUp, so both readings agree here. The one taken as the model is
  // AnswerTold(), because many of the changes are statements, and after those Explanation() tells
  // of the statement.
  ASSERT_EQ(asked.Explanation(), expected);
  // Guards against a model that says next to nothing: a text of one line, such as the one for no
  // question yet, would hold after many of the changes without proving anything.
  ASSERT_GE(expected.size(), 4u);
  // Networks to open instead: an empty one, and the same names without links.
  test::TScratchFolder scratch;
  ASSERT_FALSE(scratch.Path.empty());
  const std::string empty = scratch.File("empty.kvr"), unlinked = scratch.File("unlinked.kvr");
  {
    TKnowledgeBase none;
    SaveInto(none, empty);
    TKnowledgeBase names;
    // The links are cleared in a table of the test's own, so the asked session keeps its links.
    // The two files catch different mistakes: the empty one takes away the names that a late
    // lookup would need, while the unlinked one still has the names but no longer the path from
    // TOM to the value.
    TNodeTable table = asked.Kb.NodeTable();
    for (TNodeSlot& slot : table) slot.Links.clear();
    names.ReplaceNodeTable(table);
    SaveInto(names, unlinked);
  }
  // NEW., giving up the changed network.
  auto clear = [](TProgram& s) {
    s.Console.DialogAnswers = {drYes};
    s.Type("NEW.");
    // Shows that NEW. went through. Had the dialog been answered otherwise, the network would be
    // unchanged and the case would pass without a change. A failure here leaves only this
    // function, and the test goes on.
    ASSERT_EQ(s.Kb.NodeCount(), 0);
  };

  const std::vector<TLaterChange> changes = {
      {"a nearer value stated", [&](TProgram& s) { s.Type("TOM'S COLOUR IS BLACK."); }},
      {"a nearer value among the known names",
       [&](TProgram& s) { s.Type("TOM'S COLOUR IS WHITE."); }},
      {"a link between known names", [&](TProgram& s) { s.Type("TOM IS AN ANIMAL."); }},
      {"a link added in between", [&](TProgram& s) { s.Type("A CAT IS A PET."); }},
      {"a new name", [&](TProgram& s) { s.Type("REX IS A DOG."); }},
      {"a new network", [&](TProgram& s) { clear(s); }},
      {"an empty network opened", [&](TProgram& s) { s.Open(empty); }},
      {"the same names opened without links",
       [&](TProgram& s) {
         s.Open(unlinked);
         // Equal counts show that the names came back from the file, so this case differs from the
         // empty network and tests the loss of the links alone.
         ASSERT_EQ(s.Kb.NodeCount(), asked.Kb.NodeCount());
       }},
      {"a statement and then an empty network opened",
       [&](TProgram& s) {
         s.Type("TOM'S COLOUR IS BLACK.");
         s.Open(empty);
       }},
      {"a network opened and its opening undone",
       [&](TProgram& s) {
         // The opening is undone before the statement is typed, so BLACK becomes a nearer value in
         // the very network that the question was asked of, brought back by the undo.
         s.Open(unlinked);
         s.Session.UndoStep();
         s.Type("TOM'S COLOUR IS BLACK.");
       }},
      {"a network opened from outside",
       [&](TProgram& s) {
         // The outcome is checked because an opening that was refused would leave the old network
         // in place, and the comparison would then pass for the wrong reason.
         ASSERT_EQ(s.Session.OpenFromOutside(TFilePath(unlinked), false),
                   TSession::TOpenOutcome::Opened);
       }},
      {"the last statement undone", [&](TProgram& s) { s.Session.UndoStep(); }},
      {"statements with their names undone",
       [&](TProgram& s) {
         for (int i = 0; i < 3; ++i) s.Session.UndoStep();
       }},
      {"undone and redone",
       [&](TProgram& s) {
         s.Session.UndoStep();
         s.Session.RedoStep();
       }},
      {"a new network undone",
       [&](TProgram& s) {
         clear(s);
         s.Session.UndoStep();
         s.Type("TOM'S COLOUR IS BLACK.");
       }},
  };
  for (const TLaterChange& change : changes) {
    SCOPED_TRACE(change.Title);
    // Each change is tried on a record that was never told before it and on one that was. The
    // first fails if the telling looks into the present network, the second if a first reading
    // leaves something behind that the change then spoils.
    for (bool readFirst : {false, true}) {
      TProgram later;
      later.TypeAll(setUp);
      // The text is not needed here; the call is made only for what it might leave behind in the
      // session.
      if (readFirst) later.AnswerTold();
      change.Change(later);
      // An error inside a changing step could stop it halfway and leave the record unharmed by
      // chance, so no such message may have reached the console.
      EXPECT_TRUE(later.Console.Filter("application error: ").empty());
      EXPECT_EQ(later.AnswerTold(), expected);
    }
  }
}

}  // namespace
}  // namespace kovira
