#pragma once
// The main window's menu bar and its keys: File, Edit and Help with the
// items, access keys and shortcuts of the desktop program, and the
// accelerator table that carries the shortcuts (Redo also on Ctrl+Y, the
// history's zoom on Ctrl++, Ctrl+- and Ctrl+0).

#include <windows.h>

namespace kovira::win {

enum TMenuId : int {
  kMenuClose = 200,
  kMenuClearRecent,
  kMenuTitle,
  kMenuAuthor,
  kMenuTrace,
  kMenuSearchMessages,
  kMenuNetInfo,
  kMenuPicture,
  kMenuUndo,
  kMenuRedo,
  kMenuExplain,
  kMenuHelp,
  kMenuAbout,
  kMenuZoomIn,
  kMenuZoomOut,
  kMenuZoomNormal,
  kMenuFirstRecent = 300,   // + the file's place in the list
  kMenuFirstExample = 400,  // + the lesson's place in the index
};

struct TMainMenu {
  HMENU Bar = nullptr;
  HMENU Edit = nullptr;
  HMENU Recent = nullptr;  // filled when it opens
  HMENU Examples = nullptr;
};

TMainMenu MakeMainMenu();
HACCEL MakeAccelerators();

}  // namespace kovira::win
