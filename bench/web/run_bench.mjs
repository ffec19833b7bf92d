// The web edition measured in headless Chromium: page load to the first
// answer (median of several loads, each in a fresh browser context, then
// again with no network, from what the service worker kept), the
// sizes of kovira.wasm and kovira.js raw and gzip -9, and the time of one
// question inside the page against the native program's (`kovira --tty`
// with a script of questions, timed against the same script without them),
// the picture of a small network, and with the picture panel open, a
// question's answer and the panel drawn again after it.
// puppeteer-core comes from tests/web (npm ci there first).
//   KOVIRA_SITE    the site's folder (build-web/site)
//   KOVIRA_NATIVE  the native program (build/src/app/kovira)
//   LOADS          page loads to time (default 15)
//   QUESTIONS      questions to time per run (default 20000)
import { spawn, spawnSync } from 'node:child_process';
import { readFileSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(join(here, '..', '..', 'tests', 'web', 'package.json'));
const { default: puppeteer } = await import(require.resolve('puppeteer-core'));

const site = process.env.KOVIRA_SITE;
const native = process.env.KOVIRA_NATIVE;
const loads = Number(process.env.LOADS ?? 15);
const questions = Number(process.env.QUESTIONS ?? 20000);
const WAIT = { timeout: 15000 };
if (!site || !native) throw new Error('KOVIRA_SITE and KOVIRA_NATIVE must name the site and the program');

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

// A small network and the questions asked of it, the same for both editions.
const statements = [];
for (let c = 1; c < 30; ++c) statements.push(`A CLASS${c} IS A CLASS${c >> 1}.`);
for (let t = 0; t < 30; ++t) statements.push(`TOM${t} IS A CLASS${1 + ((t * 7) % 29)}.`);
for (let c = 1; c < 30; c += 3) statements.push(`A CLASS${c}'S SLOT${c % 10} IS VALUE${c % 20}.`);
const questionLines = [];
for (let i = 0; i < questions; ++i) {
  const t = (i * 13) % 30;
  const c = 1 + ((i * 11) % 29);
  questionLines.push(i % 2 ? `IS TOM${t} A CLASS${c}?` : `WHAT IS TOM${t}'S SLOT${c % 10}?`);
}

// The static server on a free port, stopped by its pid at the end.
function startServer() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '0'], {
      cwd: site, stdio: ['ignore', 'pipe', 'ignore'],
    });
    server.on('error', reject);
    let said = '';
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const port = /port (\d+)/.exec(said);
      if (port) resolve({ server, address: `http://127.0.0.1:${port[1]}/` });
    });
  });
}

// Milliseconds from the start of navigation to the first question answered
// in the history, by the page's own clock: the question is put in the command
// line and sent as soon as the command line is there, as a student types at
// once (the page sends a line sent while it loads when it is ready), and the
// moment its answer appears is noted by the page itself, not by the test's
// polling.
async function loadToFirstAnswer(browser, address) {
  const context = await browser.createBrowserContext();
  const ms = await firstAnswer(await context.newPage(), address);
  await context.close();
  return ms;
}

const QUESTION = 'Is Tom a cat?';

async function firstAnswer(page, address) {
  await page.evaluateOnNewDocument((question) => {
    new MutationObserver((_, observer) => {
      const lines = [...document.querySelectorAll('#history > div')];
      const asked = lines.findIndex((line) => line.textContent.trim() === `> ${question}`);
      if (asked < 0 || asked === lines.length - 1) return;
      window.answeredAt = performance.now();
      observer.disconnect();
    }).observe(document, { childList: true, subtree: true });
  }, QUESTION);
  await page.goto(address, { waitUntil: 'domcontentloaded' });
  await page.waitForSelector('#command', WAIT);
  await page.$eval('#command', (command, question) => { command.value = question; }, QUESTION);
  await page.focus('#command');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.answeredAt !== undefined, WAIT);
  return page.evaluate(() => window.answeredAt);
}

