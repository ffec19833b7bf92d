// What the page keeps in the browser's storage: the network, and with it the
// history, the command list, the undo history and the lines Up and Down
// recall. Written after every call, so that a reload or a closed tab loses
// nothing, and given back to the program when the page starts again; a kept
// value that cannot be read is left out, and the page starts all the same.
// Leaving with an unsaved network, the browser asks first (the network stays
// kept all the same).
//
// Two tabs or windows of the page share what is kept. When another one has
// changed it, this one writes nothing more until the user has chosen: keep
// this tab's network (written over the other's) or take the other one (put
// back as at a reload). Another that forgot what was kept (it was closed)
// replaces nothing: this tab's is kept again.
import { call, enqueue, hasEnded, kovira } from './program.js';
import { askChoice } from './dialogs.js';
import { offerBytes } from './files.js';
import { keptLines, restoreLines } from './recall.js';

const KEPT = 'kovira.network';          // the network kept in the browser, base64
const KEPT_CHANGED = 'kovira.changed';  // whether it was unsaved
const KEPT_DESKTOP = 'kovira.desktop';  // the history, the command list and the undo history, base64
const KEPT_LINES = 'kovira.lines';      // the lines for Up and Down, JSON
// Written last, after the others, by every tab that changed any of them: its
// storage event tells the other tabs that all of them are there.
const KEPT_BY = 'kovira.keptBy';
const KEPT_FILE = '/kept.kvr';
const DESKTOP_FILE = '/kept.desktop';
const OTHER_TAB = 'The network kept in this browser was changed in another tab or window.\n'
  + 'Keep this tab\'s network, or take the other one?';

const thisTab = Math.random().toString(36).slice(2);
let writes = 0;
let netChanged = false;
let emptyNetwork = '';  // the kept form of an empty network: nothing worth keeping
let emptyDesktop = '';  // the kept form of the history and lists at the start: likewise
let restored = false;   // what was kept has been read: another tab's changes count from then on
let otherWrote = false;  // another tab changed what is kept since this one read or wrote it
let asking = false;      // the question about it is waiting or open

function toBase64(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(text);
}

// The bytes of a kept value, or null when it is no base64 at all.
function strictBase64(text) {
  if (typeof text !== 'string' || text.length % 4 !== 0 || !/^[A-Za-z0-9+/]*={0,2}$/.test(text)) return null;
  try {
    return Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
  } catch {
    return null;
  }
}

// A kept network that cannot be read is not given to the program: it is
// set aside (kept under a key of its own that the page never reads, not
// deleted), the user is told once and may take its bytes as a file, and the
// page starts with an empty network.
const SET_ASIDE = 'kovira.unreadable';
const UNREADABLE = 'The network kept in this browser could not be read; starting with an empty network.';

async function setAside(value, bytes) {
  put(SET_ASIDE, value);
  for (const key of [KEPT, KEPT_CHANGED, KEPT_DESKTOP, KEPT_LINES]) localStorage.removeItem(key);
  const choice = await askChoice(`${UNREADABLE}\nIts bytes can be saved as a file: kept-network.kvr.`,
    ['&Save them as a file', '&Go on']);
  if (choice === 0) offerBytes('kept-network.kvr', bytes ?? new TextEncoder().encode(value));
}

// Bytes that are no base64 give none.
function fromBase64(text) {
  try {
    return Uint8Array.from(atob(text ?? ''), (c) => c.charCodeAt(0));
  } catch {
    return new Uint8Array();
  }
}

// The network (0) or the history, the lists and the undo history (1) as they
// now stand, in their kept form.
function keptForm(desktop) {
  const file = desktop ? DESKTOP_FILE : KEPT_FILE;
  kovira.ccall('kovira_keep', 'number', ['string', 'number'], [file, desktop]);
  return toBase64(kovira.FS.readFile(file));
}

// Whether the value of key changed; null removes it. A value the browser has
// no room for is not kept.
function put(key, value) {
  if (localStorage.getItem(key) === value) return false;
  try {
    if (value === null) localStorage.removeItem(key);
    else localStorage.setItem(key, value);
  } catch {
    localStorage.removeItem(key);
  }
  return true;
}

// The line under the command line says once that the network is no longer
// kept (the browser's storage is full, or refused), and once that it is
// kept again.
const NOT_KEPT = 'This browser has no room left to keep the network: it is no longer kept here. '
  + 'Save it as a file (File > Save) to keep it.';
const KEPT_AGAIN = 'The network is kept in this browser again.';
let notKept = false;
let keptAgainTimer = 0;

