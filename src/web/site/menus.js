// The menu bar, as the WAI-ARIA menubar pattern has it: one Tab stop (the
// menu last used), Left and Right move between the menus, Down, Enter or
// Space open one (Up opens it at its last item); a menu is also opened by a
// click or Alt with its underlined letter. In an open menu the arrow keys
// move, Enter chooses, the underlined letter chooses, Escape closes it (back
// to the menu bar when it was opened from there, else to the command line).
// Also the keys that run its items from anywhere (F1, F2, F3, Ctrl+Z), the undo
// items' state, and the choice of search messages, kept in the browser.
import { call, kovira } from './program.js';
import { sendLine } from './command.js';
import { openPicturePanel } from './picture_panel.js';

const SEARCH_MESSAGES = 'kovira.searchMessages';
const command = document.getElementById('command');
const menus = [...document.querySelectorAll('.menu')];
const menuItem = (item) => document.querySelector(`[data-item="${item}"]`);

const openers = menus.map((m) => m.firstElementChild);
let returnTo = null;  // where Escape in an open menu puts the focus

function closeMenus() {
  for (const m of menus) {
    m.querySelector('[role="menu"]').hidden = true;
    m.firstElementChild.setAttribute('aria-expanded', 'false');
  }
}
// The menu bar's one Tab stop: this menu's opener.
function makeTabStop(menu) {
  for (const opener of openers) opener.tabIndex = opener === menu.firstElementChild ? 0 : -1;
}
function enabledItems(menu) {
  return [...menu.querySelectorAll('[role="menu"] button:not(:disabled)')];
}
// atEnd: the focus goes to the last item instead of the first. A menu
// opened by a click gives the focus back to the command line.
function openMenu(menu, { atEnd = false, clicked = false } = {}) {
  const from = document.activeElement;
  if (clicked) returnTo = command;
  else if (!from?.closest('#menubar [role="menu"]')) returnTo = from === document.body ? command : from;
  closeMenus();
  makeTabStop(menu);
  menu.querySelector('[role="menu"]').hidden = false;
  menu.firstElementChild.setAttribute('aria-expanded', 'true');
  const items = enabledItems(menu);
  items[atEnd ? items.length - 1 : 0].focus();
}
// Items the page carries out itself (not the program's), by their data-item.
const pageItems = new Map();
export function addPageItem(item, run) {
  pageItems.set(item, run);
}
function runMenuItem(button) {
  closeMenus();
  command.focus();
  const item = button.dataset.item;
  if (pageItems.has(item)) return pageItems.get(item)();
  if (button.dataset.line) {
    command.value = button.dataset.line;
    return sendLine();
  }
  if (item === 'searchMessages') {
    const show = button.getAttribute('aria-checked') !== 'true';
    button.setAttribute('aria-checked', String(show));
    localStorage.setItem(SEARCH_MESSAGES, show ? '1' : '0');
    return call('kovira_show_search_messages', ['number'], [show ? 1 : 0]);
  }
  if (item === 'picture') return openPicturePanel();
  if (item === 'trace') button.setAttribute('aria-checked', String(button.getAttribute('aria-checked') !== 'true'));
  return call('kovira_menu', ['string'], [item]);
}

export function showUndoState(canUndo, canRedo) {
  menuItem('undo').disabled = !canUndo;
  menuItem('redo').disabled = !canRedo;
}

// Once the program has started: the choice last made, shown and told to it.
export function restoreSearchMessages() {
  const show = localStorage.getItem(SEARCH_MESSAGES) !== '0';
  menuItem('searchMessages').setAttribute('aria-checked', String(show));
  kovira._kovira_show_search_messages(show ? 1 : 0);
}

for (const menu of menus) {
  const opener = menu.firstElementChild;
  const items = menu.querySelector('[role="menu"]');
  opener.addEventListener('click', () => (items.hidden ? openMenu(menu, { clicked: true }) : closeMenus()));
  // On the menu bar: Left and Right go to the next menu, Home and End to
  // the first and last; Down, Enter and Space open it, Up at its last item.
  opener.addEventListener('keydown', (e) => {
    const at = openers.indexOf(opener);
    const go = { ArrowRight: at + 1, ArrowLeft: at - 1, Home: 0, End: openers.length - 1 }[e.key];
    if (go !== undefined) {
      e.preventDefault();
      const next = menus[(go + menus.length) % menus.length];
      makeTabStop(next);
      next.firstElementChild.focus();
    } else if (['ArrowDown', 'Enter', ' '].includes(e.key)) {
      e.preventDefault();
      openMenu(menu);
    } else if (e.key === 'ArrowUp') {
      e.preventDefault();
      openMenu(menu, { atEnd: true });
    } else if (e.key === 'Escape') {
      e.preventDefault();
      command.focus();
    }
  });
  items.addEventListener('click', (e) => {
    const button = e.target.closest('button');
    if (button && !button.disabled) runMenuItem(button);
  });
  items.addEventListener('keydown', (e) => {
    const buttons = enabledItems(menu);
    const at = buttons.indexOf(document.activeElement);
    if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
      e.preventDefault();
      buttons[(at + (e.key === 'ArrowDown' ? 1 : -1) + buttons.length) % buttons.length].focus();
    } else if (e.key === 'Home' || e.key === 'End') {
      e.preventDefault();
      buttons[e.key === 'Home' ? 0 : buttons.length - 1].focus();
    } else if (e.key === 'ArrowLeft' || e.key === 'ArrowRight') {
      e.preventDefault();
      openMenu(menus[(menus.indexOf(menu) + (e.key === 'ArrowRight' ? 1 : -1) + menus.length) % menus.length]);
    } else if (e.key === 'Escape') {
      e.preventDefault();
      closeMenus();
      // Entered from the menu bar: back to this menu's own place on it.
      if (openers.includes(returnTo)) opener.focus();
      else (returnTo?.isConnected ? returnTo : command).focus();
    } else if (e.key === 'Tab') {
      closeMenus();  // and on, from the menu bar
      opener.focus();
    } else if (e.key.length === 1 && !e.ctrlKey) {
      const button = buttons.find((b) => b.querySelector('u')?.textContent.toLowerCase() === e.key.toLowerCase());
      if (button) { e.preventDefault(); runMenuItem(button); }
    }
  });
}
document.addEventListener('click', (e) => { if (!e.target.closest('.menu')) closeMenus(); });

// The main window's keys, unless a modal dialog holds the page.
document.addEventListener('keydown', (e) => {
  if (document.querySelector('dialog[open]:modal')) return;
  const menu = e.altKey && !e.ctrlKey && menus.find((m) => m.firstElementChild.dataset.key === e.key.toLowerCase());
  if (menu) {
    e.preventDefault();
    openMenu(menu);
  } else if (e.altKey && e.key.toLowerCase() === 'c') {
    e.preventDefault();
    command.focus();
  } else if (['F1', 'F2', 'F3'].includes(e.key)) {
    e.preventDefault();
    runMenuItem(menuItem({ F1: 'help', F2: 'netinfo', F3: 'picture' }[e.key]));
  } else if (e.ctrlKey && e.key.toLowerCase() === 'z' && (e.target !== command || command.value === '')) {
    // In the command line the typing is taken back first, by the browser.
    e.preventDefault();
    const item = menuItem(e.shiftKey ? 'redo' : 'undo');
    if (!item.disabled) runMenuItem(item);
  }
});
