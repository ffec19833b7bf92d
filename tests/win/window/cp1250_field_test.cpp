// What the fields take: the characters of Windows-1250, "?" for the rest.

#include "win/window/common/cp1250_field.h"

#include <gtest/gtest.h>

namespace kovira::win {
namespace {

TEST(Cp1250Field, TakesTheSetsCharactersAndMarksTheRest) {
  EXPECT_EQ(AsCp1250Typed(L"\u00C1rv\u00EDzt\u0171r\u0151 \u0160\u0141\u20AC"),
            L"\u00C1rv\u00EDzt\u0171r\u0151 \u0160\u0141\u20AC");
  EXPECT_EQ(AsCp1250Typed(L"\u00F1\u2713\U0001F600."), L"???.");  // a pair is one character
  EXPECT_EQ(AsCp1250Typed(L"a\tb\x1B"), L"a?b?");                 // controls never act
  EXPECT_TRUE(Cp1250Has(L'?'));
  EXPECT_FALSE(Cp1250Has(L'\u00F1'));
  EXPECT_FALSE(Cp1250Has(L'\n'));
}

}  // namespace
}  // namespace kovira::win
