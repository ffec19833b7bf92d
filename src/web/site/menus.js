// The menu bar: menus opened by a click or Alt with the underlined letter;
// the arrow keys move, Enter chooses, Escape closes. Also the keys that run
// its items from anywhere (F1, F2, Ctrl+Z), the undo items' state, and the
// choice of search messages, kept in the browser.
import { call, kovira } from './program.js';
import { sendLine } from './command.js';

const SEARCH_MESSAGES = 'kovira.searchMessages';
const command = document.getElementById('command');
const menus = [...document.querySelectorAll('.menu')];
const menuItem = (item) => document.querySelector(`[data-item="${item}"]`);

function closeMenus() {
  for (const m of menus) {
    m.querySelector('[role="menu"]').hidden = true;
    m.firstElementChild.setAttribute('aria-expanded', 'false');
  }
}
function openMenu(menu) {
  closeMenus();
  menu.querySelector('[role="menu"]').hidden = false;
  menu.firstElementChild.setAttribute('aria-expanded', 'true');
  menu.querySelector('[role="menu"] button:not(:disabled)').focus();
}
function runMenuItem(button) {
  closeMenus();
  command.focus();
  const item = button.dataset.item;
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
  opener.addEventListener('click', () => (items.hidden ? openMenu(menu) : closeMenus()));
  items.addEventListener('click', (e) => {
    const button = e.target.closest('button');
    if (button && !button.disabled) runMenuItem(button);
  });
  items.addEventListener('keydown', (e) => {
    const buttons = [...items.querySelectorAll('button:not(:disabled)')];
    const at = buttons.indexOf(document.activeElement);
    if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
      e.preventDefault();
      buttons[(at + (e.key === 'ArrowDown' ? 1 : -1) + buttons.length) % buttons.length].focus();
    } else if (e.key === 'ArrowLeft' || e.key === 'ArrowRight') {
      e.preventDefault();
      openMenu(menus[(menus.indexOf(menu) + (e.key === 'ArrowRight' ? 1 : -1) + menus.length) % menus.length]);
    } else if (e.key === 'Escape') {
      e.preventDefault();
      closeMenus();
      command.focus();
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
  } else if (e.key === 'F1' || e.key === 'F2') {
    e.preventDefault();
    runMenuItem(menuItem(e.key === 'F1' ? 'help' : 'netinfo'));
  } else if (e.ctrlKey && e.key.toLowerCase() === 'z' && (e.target !== command || command.value === '')) {
    // In the command line the typing is taken back first, by the browser.
    e.preventDefault();
    const item = menuItem(e.shiftKey ? 'redo' : 'undo');
    if (!item.disabled) runMenuItem(item);
  }
});