function sayWhetherKept(failed) {
  if (failed === notKept) return;
  notKept = failed;
  const line = document.getElementById('keeping');
  clearTimeout(keptAgainTimer);
  line.textContent = failed ? NOT_KEPT : KEPT_AGAIN;
  line.classList.toggle('failing', failed);
  line.hidden = false;
  if (!failed) keptAgainTimer = setTimeout(() => { line.hidden = true; }, 10000);
}

// Called once the program has started, before anything is restored.
export function noteEmptyNetwork() {
  emptyNetwork = keptForm(0);
  emptyDesktop = keptForm(1);
}

// After every call: everything kept, or forgotten when it is as at the start
// (an empty unchanged network, no line sent, no step to undo). Nothing is
// written while another tab's changes wait for the user's choice.
export function keepNetwork() {
  netChanged = kovira._kovira_net_changed() !== 0;
  if (hasEnded()) return;
  if (otherWrote) {
    askAboutOther();
    return;
  }
  const network = keptForm(0);
  const desktop = keptForm(1);
  const keepsDesktop = desktop !== emptyDesktop;
  const keepsNetwork = keepsDesktop || network !== emptyNetwork || netChanged;
  let changed = put(KEPT, keepsNetwork ? network : null);
  changed = put(KEPT_CHANGED, keepsNetwork ? (netChanged ? '1' : '0') : null) || changed;
  changed = put(KEPT_DESKTOP, keepsDesktop ? desktop : null) || changed;
  changed = put(KEPT_LINES, keepsDesktop ? JSON.stringify(keptLines()) : null) || changed;
  if (changed) put(KEPT_BY, `${thisTab} ${++writes}`);
  // Only the network itself counts: the history is let go first when room
  // runs out.
  sayWhetherKept(keepsNetwork && localStorage.getItem(KEPT) !== network);
}

export function forgetKept() {
  for (const key of [KEPT, KEPT_CHANGED, KEPT_DESKTOP, KEPT_LINES]) localStorage.removeItem(key);
  put(KEPT_BY, `${thisTab} ${++writes}`);
}

// The lines for Up and Down as kept: none unless a list of texts.
function readLines() {
  try {
    const lines = JSON.parse(localStorage.getItem(KEPT_LINES));
    return Array.isArray(lines) ? lines.filter((line) => typeof line === 'string') : [];
  } catch {
    return [];
  }
}

// What was kept, if anything, given back to the program: the network
// unsaved if it was unsaved, then the history, the lists and the undo history
// kept with it unless they cannot be read. Not an undo step. The line half
// typed stays; the history, written again, is not read out line by line.
export async function restoreKept() {
  restored = true;
  otherWrote = false;
  const network = localStorage.getItem(KEPT);
  if (network === null) return;
  const bytes = strictBase64(network);
  if (bytes) kovira.FS.writeFile(KEPT_FILE, bytes);
  if (!bytes || !kovira.ccall('kovira_network_readable', 'number', ['string'], [KEPT_FILE])) {
    await setAside(network, bytes);
    return;
  }
  const lines = readLines();
  kovira.FS.writeFile(DESKTOP_FILE, fromBase64(localStorage.getItem(KEPT_DESKTOP)));
  const command = document.getElementById('command');
  const history = document.getElementById('history');
  const typed = command.value;
  history.setAttribute('aria-busy', 'true');
  await call('kovira_restore', ['string', 'number'], [KEPT_FILE, localStorage.getItem(KEPT_CHANGED) === '1' ? 1 : 0],
    () => {
      kovira.ccall('kovira_restore_desktop', 'number', ['string'], [DESKTOP_FILE]);
      restoreLines(lines);
    });
  history.removeAttribute('aria-busy');
  command.value = typed;
}

// Asks, once the calls before have ended, which network to go on with.
// Closed by its close box, nothing is chosen: it is asked again before this
// tab would next write.
function askAboutOther() {
  if (asking) return;
  asking = true;
  enqueue(async () => {
    const choice = hasEnded() ? -1 : await askChoice(OTHER_TAB, ['&Keep this tab\'s network', '&Take the other one']);
    asking = false;
    if (choice === 0) {
      otherWrote = false;
      keepNetwork();
    } else if (choice === 1) {
      restoreKept();  // a call of its own, after this step
    }
  });
}

window.addEventListener('storage', (e) => {
  if ((e.key !== KEPT_BY && e.key !== null) || !restored || hasEnded()) return;
  if (localStorage.getItem(KEPT) === null) {
    enqueue(keepNetwork);  // nothing of the other's to replace
    return;
  }
  otherWrote = true;
  askAboutOther();
});

window.addEventListener('beforeunload', (e) => {
  if (netChanged && !hasEnded()) {
    e.preventDefault();
    e.returnValue = '';
  }
});
