// The picture panel: the picture of the network beside the history (above it
// on a narrow screen), drawn again after every call that changed the
// network or its last search. It never takes the focus: typing goes on in
// the command line. Zoom by Ctrl+wheel, two fingers, the keys + - 0 and its
// buttons; a drag scrolls; Full screen; Save picture as SVG or PNG. Whether
// it is open is kept in the browser.
import { askSaveName, element } from './dialogs.js';
import { offerBytes } from './files.js';
import { START_HINT, graphviz, legend, pngOf, svgFileText, svgFromText, whatToDraw } from './picture_layout.js';
import { zoomableView } from './picture_view.js';
import { splitBefore } from './picture_split.js';
import { afterEachCall, enqueue, hasEnded, isReady, kovira, whenReady } from './program.js';

const KEPT_OPEN = 'kovira.picturePanel';
const SAVE_DIALOG = 6;  // the save dialog's file types (dialogs.js)
const ZOOM_STEP = 1.25;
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

const zoomOutButton = button('picture-zoom-out', 'Zoom out', '−', '-');
const zoomInButton = button('picture-zoom-in', 'Zoom in', '+', '+', 'Plus');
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
// The legend under the picture; folded on a narrow screen (one that the
// window becomes too), where the picture needs the room; it opens by its
// summary.
const legendHolder = element('div');
const legendFold = element('details', { class: 'picture-legend', hidden: '' },
  element('summary', {}, 'Legend'), legendHolder);
const narrow = window.matchMedia('(max-width: 760px)');
const foldForScreen = () => { legendFold.open = !narrow.matches; };
foldForScreen();
narrow.addEventListener('change', foldForScreen);
const panel = element('section', { id: 'picture-panel', 'aria-labelledby': title.id, hidden: '' },
  element('div', { class: 'picture-bar' }, title,
    element('div', { role: 'toolbar', 'aria-label': 'Picture', class: 'picture-tools' },
      zoomOutButton, zoomInButton, fit, full, save),
    close),
  view, legendFold);
document.querySelector('main').append(panel);
splitBefore(panel);

const layOut = graphviz();
let shownDot = null;     // the DOT text last asked for
let generation = 0;      // of shownDot: a layout of an older one is not shown
let wanted = null;       // the newest DOT waiting to be laid out, with its generation
let layingOut = false;
let svg = null;          // the picture shown
let drawings = 0;
// At 100% a name is as large as the history's text.
const picture = zoomableView(view, () => parseFloat(getComputedStyle(historyBox).fontSize));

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

function showPicture(shown, dot) {
  svg = shown;
  save.disabled = !svg;
  picture.show(svg, sheet);
  legendHolder.replaceChildren(...(svg ? [legend(dot)] : []));
  legendFold.hidden = !svg;
  panel.dataset.drawings = String(++drawings);
  panel.dataset.state = svg ? 'drawn' : 'none';
}

const zoomIn = () => picture.zoomBy(ZOOM_STEP);
const zoomOut = () => picture.zoomBy(1 / ZOOM_STEP);

function toggleFullScreen() {
  if (document.fullscreenElement === panel) document.exitFullscreen().catch(() => {});
  else panel.requestFullscreen?.().catch(() => {});
}

// Saved as the other saves are: the name asked for, the file offered. At
// 100%, or a PNG at twice that.
async function savePicture() {
  const shown = svg;
  if (!shown) return;
  let name = await askSaveName(SAVE_DIALOG, 'Save picture', 'Network.svg');
  if (name === null) return;
  name = name.slice(name.lastIndexOf('/') + 1);
  const copy = shown.cloneNode(true);
  copy.removeAttribute('style');
  const { width, height } = picture.sizeAt100();
  const text = (scale) => {
    copy.setAttribute('width', String(Math.round(width * scale)));
    copy.setAttribute('height', String(Math.round(height * scale)));
    return svgFileText(copy);
  };
  if (!name.toLowerCase().endsWith('.png')) {
    offerBytes(name, new TextEncoder().encode(text(1)));
    return;
  }
  offerBytes(name, await pngOf(text(Math.min(PNG_SCALE, PNG_LONGEST_SIDE / Math.max(width, height)))));
}

// A click on these leaves the focus where it was (the command line, mostly),
// so that the typing goes on there; Tab still reaches them. Full screen
// takes it, as the panel's keys then need it.
for (const b of [zoomOutButton, zoomInButton, fit, save, close]) {
  b.addEventListener('mousedown', (e) => e.preventDefault());
}
zoomInButton.addEventListener('click', zoomIn);
zoomOutButton.addEventListener('click', zoomOut);
fit.addEventListener('click', picture.fit);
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
    '+': zoomIn, '=': zoomIn, '-': zoomOut, 0: picture.fit, f: toggleFullScreen, F: toggleFullScreen,
    Escape: () => (document.fullscreenElement === panel ? toggleFullScreen() : closePicturePanel()),
  }[e.key];
  if (action) {
    e.preventDefault();
    action();
  }
});

// The console's scale changes the history's text, and so the picture's 100%.
window.addEventListener('kovira-console-scale', picture.resized);

afterEachCall(refresh);
if (localStorage.getItem(KEPT_OPEN) === '1') openPicturePanel();
