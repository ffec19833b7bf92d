#include "core/language/word_scanner.h"

#include <string>
#include <string_view>

namespace kovira {

bool NextToken(TKnowledgeBase& kb, const TSentence& sentence, TName& word) {
  if (kb.IsTraceOn()) kb.History(std::to_string(sentence.Length()));
  std::string_view rest = sentence.View();
  const std::size_t first = rest.find_first_not_of(' ');
  rest.remove_prefix(first == std::string_view::npos ? rest.size() : first);
  const std::string_view token = rest.substr(0, rest.find(' '));
  if (token.size() > TName::kCapacity) return false;
  word.Assign(token);
  if (kb.IsTraceOn()) {
    std::string line(rest);
    line += "        ";
    line += token;
    line += " token";
    kb.History(line);
  }
  return true;
}

bool IsKeyword(TKnowledgeBase& kb, const TSentence& sentence, TName& word,
               std::string_view keyword) {
  return NextToken(kb, sentence, word) && word.View() == keyword;
}

void TrimWord(TKnowledgeBase& kb, TSentence& sentence, const TName& word) {
  // The cut counts from the first occurrence of the word's characters
  // anywhere, so a word found inside an article ("A" in "AN") is cut there.
  std::size_t position = 0;  // 1-based; 0 when absent or empty
  if (!word.Empty()) {
    const std::size_t at = sentence.View().find(word.View());
    if (at != std::string_view::npos) position = at + 1;
  }
  const std::size_t count = position + word.Length();
  sentence.Delete(0, count);
  if (kb.IsTraceOn()) {
    std::string line = "trim" + std::to_string(count) + ": ";
    line += word.View();
    line += ' ';
    line += sentence.View();
    kb.History(line);
  }
}

bool Pobject(TKnowledgeBase& kb, const TSentence& sentence, TName& word) {
  if (NextToken(kb, sentence, word)) return true;
  std::string dialog = "Internal error: Problem Pobject ";
  dialog += word.View();
  dialog += ' ';
  dialog += sentence.View();
  kb.ShowError(dialog);
  std::string line = "Error on ";
  line += word.View();
  line += " in ";
  line += sentence.View();
  line += " sentence!";
  kb.History(line);
  return false;
}

bool Pindivid(TKnowledgeBase& kb, const TSentence& sentence, TName& word) {
  if (Pobject(kb, sentence, word)) return true;
  kb.ShowError("Internal error: Problem Pindivid.");
  return false;
}

bool Pslot(TKnowledgeBase& kb, const TSentence& sentence, TName& word) {
  return Pobject(kb, sentence, word);
}

bool Pfiller(TKnowledgeBase& kb, const TSentence& sentence, TName& word) {
  return Pobject(kb, sentence, word);
}

bool Pclass(TKnowledgeBase& kb, const TSentence& sentence, TName& word) {
  TSentence copy = sentence;
  // An over-long first word or one that is no article is simply not a Class.
  if (!NextToken(kb, copy, word)) return false;
  if (word.View() != "A" && word.View() != "AN") return false;
  TrimWord(kb, copy, word);
  return Pobject(kb, copy, word);
}

bool IsPossessive(const TName& word) {
  const std::string_view w = word.View();
  return w.size() >= 2 && w[w.size() - 1] == 'S' && w[w.size() - 2] == '\'';
}

}  // namespace kovira
