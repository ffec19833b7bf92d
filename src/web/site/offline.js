// The page kept for use with no network: the service worker
// (service_worker.js, written by the build) caches the site, Graphviz and the
// examples after the first visit. A new version of the site is installed
// beside the one in use and waits; the page takes it at its next start,
// before the program is loaded (never in the middle of a lesson), and says
// once in the status bar that Kovira was updated.
const SITE_VERSION = 'kovira.siteVersion';  // the version this browser last started
const UPDATED = 'Kovira was updated.';

// How long the start waits for a new version to take over. The browser
// lets it only once the version in use has ended its work; when that takes
// longer, the page starts as it is, and the new version is taken when no
// page uses the old one any more (the tab closed), or at a later start.
const TAKE_OVER_MS = 5000;

// At the start, before the program loads: a new version that waits is
// taken, and the page starts again with it (the promise then never settles).
export async function takeWaitingVersion() {
  const workers = navigator.serviceWorker;
  if (!workers?.controller) return;
  let registration = null;
  try {
    registration = await workers.getRegistration();
  } catch {
    return;
  }
  const waiting = registration?.waiting;
  if (!waiting) return;
  const taken = await new Promise((resolve) => {
    workers.addEventListener('controllerchange', () => resolve(true), { once: true });
    setTimeout(() => resolve(false), TAKE_OVER_MS);
    waiting.postMessage('take-over');
  });
  if (!taken) return;
  window.location.reload();
  await new Promise(() => {});
}

// Once the page has started: the service worker registered (installed at the
// first visit, looked at for a new version at each), and the version compared
// with the one this browser started last.
export async function keepForOffline() {
  try {
    await navigator.serviceWorker?.register('service_worker.js');
  } catch (error) {
    console.error('Kovira: the page cannot be kept for use with no network', error);
  }
  await sayWhenUpdated();
}

async function sayWhenUpdated() {
  let version = null;
  try {
    const response = await fetch('version.json');
    version = response.ok ? (await response.json())?.version : null;
  } catch {
    return;  // a site without it, or none to be had
  }
  if (typeof version !== 'string') return;
  document.body.dataset.siteVersion = version;  // the version running, for whoever asks
  const last = localStorage.getItem(SITE_VERSION);
  if (last === version) return;
  try {
    localStorage.setItem(SITE_VERSION, version);
  } catch {
    return;  // no room to remember it: better not said than said every time
  }
  if (last === null) return;  // the first visit
  const status = document.getElementById('status');
  status.textContent = status.textContent ? `${status.textContent}  ${UPDATED}` : UPDATED;
}
