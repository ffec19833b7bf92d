// The picture panel: the picture of the network beside the history (above it
// on a narrow screen), drawn again after every call that changed the
// network or its last search. It never takes the focus: typing goes on in
// the command line. Zoom by Ctrl+wheel, two fingers, the keys + - 0 and its
// buttons; a drag scrolls; Full screen; Save picture as SVG or PNG. Whether
// it is open is kept in the browser.
import { askSaveName, element } from './dialogs.js';
import { offerBytes } from './files.js';
import { START_HINT, graphviz, legend, svgFileText, svgFromText, whatToDraw } from './picture_layout.js';
import { afterEachCall, enqueue, hasEnded, isReady, kovira, whenReady } from './program.js';

const KEPT_OPEN = 'kovira.picturePanel';
const SAVE_DIALOG = 6;  // the save dialog's file types (dialogs.js)
const ZOOM_STEP = 1.25;
const LEAST_ZOOM = 0.25;
const MOST_ZOOM = 8;
// A saved PNG is drawn at twice the picture's 100%, sharp on a projector,
// and no side longer than the canvases of every browser allow.
const PNG_SCALE = 2;
const PNG_LONGEST_SIDE = 8192;

const command = document.getElementById('command');
const historyBox = document.getElementById('history');

// keys: as the title shows them; ariaKeys: as aria-keyshortcuts names them
// (where "+" joins keys, the plus key is "Plus").
function button(id, label, text, keys, ariaKeys = keys) {
  const b = element('button', { type: 'button', id, title: keys ? `${label} (${keys})` : label }, text);
  if (label !== text) b.setAttribute('aria-label', label);
  if (ariaKeys) b.setAttribute('aria-keyshortcuts', ariaKeys);
  return b;
}

const zoomOut = button('picture-zoom-out', 'Zoom out', '−', '-');
const zoomIn = button('picture-zoom-in', 'Zoom in', '+', '+', 'Plus');
const fit = button('picture-fit', 'Fit', 'Fit', '0');
const full = button('picture-full-screen', 'Full screen', 'Full screen', 'F');
const save = button('picture-save', 'Save picture', 'Save picture…');
const close = button('picture-close', 'Close picture', '×', 'Escape');
full.setAttribute('aria-pressed', 'false');
save.disabled = true;

const title = element('h2', { id: 'picture-panel-title' }, 'Picture');
const sheet = element('div', { class: 'sheet' });
const note = element('p', { class: 'picture-note', role: 'status' });
const view = element('div', { id: 'picture-view', tabindex: '0', role: 'group',
  'aria-label': 'Network picture: + and - zoom, 0 fits, F full screen, a drag scrolls',
  'aria-keyshortcuts': 'Plus - 0 F' }, note, sheet);
const legendHolder = element('div', { class: 'picture-legend' });
const panel = element('section', { id: 'picture-panel', 'aria-labelledby': title.id, hidden: '' },
  element('div', { class: 'picture-bar' }, title,
    element('div', { role: 'toolbar', 'aria-label': 'Picture', class: 'picture-tools' },
      zoomOut, zoomIn, fit, full, save),
    close),
  view, legendHolder);
document.querySelector('main').append(panel);

const layOut = graphviz();
let shownDot = null;     // the DOT text last asked for
let generation = 0;      // of shownDot: a layout of an older one is not shown
let wanted = null;       // the newest DOT waiting to be laid out, with its generation
let layingOut = false;
let svg = null;          // the picture shown, with its size in its own units
let size = { width: 0, height: 0, font: 10 };
let zoom = null;         // null: fitted to the panel; else the user's zoom
let drawings = 0;

export function isPicturePanelOpen() {
  return !panel.hidden;
}

// Opens the panel (nothing when open) without moving the focus.
export function openPicturePanel() {
  if (!panel.hidden) return;
  panel.hidden = false;
  document.body.classList.add('picture-open');
  localStorage.setItem(KEPT_OPEN, '1');
  historyBox.scrollTop = historyBox.scrollHeight;
  // In the line of calls, so that the picture is of the network as the
  // calls before left it.
  if (isReady()) enqueue(refresh);
  else whenReady(() => enqueue(refresh));
}

export function closePicturePanel() {
  if (panel.hidden) return;
  if (document.fullscreenElement === panel) document.exitFullscreen().catch(() => {});
  const hadFocus = panel.contains(document.activeElement);
  panel.hidden = true;
  document.body.classList.remove('picture-open');
  localStorage.setItem(KEPT_OPEN, '0');
  if (hadFocus) command.focus();
}

