#include "core/views/answer_explanation.h"

#include <algorithm>
#include <array>
#include <span>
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

std::string_view NameText(const TName& name) {
  return name.Empty() ? std::string_view("(empty)") : name.View();
}

std::string_view Article(const TName& name) {
  return StartsWithVowel(name.View()) ? "an " : "a ";
}

std::string WithArticle(const TName& name) {
  return (StartsWithVowel(name.View()) ? "an " : "a ") + Shown(name);
}

void Capitalise(std::string& text) {
  if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
    text.front() = static_cast<char>(text.front() - 32);
}

// What a pattern's $ and digit d stand for: $0 to $7 for args[d], $8 and
// $9 for the names of a list ("A", "A and B", "A, B and C").
struct TFill {
  std::span<const std::string_view> Args;
  std::array<std::span<const TName>, 2> Lists;
};

// The pattern filled in, its first letter a capital.
std::string Filled(std::string_view pattern, const TFill& fill) {
  std::string line;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const unsigned d = i + 1 < pattern.size() ? unsigned(pattern[i + 1]) - '0' : 10;
    if (pattern[i] != '$' || d > 9) {
      line += pattern[i];
      continue;
    }
    ++i;
    if (d < 8) {
      line += fill.Args[d];
      continue;
    }
    const std::span<const TName> names = fill.Lists[d - 8];
    for (std::size_t n = 0; n < names.size(); ++n) {
      if (n > 0) line += n + 1 == names.size() ? " and " : ", ";
      line += NameText(names[n]);
    }
  }
  Capitalise(line);
  return line;
}

constexpr std::string_view kLongLine =
    "Only the first 80 characters of a line count, and this line is longer.";

// The sentence that the forms read from a line: without its "?", then
// without its ".".
std::string_view WithoutEndMarks(std::string_view line) {
  if (line.ends_with('?')) line.remove_suffix(1);
  if (line.ends_with('.')) line.remove_suffix(1);
  return line;
}

// The blank-separated words of text after its first count, as the word
// scanner reads them; blanks around them dropped.
std::string_view WordsAfter(std::string_view text, int count) {
  for (int i = 0; i <= count; ++i) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (i < count) text.remove_prefix(std::min(text.find(' '), text.size()));
  }
  return text.substr(0, text.find_last_not_of(' ') + 1);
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
    if (R.SentenceWasCut()) Say(std::string(kLongLine));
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
    const std::string_view marked = line.substr(0, line.find_last_not_of(' ') + 1);
    const bool spaced =
        marked.size() < line.size() && (marked.ends_with('.') || marked.ends_with('?'));
    std::string_view args[] = {line, marked.ends_with('.') ? "full stop" : "question mark", {}, {}};
    Say(Filled(line.ends_with('?')
                   ? "I did not understand \"$0\": it fits none of the question forms."
               : line.ends_with('.') ? "I did not understand \"$0\": it is no command, and it fits "
                                       "none of the statement forms."
               : spaced ? "I did not understand \"$0\": it ends with spaces after its $1, and "
                          "nothing may follow the $1."
                        : "I did not understand \"$0\": a statement must end with a full stop, and "
                          "a question with a question mark.",
               {args, {}}));
    if (R.SentenceWasCut()) Say(std::string(kLongLine));
    // The words too long for any form to read.
    const std::string_view words = WithoutEndMarks(marked);
    for (std::size_t at = 0; at < words.size();) {
      const std::size_t end = std::min(words.find(' ', at), words.size());
      if (end - at > TName::kCapacity) {
        const std::string count = std::to_string(end - at);
        args[2] = words.substr(at, end - at);
        args[3] = count;
        Say(Filled("The word $2 has $3 characters, and a word may have at most 32.", {args, {}}));
      }
      at = end + 1;
    }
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

