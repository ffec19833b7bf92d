/*
 * Supplies the fixed data behind message boxes and file dialogs, and splits box texts into lines.
 * Captions, results and file types sit in constant tables indexed by the enum values of the
 * header, so a table's order and its enum must change together.
 */
#include "core/console.h"

#include <array>

namespace kovira {

namespace {

// Entry n describes button n of TMsgBtn. Each caption needs an "&" before a letter, which
// ButtonAccessKey relies on.
constexpr std::array<TButtonInfo, kButtonCount> kButtons{{
    {"&Yes", drYes, true, false},
    {"&No", drNo, false, true},
    {"&Ok", drOK, true, false},
    {"&Cancel", drCancel, false, true},
    {"A&bort", drAbort, false, false},
    {"&Retry", drRetry, false, false},
    {"&Ignore", drIgnore, false, false},
    {"&All", drAll, false, false},
    {"&Help", drNone, false, false},
}};

constexpr TFileType kKvrTypes[2] = {{"KVR files (*.kvr)", "*.kvr"}, {"All files (*.*)", "*.*"}};
constexpr TFileType kTxtTypes[2] = {{"Text files (*.txt)", "*.txt"}, {"All files (*.*)", "*.*"}};

// In the order of TFileDialog, whose value is the index.
constexpr std::array<TFileDialogInfo, 4> kDialogs{{
    {true, "Open network", {kKvrTypes[0], kKvrTypes[1]}, ".kvr", ""},
    {false, "Save network", {kKvrTypes[0], kKvrTypes[1]}, ".kvr", ""},
    {false, "Save history", {kTxtTypes[0], kTxtTypes[1]}, ".txt", "History"},
    {false, "Save user commands", {kTxtTypes[0], kTxtTypes[1]}, ".txt", "Commands"},
}};

}  // namespace

// There is one more line than carriage returns: "A\rB" gives two, "A\r" gives "A" and an empty
// line, and empty text gives one empty line.
void SplitLines(std::string_view text, TMessageLines& lines) {
  std::size_t count = 0;
  for (;;) {
    const std::size_t lineEnd = text.find('\r');
    if (count == lines.size()) lines.emplace_back();
    lines[count++].assign(text.substr(0, lineEnd));
    if (lineEnd == std::string_view::npos) break;
    text.remove_prefix(lineEnd + 1);
  }
  // Drops lines left over from a longer earlier text.
  lines.resize(count);
}

const TButtonInfo& ButtonInfo(int button) {
  // at() throws std::out_of_range for a number past the table; a negative one becomes huge in the
  // cast and throws too.
  return kButtons.at(static_cast<std::size_t>(button));
}

std::string_view KindCaption(TMsgKind kind) {
  switch (kind) {
    case mkWarning:
      return "Warning";
    case mkError:
      return "Error";
    case mkInformation:
      return "Information";
    case mkConfirmation:
      return "Confirmation";
    case mkCustom:
      break;
  }
  return "";
}

std::string ButtonCaptionText(int button) {
  std::string text;
  for (char c : ButtonInfo(button).Caption)
    if (c != '&') text += c;
  return text;
}

char ButtonAccessKey(int button) {
  std::string_view caption = ButtonInfo(button).Caption;
  std::size_t amp = caption.find('&');
  char c = caption[amp + 1];
  // For "A&bort" c is 'b', 98, and 98 - 32 is 66, 'B'.
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

const TFileDialogInfo& FileDialogInfo(TFileDialog dialog) {
  return kDialogs.at(static_cast<std::size_t>(dialog));
}

}  // namespace kovira
