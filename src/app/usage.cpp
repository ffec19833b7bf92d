/*
 * Holds the usage passages shared by all systems and writes the usage and version texts to
 * standard output; the whole usage text comes from UsageText, which sets the shared passages among
 * its own.
 */
#include "app/usage.h"

#include <cstdio>

namespace kovira {

std::string_view AboutUsage() {
  // Ends in a blank line, so that the next passage stands apart.
  return "Kovira is a natural-language front end to a semantic-network knowledge base:\n"
         "teach it facts in short English sentences (TOM IS A CAT.) and ask it\n"
         "questions (IS TOM A CAT?), which it answers by inheritance.\n"
         "\n";
}

std::string_view MenuLinesUsage() {
  return "Menu lines in the terminal, each a line of its own (any letter case):\n"
         "  :title    set the network's title\n"
         "  :author   set the network's author\n"
         "  :trace    show trim comment on or off\n"
         "  :netinfo  network information\n"
         "  :why      explain the last answer\n"
         "  :undo     take back the last change\n"
         "  :redo     bring back what was taken back\n"
         "  :help     the rules and commands (in Hungarian)\n"
         "  :help en  the rules and commands in English\n"
         "  :about    about Kovira\n"
         "  :close    close, offering to save a changed network\n";
}

int PrintUsage() {
  const std::string text = UsageText();
  // The count written is not looked at: a failed write stays in the stream's error flag, from
  // which CloseStandardStreams makes status 1.
  std::fwrite(text.data(), 1, text.size(), stdout);
  return 0;
}

int PrintVersion() {
  const std::string line = std::string("kovira ") + KOVIRA_VERSION + "\n";
  std::fwrite(line.data(), 1, line.size(), stdout);
  return 0;
}

}  // namespace kovira
