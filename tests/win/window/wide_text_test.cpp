// Text and names between the program's bytes and UTF-16.

#include "win/window/common/wide_text.h"

#include <gtest/gtest.h>

namespace kovira::win {
namespace {

TEST(WideText, ShowsTheProgramsCharactersAndTakesThemBack) {
  TWideText text;
  const std::string hungarian =
      "\xC1rv\xEDzt\xFBr\xF5 t\xFCk\xF6rf\xFAr\xF3g\xE9p";  // Windows-1250
  const std::wstring shown = text.ToWide(hungarian);
  EXPECT_EQ(shown, L"\u00C1rv\u00EDzt\u0171r\u0151 t\u00FCk\u00F6rf\u00FAr\u00F3g\u00E9p");
  EXPECT_EQ(text.FromWide(shown), hungarian);
}

TEST(WideText, WhatTheCharacterSetLacksOrControlsIsAQuestionMark) {
  TWideText text;
  EXPECT_EQ(text.FromWide(L"\u2713 \u00F1 \U0001F600"), "? ? ?");
  EXPECT_EQ(text.FromWide(std::wstring(1, static_cast<wchar_t>(0xD800))), "?");
  // A title read from a file never breaks a line nor rings a bell.
  EXPECT_EQ(text.ToWide("A\rB\nC\x1B\x07."), L"A?B?C??.");
}

TEST(WideText, FileNamesSurviveExactly) {
  // An unpaired surrogate is a name Windows allows and UTF-8 cannot carry.
  const std::wstring names[] = {L"C:\\t\u00E1bla\\\u2713.kvr",
                                std::wstring(L"C:\\x") + wchar_t(0xDC00),
                                L"\\\\?\\C:\\long\\path.kvr"};
  for (const std::wstring& name : names) EXPECT_EQ(WidePath(PathFromWide(name)), name);
  EXPECT_EQ(ShownName(PathFromWide(L"C:\\\u00E1llat\u2713.kvr")), L"C:\\\u00E1llat?.kvr");
}

}  // namespace
}  // namespace kovira::win