// The same with no network: the site visited once (its service worker has
// kept it), its server stopped, then each load a new tab of that browser
// (what was kept in its storage forgotten after each, as in a fresh one).
async function offlineLoadTimes(browser) {
  const { server, address } = await startServer();
  const context = await browser.createBrowserContext();
  const first = await context.newPage();
  await first.goto(address);
  await first.waitForSelector('body[data-ready="true"]', WAIT);
  await first.waitForFunction(async () => navigator.serviceWorker.controller !== null
    && (await caches.match('kovira.wasm')) !== undefined, { polling: 100, ...WAIT });
  await first.close();
  await new Promise((resolve) => { server.on('exit', resolve); process.kill(server.pid); });
  const times = [];
  for (let i = 0; i < loads; ++i) {
    const page = await context.newPage();
    times.push(await firstAnswer(page, address));
    await page.evaluate(() => localStorage.clear());
    await page.close();
  }
  await context.close();
  return times;
}

// A second instance of the program in the page, whose page side takes the
// lines and drops them: the time of a question through the entry point the
// page calls, median of several runs.
async function pageQuestionMicros(browser, address) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(address);
  await page.waitForSelector('body[data-ready="true"]', WAIT);
  const runs = await page.evaluate(async (statements, questionLines) => {
    const { default: createKovira } = await import('./kovira.js');
    // Lines are dropped; a dialog would need an asynchronous call, so none
    // may come (the search's own boxes are answered unseen).
    const ignore = () => {};
    const refuse = (text) => { throw new Error(`a dialog: ${text}`); };
    const dialogs = new Set(['showMsgDlg', 'inputBox', 'askFileName']);
    const quiet = new Proxy({}, { get: (_, name) => (dialogs.has(name) ? refuse : ignore) });
    const kovira = await createKovira({ page: quiet });
    kovira.FS.chdir('/');
    kovira._kovira_start();
    kovira._kovira_show_search_messages(0);
    const send = (line) => kovira.ccall('kovira_send_line', null, ['string'], [line]);
    statements.forEach(send);
    const times = [];
    for (let run = 0; run < 7; ++run) {
      const start = performance.now();
      questionLines.forEach(send);
      times.push(((performance.now() - start) * 1000) / questionLines.length);
    }
    return times;
  }, statements, questionLines);
  await context.close();
  return median(runs);
}

// Milliseconds from asking for the picture of the small network (about 80
// names, 90 links) to its drawing in the page: the first time, which loads
// Graphviz into its worker, and again.
async function pictureMillis(browser, address) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(address);
  await page.waitForSelector('body[data-ready="true"]', WAIT);
  for (const line of statements) {
    await page.$eval('#command', (c, text) => { c.value = text; }, line);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.body.dataset.busy === '0', WAIT);
  }
  const times = [];
  for (let run = 0; run < 2; ++run) {
    const start = performance.now();
    await page.keyboard.press('F2');
    await page.waitForSelector('#netinfo-tab-1', WAIT);
    await page.click('#netinfo-tab-1');
    await page.waitForSelector('#netinfo-picture svg', { timeout: 60000 });
    times.push(performance.now() - start);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'), WAIT);
  }
  await context.close();
  return times;
}

// The picture panel open beside the history, on the small network: from a
// question's Enter to its answer in the history, and to the panel drawn
// again with the question's search (median of several questions, each
// after the one before has been drawn). Search messages are off, so that
// no box waits for an answer.
async function panelMillis(browser, address) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => localStorage.setItem('kovira.searchMessages', '0'));
  await page.setViewport({ width: 1280, height: 800 });
  await page.goto(address);
  await page.waitForSelector('body[data-ready="true"]', WAIT);
  for (const line of statements) {
    await page.$eval('#command', (c, text) => { c.value = text; }, line);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.body.dataset.busy === '0', WAIT);
  }
  await page.keyboard.press('F3');
  await page.waitForFunction(() => document.getElementById('picture-panel').dataset.state === 'drawn',
    { timeout: 60000 });
  const answers = [];
  const drawings = [];
  for (const question of questionLines.slice(0, 9)) {
    const [answered, drawn] = await page.evaluate((line) => new Promise((resolve) => {
      const panel = document.getElementById('picture-panel');
      const history = document.getElementById('history');
      const before = Number(panel.dataset.drawings);
      const lines = history.childElementCount;
      const start = performance.now();
      let answeredAt = null;
      const look = () => {
        if (answeredAt === null && document.body.dataset.busy === '0' && history.childElementCount > lines) {
          answeredAt = performance.now() - start;
        }
        if (answeredAt !== null && Number(panel.dataset.drawings) > before && panel.dataset.state === 'drawn') {
          resolve([answeredAt, performance.now() - start]);
        } else {
          requestAnimationFrame(look);
        }
      };
      const command = document.getElementById('command');
      command.value = line;
      command.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', bubbles: true }));
      look();
    }), question);
    answers.push(answered);
    drawings.push(drawn);
  }
  await context.close();
  return [median(answers), median(drawings)];
}

