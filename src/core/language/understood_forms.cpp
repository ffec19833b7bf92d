/*
 * Holds the sentence forms with their examples and the command spellings, and composes from these
 * tables the text that tells the user what can be typed. A form or command added to a table
 * appears in that text by itself, but the tables do no parsing, so they must be kept in step with
 * the code that reads the lines.
 */
#include "core/language/understood_forms.h"

namespace kovira {

// The order is that of TStatementForm, entry for entry.
const std::array<TFormExample, 4>& StatementForms() {
  static constexpr std::array<TFormExample, 4> kForms{{
      {"Individual IS Class", "TOM IS A CAT."},
      {"Class IS Class", "A CAT IS AN ANIMAL."},
      {"Individual's Slot IS Filler", "TOM'S COLOUR IS BLACK."},
      {"Class's Slot IS Filler", "A CAT'S COLOUR IS GREY."},
  }};
  return kForms;
}

// This is not the order in which UnderstandQuestion tries the forms: the one it tries first stands
// third here.
const std::array<TFormExample, 6>& QuestionForms() {
  static constexpr std::array<TFormExample, 6> kForms{{
      {"IS Individual Class", "IS TOM A CAT?"},
      {"IS Class Class", "IS A CAT AN ANIMAL?"},
      {"IS Individual's Slot Filler", "IS TOM'S COLOUR BLACK?"},
      {"IS Class's Slot Filler", "IS A CAT'S COLOUR GREY?"},
      {"WHAT IS Individual's Slot", "WHAT IS TOM'S COLOUR?"},
      {"WHAT IS Class's Slot", "WHAT IS A CAT'S COLOUR?"},
  }};
  return kForms;
}

// Each group holds spellings of one command, the main one first. No group may be empty, since the
// text below takes its front.
const std::vector<std::vector<std::string_view>>& CommandSpellings() {
  static const std::vector<std::vector<std::string_view>> kCommands{
      {"NEW."},           {"OPEN.", "LOAD."},
      {"SAVE."},          {"NETINFO.", "NETWORK INFORMATION."},
      {"CLEAR DESKTOP."}, {"SAVE HISTORY."},
      {"SAVE COMMANDS."}, {"HELP."},
      {"ABOUT."},         {"QUIT.", "EXIT.", "CLOSE."},
  };
  return kCommands;
}

std::vector<std::string> UnderstoodFormsText() {
  std::vector<std::string> lines{"These are the forms that I understand, each with an example:",
                                 "Statements, ended by a full stop:"};
  // Generic because the two tables are arrays of different lengths, 4 and 6.
  auto list = [&lines](const auto& forms) {
    for (const TFormExample& form : forms)
      lines.push_back("  " + std::string(form.Form) + ": " + std::string(form.Example));
  };
  list(StatementForms());
  lines.emplace_back("Questions, ended by a question mark:");
  list(QuestionForms());
  lines.emplace_back(
      "A Class is A or AN and one word (A CAT, AN ANIMAL); an Individual, a Slot and a Filler "
      "are one word each (TOM, COLOUR, GREY).");
  std::string commands = "Commands, typed exactly so: ";
  const auto& all = CommandSpellings();
  for (std::size_t i = 0; i < all.size(); ++i) {
    // With ten groups, " and " comes before the one at index 9 and a comma before the others.
    if (i > 0) commands += i + 1 == all.size() ? " and " : ", ";
    commands += all[i].front();
    // The last group becomes "QUIT. (or EXIT., CLOSE.)"; a group of one gets no brackets.
    for (std::size_t j = 1; j < all[i].size(); ++j)
      commands += std::string(j == 1 ? " (or " : ", ") + std::string(all[i][j]);
    if (all[i].size() > 1) commands += ")";
  }
  lines.push_back(commands + ".");
  return lines;
}

}  // namespace kovira
