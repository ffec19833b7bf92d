// Networks handed over by a link to the page:
//   ?open=NAME.kvr  a network file that sits beside the page on the same site;
//   #kvr=BYTES      the network file itself in base64url, compressed
//                   (deflate) as File > Copy link to this network makes it,
//                   which keeps a lesson's link short enough for a message,
//                   or as it is (a network file is known by its first bytes).
// Each is opened as a dropped file is: put into the program's file system and
// checked by the program, which asks first when the network has unsaved
// changes and refuses a damaged file with its error box, changing nothing. A
// link never runs lines. Once taken, it is removed from the address bar, so
// that a reload does not open it again.
import { call, enqueue, kovira } from './program.js';
import { FILES, dropCopy } from './files.js';
import { captionNodes, element, finish, modal, showMsgDlg } from './dialogs.js';
import { addPageItem } from './menus.js';

const MK_ERROR = 1;
const OK_BUTTON = 1 << 2;  // the message box's buttons, as bits (dialogs.js)
const LINKED_FILE = 'linked-network.kvr';  // the name a network from a link is opened under
const LINK_COPY = '/link-copy.kvr';        // where the program writes the network for a link

const largest = () => kovira._kovira_largest_network_file();
const shown = (text) => text.replace(/[\u0000-\u001f\u007f]/g, '?');  // eslint-disable-line no-control-regex
const refuse = (text) => showMsgDlg(`ERROR : ${shown(text)}`, MK_ERROR, OK_BUTTON);

// A plain file name ending in .kvr: no folder, no way up, no scheme.
export function isPlainNetworkName(name) {
  return /^[^/\\:?#%\u0000-\u001f]+\.kvr$/i.test(name) && !name.includes('..');
}

// At most the largest network file's size and one byte more of a response:
// the program refuses a file that long, however big the file is.
async function boundedBytes(response) {
  const limit = largest() + 1;
  const reader = response.body.getReader();
  const parts = [];
  let length = 0;
  while (length < limit) {
    const { done, value } = await reader.read();
    if (done) break;
    parts.push(value);
    length += value.length;
  }
  reader.cancel().catch(() => {});
  const bytes = new Uint8Array(Math.min(length, limit));
  let at = 0;
  for (const part of parts) {
    const take = part.subarray(0, bytes.length - at);
    bytes.set(take, at);
    at += take.length;
  }
  return bytes;
}

// The network file at path (relative to the page, on its own site) read and
// opened under name, after the calls before; resolves to whether its network
// was opened. A file that cannot be fetched is reported as a file that cannot
// be read.
export function openFromSite(path, name) {
  return openPrepared(name, async () => {
    try {
      const url = new URL(path, document.baseURI);
      if (url.origin !== window.location.origin) throw new Error('it is not on this site');
      const response = await fetch(url);
      if (!response.ok) throw new Error(`${response.status} ${response.statusText}`.trim());
      return await boundedBytes(response);
    } catch (error) {
      await refuse(`${name} could not be read: ${error.message}`);
      return null;
    }
  });
}

// The bytes that prepare() gives (none when it has said why not) opened as
// a dropped file is opened, under name. prepare runs in the line of calls,
// so that a line typed meanwhile goes to the network opened.
function openPrepared(name, prepare) {
  let bytes = null;
  let opened = false;
  enqueue(async () => {
    bytes = await prepare();
    if (bytes) kovira.FS.writeFile(FILES + name, bytes);
  });
  const done = call('kovira_open_dropped', ['string'], () => [bytes ? FILES + name : ''],
    (result) => { opened = result === 1; });
  enqueue(() => dropCopy(name));
  return done.then(() => opened);
}

// base64url without padding, and back (null for text that is not).
export function toBase64Url(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64Url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1) return null;
  try {
    return Uint8Array.from(atob(text.replace(/-/g, '+').replace(/_/g, '/')), (c) => c.charCodeAt(0));
  } catch {
    return null;
  }
}