// The native program: the script with the questions against the script
// without them, best of several runs each.
function nativeQuestionMicros() {
  const best = (lines) => {
    let bestNs = Infinity;
    const input = lines.join('\n') + '\n';
    for (let run = 0; run < 7; ++run) {
      const start = process.hrtime.bigint();
      const result = spawnSync(native, ['--tty'], { input, stdio: ['pipe', 'ignore', 'ignore'] });
      const ns = Number(process.hrtime.bigint() - start);
      if (result.status !== 0) throw new Error(`${native} ended with ${result.status}`);
      bestNs = Math.min(bestNs, ns);
    }
    return bestNs;
  };
  return (best([...statements, ...questionLines]) - best(statements)) / 1000 / questionLines.length;
}

function sizes(name) {
  const bytes = readFileSync(join(site, name));
  return { raw: statSync(join(site, name)).size, gzip: gzipSync(bytes, { level: 9 }).length };
}

const { server, address } = await startServer();
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', args: ['--no-sandbox', '--headless'] });
try {
  const loadTimes = [];
  for (let i = 0; i < loads; ++i) loadTimes.push(await loadToFirstAnswer(browser, address));
  const offlineTimes = await offlineLoadTimes(browser);
  const wasm = sizes('kovira.wasm');
  const js = sizes('kovira.js');
  const inPage = await pageQuestionMicros(browser, address);
  const inNative = nativeQuestionMicros();
  const [firstPicture, nextPicture] = await pictureMillis(browser, address);
  const [panelAnswer, panelDrawn] = await panelMillis(browser, address);
  const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
  const rows = [
    ['Page load to first answer (median of ' + loads + ')', `${median(loadTimes).toFixed(0)} ms`,
      `min ${Math.min(...loadTimes).toFixed(0)}, max ${Math.max(...loadTimes).toFixed(0)} ms`],
    ['With no network, from the browser\'s cache (median of ' + loads + ')', `${median(offlineTimes).toFixed(0)} ms`,
      `min ${Math.min(...offlineTimes).toFixed(0)}, max ${Math.max(...offlineTimes).toFixed(0)} ms`],
    ['kovira.wasm raw / gzip -9', `${kb(wasm.raw)} / ${kb(wasm.gzip)}`, ''],
    ['kovira.js raw / gzip -9', `${kb(js.raw)} / ${kb(js.gzip)}`, ''],
    ['Core wasm + JS, gzip -9', kb(wasm.gzip + js.gzip), ''],
    [`One question in the page (median of 7 runs of ${questions})`, `${inPage.toFixed(2)} µs`, ''],
    [`One question, native kovira --tty (best of 7, against the script without questions)`,
      `${inNative.toFixed(2)} µs`, `page / native ${(inPage / inNative).toFixed(1)}x`],
    ['Picture of the small network in the page (Graphviz in its worker): first, again',
      `${firstPicture.toFixed(0)} ms / ${nextPicture.toFixed(0)} ms`, ''],
    ['Picture panel (small network): Enter to the answer / to the picture drawn again, median of 9',
      `${panelAnswer.toFixed(0)} ms / ${panelDrawn.toFixed(0)} ms`, 'frames of 16.7 ms'],
  ];
  for (const [what, value, note] of rows) console.log(`${what.padEnd(90)} ${value.padEnd(22)} ${note}`);
} finally {
  await browser.close();
  process.kill(server.pid);
}
