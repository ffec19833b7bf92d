/*
 * Sentence forms are read by peeling words off the front: NextToken copies the first word out, the
 * form compares it, and TrimWord cuts it from a working copy so that the next read sees what
 * follows. The phrase readers build on NextToken, so a word over 32 characters fails them too. A
 * blank sentence does not fail: it reads as an empty word.
 */
#include "core/language/word_scanner.h"

#include <string>
#include <string_view>

namespace kovira {

bool NextToken(TReply& reply, const TSentence& sentence, TName& word) {
  if (reply.Tracing()) reply.Line(std::to_string(sentence.Length()));
  std::string_view rest = sentence.View();
  const std::size_t first = rest.find_first_not_of(' ');
  rest.remove_prefix(first == std::string_view::npos ? rest.size() : first);
  const std::string_view token = rest.substr(0, rest.find(' '));
  // Checked before the copy: Assign would cut the word to 32 characters, and the shortened word
  // could then match another name.
  if (token.size() > TName::kCapacity) return false;
  word.Assign(token);
  if (reply.Tracing()) {
    std::string line(rest);
    line += "        ";
    line += token;
    line += " token";
    reply.Line(line);
  }
  return true;
}

bool IsKeyword(TReply& reply, const TSentence& sentence, TName& word, std::string_view keyword) {
  return NextToken(reply, sentence, word) && word.View() == keyword;
}

void TrimWord(TReply& reply, TSentence& sentence, const TName& word) {
  // The cut counts from the first occurrence of the word's characters
  // anywhere, so a word found inside an article ("A" in "AN") is cut there.
  std::size_t position = 0;  // 1-based; 0 when absent or empty
  if (!word.Empty()) {
    const std::size_t at = sentence.View().find(word.View());
    if (at != std::string_view::npos) position = at + 1;
  }
  // The 1-based position makes the count include the character behind the word: for " A DOG" and
  // "A" it is 2, plus length 1, so 3 characters go and "DOG" stays.
  const std::size_t count = position + word.Length();
  sentence.Delete(0, count);
  if (reply.Tracing()) {
    std::string line = "trim" + std::to_string(count) + ": ";
    line += word.View();
    line += ' ';
    line += sentence.View();
    reply.Line(line);
  }
}

bool Pobject(TReply& reply, const TSentence& sentence, TName& word) {
  if (NextToken(reply, sentence, word)) return true;
  std::string dialog = "Internal error: Problem Pobject ";
  dialog += word.View();
  dialog += ' ';
  dialog += sentence.View();
  reply.Error(dialog);
  std::string line = "Error on ";
  line += word.View();
  line += " in ";
  line += sentence.View();
  line += " sentence!";
  reply.Line(line);
  return false;
}

bool Pindivid(TReply& reply, const TSentence& sentence, TName& word) {
  if (Pobject(reply, sentence, word)) return true;
  reply.Error("Internal error: Problem Pindivid.");
  return false;
}

bool Pclass(TReply& reply, const TSentence& sentence, TName& word) {
  TSentence copy = sentence;
  // An over-long first word or one that is no article is simply not a Class.
  if (!NextToken(reply, copy, word)) return false;
  if (word.View() != "A" && word.View() != "AN") return false;
  TrimWord(reply, copy, word);
  // Read with Pobject, so an over-long word after the article is reported. An article with nothing
  // behind it gives true and an empty word.
  return Pobject(reply, copy, word);
}

bool IsPossessive(const TName& word) {
  const std::string_view w = word.View();
  return w.size() >= 2 && w[w.size() - 1] == 'S' && w[w.size() - 2] == '\'';
}

}  // namespace kovira
