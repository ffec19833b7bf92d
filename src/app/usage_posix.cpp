/*
 * Builds the --help text for POSIX systems in reading order, alternating its own passages with the
 * two shared ones. PrintUsage writes the result as it stands, so each line break and blank line
 * must be in the pieces.
 */
#include "app/usage.h"

namespace kovira {

std::string UsageText() {
  std::string text =
      "Usage: kovira [--tty] [FILE.kvr]\n"
      "       kovira [QT-OPTION ...] [FILE.kvr]\n"
      "       kovira --export-dot FILE.kvr\n"
      "       kovira --help | --version\n"
      "\n";
  text += AboutUsage();
  // The conditions named here are those of DisplayAvailable and DisplayReachable in main.cpp; a
  // change to either must be made in both places.
  text +=
      "Without --tty, Kovira opens its window when a display is available (DISPLAY,\n"
      "WAYLAND_DISPLAY or QT_QPA_PLATFORM set, and the X display named by DISPLAY\n"
      "answering), and otherwise runs in the terminal.\n"
      "\n"
      "  --tty                  use the terminal front end: history lines on standard\n"
      "                         output, dialogs and prompts on standard error; from a\n"
      "                         script, no prompt, and dialogs read their answers\n"
      "                         from the next lines\n"
      "  FILE.kvr               open this network at start, as OPEN. would\n"
      "  --export-dot FILE.kvr  print the network of FILE.kvr in Graphviz's DOT\n"
      "                         language and end\n"
      "  QT-OPTION              an option of Qt's for the window, such as\n"
      "                         -platform offscreen or -stylesheet FILE.qss\n"
      "  -h, --help             show this text\n"
      "  --version              show the version\n"
      "\n";
  text += MenuLinesUsage();
  // Begins with a line break because the menu lines, unlike the paragraph about Kovira, end
  // without a blank line.
  text +=
      "\n"
      "In the window the same items are in the File, Edit and Help menus, with\n"
      "Undo (Ctrl+Z), Redo (Ctrl+Shift+Z), Explain answer and Recent networks;\n"
      "dropping a .kvr file on the window opens it.\n"
      "\n"
      "Type HELP. in Kovira for the sentences and commands; see also kovira(1).\n";
  return text;
}

}  // namespace kovira