// Deflate and inflate with the browser's own streams; inflating stops one
// byte past the largest network file (the link is then refused as too long).
async function deflate(bytes) {
  const stream = new Blob([bytes]).stream().pipeThrough(new CompressionStream('deflate-raw'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

async function inflate(bytes) {
  const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
  return boundedBytes(new Response(stream));
}

const TOO_LONG = 'The link holds more than any network file.';
const DAMAGED = 'The link to a network is damaged: it holds no network file.';

// A network file's first bytes: a link that starts so holds the file as it
// is; any other is inflated first.
const SIGNATURE = [0x15, 0x4b, 0x56, 0x52];
const isNetworkFile = (bytes) => SIGNATURE.every((byte, i) => bytes[i] === byte);

// The network a fragment (#kvr=...) holds, or an error's text.
async function networkOfFragment(text) {
  // Four characters of base64 hold three bytes: longer text is too long
  // before it is read (compressed, a file may grow by a few bytes).
  const room = Math.ceil(((largest() + 1) * 4) / 3);
  if (text.length > 2 * room) return { error: TOO_LONG };
  const bytes = fromBase64Url(text);
  if (bytes === null) return { error: DAMAGED };
  if (!isNetworkFile(bytes)) {
    try {
      const inflated = await inflate(bytes);
      return inflated.length > largest() ? { error: TOO_LONG } : { bytes: inflated };
    } catch {
      // No compressed file either: the program's own checks say what it is.
    }
  }
  return bytes.length > largest() ? { error: TOO_LONG } : { bytes };
}

// What the page's address hands over, if anything, opened once the program
// has started and what it kept is back; then taken out of the address.
export function openLinkedNetwork() {
  const url = new URL(window.location.href);
  const open = url.searchParams.get('open');
  const fragment = /^#kvr=(.*)$/s.exec(url.hash);
  if (open === null && !fragment) return;
  url.searchParams.delete('open');
  if (fragment) url.hash = '';
  window.history.replaceState(window.history.state, '', url.href.replace(/#$/, ''));
  if (open !== null) {
    if (isPlainNetworkName(open)) {
      openFromSite(encodeURIComponent(open), open);
    } else {
      enqueue(() => refuse(`"${open}" cannot be opened from a link: only a network file (NAME.kvr) beside this page can.`));
    }
  }
  if (fragment) {
    openPrepared(LINKED_FILE, async () => {
      const { bytes, error } = await networkOfFragment(fragment[1]);
      if (error) await refuse(error);
      return bytes ?? null;
    });
  }
}

// The link to this page with the network as SAVE. would write it.
export async function linkToNetwork() {
  kovira.ccall('kovira_keep', 'number', ['string', 'number'], [LINK_COPY, 0]);
  const bytes = kovira.FS.readFile(LINK_COPY);
  kovira.FS.unlink(LINK_COPY);
  const page = new URL(window.location.href);
  page.search = '';
  page.hash = '';
  return `${page.href}#kvr=${toBase64Url(await deflate(bytes))}`;
}

// File > Copy link to this network: to the clipboard, or, when the browser
// refuses that, shown selected in a dialog to copy by hand.
async function copyLink() {
  const link = await linkToNetwork();
  try {
    await navigator.clipboard.writeText(link);
    document.getElementById('status').textContent = `The link to this network was copied (${link.length} characters).`;
  } catch {
    await showLink(link);
  }
}

function showLink(link) {
  return new Promise((resolve) => {
    let dialog = null;
    const field = element('textarea', { id: 'network-link', readonly: '', rows: '4', cols: '60',
      spellcheck: 'false', 'aria-label': 'Link to this network' });
    field.value = link;
    const ok = element('button', { type: 'button' }, ...captionNodes('&Ok'));
    const done = () => { finish(dialog); resolve(); };
    ok.addEventListener('click', done);
    dialog = modal('Link to this network', done,
      element('p', {}, 'The browser did not let the page copy the link. Copy it from here (Ctrl+C):'),
      field, element('div', { class: 'buttons' }, ok));
    dialog.classList.add('link');
    dialog.addEventListener('cancel', (e) => { e.preventDefault(); done(); });
    dialog.addEventListener('keydown', (e) => {
      if (e.key === 'Enter' || (e.altKey && e.key.toLowerCase() === 'o')) { e.preventDefault(); done(); }
    });
    field.focus();
    field.select();
  });
}

addPageItem('copy-link', () => enqueue(copyLink));
