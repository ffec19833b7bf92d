// The main window of the web edition: the history, the command line with
// its list of earlier lines, the menus and the status bar, over the program
// built to WebAssembly (kovira.js). The program calls the page through
// Module.page (the object below); the page calls the program one call at a
// time, each call waiting for the one before, dialogs included.
import createKovira from './kovira.js';
import { askOpenFile, askSaveName, inputBox, showMsgDlg, showTextWindow } from './dialogs.js';
import { showNetInfo } from './netinfo.js';

const $ = (id) => document.getElementById(id);
const historyBox = $('history');
const command = $('command');
const earlierList = $('earlier-list');
const KEPT = 'kovira.network';          // the network kept in the browser, base64
const KEPT_CHANGED = 'kovira.changed';  // whether it was unsaved
const SEARCH_MESSAGES = 'kovira.searchMessages';
const KEPT_FILE = '/kept.kvr';

let kovira = null;
let queue = Promise.resolve();
let netChanged = false;
let ended = false;
let followingLine = false;  // a panel is being brought up to date after a line
let emptyNetwork = '';  // the kept form of an empty network: nothing worth keeping

// The user's own lines, newest last, for Up and Down; the line half typed
// before the recall began is kept and comes back below the newest.
const ownLines = [];
let recallAt = -1;
let halfTyped = '';

const page = {
  addHistoryLine(text) {
    const line = document.createElement('div');
    line.textContent = text;
    historyBox.append(line);
    historyBox.scrollTop = historyBox.scrollHeight;
  },
  clearHistory() { historyBox.replaceChildren(); },
  setCommandText(text) { command.value = text; },
  addCommandEntry(text) {
    const item = document.createElement('li');
    item.setAttribute('role', 'option');
    item.textContent = text;
    earlierList.append(item);
  },
  clearCommandBox() {
    earlierList.replaceChildren();
    command.value = '';
    ownLines.length = 0;
    recallAt = -1;
  },
  setStatusText(text) { $('status').textContent = text; },
  setCaption(text) { document.title = text; },
  showWindow(kind, text) { showTextWindow(kind, text, !followingLine); },
  showNetInfo(lines, dot) { showNetInfo(lines, dot, (name) => call('kovira_save_netinfo', ['string'], [name])); },
  offerDownload(path) {
    const bytes = kovira.FS.readFile(path);
    if (writeBack(path.slice(path.lastIndexOf('/') + 1), bytes)) return;
    download(path, bytes);
  },
  undoState(canUndo, canRedo) {
    document.querySelector('[data-item="undo"]').disabled = !canUndo;
    document.querySelector('[data-item="redo"]').disabled = !canRedo;
  },
  closed() {
    ended = true;
    localStorage.removeItem(KEPT);
    localStorage.removeItem(KEPT_CHANGED);
    $('ended').hidden = false;
    $('restart').focus();
  },
  showMsgDlg,
  inputBox,
  async askFileName(dialog, title, offered, open) {
    if (!open) return askSaveName(dialog, title, offered);
    const file = await askOpenFile(title);
    if (file === null) return null;
    openedFile = null;  // the chooser gives no handle to write with
    await putFile(file);
    return file.name;
  },
};

// A file of the user's machine the page may write (the File System Access
// API, where the browser has it): the one the network was opened from by a
// drop, kept with its name. A save under that same name, confirmed in the
// save dialog, goes back into it; any other save is a download.
let openedFile = null;  // { name, handle }

function writeBack(name, bytes) {
  const opened = openedFile;
  if (!opened || opened.name !== name) return false;
  (async () => {
    try {
      const writable = await opened.handle.createWritable();
      await writable.write(bytes);
      await writable.close();
    } catch {
      download(name, bytes);  // refused or gone: the download as without the handle
    }
  })();
  return true;
}

function download(path, bytes) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  link.download = path.slice(path.lastIndexOf('/') + 1);
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

// A file from the user's machine put into the program's file system.
async function putFile(file) {
  kovira.FS.writeFile(`/${file.name}`, new Uint8Array(await file.arrayBuffer()));
}

function toBase64(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(text);
}

function fromBase64(text) {
  return Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
}

// After every call: the network as it now stands kept in the browser, so
// that a reload or a closed tab loses nothing.
function keepNetwork() {
  netChanged = kovira._kovira_net_changed() !== 0;
  if (ended) return;
  kovira.ccall('kovira_keep_network', 'number', ['string'], [KEPT_FILE]);
  const kept = toBase64(kovira.FS.readFile(KEPT_FILE));
  if (kept === emptyNetwork && !netChanged) {
    localStorage.removeItem(KEPT);
    localStorage.removeItem(KEPT_CHANGED);
  } else {
    localStorage.setItem(KEPT, kept);
    localStorage.setItem(KEPT_CHANGED, netChanged ? '1' : '0');
  }
}

// One call into the program, after the ones before it have ended. The body
// tells how many calls are still to run (data-busy), for whoever waits on it.
let pending = 0;
function call(name, types = [], args = []) {
  const run = async () => {
    try {
      if (!ended) {
        await kovira.ccall(name, 'number', types, args, { async: true });
        keepNetwork();
      }
    } finally {
      document.body.dataset.busy = String(--pending);
    }
  };
  document.body.dataset.busy = String(++pending);
  queue = queue.then(run, run);
  return queue;
}

function sendLine() {
  const line = command.value;
  if (line !== '') ownLines.push(line);
  recallAt = -1;
  halfTyped = '';
  closeEarlierList();
  const sent = call('kovira_send_line', ['string'], [line]);
  if (!document.querySelector('dialog.panel.explain')) return sent;
  // An open explanation follows each new line, leaving the focus where it is.
  queue = queue.then(() => { followingLine = true; });
  return call('kovira_menu', ['string'], ['explain']).finally(() => { followingLine = false; });
}

