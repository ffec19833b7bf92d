/*
 * Builds the menu bar with its nested popups, and the accelerator table whose entries send the
 * same command ids as the items. Each popup is hung on its parent, so the window gets one menu
 * tree. The menus for recent networks and examples leave here empty and are filled through the
 * handles in the result.
 */
#include "win/window/main_menu.h"

#include <iterator>

namespace kovira::win {

namespace {

void Item(HMENU menu, int id, const wchar_t* text) {
  AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(id), text);
}

void Separator(HMENU menu) {
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
}

// With MF_POPUP the id argument carries the submenu's handle, and the parent then owns it:
// destroying the bar destroys its popups too.
void Submenu(HMENU menu, HMENU sub, const wchar_t* text) {
  AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), text);
}

}  // namespace

TMainMenu MakeMainMenu() {
  TMainMenu menu;
  menu.Bar = CreateMenu();

  HMENU file = CreatePopupMenu();
  Item(file, kMenuClose, L"&Close");
  Separator(file);
  menu.Recent = CreatePopupMenu();
  Submenu(file, menu.Recent, L"&Recent networks");
  menu.Examples = CreatePopupMenu();
  Submenu(file, menu.Examples, L"&Examples");
  Submenu(menu.Bar, file, L"&File");

  HMENU edit = CreatePopupMenu();
  menu.Edit = edit;
  Item(edit, kMenuTitle, L"Set &title");
  Item(edit, kMenuAuthor, L"Set &author");
  Separator(edit);
  Item(edit, kMenuTrace, L"Show trim &comment");
  Item(edit, kMenuSearchMessages, L"Show &search messages");
  Separator(edit);
  // The text after the tab is only shown; the key itself works through MakeAccelerators, so the
  // two must be changed together.
  Item(edit, kMenuNetInfo, L"&Network information\tF2");
  Item(edit, kMenuPicture, L"&Picture\tF3");
  Separator(edit);
  Item(edit, kMenuUndo, L"&Undo\tCtrl+Z");
  Item(edit, kMenuRedo, L"&Redo\tCtrl+Shift+Z");
  Separator(edit);
  Item(edit, kMenuExplain, L"&Explain answer");
  Submenu(menu.Bar, edit, L"&Edit");

  HMENU help = CreatePopupMenu();
  Item(help, kMenuHelp, L"&Help\tF1");
  Separator(help);
  Item(help, kMenuAbout, L"&About");
  Submenu(menu.Bar, help, L"&Help");
  return menu;
}

HACCEL MakeAccelerators() {
  // Modifiers must match exactly, so Ctrl+Shift+Z does not hit the Ctrl+Z entry. With FVIRTKEY the
  // letters are key codes, whatever Caps Lock says.
  ACCEL keys[] = {
      {FVIRTKEY, VK_F1, kMenuHelp},
      {FVIRTKEY, VK_F2, kMenuNetInfo},
      {FVIRTKEY, VK_F3, kMenuPicture},
      {FVIRTKEY | FCONTROL, 'Z', kMenuUndo},
      {FVIRTKEY | FCONTROL | FSHIFT, 'Z', kMenuRedo},
      {FVIRTKEY | FCONTROL, 'Y', kMenuRedo},
      {FVIRTKEY | FCONTROL, VK_OEM_PLUS, kMenuZoomIn},  // "=" and "+" on most layouts
      {FVIRTKEY | FCONTROL | FSHIFT, VK_OEM_PLUS, kMenuZoomIn},
      {FVIRTKEY | FCONTROL, VK_ADD, kMenuZoomIn},
      {FVIRTKEY | FCONTROL, VK_OEM_MINUS, kMenuZoomOut},
      {FVIRTKEY | FCONTROL, VK_SUBTRACT, kMenuZoomOut},
      {FVIRTKEY | FCONTROL, '0', kMenuZoomNormal},
      {FVIRTKEY | FCONTROL, VK_NUMPAD0, kMenuZoomNormal},
  };
  return CreateAcceleratorTableW(keys, static_cast<int>(std::size(keys)));
}

}  // namespace kovira::win
