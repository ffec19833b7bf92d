// The console's scale, for a room that reads it from a projector: Ctrl++
// (or Ctrl+=) and Ctrl+- make the history, the command line, the menus, the
// dialogs and the picture larger or smaller, Ctrl+0 gives them their own
// size back; the browser's zoom is left alone. The scale is kept in the
// browser. kovira.css sizes the page from --console-scale.
const KEPT_SCALE = 'kovira.consoleScale';
const STEPS = [0.5, 0.67, 0.8, 0.9, 1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3];

function keptScale() {
  const kept = Number(localStorage.getItem(KEPT_SCALE));
  return STEPS.includes(kept) ? kept : 1;
}

let scale = keptScale();

function show() {
  document.documentElement.style.setProperty('--console-scale', String(scale));
  document.documentElement.dataset.consoleScale = String(scale);
  // The picture is sized from the history's text: it is sized again.
  window.dispatchEvent(new Event('kovira-console-scale'));
}

function setScale(next) {
  scale = next;
  if (scale === 1) localStorage.removeItem(KEPT_SCALE);
  else localStorage.setItem(KEPT_SCALE, String(scale));
  show();
}

// The step beside the scale now, up (1) or down (-1); the end stays.
function step(by) {
  const at = STEPS.indexOf(scale);
  setScale(STEPS[Math.max(0, Math.min(STEPS.length - 1, at + by))]);
}

// Before any other key handler, in dialogs too.
window.addEventListener('keydown', (e) => {
  if (!e.ctrlKey || e.altKey || e.metaKey) return;
  const action = { '+': 1, '=': 1, '-': -1, 0: 0 }[e.key];
  if (action === undefined) return;
  e.preventDefault();
  if (action === 0) setScale(1);
  else step(action);
}, { capture: true });

// Another tab's choice is this tab's too.
window.addEventListener('storage', (e) => {
  if (e.key !== KEPT_SCALE && e.key !== null) return;
  scale = keptScale();
  show();
});

show();
