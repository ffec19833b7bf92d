/*
 * Supplies the wording of the Help and About windows from tables fixed at compile time, and
 * converts a help language to its short code and back. The two help tables run line for line in
 * parallel, so a reader can switch language without losing the place. Callers receive references
 * and views into static storage, which stay valid for the whole run and must not be freed. The
 * About wording is held twice, once as a plain list of lines and once split by place in the
 * window, so a change to a credit usually touches both.
 */
#include "core/language/help_text.h"

#include <string>

namespace kovira {

namespace {

// The position of a line matters here: the English table takes entries 10 to 13 and 16 to 21 by
// index, so a line inserted above them would put the wrong forms into the English help. This table
// must also stand before the English one. Too many entries do not compile, but too few do, and
// leave empty lines at the end. Entry 12 ends in two tabs, which the English help shares.
constexpr std::array<std::string_view, kHelpLineCount> kHungarianLines{
    "Kovira súgó",
    "",
    "A mondatok megadásakor érvényes szabályok:",
    "",
    "     Általános szabályok :",
    "          1. 1 Ha a mondat állítás, ponttal kell lezárni.",
    "          1. 2 Ha a mondat kérdés, kérdőjellel kell lezárni.",
    "          1. 3 Speciális állítások a parancsok (lásd parancsok).",
    "",
    "     Állításokra vonatkozó szabályok:",
    "          2. 1 Individual IS Class.",
    "          2. 2 Class IS Class.",
    "          2. 3 Individual's Slot IS Filler.\t\t",
    "          2. 4 Class's Slot IS Filler.",
    "",
    "     Kérdésekre vonatkozó szabályok:",
    "          2. 5 IS Individual Class?",
    "          2. 6 IS Class Class?",
    "          2. 7 IS Individual's Slot Filler?",
    "          2. 8 IS Class's Slot Filler?",
    "          2. 9 WHAT IS Individual's Slot?",
    "          2.10 WHAT IS Class's Slot?",
    "",
    "     Egyéb szabályok:",
    "          3. 1 Individual -> Objektum",
    "          3. 2 Class -> A  Objektum",
    "          3. 3 Class -> AN Objektum",
    "          3. 4 Slot -> Objektum",
    "          3. 5 Filler -> Objektum",
    "",
    "Használható parancsok:",
    "     QUIT.",
    "     EXIT.",
    "     CLOSE. - kilépés",
    "     NEW. - hálózat törlése",
    "     OPEN. - hálózat feltöltése fájlból",
    "     SAVE. - hálózat mentése fájlba",
    "     NETWORK INFORMATION.",
    "     NETINFO. - hálózatinformáció",
    "     CLEAR DESKTOP. - a felület tartalmának törlése",
    "     SAVE HISTORY. - a history mentése szöveges fájlba",
    "     SAVE COMMANDS. - a parancslista mentése szöveges fájlba",
    "     HELP. - súgó",
    "     ABOUT. - névjegy",
};

// The same lines in English; the forms are the command language's own words
// and are taken as they stand. Two headings also give the limits of a line
// and of a word.
constexpr std::array<std::string_view, kHelpLineCount> kEnglishLines{
    "Kovira help",
    "",
    "Rules for entering sentences (only the first 80 characters of a line are read):",
    "",
    "     General rules:",
    "          1. 1 A statement must end with a full stop.",
    "          1. 2 A question must end with a question mark.",
    "          1. 3 The commands are special statements (see commands).",
    "",
    "     Rules for statements:",
    kHungarianLines[10],
    kHungarianLines[11],
    kHungarianLines[12],
    kHungarianLines[13],
    "",
    "     Rules for questions:",
    kHungarianLines[16],
    kHungarianLines[17],
    kHungarianLines[18],
    kHungarianLines[19],
    kHungarianLines[20],
    kHungarianLines[21],
    "",
    "     Other rules (an Object is one word of at most 32 characters):",
    "          3. 1 Individual -> Object",
    "          3. 2 Class -> A  Object",
    "          3. 3 Class -> AN Object",
    "          3. 4 Slot -> Object",
    "          3. 5 Filler -> Object",
    "",
    "Commands you can use:",
    "     QUIT.",
    "     EXIT.",
    "     CLOSE. - exit",
    "     NEW. - clear the network",
    "     OPEN. - load the network from a file",
    "     SAVE. - save the network to a file",
    "     NETWORK INFORMATION.",
    "     NETINFO. - network information",
    "     CLEAR DESKTOP. - clear the contents of the window",
    "     SAVE HISTORY. - save the history to a text file",
    "     SAVE COMMANDS. - save the command list to a text file",
    "     HELP. - help",
    "     ABOUT. - about",
};

}  // namespace

// Both tables have the same type, so the choice gives a reference to one of them and copies no
// text. Whatever is not English gets the Hungarian lines.
const std::array<std::string_view, kHelpLineCount>& HelpTextLines(THelpLanguage language) {
  return language == THelpLanguage::English ? kEnglishLines : kHungarianLines;
}

// HelpLanguageFromCode compares its lowered input with these codes, so they must stay in lower
// case and two characters long to be found again.
std::string_view HelpLanguageCode(THelpLanguage language) {
  return language == THelpLanguage::English ? "en" : "hu";
}

// The length is checked first, so an empty code or a longer one such as "en-US" gives nothing.
std::optional<THelpLanguage> HelpLanguageFromCode(std::string_view code) {
  if (code.size() != 2) return std::nullopt;
  std::string lower(code);
  // Only the letters A to Z are lowered, by their fixed distance of 32, so the result does not
  // depend on the locale: in "Hu", H is 72 and becomes 104, which is h.
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  // The languages are listed by hand: one added to the enumeration but not here would have a code
  // that is never recognised.
  for (THelpLanguage language : {THelpLanguage::Hungarian, THelpLanguage::English})
    if (lower == HelpLanguageCode(language)) return language;
  return std::nullopt;
}

namespace {

// The About window's own text, not the program's version: it stays as it
// stands whatever the release.
constexpr std::string_view kAboutVersionLine = "Version: 1.0 beta (2001 November)";

}  // namespace

// The list of AboutTextLines uses the same constant, so the two cannot show different versions.
std::string_view AboutVersionLine() {
  return kAboutVersionLine;
}

const std::vector<std::string_view>& AboutTextLines() {
  // Built at the first call and kept. The views point at string literals, so storing them without
  // a copy is sound.
  static const std::vector<std::string_view> kLines{
      "Kovira",
      kAboutVersionLine,
      "A teaching tool for semantic networks",
      "Knowledge taught in plain English sentences",
      "Authority: inheritance with override",
      "Programming: the Kovira developers",
      "Free software under the MIT licence",
  };
  // The credits carry their labels here ("Authority: ", "Programming: "), while AboutTexts gives
  // the bare text that goes with a label.
  return kLines;
}

const TAboutTexts& AboutTexts() {
  // The texts are matched to the fields by position alone, and all the fields have one type:
  // reordering the struct without this list would compile and show the credits in the wrong
  // places.
  static constexpr TAboutTexts kTexts{
      "A teaching tool for semantic networks",
      "Knowledge taught in plain English",
      "inheritance with override",
      "The Kovira developers",
      "Desktop and terminal editions",
  };
  return kTexts;
}

}  // namespace kovira
