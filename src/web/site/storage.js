// The network kept in the browser's storage: written after every call, so
// that a reload or a closed tab loses nothing, and given back to the program
// when the page starts again. Leaving with an unsaved network, the browser
// asks first (the network stays kept all the same).
import { call, hasEnded, kovira } from './program.js';

const KEPT = 'kovira.network';          // the network kept in the browser, base64
const KEPT_CHANGED = 'kovira.changed';  // whether it was unsaved
const KEPT_FILE = '/kept.kvr';

let netChanged = false;
let emptyNetwork = '';  // the kept form of an empty network: nothing worth keeping

function toBase64(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(text);
}

function fromBase64(text) {
  return Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
}

// The network as it now stands, in its kept form.
function keptForm() {
  kovira.ccall('kovira_keep_network', 'number', ['string'], [KEPT_FILE]);
  return toBase64(kovira.FS.readFile(KEPT_FILE));
}

// Called once the program has started, before anything is restored.
export function noteEmptyNetwork() {
  emptyNetwork = keptForm();
}

// After every call: the network kept, or forgotten when it is empty and
// unchanged.
export function keepNetwork() {
  netChanged = kovira._kovira_net_changed() !== 0;
  if (hasEnded()) return;
  const kept = keptForm();
  if (kept === emptyNetwork && !netChanged) {
    forgetKept();
  } else {
    localStorage.setItem(KEPT, kept);
    localStorage.setItem(KEPT_CHANGED, netChanged ? '1' : '0');
  }
}

export function forgetKept() {
  localStorage.removeItem(KEPT);
  localStorage.removeItem(KEPT_CHANGED);
}

// The kept network, if there is one, given back to the program, unsaved if
// it was unsaved.
export async function restoreKept() {
  const kept = localStorage.getItem(KEPT);
  if (kept === null) return;
  kovira.FS.writeFile(KEPT_FILE, fromBase64(kept));
  await call('kovira_restore', ['string', 'number'], [KEPT_FILE, localStorage.getItem(KEPT_CHANGED) === '1' ? 1 : 0]);
}

window.addEventListener('beforeunload', (e) => {
  if (netChanged && !hasEnded()) {
    e.preventDefault();
    e.returnValue = '';
  }
});
