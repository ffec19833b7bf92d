/*
 * Reads and stores the language for help texts, with the desktop's language as the fallback.
 */
#include "win/window/common/help_language.h"

#include <windows.h>

#include "win/window/common/user_settings.h"

namespace kovira::win {

namespace {

constexpr char kSection[] = "Help";
constexpr char kKey[] = "language";

THelpLanguage DesktopLanguage() {
  // Comparing the primary language alone ignores the region.
  return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_HUNGARIAN ? THelpLanguage::Hungarian
                                                                     : THelpLanguage::English;
}

}  // namespace

THelpLanguage ChosenHelpLanguage(const TUserSettings* settings) {
  // No settings, no stored code and an unknown code all fall through to the desktop's language.
  if (settings != nullptr)
    if (const auto code = settings->Get(kSection, kKey))
      if (const auto language = HelpLanguageFromCode(*code)) return *language;
  return DesktopLanguage();
}

void KeepHelpLanguage(TUserSettings* settings, THelpLanguage language) {
  // Without settings the choice is dropped silently.
  if (settings != nullptr) settings->Set(kSection, kKey, HelpLanguageCode(language));
}

}  // namespace kovira::win
