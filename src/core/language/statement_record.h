#pragma once
// The record of the last statement understood, for Explain answer
// (views/answer_explanation.h): the line as read, the form that read it with
// its words, the names it entered, what adding its link came to and, for a
// slot, the values the slot holds after it. Names are copied as text, so the
// record keeps telling what the statement did whatever happens to the
// network afterwards.

#include <cstdint>
#include <vector>

#include "core/model/knowledge_base.h"
#include "core/model/short_str.h"

namespace kovira {

// In the order the forms are tried (and StatementForms() lists them).
enum class TStatementForm : std::uint8_t {
  IndividIsClass,       // TOM IS A CAT
  ClassIsClass,         // A CAT IS AN ANIMAL
  IndividSlotIsFiller,  // TOM'S COLOUR IS BLACK
  ClassSlotIsFiller,    // A CAT'S COLOUR IS GREY
};

struct TStatementRecord {
  TSentence Line;    // upper-cased, with its end mark: the part that was read
  bool Cut = false;  // the typed line was longer than Line
  TStatementForm Form = TStatementForm::IndividIsClass;
  TName Owner;                // the Individual, or the (first) Class
  TName Target;               // the Class of an IS form, the Slot of a slot form
  TName Filler;               // a slot form's Filler
  std::uint8_t NewNames = 0;  // bit i: word i (Owner, Target, Filler) was entered now
  // Added when the link was stored; otherwise why not (a name or the link
  // refused).
  TAddOutcome Outcome = TAddOutcome::Added;
  // A slot form's link stored: the owner's fillers of the slot now, oldest
  // first.
  std::vector<TName> Values;
};

}  // namespace kovira
