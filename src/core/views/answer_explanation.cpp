#include "core/views/answer_explanation.h"

#include <string_view>

#include "core/language/understood_forms.h"
#include "core/model/knowledge_base.h"

namespace kovira {

namespace {

// "an" before a vowel, also the accented capitals and small letters of the
// character set (Á É Í Ó Ö Ő Ú Ü Ű Ä and their small forms).
bool StartsWithVowel(std::string_view name) {
  if (name.empty()) return false;
  switch (static_cast<unsigned char>(name.front())) {
    case 'A':
    case 'E':
    case 'I':
    case 'O':
    case 'U':
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 0xC1:
    case 0xC9:
    case 0xCD:
    case 0xD3:
    case 0xD6:
    case 0xD5:
    case 0xDA:
    case 0xDC:
    case 0xDB:
    case 0xC4:
    case 0xE1:
    case 0xE9:
    case 0xED:
    case 0xF3:
    case 0xF6:
    case 0xF5:
    case 0xFA:
    case 0xFC:
    case 0xFB:
    case 0xE4:
      return true;
    default:
      return false;
  }
}

// A name as the text shows it; an empty word (a question may end before its
// last name) is shown as such.
std::string Shown(const TName& name) {
  return name.Empty() ? std::string("(empty)") : name.Str();
}

std::string WithArticle(const TName& name) {
  return (StartsWithVowel(name.View()) ? "an " : "a ") + Shown(name);
}

void Capitalise(std::string& text) {
  if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
    text.front() = static_cast<char>(text.front() - 32);
}

std::string JoinAnd(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += (i + 1 == items.size()) ? " and " : ", ";
    text += items[i];
  }
  return text;
}

class TExplainer {
 public:
  explicit TExplainer(const TAnswerRecord& record) : R(record) {}

  std::vector<std::string> Explain() {
    switch (R.Kind()) {
      case TAnswerKind::None:
        Say("No question has been answered yet.");
        return Lines;
      case TAnswerKind::NotAQuestion:
        Say("I could not read \"" + R.Sentence().Str() +
            "?\" as a question, so there is no answer to explain.");
        return Lines;
      case TAnswerKind::NotUnderstood:
        ExplainNotUnderstood();
        return Lines;
      case TAnswerKind::Question:
        break;
    }
    SayAsked();
    if (R.UnknownName() >= 0) {
      SayUnknownName();
      return Lines;
    }
    SayAnswered();
    if (R.AsksMembership())
      ExplainMembership();
    else
      ExplainSlotValue();
    return Lines;
  }

 private:
  void Say(std::string line) {
    Capitalise(line);
    Lines.push_back(std::move(line));
  }

  // Why the line was not read, then every form that would have been.
  void ExplainNotUnderstood() {
    const std::string_view line = R.Sentence().View();
    std::string why = "I did not understand \"" + R.Sentence().Str() + "\": ";
    if (line.ends_with('?'))
      why += "it fits none of the question forms.";
    else if (line.ends_with('.'))
      why += "it is no command, and it fits none of the statement forms.";
    else
      why += "a statement must end with a full stop, and a question with a question mark.";
    Say(why);
    if (R.SentenceWasCut())
      Say("Only the first 80 characters of a line count, and this line is longer.");
    for (std::string& form : UnderstoodFormsText()) Lines.push_back(std::move(form));
  }

