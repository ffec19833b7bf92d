// The forms told to a user who was not understood: every example is read by
// the form it stands for, and every command named is one.

#include "core/language/understood_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "core/language/help_text.h"
#include "core/reasoning/answer_record.h"
#include "core/session/session.h"
#include "support/recording_console.h"

namespace kovira {
namespace {

class UnderstoodFormsTest : public ::testing::Test {
 protected:
  test::TSessionUnderTest Program;
  test::TRecordingConsole& Console = Program.Console;
  TSession& Session = Program.Session;

  // The history lines that answered the line.
  std::vector<std::string> Type(std::string_view line) {
    Console.History.clear();
    Session.LineSent(line);
    if (Console.History.size() < 2) return {};  // CLEAR DESKTOP. clears the echo too
    return {Console.History.begin() + 2, Console.History.end()};
  }
};

TEST_F(UnderstoodFormsTest, EveryExampleIsReadByItsForm) {
  const std::set<std::string> understood{"Understood.", " Understood. "};
  for (const TFormExample& form : StatementForms()) {
    SCOPED_TRACE(std::string(form.Example));
    const std::vector<std::string> answer = Type(form.Example);
    ASSERT_EQ(answer.size(), 1u);
    EXPECT_TRUE(understood.contains(answer[0])) << answer[0];
  }
  // Asked of the network that the statement examples built, each question
  // example is read and answered from it.
  const std::vector<std::vector<std::string>> answers{{"YES"},   {"YES"},   {"  YES "},
                                                      {"  YES"}, {"BLACK"}, {"GREY"}};
  for (std::size_t i = 0; i < QuestionForms().size(); ++i) {
    SCOPED_TRACE(std::string(QuestionForms()[i].Example));
    EXPECT_EQ(Type(QuestionForms()[i].Example), answers[i]);
    EXPECT_EQ(Session.LastAnswer().Kind(), TAnswerKind::Question);
  }
}

TEST_F(UnderstoodFormsTest, EveryCommandNamedIsACommandAndTheHelpNamesNoOther) {
  std::set<std::string> spellings;
  for (const auto& command : CommandSpellings())
    for (std::string_view spelling : command) {
      SCOPED_TRACE(std::string(spelling));
      spellings.emplace(spelling);
      Type(spelling);  // dialogs are cancelled, the close request is only counted
      EXPECT_NE(Session.LastAnswer().Kind(), TAnswerKind::NotUnderstood);
      EXPECT_EQ(std::count(Console.History.begin(), Console.History.end(), "I don't understand."),
                0);
    }
  EXPECT_EQ(spellings.size(), 14u);
  for (THelpLanguage language : {THelpLanguage::Hungarian, THelpLanguage::English}) {
    const auto& help = HelpTextLines(language);
    for (std::size_t i = 31; i < kHelpLineCount; ++i) {  // the command lines
      const std::string_view line = help[i].substr(5);
      const std::string command(line.substr(0, line.find(" - ")));
      EXPECT_TRUE(spellings.contains(command)) << command;
    }
  }
}

TEST(UnderstoodFormsText, ListsEachFormWithItsExampleAndEveryCommand) {
  const std::vector<std::string> lines = UnderstoodFormsText();
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  auto listed = [&](const TFormExample& form) {
    return all.find("  " + std::string(form.Form) + ": " + std::string(form.Example) + "\n") !=
           std::string::npos;
  };
  for (const TFormExample& form : StatementForms()) EXPECT_TRUE(listed(form)) << form.Form;
  for (const TFormExample& form : QuestionForms()) EXPECT_TRUE(listed(form)) << form.Form;
  for (const auto& command : CommandSpellings())
    for (std::string_view spelling : command)
      EXPECT_NE(lines.back().find(spelling), std::string::npos) << spelling;
  EXPECT_LT(all.find("Statements"), all.find(StatementForms()[0].Example));
  EXPECT_LT(all.find(StatementForms()[3].Example), all.find("Questions"));
  EXPECT_LT(all.find("Questions"), all.find(QuestionForms()[0].Example));
}

}  // namespace
}  // namespace kovira
