// Up and Down in the command line: the lines sent, newest first, the
// half-typed line given back at the bottom, a line repeated at once kept once.

#include "win/window/logic/command_recall.h"

#include <gtest/gtest.h>

namespace kovira::win {
namespace {

TEST(CommandRecall, WalksNewestFirstAndGivesTheDraftBack) {
  TCommandRecall recall;
  recall.Add(L"TOM IS A CAT.");
  recall.Add(L"IS TOM A CAT?");
  EXPECT_EQ(recall.Older(L"half"), L"IS TOM A CAT?");
  EXPECT_EQ(recall.Older(L"ignored while walking"), L"TOM IS A CAT.");
  EXPECT_EQ(recall.Older(L""), std::nullopt);  // nothing older: the line stays
  EXPECT_EQ(recall.Newer(), L"IS TOM A CAT?");
  EXPECT_EQ(recall.Newer(), L"half");
  EXPECT_EQ(recall.Newer(), std::nullopt);  // at the bottom: Down does nothing
}

TEST(CommandRecall, KeepsARepeatedLineOnceAndNoEmptyLine) {
  TCommandRecall recall;
  for (const wchar_t* line : {L"A.", L"A.", L"", L"B.", L"A."}) recall.Add(line);
  EXPECT_EQ(recall.Lines(), (std::vector<std::wstring>{L"A.", L"B.", L"A."}));
}

TEST(CommandRecall, ALineSentEndsTheWalk) {
  TCommandRecall recall;
  recall.Add(L"A.");
  recall.Add(L"B.");
  ASSERT_EQ(recall.Older(L"draft"), L"B.");
  recall.Add(L"C.");
  EXPECT_FALSE(recall.Walking());
  EXPECT_EQ(recall.Newer(), std::nullopt);
  EXPECT_EQ(recall.Older(L""), L"C.");
}

TEST(CommandRecall, ClearForgetsLinesAndWalk) {
  TCommandRecall recall;
  recall.Add(L"A.");
  ASSERT_TRUE(recall.Older(L"x"));
  recall.Clear();
  EXPECT_EQ(recall.Older(L"x"), std::nullopt);
  EXPECT_EQ(recall.Newer(), std::nullopt);
}

}  // namespace
}  // namespace kovira::win
