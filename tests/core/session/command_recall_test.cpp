// Up and Down in a window's command line: the lines sent, newest first, the
// half-typed line given back at the bottom, a line repeated at once kept once.

#include "core/session/command_recall.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kovira {
namespace {

// Presses each key of keys ('U' for Up, 'D' for Down) on a command line that
// holds text, and gives the text after each press.
std::vector<std::string> Walk(TCommandRecall& recall, std::string text, const std::string& keys) {
  std::vector<std::string> shown;
  for (const char key : keys) {
    const std::optional<std::string> line = key == 'U' ? recall.Older(text) : recall.Newer();
    if (line) text = *line;
    shown.push_back(text);
  }
  return shown;
}

struct TWalkCase {
  const char* Name;
  std::vector<std::string> Sent;
  std::string Typed;  // in the command line when the walk starts
  std::string Keys;
  std::vector<std::string> Shown;
};

TEST(CommandRecall, WalksNewestFirstAndGivesTheTypedTextBack) {
  const TWalkCase cases[] = {
      {"nothing sent: the text stays", {}, "TOM", "UD", {"TOM", "TOM"}},
      {"newest first, the oldest holds", {"A.", "B.", "C."}, "", "UUUU", {"C.", "B.", "A.", "A."}},
      {"down to the half-typed line, which stays",
       {"A.", "B."},
       "IS TO",
       "UUDDD",
       {"B.", "A.", "B.", "IS TO", "IS TO"}},
      {"Down before any Up does nothing", {"A."}, "x", "DU", {"x", "A."}},
      {"a line sent twice in a row is kept once",
       {"A.", "A.", "B.", "B.", "A."},
       "",
       "UUUU",
       {"A.", "B.", "A.", "A."}},
      {"empty lines are not kept", {"", "A.", ""}, "t", "UUD", {"A.", "A.", "t"}},
      {"text beyond ASCII comes back as typed",
       {"\xC3\x81RV\xC3\x8DZT\xC5\xB0R\xC5\x90 IS A TOOL."},
       "\xE2\x82\xAC?",
       "UD",
       {"\xC3\x81RV\xC3\x8DZT\xC5\xB0R\xC5\x90 IS A TOOL.", "\xE2\x82\xAC?"}},
  };
  for (const TWalkCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TCommandRecall recall;
    for (const std::string& line : c.Sent) recall.Add(line);
    EXPECT_EQ(Walk(recall, c.Typed, c.Keys), c.Shown);
  }
}

// A line sent ends the walk: the next Up starts again from the newest line
// and keeps what is typed then.
TEST(CommandRecall, SendingALineEndsTheWalk) {
  TCommandRecall recall;
  recall.Add("A.");
  recall.Add("B.");
  EXPECT_EQ(Walk(recall, "first", "UU"), (std::vector<std::string>{"B.", "A."}));
  EXPECT_TRUE(recall.Walking());
  recall.Add("A.");  // the recalled line, sent again
  EXPECT_FALSE(recall.Walking());
  EXPECT_EQ(recall.Newer(), std::nullopt);
  EXPECT_EQ(recall.Lines(), (std::vector<std::string>{"A.", "B.", "A."}));
  EXPECT_EQ(Walk(recall, "second", "UDD"), (std::vector<std::string>{"A.", "second", "second"}));
}

// A recalled line edited and left keeps the walk's place; the text given
// back at the bottom is the one typed before the walk began.
TEST(CommandRecall, EditingARecalledLineKeepsThePlace) {
  TCommandRecall recall;
  for (const char* line : {"A.", "B.", "C."}) recall.Add(line);
  EXPECT_EQ(recall.Older("draft"), "C.");
  EXPECT_EQ(recall.Older("C. edited"), "B.");
  EXPECT_EQ(recall.Newer(), "C.");
  EXPECT_EQ(recall.Newer(), "draft");
  EXPECT_EQ(recall.Newer(), std::nullopt);  // at the bottom: Down does nothing
}

TEST(CommandRecall, ClearForgetsTheLinesAndTheWalk) {
  TCommandRecall recall;
  recall.Add("A.");
  EXPECT_EQ(Walk(recall, "x", "U"), std::vector<std::string>{"A."});
  recall.Clear();
  EXPECT_FALSE(recall.Walking());
  EXPECT_TRUE(recall.Lines().empty());
  EXPECT_EQ(Walk(recall, "y", "UD"), (std::vector<std::string>{"y", "y"}));
}

}  // namespace
}  // namespace kovira