// A statement: how it was read, the words after its form, the names entered
// and what became of its link.
std::vector<std::string> ExplainStatement(const TStatementRecord& r) {
  const auto form = static_cast<std::size_t>(r.Form);
  const bool isClass = form < 2;  // Individual or Class IS Class
  std::array<TName, 3> entered;
  std::size_t enteredCount = 0;
  const TName* words[] = {&r.Owner, &r.Target, &r.Filler};
  for (int i = 0; i < 3; ++i)
    if ((r.NewNames & (1 << i)) != 0) entered[enteredCount++] = *words[i];
  // Each form reads a fixed number of words; the rest is not read.
  static constexpr int kWordsRead[] = {4, 5, 4, 5};
  const std::string_view args[] = {
      r.Line.View(),                                                 // $0
      NameText(r.Owner),                                             // $1
      NameText(r.Target),                                            // $2
      NameText(r.Filler),                                            // $3
      form % 2 == 1 ? Article(r.Owner) : "",                         // $4: a Class's article
      WordsAfter(WithoutEndMarks(r.Line.View()), kWordsRead[form]),  // $5: not read
      enteredCount == 1 ? "" : "s",                                  // $6
  };
  // $8: the names entered, $9: the slot's values.
  const TFill fill{args, {std::span<const TName>(entered.data(), enteredCount), r.Values}};
  // The lines' patterns, filled in at the end.
  std::array<std::string_view, 8> said;
  std::size_t count = 0;
  auto say = [&said, &count](std::string_view pattern) { said[count++] = pattern; };

  static constexpr std::string_view kReadAs[] = {
      "I read \"$0\" as Individual IS Class, with the Individual $1 and the Class $2.",
      "I read \"$0\" as Class IS Class, with the Classes $1 and $2.",
      "I read \"$0\" as Individual's Slot IS Filler, with the Individual $1, the Slot $2 and the "
      "Filler $3.",
      "I read \"$0\" as Class's Slot IS Filler, with the Class $1, the Slot $2 and the Filler $3.",
  };
  say(kReadAs[form]);
  if (r.Line.View().ends_with(".?"))
    say("It ends in a full stop and a question mark: without the question mark it is a "
        "statement.");
  if (r.Cut) say(kLongLine);
  if (!args[5].empty())
    say(isClass ? "A Class is A or AN and one word, so the form ends at $2 and I did not read $5."
                : "A Filler is one word, so the form ends at $3 and I did not read $5.");
  if (r.Owner.Empty() || r.Target.Empty() || (!isClass && r.Filler.Empty()))
    say("(empty) is an empty word, read where the form needs a word, and a name like any other.");
  if (enteredCount > 0) say("I entered the new name$6 $8.");

  static constexpr std::string_view kStored[] = {
      "I stored that $1 is an instance of $2.",
      "I stored that $4$1 is a subclass of $2.",
      "I stored that $4$1's $2 is $3.",
  };
  static constexpr std::string_view kExisted[] = {
      "$1 was already an instance of $2, so nothing new was stored.",
      "$4$1 was already a subclass of $2, so nothing new was stored.",
      "$4$1's $2 already had the value $3, so nothing new was stored.",
  };
  const std::size_t link = std::min<std::size_t>(form, 2);
  switch (r.Outcome) {
    case TAddOutcome::Added:
      say(kStored[link]);
      if (r.Values.size() > 1)
        say("A new value does not replace an old one: $4$1's $2 has the values $9.");
      break;
    case TAddOutcome::LinkExists:
      say(kExisted[link]);
      break;
    case TAddOutcome::TableFull:
      say("No link was stored: the network holds as many names as it can (100).");
      break;
    case TAddOutcome::NameUnusable:
      say("No link was stored: a name of 32 asterisks cannot be used, for it marks a free slot.");
      break;
    case TAddOutcome::TooManyLinks:
      say("No link was stored: $1 already has 255 links, as many as a name can have.");
      break;
    default:
      say("No link was stored.");
      break;
  }
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < count; ++i) lines.push_back(Filled(said[i], fill));
  return lines;
}

}  // namespace kovira