// The network as it is now, drawn unless it is the one drawn already.
function refresh() {
  if (panel.hidden || !kovira || hasEnded()) return;
  const dot = kovira.ccall('kovira_network_dot', 'string', [], []);
  if (dot === shownDot) return;
  shownDot = dot;
  ++generation;
  const what = whatToDraw(dot);
  if (what.draw) {
    wanted = { dot, generation };
    if (!svg) say('Drawing…');
    panel.dataset.state = 'drawing';
    if (!layingOut) layOutWanted();
    return;
  }
  wanted = null;
  showPicture(null, dot);
  say(what.empty ? START_HINT : what.tooMany);
}

// One layout at a time, away from the page's thread; when it ends, a newer
// DOT that came meanwhile is laid out instead of showing the older one.
async function layOutWanted() {
  layingOut = true;
  while (wanted) {
    const job = wanted;
    wanted = null;
    try {
      const text = await layOut(job.dot);
      if (job.generation === generation) {
        showPicture(svgFromText(text), job.dot);
        say('');
      }
    } catch (error) {
      if (job.generation === generation) {
        showPicture(null, job.dot);
        say(`The picture cannot be drawn: ${error.message}`);
      }
    }
  }
  layingOut = false;
}

function say(text) {
  note.textContent = text;
  note.hidden = text === '';
}

function showPicture(picture, dot) {
  svg = picture;
  save.disabled = !svg;
  sheet.replaceChildren(...(svg ? [svg] : []));
  legendHolder.replaceChildren(...(svg ? [legend(dot)] : []));
  panel.dataset.drawings = String(++drawings);
  panel.dataset.state = svg ? 'drawn' : 'none';
  if (!svg) return;
  // Graphviz's units are points; its names are in the DOT text's font size.
  const [, , width, height] = (svg.getAttribute('viewBox') ?? '').split(/[\s,]+/).map(Number);
  const font = Number(svg.querySelector('g.node text')?.getAttribute('font-size')) || 10;
  size = { width: width || 1, height: height || 1, font };
  svg.removeAttribute('width');
  svg.removeAttribute('height');
  applyZoom();
}

// CSS pixels per unit of the picture at 100%: a name as large as the
// history's text.
function unitAt100() {
  return parseFloat(getComputedStyle(historyBox).fontSize) / size.font;
}

// Fit: the whole picture in the panel, enlarged to fill it, never smaller
// than 100% (a larger network scrolls).
function fitZoom() {
  const style = getComputedStyle(view);
  const roomX = view.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  const roomY = view.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
  const unit = unitAt100();
  // Half a pixel short, so that no rounding brings the scroll bars out.
  return Math.max(1, Math.min((roomX - 0.5) / (size.width * unit), (roomY - 0.5) / (size.height * unit)));
}

function currentZoom() {
  return zoom ?? fitZoom();
}

function applyZoom() {
  view.dataset.fit = String(zoom === null);
  if (!svg) return;
  const shown = currentZoom();
  const unit = unitAt100() * shown;
  svg.style.width = `${size.width * unit}px`;
  svg.style.height = `${size.height * unit}px`;
  view.dataset.zoom = shown.toFixed(3);
}

// The zoom multiplied by factor, the point at (x, y) on the screen (the
// middle of the panel when not given) staying where it is.
function zoomBy(factor, x, y) {
  if (!svg) return;
  const before = currentZoom();
  const after = Math.min(MOST_ZOOM, Math.max(LEAST_ZOOM, before * factor));
  const box = view.getBoundingClientRect();
  const atX = (x ?? box.left + box.width / 2) - box.left;
  const atY = (y ?? box.top + box.height / 2) - box.top;
  const pointX = view.scrollLeft + atX;
  const pointY = view.scrollTop + atY;
  zoom = after;
  applyZoom();
  view.scrollLeft = pointX * (after / before) - atX;
  view.scrollTop = pointY * (after / before) - atY;
}

function fitToPanel() {
  zoom = null;
  applyZoom();
}

function toggleFullScreen() {
  if (document.fullscreenElement === panel) document.exitFullscreen().catch(() => {});
  else panel.requestFullscreen?.().catch(() => {});
}

