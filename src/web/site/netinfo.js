// The network information window: the listing with "Save to TXT", and the
// picture of the network, the program's DOT text laid out by Graphviz in
// WebAssembly (loaded from the site the first time a picture is asked for),
// with a legend and "Save picture".
import { askSaveName, captionNodes, element, finish, modal } from './dialogs.js';

const START_HINT = 'Teach me: TOM IS A CAT.';
const NETINFO_DIALOG = 4;  // the save dialogs' file types (dialogs.js)
const PICTURE_DIALOG = 5;

// The legend's samples use the colours, lines and arrow heads of the DOT
// text (an empty head is drawn hollow).
const LEGEND = [
  ['#1f5fbf', '6 4', true, 'instance: TOM IS A CAT.'],
  ['#1e7b3c', '', true, 'subclass: A CAT IS AN ANIMAL.'],
  ['#8a5a14', '', false, 'slot: TOM\'S COLOUR IS BLACK.'],
  ['#d0202a', '', false, 'red: what the last question\'s search took'],
];

// Graphviz runs in a worker of its own (picture_worker.js), loaded the first
// time a picture is asked for and kept for the next; one that takes longer
// than the limit or fails is ended, and the next picture starts a new one.
const LAYOUT_LIMIT_MS = 20000;
// Above this many links a picture would be a tangle that takes Graphviz
// minutes to lay out: the Listing shows them instead (the desktop draws them
// together, without their slot names).
export const MOST_LINKS_DRAWN = 1500;
let worker = null;

function layOut(dot) {
  worker ??= new Worker(new URL('./picture_worker.js', import.meta.url), { type: 'module' });
  const running = worker;
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => {
      running.terminate();
      if (worker === running) worker = null;
      reject(new Error(`Graphviz took longer than ${LAYOUT_LIMIT_MS / 1000} s; the Listing shows every link.`));
    }, LAYOUT_LIMIT_MS);
    running.onmessage = ({ data }) => {
      clearTimeout(timer);
      if (data.error === undefined) {
        resolve(data.svg);
        return;
      }
      // A worker whose Graphviz failed to load (the network was down before
      // it was kept) is ended: a browser may keep a module that failed as
      // failed for as long as the worker lives. The next picture starts a
      // new one, which fetches it again.
      running.terminate();
      if (worker === running) worker = null;
      reject(new Error(data.error));
    };
    running.onerror = (event) => {
      clearTimeout(timer);
      event.preventDefault();
      running.terminate();
      if (worker === running) worker = null;
      reject(new Error(event.message || 'Graphviz could not be loaded.'));
    };
    running.postMessage({ dot });
  });
}

// The SVG text Graphviz wrote, as an element of this page. (Graphviz writes
// every name as XML text; the page's policy runs no script in it either way.)
function svgFromText(text) {
  const parsed = new DOMParser().parseFromString(text, 'image/svg+xml');
  if (parsed.documentElement.nodeName !== 'svg') throw new Error('Graphviz gave no picture.');
  return document.importNode(parsed.documentElement, true);
}

function svgElement(tag, attributes, text) {
  const e = document.createElementNS('http://www.w3.org/2000/svg', tag);
  for (const [name, value] of Object.entries(attributes)) e.setAttribute(name, value);
  if (text !== undefined) e.textContent = text;
  return e;
}

function legend(freeSlots) {
  const lines = [...LEGEND];
  if (freeSlots) lines.push(['#555555', '3 3', false, '#N: a free slot that a link names']);
  const list = element('ul', { class: 'legend', 'aria-label': 'Legend' });
  for (const [colour, dash, hollow, text] of lines) {
    const sample = svgElement('svg', { width: '48', height: '12', 'aria-hidden': 'true' });
    sample.append(svgElement('line', { x1: '2', y1: '6', x2: '40', y2: '6', stroke: colour,
      'stroke-width': colour === '#d0202a' ? '2.5' : '1.5', 'stroke-dasharray': dash }));
    sample.append(svgElement('path', { d: 'M39 2 L46 6 L39 10 Z', fill: hollow ? '#fff' : colour, stroke: colour }));
    list.append(element('li', {}, sample, text));
  }
  return list;
}

