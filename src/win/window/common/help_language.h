#pragma once
// The help's language as the user last chose it in the Help window, kept in
// the settings (section "Help", key "language": "hu" or "en"); the windows
// that show texts in the help's language (Help, a lesson's questions) read
// it here.

#include "core/language/help_text.h"

namespace kovira::win {

class TUserSettings;

// The language kept in settings; until one is chosen (or without settings):
// Hungarian for a Hungarian desktop, English otherwise.
THelpLanguage ChosenHelpLanguage(const TUserSettings* settings);
void KeepHelpLanguage(TUserSettings* settings, THelpLanguage language);

}  // namespace kovira::win