// Saved as the other saves are: the name asked for, the file offered.
async function savePicture() {
  const picture = svg;
  if (!picture) return;
  let name = await askSaveName(SAVE_DIALOG, 'Save picture', 'Network.svg');
  if (name === null) return;
  name = name.slice(name.lastIndexOf('/') + 1);
  const copy = picture.cloneNode(true);
  copy.removeAttribute('style');
  const unit = unitAt100();
  const text = (scale) => {
    copy.setAttribute('width', String(Math.round(size.width * scale)));
    copy.setAttribute('height', String(Math.round(size.height * scale)));
    return svgFileText(copy);
  };
  if (!name.toLowerCase().endsWith('.png')) {
    offerBytes(name, new TextEncoder().encode(text(unit)));
    return;
  }
  const scale = Math.min(unit * PNG_SCALE, PNG_LONGEST_SIDE / Math.max(size.width, size.height));
  offerBytes(name, await pngOf(text(scale)));
}

// The SVG drawn through an image onto a canvas, on white.
async function pngOf(svgText) {
  const url = URL.createObjectURL(new Blob([svgText], { type: 'image/svg+xml' }));
  try {
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = element('canvas', { width: String(image.naturalWidth), height: String(image.naturalHeight) });
    const context = canvas.getContext('2d');
    context.fillStyle = '#fff';
    context.fillRect(0, 0, canvas.width, canvas.height);
    context.drawImage(image, 0, 0);
    const blob = await new Promise((resolve) => canvas.toBlob(resolve, 'image/png'));
    return new Uint8Array(await blob.arrayBuffer());
  } finally {
    URL.revokeObjectURL(url);
  }
}

zoomIn.addEventListener('click', () => zoomBy(ZOOM_STEP));
zoomOut.addEventListener('click', () => zoomBy(1 / ZOOM_STEP));
fit.addEventListener('click', fitToPanel);
full.addEventListener('click', toggleFullScreen);
save.addEventListener('click', savePicture);
close.addEventListener('click', closePicturePanel);
document.addEventListener('fullscreenchange', () => {
  full.setAttribute('aria-pressed', String(document.fullscreenElement === panel));
});

// The keys, while the focus is in the panel (a button's own Enter and Space
// stay the button's).
panel.addEventListener('keydown', (e) => {
  if (e.ctrlKey || e.altKey || e.metaKey) return;
  const action = {
    '+': () => zoomBy(ZOOM_STEP), '=': () => zoomBy(ZOOM_STEP), '-': () => zoomBy(1 / ZOOM_STEP),
    0: fitToPanel, f: toggleFullScreen, F: toggleFullScreen,
    Escape: () => (document.fullscreenElement === panel ? toggleFullScreen() : closePicturePanel()),
  }[e.key];
  if (action) {
    e.preventDefault();
    action();
  }
});

// Ctrl+wheel (and a touchpad's pinch, which the browser gives as one).
view.addEventListener('wheel', (e) => {
  if (!e.ctrlKey) return;
  e.preventDefault();
  zoomBy(Math.exp(-e.deltaY / 300), e.clientX, e.clientY);
}, { passive: false });

// One pointer drags the picture; two pinch it. The panel's touch-action
// keeps the browser from scrolling or zooming the page meanwhile.
const pointers = new Map();
let pinch = null;
view.addEventListener('pointerdown', (e) => {
  if (e.pointerType === 'mouse' && e.button !== 0) return;
  view.setPointerCapture(e.pointerId);
  pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
  pinch = pointers.size === 2 ? spread() : null;
  view.classList.add('dragging');
});
view.addEventListener('pointermove', (e) => {
  const last = pointers.get(e.pointerId);
  if (!last) return;
  if (pointers.size === 1) {
    view.scrollLeft -= e.clientX - last.x;
    view.scrollTop -= e.clientY - last.y;
  }
  pointers.set(e.pointerId, { x: e.clientX, y: e.clientY });
  if (pointers.size === 2 && pinch) {
    const now = spread();
    if (pinch.distance > 0 && now.distance > 0) zoomBy(now.distance / pinch.distance, now.x, now.y);
    pinch = now;
  }
});
function pointerGone(e) {
  pointers.delete(e.pointerId);
  pinch = pointers.size === 2 ? spread() : null;
  if (pointers.size === 0) view.classList.remove('dragging');
}
view.addEventListener('pointerup', pointerGone);
view.addEventListener('pointercancel', pointerGone);
// The two pointers' distance and middle.
function spread() {
  const [a, b] = [...pointers.values()];
  return { distance: Math.hypot(a.x - b.x, a.y - b.y), x: (a.x + b.x) / 2, y: (a.y + b.y) / 2 };
}

// A fitted picture is fitted again when the panel's size changes (the
// window, the console's scale, full screen); a zoomed one keeps its zoom.
new ResizeObserver(() => applyZoom()).observe(view);
window.addEventListener('kovira-console-scale', () => applyZoom());

afterEachCall(refresh);
if (localStorage.getItem(KEPT_OPEN) === '1') openPicturePanel();
