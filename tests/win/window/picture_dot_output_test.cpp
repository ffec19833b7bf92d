/*
 * Pieces of output go in by Add, and Finish joins them with the way the run ended into one result.
 * The text is handed over only after an exit with status 0 and within the size limit; otherwise
 * Plain is empty and Problem names the reason.
 */
#include "win/window/logic/picture_dot_output.h"

#include <gtest/gtest.h>

#include <string>

namespace kovira::win {
namespace {

TEST(DotOutput, ACleanEndGivesWhatWasReadInOrder) {
  TDotOutput output;
  EXPECT_TRUE(output.Add("graph 1 2 3\n"));
  EXPECT_TRUE(output.Add("node n1 1 1 1 1 TOM solid box black lightgrey\nstop\n"));
  const TDotResult result = output.Finish(TDotEnd::Exited, 0);
  EXPECT_TRUE(result.Ok);
  EXPECT_EQ(result.Plain, "graph 1 2 3\nnode n1 1 1 1 1 TOM solid box black lightgrey\nstop\n");
  EXPECT_EQ(result.Problem, "");
}

TEST(DotOutput, EveryOtherEndSaysWhyAndGivesNoLayout) {
  struct TCase {
    TDotEnd End;
    unsigned long Code;
    const char* Problem;
  };
  const TCase cases[] = {
      {TDotEnd::Exited, 3, "dot ended with status 3"},
      {TDotEnd::TimedOut, 0, "dot took too long"},
      {TDotEnd::NotStarted, 0, "dot could not be started"},
      {TDotEnd::Cancelled, 0, "the window was closed"},
  };
  for (const TCase& c : cases) {
    TDotOutput output;
    // A complete layout is added each time, so an empty Plain shows that it was withheld, not that
    // it was absent.
    output.Add("graph 1 2 3\nstop\n");
    const TDotResult result = output.Finish(c.End, c.Code);
    EXPECT_FALSE(result.Ok) << c.Problem;
    EXPECT_EQ(result.Problem, c.Problem);
    EXPECT_EQ(result.Plain, "");
  }
}

TEST(DotOutput, OutputOverTheLimitIsRefusedAndDropped) {
  TDotOutput output;
  const std::string piece(1024 * 1024, 'x');
  // Four pieces of 1,048,576 bytes fill the limit exactly and are still accepted.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(output.Add(piece));
  EXPECT_FALSE(output.Add("y"));  // one byte more than the limit
  EXPECT_TRUE(output.OverLimit());
  // Once passed, the limit keeps refusing whatever follows.
  EXPECT_FALSE(output.Add("z"));
  const TDotResult result = output.Finish(TDotEnd::Exited, 0);  // even a clean end
  EXPECT_FALSE(result.Ok);
  EXPECT_EQ(result.Problem, "dot wrote more than 4 MB");
  EXPECT_EQ(result.Plain, "");
}

}  // namespace
}  // namespace kovira::win