  // The asked node as the question names it: an individual bare, a class
  // with its article.
  std::string Asked() const {
    return R.AsksAboutIndividual() ? Shown(R.Name(0)) : WithArticle(R.Name(0));
  }
  // A node of the walk: the asked node as asked, every other one a class.
  std::string Phrase(const TNamedNode& node, bool isStart) const {
    return isStart ? Asked() : WithArticle(node.Name);
  }
  std::string Slot() const { return Shown(R.Name(1)); }
  // How a link reads: an instance link names its owner bare, a subclass
  // link with its article.
  static std::string LinkText(const TNamedNode& from, std::uint8_t kind, const TName& to) {
    const std::string owner = kind == lkInst ? Shown(from.Name) : WithArticle(from.Name);
    return owner + " is " + WithArticle(to);
  }
  std::string PathText() const {
    std::vector<std::string> steps;
    for (const TPathStep& step : R.Path())
      steps.push_back(LinkText(step.From, step.Kind, step.To.Name));
    std::string text;
    for (std::size_t i = 0; i < steps.size(); ++i) text += (i > 0 ? "; " : "") + steps[i];
    return text;
  }
  std::vector<std::string> TakenPhrases(std::size_t count) const {
    std::vector<std::string> phrases;
    const std::vector<TNamedNode> taken = R.Taken();
    for (std::size_t i = 0; i < count && i < taken.size(); ++i)
      phrases.push_back(Phrase(taken[i], i == 0));
    return phrases;
  }
  static std::string ValueNames(const TNodeValues& found) {
    std::vector<std::string> names;
    for (const TFoundValue& value : found.Values) names.push_back(Shown(value.FillName));
    return JoinAnd(names);
  }

  void SayAsked() {
    switch (R.Form()) {
      case TQuestionForm::IsIndividSlotFiller:
      case TQuestionForm::IsClassSlotFiller:
        Say("You asked whether " + Asked() + "'s " + Slot() + " is " + Shown(R.Name(2)) + ".");
        break;
      case TQuestionForm::WhatIsIndividSlot:
      case TQuestionForm::WhatIsClassSlot:
        Say("You asked what " + Asked() + "'s " + Slot() + " is.");
        break;
      case TQuestionForm::IsIndividClass:
      case TQuestionForm::IsClassClass:
        Say("You asked whether " + Asked() + " is " + WithArticle(R.Name(1)) + ".");
        break;
    }
  }

  void SayUnknownName() {
    const TName& name = R.Name(R.UnknownName());
    if (name.Empty())
      Say("The question has an empty word where a name belongs, and no name is empty.");
    else
      Say("I do not know the name " + name.Str() + ".");
    Say("A question with a name that I do not know is answered at once, without a search.");
  }

  void SayAnswered() {
    if (!R.AsksWhat()) {
      Say(R.AnsweredYes() ? "I answered YES." : "I answered NO.");
      return;
    }
    std::vector<std::string> names;
    for (const TName& name : R.AnswerNames()) names.push_back(Shown(name));
    Say(names.empty() ? "I gave no answer." : "I answered " + JoinAnd(names) + ".");
  }

  // WHAT IS ...'S SLOT and IS ...'S SLOT FILLER.
  void ExplainSlotValue() {
    const std::string slot = Slot();
    if (!R.Decided()) {
      const std::vector<std::string> taken = TakenPhrases(R.Taken().size());
      if (taken.size() <= 1)
        Say(Asked() + " has no " + slot + ", and nothing leads on from it to look at.");
      else
        Say("I looked at " + JoinAnd(taken) + " in turn, and none of them has " +
            WithArticle(R.Name(1)) + ".");
      return;
    }
    const TNodeValues& decider = R.Decider();
    const bool own = R.Path().empty();
    if (!own) Say(PathText() + ".");
    // The nodes taken before the deciding one: along the path only, or
    // others met first on the way too (the walk goes level by level).
    const std::vector<std::string> before = TakenPhrases(R.Taken().size() - 1);
    if (before.size() == R.Path().size()) {
      if (!before.empty())
        Say(JoinAnd(before) + (before.size() == 1 ? " has no " : " have no ") + slot +
            (before.size() == 1 ? " of its own." : " of their own."));
    } else {
      Say("I looked at " + JoinAnd(before) + " first, and " +
          (before.size() == 2 ? "neither has " : "none of them has ") + WithArticle(R.Name(1)) +
          ".");
    }

    const std::string values = ValueNames(decider);
    std::string line = own ? Asked() + "'s own " + slot + " is " + values
                           : Phrase(decider.Node, false) + "'s " + slot + " is " + values +
                                 ", so " + Asked() + "'s " + slot + " is " + values;
    const bool comparesFiller = R.Form() == TQuestionForm::IsIndividSlotFiller ||
                                R.Form() == TQuestionForm::IsClassSlotFiller;
    if (comparesFiller && !R.AnsweredYes()) line += ", not " + Shown(R.Name(2));
    Say(line + ".");
    SayLinksThatAreNotSlots(decider, own);
    SayHidden(decider.Values.size());
  }

