/*
 * Builds the Windows help text as one string, in reading order: the command forms, AboutUsage(),
 * the options, MenuLinesUsage() and the notes on the window.
 */
#include "app/usage.h"

namespace kovira {

std::string UsageText() {
  // Adjacent literals join with nothing between them, so each line carries its own \n.
  std::string text =
      "Usage: kovira [--tty] [FILE.kvr]\n"
      "       kovira --export-dot FILE.kvr\n"
      "       kovira --help | --version\n"
      "\n";
  text += AboutUsage();
  // This describes what Run in console_main.cpp does without a mode, so the two must change
  // together. Descriptions of options start after 25 characters, which is what "  --export-dot
  // FILE.kvr  " takes up.
  text +=
      "Without --tty, kovira starts its window, the program kovira.exe beside it, and\n"
      "returns at once; when kovira.exe is not there, it runs in the console.\n"
      "\n"
      "  --tty                  use the console: history lines on standard output,\n"
      "                         dialogs and prompts on standard error; from a\n"
      "                         script, no prompt, and dialogs read their answers\n"
      "                         from the next lines\n"
      "  FILE.kvr               open this network at start, as OPEN. would\n"
      "  --export-dot FILE.kvr  print the network of FILE.kvr in Graphviz's DOT\n"
      "                         language and end\n"
      "  -h, --help             show this text\n"
      "  --version              show the version\n"
      "\n"
      "Text on pipes and in files is UTF-8, each line ended by a line feed.\n"
      "\n";
  text += MenuLinesUsage();
  text +=
      "\n"
      "In the window the same items are in the File, Edit and Help menus, with\n"
      "Undo (Ctrl+Z), Redo (Ctrl+Y), Explain answer and Recent networks;\n"
      "dropping a .kvr file on the window opens it.\n"
      "\n"
      "Type HELP. in Kovira for the sentences and commands.\n";
  return text;
}

}  // namespace kovira