function download(name, blob) {
  const link = element('a', { href: URL.createObjectURL(blob), download: name });
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

// Draws the picture into holder; resolves when it is there.
async function drawPicture(holder, dot, saveButton) {
  if (!/^  n\d+ \[/m.test(dot)) {
    holder.replaceChildren(element('p', { class: 'start-hint' }, START_HINT));
    return;
  }
  const links = dot.match(/^  n\d+ -> n\d+ /gm)?.length ?? 0;
  if (links > MOST_LINKS_DRAWN) {
    holder.replaceChildren(element('p', { class: 'drawing' },
      `This network has ${links} links: too many to draw; the Listing shows them all.`));
    return;
  }
  holder.replaceChildren(element('p', { class: 'drawing' }, 'Drawing…'));
  try {
    const svg = svgFromText(await layOut(dot));
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', 'Network picture');
    holder.replaceChildren(svg, legend(dot.includes('dotted')));
    saveButton.disabled = false;
  } catch (error) {
    holder.replaceChildren(element('p', { class: 'drawing' }, `The picture cannot be drawn: ${error.message}`));
  }
}

// lines: the listing, one line per "\n"; dot: the network as DOT text.
// saveText(name) writes the listing under the name typed and offers it.
export function showNetInfo(lines, dot, saveText) {
  let dialog = null;
  // The two pages are tab panels, each named by its tab.
  const pre = element('pre', { tabindex: '0', id: 'netinfo-listing', role: 'tabpanel',
    'aria-labelledby': 'netinfo-tab-0' });
  pre.textContent = lines;
  const picture = element('div', { class: 'picture', id: 'netinfo-picture', hidden: '', role: 'tabpanel',
    tabindex: '0', 'aria-labelledby': 'netinfo-tab-1' });
  const saveTxt = element('button', { type: 'button', id: 'save-txt' }, 'Save to TXT');
  const savePicture = element('button', { type: 'button', id: 'save-picture', hidden: '', disabled: '' },
    'Save picture');
  const close = element('button', { type: 'button' }, ...captionNodes('&Close'));
  const done = () => finish(dialog);

  const tabs = [['Listing', pre, saveTxt], ['Picture', picture, savePicture]].map(([label, page, button], i) => {
    const tab = element('button', { type: 'button', role: 'tab', id: `netinfo-tab-${i}`,
      'aria-selected': String(i === 0), 'aria-controls': page.id, tabindex: i === 0 ? '0' : '-1' }, label);
    tab.addEventListener('click', () => choose(i));
    return { tab, page, button };
  });
  let drawn = false;
  function choose(index) {
    tabs.forEach(({ tab, page, button }, i) => {
      tab.setAttribute('aria-selected', String(i === index));
      tab.tabIndex = i === index ? 0 : -1;  // the tab list is one Tab stop
      page.hidden = i !== index;
      button.hidden = i !== index;
    });
    tabs[index].tab.focus();
    if (index === 1 && !drawn) {
      drawn = true;
      drawPicture(picture, dot, savePicture);
    }
  }
  const tabList = element('div', { role: 'tablist', class: 'tabs', 'aria-label': 'Network information' },
    ...tabs.map((t) => t.tab));
  // Left and Right choose the tab beside (round), Home and End the first
  // and the last.
  tabList.addEventListener('keydown', (e) => {
    const at = tabs.findIndex((t) => t.tab.getAttribute('aria-selected') === 'true');
    const go = { ArrowRight: at + 1, ArrowLeft: at - 1, Home: 0, End: tabs.length - 1 }[e.key];
    if (go !== undefined) {
      e.preventDefault();
      choose((go + tabs.length) % tabs.length);
    }
  });

  saveTxt.addEventListener('click', async () => {
    const name = await askSaveName(NETINFO_DIALOG, 'Save network information', 'NetInfo.txt');
    if (name !== null) await saveText(name);
  });
  savePicture.addEventListener('click', async () => {
    const svg = picture.querySelector('svg');
    if (!svg) return;
    let name = await askSaveName(PICTURE_DIALOG, 'Save picture', 'Network.svg');
    if (name === null) return;
    name = name.slice(name.lastIndexOf('/') + 1);
    if (!name.includes('.')) name += '.svg';
    const text = `<?xml version="1.0" encoding="UTF-8"?>\n${new XMLSerializer().serializeToString(svg)}\n`;
    download(name, new Blob([text], { type: 'image/svg+xml' }));
  });
  close.addEventListener('click', done);

  dialog = modal('Network information', done, tabList, pre, picture,
    element('div', { class: 'buttons' }, saveTxt, savePicture, close));
  dialog.classList.add('text-window', 'netinfo');
  dialog.addEventListener('cancel', (e) => { e.preventDefault(); done(); });
  dialog.addEventListener('keydown', (e) => {
    if (e.altKey && e.key.toLowerCase() === 'c') { e.preventDefault(); done(); }
  });
  tabs[0].tab.focus();
  return dialog;
}