function recall(step) {
  if (ownLines.length === 0) return;
  if (recallAt === -1) halfTyped = command.value;
  recallAt = Math.max(-1, Math.min(ownLines.length - 1, recallAt + step));
  command.value = recallAt === -1 ? halfTyped : ownLines[ownLines.length - 1 - recallAt];
  command.setSelectionRange(command.value.length, command.value.length);
}

// The list of earlier lines under the command line (Alt+Down or its button).
function openEarlierList() {
  if (!earlierList.children.length) return;
  earlierList.hidden = false;
  $('earlier').setAttribute('aria-expanded', 'true');
  selectEarlier(earlierList.children.length - 1);
  earlierList.focus();
}
function closeEarlierList() {
  earlierList.hidden = true;
  $('earlier').setAttribute('aria-expanded', 'false');
}
function selectEarlier(index) {
  [...earlierList.children].forEach((li, i) => li.setAttribute('aria-selected', i === index ? 'true' : 'false'));
  earlierList.children[index]?.scrollIntoView({ block: 'nearest' });
}
function chooseEarlier(item) {
  if (item) command.value = item.textContent;
  closeEarlierList();
  command.focus();
}

// Menus: opened by a click or Alt with the underlined letter; the arrow keys
// move, Enter chooses, Escape closes.
const menus = [...document.querySelectorAll('.menu')];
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

// Keys of the main window. Enter in the command line confirms it; its
// default is stopped so that no key press reaches a dialog the line opens.
command.addEventListener('keydown', (e) => {
  if (e.key === 'Enter') {
    e.preventDefault();
    sendLine();
  } else if (e.key === 'ArrowDown' && e.altKey) {
    e.preventDefault();
    openEarlierList();
  } else if (e.key === 'ArrowUp') {
    e.preventDefault();
    recall(1);
  } else if (e.key === 'ArrowDown') {
    e.preventDefault();
    recall(-1);
  }
});
$('ok').addEventListener('click', () => { sendLine(); command.focus(); });
$('earlier').addEventListener('click', () => (earlierList.hidden ? openEarlierList() : chooseEarlier(null)));
earlierList.addEventListener('click', (e) => chooseEarlier(e.target.closest('li')));
earlierList.addEventListener('keydown', (e) => {
  const items = [...earlierList.children];
  const at = items.findIndex((li) => li.getAttribute('aria-selected') === 'true');
  if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
    e.preventDefault();
    selectEarlier(Math.max(0, Math.min(items.length - 1, at + (e.key === 'ArrowDown' ? 1 : -1))));
  } else if (e.key === 'Enter') {
    e.preventDefault();
    chooseEarlier(items[at]);
  } else if (e.key === 'Escape' || e.key === 'Tab') {
    e.preventDefault();
    chooseEarlier(null);
  }
});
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
    runMenuItem(document.querySelector(`[data-item="${e.key === 'F1' ? 'help' : 'netinfo'}"]`));
  } else if (e.ctrlKey && e.key.toLowerCase() === 'z' && (e.target !== command || command.value === '')) {
    // In the command line the typing is taken back first, by the browser.
    e.preventDefault();
    const item = document.querySelector(`[data-item="${e.shiftKey ? 'redo' : 'undo'}"]`);
    if (!item.disabled) runMenuItem(item);
  }
});

// A network file dropped on the page is opened as OPEN. opens it.
document.addEventListener('dragover', (e) => { e.preventDefault(); document.body.classList.add('dragging'); });
document.addEventListener('dragleave', () => document.body.classList.remove('dragging'));
document.addEventListener('drop', (e) => {
  e.preventDefault();
  document.body.classList.remove('dragging');
  const file = e.dataTransfer.files[0];
  if (!file || document.querySelector('dialog[open]:modal')) return;
  // The handle is asked for while the drop lasts; a browser without the API,
  // or a file that is no file of the machine, gives none.
  const handle = e.dataTransfer.items[0]?.getAsFileSystemHandle?.() ?? null;
  queue = queue.then(async () => {
    const kept = await handle?.catch(() => null);
    openedFile = kept?.kind === 'file' ? { name: file.name, handle: kept } : null;
    await putFile(file);
  });
  call('kovira_open_dropped', ['string'], [`/${file.name}`]);
});

// Leaving with an unsaved network: the browser asks (the network stays kept
// in the browser's storage all the same).
window.addEventListener('beforeunload', (e) => {
  if (netChanged && !ended) {
    e.preventDefault();
    e.returnValue = '';
  }
});
$('restart').addEventListener('click', () => window.location.reload());

async function start() {
  kovira = await createKovira({ page });
  kovira.page = page;
  kovira.FS.chdir('/');
  kovira._kovira_start();
  kovira.ccall('kovira_keep_network', 'number', ['string'], [KEPT_FILE]);
  emptyNetwork = toBase64(kovira.FS.readFile(KEPT_FILE));
  const showSearch = localStorage.getItem(SEARCH_MESSAGES) !== '0';
  document.querySelector('[data-item="searchMessages"]').setAttribute('aria-checked', String(showSearch));
  kovira._kovira_show_search_messages(showSearch ? 1 : 0);
  const kept = localStorage.getItem(KEPT);
  if (kept !== null) {
    kovira.FS.writeFile(KEPT_FILE, fromBase64(kept));
    await call('kovira_restore', ['string', 'number'], [KEPT_FILE, localStorage.getItem(KEPT_CHANGED) === '1' ? 1 : 0]);
  }
  $('loading').hidden = true;
  document.body.dataset.ready = 'true';
  command.focus();
}
start();
