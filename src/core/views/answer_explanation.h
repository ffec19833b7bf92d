#pragma once
// How the last question was answered, told in plain English from its record:
// what was asked and answered, the path that the search took from the asked
// node to the node that decided (with the kind of each link), the values
// found there, the values farther up that they hid, or which name was not
// known; for a line that was not understood, why not and the forms that are.
// Text in the program's 8-bit character set, one sentence or two a line.

#include <string>
#include <vector>

#include "core/reasoning/answer_record.h"

namespace kovira {

std::vector<std::string> ExplainAnswer(const TAnswerRecord& record);

}  // namespace kovira
