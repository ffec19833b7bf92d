// The split between the history and the picture panel beside it: dragged,
// or moved by Left and Right when it has the focus, the panel takes a
// larger or smaller share of the width; the history keeps a readable width
// (kovira.css). The share is kept in the browser.
import { element } from './dialogs.js';

const KEPT_SHARE = 'kovira.pictureShare';
const LEAST_SHARE = 20;  // per cent of the width beside the history
const MOST_SHARE = 80;
const KEY_STEP = 5;

export function splitBefore(panel) {
  const split = element('div', { class: 'picture-split', role: 'separator', tabindex: '0',
    'aria-orientation': 'vertical', 'aria-label': 'Picture width', 'aria-controls': panel.id,
    'aria-valuemin': String(LEAST_SHARE), 'aria-valuemax': String(MOST_SHARE) });
  const main = panel.parentElement;

  function show(share) {
    const kept = Math.round(Math.min(MOST_SHARE, Math.max(LEAST_SHARE, share)));
    main.style.setProperty('--picture-share', `${kept}%`);
    split.setAttribute('aria-valuenow', String(kept));
    return kept;
  }
  function set(share) {
    localStorage.setItem(KEPT_SHARE, String(show(share)));
  }
  const keptShare = Number(localStorage.getItem(KEPT_SHARE));
  if (keptShare) show(keptShare);
  else split.setAttribute('aria-valuenow', '57');  // the share kovira.css gives by itself

  // Dragged: the panel's left edge follows the pointer.
  let dragging = null;
  split.addEventListener('pointerdown', (e) => {
    if (e.pointerType === 'mouse' && e.button !== 0) return;
    split.setPointerCapture(e.pointerId);
    dragging = e.pointerId;
  });
  split.addEventListener('pointermove', (e) => {
    if (e.pointerId !== dragging) return;
    const box = main.getBoundingClientRect();
    set(((panel.getBoundingClientRect().right - e.clientX) / box.width) * 100);
  });
  const stop = (e) => { if (e.pointerId === dragging) dragging = null; };
  split.addEventListener('pointerup', stop);
  split.addEventListener('pointercancel', stop);

  split.addEventListener('keydown', (e) => {
    const now = Number(split.getAttribute('aria-valuenow'));
    const next = { ArrowLeft: now + KEY_STEP, ArrowRight: now - KEY_STEP, Home: MOST_SHARE, End: LEAST_SHARE }[e.key];
    if (next === undefined) return;
    e.preventDefault();
    set(next);
  });
  panel.before(split);
  return split;
}
