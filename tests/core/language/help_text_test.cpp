// The help text in its two languages: the English version keeps the
// Hungarian one's 44-line structure line by line (indentation, numbering,
// empty lines, the tabs and double blanks, the grammar and command words),
// while its sentences are its own.

#include "core/language/help_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kovira {
namespace {

// What a help line shares with its other version.
struct TLineShape {
  std::size_t Indent = 0;
  bool Empty = false;
  std::string Number;                     // "1. 1", "2.10": a numbered rule's number
  std::string Trailing;                   // tabs and blanks after the last character
  std::size_t DoubleBlanks = 0;           // runs of two blanks after the indentation
  std::vector<std::string> CapitalWords;  // IS, WHAT, AN, QUIT., NETWORK ...

  bool operator==(const TLineShape&) const = default;
};

bool IsNumbered(std::string_view text) {
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  return text.size() > 5 && digit(text[0]) && text[1] == '.' &&
         (text[2] == ' ' || digit(text[2])) && digit(text[3]) && text[4] == ' ';
}

// Words of capitals (with their full stop), longer than one letter or ending
// in a full stop: the grammar's keywords and the commands. A single capital
// ("A statement ...") is an ordinary word.
std::vector<std::string> CapitalWords(std::string_view text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of(" \t", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    bool capitals = !word.empty();
    for (char c : word) capitals = capitals && ((c >= 'A' && c <= 'Z') || c == '.');
    if (capitals && (word.size() > 1 || word.ends_with('.'))) words.emplace_back(word);
    start = end + 1;
  }
  return words;
}

TLineShape ShapeOf(std::string_view line) {
  TLineShape shape;
  shape.Empty = line.empty();
  shape.Indent = line.find_first_not_of(' ');
  if (shape.Indent == std::string_view::npos) shape.Indent = line.size();
  std::string_view text = line.substr(shape.Indent);
  const std::size_t last = text.find_last_not_of(" \t");
  if (last != std::string_view::npos) {
    shape.Trailing = std::string(text.substr(last + 1));
    text = text.substr(0, last + 1);
  }
  if (IsNumbered(text)) shape.Number = std::string(text.substr(0, 4));
  for (std::size_t at = text.find("  "); at != std::string_view::npos; at = text.find("  ", at + 2))
    ++shape.DoubleBlanks;
  shape.CapitalWords = CapitalWords(text);
  return shape;
}

TEST(HelpTextTest, TheEnglishVersionKeepsTheHungarianStructureLineByLine) {
  const auto& hungarian = HelpTextLines(THelpLanguage::Hungarian);
  const auto& english = HelpTextLines(THelpLanguage::English);
  ASSERT_EQ(english.size(), 44u);
  int numbered = 0, empty = 0, withCommands = 0;
  for (std::size_t i = 0; i < kHelpLineCount; ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1) + ": " + std::string(english[i]));
    EXPECT_EQ(english[i].find('\n'), std::string_view::npos);  // one line each
    const TLineShape shape = ShapeOf(hungarian[i]);
    EXPECT_EQ(ShapeOf(english[i]), shape);
    numbered += !shape.Number.empty();
    empty += shape.Empty;
    withCommands += !shape.CapitalWords.empty() && shape.CapitalWords.back().ends_with('.');
  }
  // The comparison covered what it should: the 18 numbered rules, the 6
  // empty lines, the tabs of line 13 and the double blank of line 26.
  EXPECT_EQ(numbered, 18);
  EXPECT_EQ(empty, 6);
  EXPECT_EQ(ShapeOf(hungarian[12]).Trailing, "\t\t");
  EXPECT_EQ(ShapeOf(hungarian[25]).DoubleBlanks, 1u);
  EXPECT_EQ(withCommands, 13);
}

TEST(HelpTextTest, TheEnglishSentencesAreEnglish) {
  const auto& hungarian = HelpTextLines(THelpLanguage::Hungarian);
  const auto& english = HelpTextLines(THelpLanguage::English);
  EXPECT_EQ(english[0], "Kovira help");
  EXPECT_EQ(english[25], "          3. 2 Class -> A  Object");
  int translated = 0;
  for (std::size_t i = 0; i < kHelpLineCount; ++i) {
    for (char c : english[i]) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << english[i];
    translated += english[i] != hungarian[i];
  }
  // Everything but the empty lines, the forms and the bare commands.
  EXPECT_EQ(translated, 25);
  EXPECT_EQ(&HelpTextLines(), &hungarian);  // Hungarian unless asked otherwise
}

TEST(HelpTextTest, LanguageCodesInAnyLetterCase) {
  struct TCase {
    std::string_view Code;
    std::optional<THelpLanguage> Language;
  };
  for (const TCase& c : std::vector<TCase>{{"hu", THelpLanguage::Hungarian},
                                           {"HU", THelpLanguage::Hungarian},
                                           {"en", THelpLanguage::English},
                                           {"En", THelpLanguage::English},
                                           {"", std::nullopt},
                                           {"e", std::nullopt},
                                           {"eng", std::nullopt},
                                           {"de", std::nullopt},
                                           {"en ", std::nullopt}}) {
    SCOPED_TRACE(std::string(c.Code));
    EXPECT_EQ(HelpLanguageFromCode(c.Code), c.Language);
  }
  for (THelpLanguage language : {THelpLanguage::Hungarian, THelpLanguage::English})
    EXPECT_EQ(HelpLanguageFromCode(HelpLanguageCode(language)), language);
}

}  // namespace
}  // namespace kovira