  // A link matches on the name it points to alone: an instance or subclass
  // link to a class named like the slot counts, and its value (1) reads as
  // the name in the slot of that number.
  void SayLinksThatAreNotSlots(const TNodeValues& decider, bool own) {
    for (const TFoundValue& value : decider.Values) {
      if (value.Kind == lkSlot) continue;
      const std::string owner = value.Kind == lkInst ? (own ? Asked() : Shown(decider.Node.Name))
                                                     : Phrase(decider.Node, false);
      Say("The link that makes " + owner + " " + WithArticle(R.Name(1)) +
          " counts as well: its value " + std::to_string(value.Fill) +
          " is read as the name in slot " + std::to_string(value.Fill) + ", " +
          Shown(value.FillName) + ".");
    }
  }

  void SayHidden(std::size_t found) {
    const bool one = found == 1;
    for (std::size_t i = 0; i < R.Hidden().size(); ++i) {
      const TNodeValues& hidden = R.Hidden()[i];
      const std::string verb = i == 0 ? (one ? "This value hides " : "These values hide ")
                                      : (one ? "It also hides " : "They also hide ");
      Say(verb + ValueNames(hidden) + ", given to " + WithArticle(hidden.Node.Name) + ".");
    }
  }

  // IS ... A CLASS: the chain of instance and subclass links that proves it,
  // or that none does.
  void ExplainMembership() {
    const std::string cls = WithArticle(R.Name(1));
    if (!R.Decided()) {
      Say("No chain of instance and subclass links leads from " + Asked() + " to " + cls + ".");
      const std::vector<std::string> taken = TakenPhrases(R.Taken().size());
      if (taken.size() <= 1)
        Say("I looked at " + Asked() + " only, and nothing leads on from it.");
      else
        Say("I looked at " + JoinAnd(taken) + ", and none of them is linked to " + cls + ".");
      return;
    }
    const TNodeValues& decider = R.Decider();
    const bool own = R.Path().empty();
    const TFoundValue* proof = nullptr;  // a class link first, else any link that counts
    for (const TFoundValue& value : decider.Values)
      if (value.Kind != lkSlot && value.Fill != 0) {
        proof = &value;
        break;
      }
    if (proof == nullptr)
      for (const TFoundValue& value : decider.Values)
        if (value.Fill != 0) {
          proof = &value;
          break;
        }

    const std::string owner = own ? Asked() : Phrase(decider.Node, false);
    if (proof != nullptr && proof->Kind != lkSlot) {
      const std::string link = LinkText(decider.Node, proof->Kind, R.Name(1));
      if (own) {
        Say("That was stated directly: " + link + ".");
      } else {
        Say(PathText() + "; " + link + ".");
        Say("So " + Asked() + " is " + cls + ".");
      }
      return;
    }
    if (!own) Say(PathText() + ".");
    if (proof != nullptr) {
      Say("No link makes " + owner + " " + cls + ", but " + owner + "'s " + Slot() + " is " +
          Shown(proof->FillName) + ", and a link that names " + Slot() + " counts as well.");
      return;
    }
    Say(owner + " has a link to " + Slot() + ", but it carries the value 0, which does not count.");
  }

  const TAnswerRecord& R;
  std::vector<std::string> Lines;
};

}  // namespace

std::vector<std::string> ExplainAnswer(const TAnswerRecord& record) {
  return TExplainer(record).Explain();
}

}  // namespace kovira
