#pragma once
// The forms of the command language that are understood, each with an
// example in the program's own words: told to a user whose line was not
// understood.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kovira {

struct TFormExample {
  std::string_view Form;     // as the help text writes it
  std::string_view Example;  // a line that the form reads, end mark included
};

const std::array<TFormExample, 4>& StatementForms();
const std::array<TFormExample, 6>& QuestionForms();
// Every command, the main ones first, each followed by its other spellings.
const std::vector<std::vector<std::string_view>>& CommandSpellings();

// The forms as lines of text: statements, questions, what a Class and the
// other words are, the commands.
std::vector<std::string> UnderstoodFormsText();

}  // namespace kovira
