// Lines typed into a fresh network, one after another, as a person at the
// command line would: sentences, questions, commands and menu items. After
// every line the node table must be sound.
//
// A line ":title", ":author", ":trace", ":netinfo", ":why", ":close", ":undo"
// or ":redo" is the menu item; a line "!Y", "!N" or "!C" answers the next question with Yes, No or
// Cancel; "!" followed by any other text answers the next input box. File
// dialogs are always cancelled, so no file is touched.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/session/session.h"
#include "fuzz_check.h"
#include "support/recording_console.h"
#include "support/table_invariants.h"

using namespace kovira;
using kovira::fuzz::Require;

namespace {

void RunLine(std::string_view line, test::TRecordingConsole& console, TSession& session) {
  const TKnowledgeBase& kb = session.Network();
  if (line.starts_with('!')) {
    const std::string_view answer = line.substr(1);
    if (answer == "Y") {
      console.DialogAnswers.push_back(drYes);
    } else if (answer == "N") {
      console.DialogAnswers.push_back(drNo);
    } else if (answer == "C") {
      console.DialogAnswers.push_back(drCancel);
    } else {
      console.InputAnswers.emplace_back(std::string(answer));
    }
  } else if (line == ":netinfo") {
    Require(session.Listing().size() >= static_cast<std::size_t>(kSlotCount),
            "the listing is too short");
  } else if (line == ":why") {
    // Explaining the last answer tells something and changes nothing.
    const std::string before = test::TableInvariantViolation(kb, true);
    const std::vector<std::string> listing = session.Listing();
    const std::vector<std::string> explanation = session.Explanation();
    Require(!explanation.empty(), "an empty explanation");
    Require(session.Explanation() == explanation, "the explanation changed on its own");
    Require(session.Listing() == listing && before.empty(), "explaining changed the network");
  } else if (line == ":close") {
    session.MayClose();
  } else if (line.starts_with(':') && session.MenuItem(line.substr(1))) {
    // ":title", ":author", ":trace", ":undo", ":redo"
  } else {
    session.LineSent(line);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  test::TRecordingConsole console;
  TSession session(console);
  session.Start();
  const TKnowledgeBase& kb = session.Network();
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  // Long inputs only make each run slower, not the search better.
  for (int lines = 0; !rest.empty() && lines < 400; ++lines) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    RunLine(line, console, session);
    const std::string broken = test::TableInvariantViolation(kb, true);
    Require(broken.empty(), "after \"" + std::string(line) + "\": " + broken);
    Require(kb.GetNetTitle().size() <= 50 && kb.GetNetAuthor().size() <= 35,
            "title or author too long");
  }
  return 0;
}
