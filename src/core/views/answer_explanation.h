#pragma once
// How the last question was answered, told in plain English from its record:
// what was asked and answered, the path that the search took from the asked
// node to the node that decided (with the kind of each link), the values
// found there, the values farther up that they hid, or which name was not
// known; for a line that was not understood, why not and the forms that are.
// A statement is told from its own record: how its form read it, the words
// after the form that were not read, the names entered and what became of
// its link. Text in the program's 8-bit character set, one sentence or two a
// line.

#include <string>
#include <vector>

#include "core/language/statement_record.h"
#include "core/reasoning/answer_record.h"

namespace kovira {

std::vector<std::string> ExplainAnswer(const TAnswerRecord& record);
std::vector<std::string> ExplainStatement(const TStatementRecord& record);

}  // namespace kovira
