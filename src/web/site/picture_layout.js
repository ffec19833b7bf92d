// The picture of the network as both the network information window and the
// picture panel draw it: the program's DOT text laid out by Graphviz in
// WebAssembly in a worker (picture_worker.js, loaded from the site the first
// time a picture is asked for), read back as an SVG element, with a legend.
import { element } from './dialogs.js';

export const START_HINT = 'Teach me: TOM IS A CAT.';

// Above this many links a picture would be a tangle that takes Graphviz
// minutes to lay out: the Listing shows them instead (the desktop draws them
// together, without their slot names).
export const MOST_LINKS_DRAWN = 1500;

// One that takes longer than this is ended; the next picture starts a new
// worker.
const LAYOUT_LIMIT_MS = 20000;

// What a DOT text gives before any layout: nothing to draw (an empty
// network), too many links to draw, or a picture to lay out.
export function whatToDraw(dot) {
  if (!/^  n\d+ \[/m.test(dot)) return { empty: true };
  const links = dot.match(/^  n\d+ -> n\d+ /gm)?.length ?? 0;
  if (links > MOST_LINKS_DRAWN) {
    return { tooMany: `This network has ${links} links: too many to draw; the Listing shows them all.` };
  }
  return { draw: true };
}

// A Graphviz of its own: each caller that draws keeps one, so that a picture
// laid out for one never answers the other. layOut(dot) resolves to the SVG
// text; one layout at a time.
export function graphviz() {
  let worker = null;
  return function layOut(dot) {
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
  };
}

// The SVG text Graphviz wrote, as an element of this page. (Graphviz writes
// every name as XML text; the page's policy runs no script in it either way.)
export function svgFromText(text) {
  const parsed = new DOMParser().parseFromString(text, 'image/svg+xml');
  if (parsed.documentElement.nodeName !== 'svg') throw new Error('Graphviz gave no picture.');
  const svg = document.importNode(parsed.documentElement, true);
  svg.setAttribute('role', 'img');
  svg.setAttribute('aria-label', 'Network picture');
  return svg;
}

// The legend's samples use the colours, lines and arrow heads of the DOT
// text (an empty head is drawn hollow).
const LEGEND = [
  ['#1f5fbf', '6 4', true, 'instance: TOM IS A CAT.'],
  ['#1e7b3c', '', true, 'subclass: A CAT IS AN ANIMAL.'],
  ['#8a5a14', '', false, 'slot: TOM\'S COLOUR IS BLACK.'],
  ['#d0202a', '', false, 'red: what the last question\'s search took'],
];

function svgElement(tag, attributes, text) {
  const e = document.createElementNS('http://www.w3.org/2000/svg', tag);
  for (const [name, value] of Object.entries(attributes)) e.setAttribute(name, value);
  if (text !== undefined) e.textContent = text;
  return e;
}

export function legend(dot) {
  const lines = [...LEGEND];
  if (dot.includes('dotted')) lines.push(['#555555', '3 3', false, '#N: a free slot that a link names']);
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

// The picture as a file of its own: SVG text with its XML declaration.
export function svgFileText(svg) {
  return `<?xml version="1.0" encoding="UTF-8"?>\n${new XMLSerializer().serializeToString(svg)}\n`;
}

// The picture as a PNG file: the SVG text drawn through an image onto a
// canvas, on white, at the size its width and height give.
export async function pngOf(svgText) {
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
