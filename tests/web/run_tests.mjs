// End-to-end tests of the web edition in headless Chromium: the site built by
// `make web` served on 127.0.0.1 by a server this script starts and stops,
// against the native program (`kovira --tty`) for the same lines.
//   KOVIRA_SITE    the site's folder (build-web/site)
//   KOVIRA_NATIVE  the native program (build/src/app/kovira)
//   KOVIRA_SHOT    where to keep a screenshot of the page (optional)
//   KOVIRA_PICTURE_SHOT  where to keep one with the picture panel open (optional)
import { spawn, spawnSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, renameSync, rmSync, existsSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { deflateRawSync, inflateRawSync } from 'node:zlib';
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import puppeteer from 'puppeteer-core';

const here = dirname(fileURLToPath(import.meta.url));
const site = process.env.KOVIRA_SITE;
const native = process.env.KOVIRA_NATIVE;
const cases = join(here, '..', 'transcripts', 'cases');
const WAIT = { timeout: 15000 };
assert.ok(site && existsSync(join(site, 'index.html')), 'KOVIRA_SITE names no built site');
assert.ok(native && existsSync(native), 'KOVIRA_NATIVE names no program');

let server = null;
let address = '';
let browser = null;
const copyServers = new Set();  // the servers of copies of the site, still running
const scratch = mkdtempSync(join(tmpdir(), 'kovira-web-'));

// A static server of folder on a free port; its address is read from its
// first line.
function serveFolder(folder) {
  return new Promise((resolve, reject) => {
    const child = spawn('python3', ['-u', '-m', 'http.server', '--bind', '127.0.0.1', '0'], {
      cwd: folder, stdio: ['ignore', 'pipe', 'ignore'],
    });
    child.on('error', reject);
    child.on('exit', (code) => reject(new Error(`the server ended (${code})`)));
    let said = '';
    child.stdout.on('data', (chunk) => {
      said += chunk;
      const port = /port (\d+)/.exec(said);
      if (port) resolve({ child, address: `http://127.0.0.1:${port[1]}/` });
    });
  });
}

// The site's server, for most tests.
async function startServer() {
  const served = await serveFolder(site);
  server = served.child;
  return served.address;
}

before(async () => {
  address = await startServer();
  browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--headless'],
  });
});

after(async () => {
  await browser?.close();
  for (const child of copyServers) child.kill();
  if (server) {
    server.removeAllListeners('exit');
    process.kill(server.pid);
  }
  rmSync(scratch, { recursive: true, force: true });
});

// A page of its own (its own storage), with downloads into folder; or a page
// in a context given, sharing its storage with the context's other pages;
// languages stand for the browser's (navigator.languages) when given.
async function openPage(folder = null, context = null, { languages = null } = {}) {
  context ??= await browser.createBrowserContext();
  const page = await context.newPage();
  if (languages) {
    await page.evaluateOnNewDocument((list) => {
      Object.defineProperty(Navigator.prototype, 'languages', { get: () => list });
      Object.defineProperty(Navigator.prototype, 'language', { get: () => list[0] });
    }, languages);
  }
  page.on('pageerror', (e) => { throw e; });
  if (folder) {
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {
      behavior: 'allow', downloadPath: folder, browserContextId: context.id, eventsEnabled: true,
    });
    page.downloads = cdp;
  }
  await page.setViewport({ width: 800, height: 600 });
  // What the page's Content-Security-Policy refused, and the scripts served.
  await page.evaluateOnNewDocument(() => {
    window.refused = [];
    document.addEventListener('securitypolicyviolation', (e) => window.refused.push(e.violatedDirective));
  });
  page.scripts = [];
  page.on('response', (response) => {
    if (response.request().resourceType() === 'script') {
      page.scripts.push({ name: new URL(response.url()).pathname.slice(1), type: response.headers()['content-type'] });
    }
  });
  await page.goto(address);
  await page.waitForSelector('body[data-ready="true"]', WAIT);
  return page;
}

// Waits until the program is idle or shows a dialog.
async function settle(page) {
  await page.waitForFunction(() => (document.body.dataset.busy ?? '0') === '0'
    || document.querySelector('dialog[open]:modal') !== null, WAIT);
}

async function typeLine(page, line) {
  await page.focus('#command');
  await page.$eval('#command', (c, text) => { c.value = text; }, line);
  await page.keyboard.press('Enter');
  await settle(page);
}

// The modal dialog open, if any (Help and the explanation are panels).
async function openDialog(page) {
  return page.$('dialog[open]:modal');
}

async function dialogText(page) {
  return page.$eval('dialog[open]:modal', (d) => ({
    caption: d.querySelector('h2').textContent,
    text: d.querySelector('.message')?.textContent ?? '',
    buttons: [...d.querySelectorAll('.buttons button')].map((b) => b.textContent),
  }));
}

async function pressKey(page, key) {
  await page.keyboard.press(key);
  await settle(page);
}

async function historyLines(page) {
  return page.$$eval('#history > div', (lines) => lines.map((l) => l.textContent));
}

function runNative(lines, cwd = scratch) {
  const result = spawnSync(native, ['--tty'], { input: lines.join('\n') + '\n', cwd, encoding: 'utf8' });
  assert.equal(result.status, 0, result.stderr);
  return result;
}

// A line typed, and every error box it raises answered with its OK.
async function typeAnswered(page, line) {
  await typeLine(page, line);
  let boxes = 0;
  while (await openDialog(page)) {
    assert.deepEqual((await dialogText(page)).buttons, ['Ok'], `${line}: only OK boxes`);
    ++boxes;
    await pressKey(page, 'Enter');
  }
  return boxes;
}

// What the terminal front end writes for a window: its lines.
async function windowLines(page, item) {
  await page.$eval(`[data-item="${item}"]`, (b) => b.click());
  await settle(page);
  const text = await page.$eval('dialog[open] pre', (p) => p.textContent);
  await pressKey(page, 'Escape');
  return text.split('\n').slice(0, -1);
}

// Transcript cases whose lines are sentences, commands answered without a
// question back (error boxes need only their OK) and the menu lines :trace
// and :netinfo.
const transcriptCases = ['question_forms', 'statement_forms', 'unknown_names', 'search_two_paths',
  'search_cycle', 'search_trace', 'statement_trace', 'overlong_word', 'question_and_statement',
  'start_and_unknown'];

test('transcript cases give the history that the terminal front end writes', async () => {
  for (const name of transcriptCases) {
    const lines = readFileSync(join(cases, `${name}.in`), 'utf8').split('\n');
    if (lines.at(-1) === '') lines.pop();
    const page = await openPage();
    const shown = [];  // the history and the windows, in order
    let seen = 0;
    const takeHistory = async () => {
      const history = await historyLines(page);
      shown.push(...history.slice(seen));
      seen = history.length;
    };
    let boxes = 0;
    for (const line of lines) {
      if (line.toLowerCase() === ':netinfo') {
        await takeHistory();
        shown.push(...await windowLines(page, 'netinfo'));
      } else if (line.toLowerCase() === ':trace') {
        await page.$eval('[data-item="trace"]', (b) => b.click());
        await settle(page);
      } else {
        assert.ok(!line.startsWith(':'), `${name}: ${line} is not carried out here`);
        boxes += await typeAnswered(page, line);
      }
    }
    await takeHistory();
    const expected = runNative(lines).stdout.split('\n');
    expected.pop();
    assert.deepEqual(shown, expected, name);
    if (name === 'search_cycle') assert.ok(boxes > 0, 'the search raised its boxes');
    await page.browserContext().close();
  }
});

test('message dialogs and input boxes are answered by keys', async () => {
  const page = await openPage();
  await typeLine(page, 'Tom is a cat.');
  await typeLine(page, 'new.');
  assert.deepEqual(await dialogText(page),
    { caption: 'Confirmation', text: 'Network is unsaved.\nAre you sure?', buttons: ['Yes', 'No'] });
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'Yes');
  await pressKey(page, 'n');  // the access key
  await pressKey(page, 'Escape');
  await typeLine(page, 'new.');
  await pressKey(page, 'Escape');  // no Cancel button: Escape is No
  await typeLine(page, 'quit.');
  assert.deepEqual((await dialogText(page)).buttons, ['Yes', 'No', 'Cancel']);
  await pressKey(page, 'Escape');  // Cancel: the page stays
  assert.equal(await page.$eval('#ended', (e) => e.hidden), true);
  let history = await historyLines(page);
  assert.deepEqual(history.slice(-8),
    ['', ' > new.', 'Clearing network canceled', '', ' > new.', 'Clearing network canceled', '', ' > quit.']);

  // Set title: Enter accepts, Escape cancels; Alt+O is OK.
  await page.keyboard.down('Alt');
  await page.keyboard.press('e');
  await page.keyboard.up('Alt');
  await page.keyboard.press('t');
  await settle(page);
  assert.equal(await page.$eval('dialog[open] h2', (h) => h.textContent), 'Set title');
  await page.keyboard.type('Cats');
  await pressKey(page, 'Enter');
  assert.equal(await page.title(), 'Kovira - Cats');
  await page.$eval('[data-item="title"]', (b) => b.click());
  await settle(page);
  await page.keyboard.type('Dogs');
  await pressKey(page, 'Escape');
  assert.equal(await page.title(), 'Kovira - Cats');
  await page.$eval('[data-item="author"]', (b) => b.click());
  await settle(page);
  await page.keyboard.type('Éva');
  await page.keyboard.down('Alt');
  await page.keyboard.press('o');
  await page.keyboard.up('Alt');
  await settle(page);
  assert.equal(await page.$eval('#status', (s) => s.textContent), 'Author: Éva');

  // Closing: Yes, the file information is there, the save cancelled: the
  // page stays; No ends it.
  await typeLine(page, 'close.');
  await pressKey(page, 'y');
  assert.equal(await page.$eval('dialog[open] h2', (h) => h.textContent), 'Save network');
  await pressKey(page, 'Escape');
  assert.equal(await page.$eval('#ended', (e) => e.hidden), true);
  await typeLine(page, 'close.');
  await pressKey(page, 'n');
  assert.equal(await page.$eval('#ended', (e) => e.hidden), false);
  history = await historyLines(page);
  assert.equal(history.at(-1), ' > close.');
  await page.browserContext().close();
});

// A paste into the command line as the browser fires it, with text on its
// clipboard.
async function pasteText(page, text) {
  await page.focus('#command');
  await page.$eval('#command', (c, t) => {
    const data = new DataTransfer();
    data.setData('text/plain', t);
    c.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  }, text);
  // A paste that sent nothing leaves no call to wait for.
  if (await page.$eval('body', (b) => b.dataset.busy !== undefined)) await settle(page);
}

test('pasted lines are sent one by one, as the terminal front end takes them', async () => {
  const three = ['Tom is a cat.', 'Tim is a cat.', 'Is Tom a cat?'];
  const cases = [
    { typed: '', text: three.join('\r\n') + '\r\n', sent: three, left: '' },
    { typed: '', text: three.join('\n') + '\n\n', sent: three, left: '' },
    { typed: '', text: three.join('\r'), sent: three.slice(0, 2), left: three[2] },
    { typed: 'Tom is', text: ' a cat.\nTim is a cat.\n', sent: three.slice(0, 2), left: '' },
    { typed: 'Tom ', text: 'is a cat.\n', sent: [], left: 'Tom is a cat.' },
  ];
  for (const { typed, text, sent, left } of cases) {
    const page = await openPage();
    const start = (await historyLines(page)).length;
    await page.$eval('#command', (c, t) => { c.value = t; }, typed);
    await pasteText(page, text);
    const history = (await historyLines(page)).slice(start);
    const expected = sent.length > 0 ? runNative(sent).stdout.split('\n').slice(start, -1) : [];
    assert.deepEqual(history, expected, JSON.stringify(text));
    assert.equal(history.filter((l) => l.startsWith(' > ')).length, sent.length);
    assert.equal(await page.$eval('#command', (c) => c.value), left, JSON.stringify(text));
    await page.browserContext().close();
  }
});

test('a dialog a pasted line raises is answered before the next line goes', async () => {
  const page = await openPage();
  await pasteText(page, 'Tom is a cat.\nSAVE.\nTim is a cat.\nIs Tim');
  assert.equal(await page.$eval('dialog[open] h2', (h) => h.textContent), 'File information');
  const atTheDialog = await historyLines(page);
  assert.equal(atTheDialog.at(-1), ' > SAVE.');
  await page.keyboard.type('Cats');
  await pressKey(page, 'Enter');
  assert.equal(await page.$eval('dialog[open] h2', (h) => h.textContent), 'Save network');
  assert.deepEqual(await historyLines(page), atTheDialog);
  await pressKey(page, 'Escape');
  assert.equal(await openDialog(page), null);
  const after = (await historyLines(page)).slice(atTheDialog.length);
  assert.equal(after.filter((l) => l.startsWith(' > ')).join('|'), ' > Tim is a cat.');
  assert.equal(await page.$eval('#command', (c) => c.value), 'Is Tim');
  await page.browserContext().close();
});

test('a line of megabytes, typed or pasted, is cut as the terminal cuts it and the program goes on', async () => {
  const page = await openPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await typeLine(page, 'TOM IS A CAT.');
  const cases = [
    { name: 'set', text: 'TOM IS A CAT. '.repeat(100000) },
    { name: 'pasted', text: '\u00c9'.repeat(1400000) + '\n' },
  ];
  for (const { name, text } of cases) {
    const start = (await historyLines(page)).length;
    // A single pasted line waits in the command line for Enter.
    if (name === 'pasted') await pasteText(page, text);
    else await page.$eval('#command', (c, t) => { c.value = t; }, text);
    await pressKey(page, 'Enter');
    const echo = (await historyLines(page)).slice(start).find((l) => l.startsWith(' > '));
    assert.ok(echo?.startsWith(' > ' + text.slice(0, 100)), name);
    // Cut at the last whole character that fits 64 KiB of UTF-8.
    const bytes = Buffer.byteLength(echo.slice(3), 'utf8');
    assert.ok(bytes <= 64 * 1024 && bytes > 64 * 1024 - 4, `${name}: ${bytes} bytes echoed`);
    await askAndCheck(page, `a line after the ${name} one`);
  }
  assert.deepEqual(errors, []);
  await page.browserContext().close();
});

function waitForDownload(page) {
  return new Promise((resolve) => {
    const seen = (event) => {
      if (event.state === 'completed') {
        page.downloads.off('Browser.downloadProgress', seen);
        resolve();
      }
    };
    page.downloads.on('Browser.downloadProgress', seen);
  });
}

test('a save is downloaded with the native program\'s bytes, and opens again', async () => {
  const downloads = mkdtempSync(join(scratch, 'downloads-'));
  const nativeFolder = mkdtempSync(join(scratch, 'native-'));
  const lines = ['Tom is a cat.', 'A cat is an animal.', "Tom's colour is black.", 'Évi is a cat.'];
  const nativeRun = runNative([...lines, 'SAVE.', 'Cats', 'Éva Kovács', 'cats', 'SAVE COMMANDS.', 'mine'],
    nativeFolder);

  const page = await openPage(downloads);
  for (const line of lines) await typeLine(page, line);
  await typeLine(page, 'SAVE.');
  assert.equal(await page.$eval('dialog[open] h2', (h) => h.textContent), 'File information');
  await page.keyboard.type('Cats');
  await page.keyboard.press('Tab');
  await page.keyboard.type('Éva Kovács');
  await pressKey(page, 'Enter');
  assert.equal(await page.$eval('dialog[open] h2', (h) => h.textContent), 'Save network');
  await page.$eval('#file-name', (f) => { f.value = 'cats'; });
  let downloaded = waitForDownload(page);
  await pressKey(page, 'Enter');
  await downloaded;
  assert.deepEqual(readFileSync(join(downloads, 'cats.kvr')), readFileSync(join(nativeFolder, 'cats.kvr')));
  // The same report; the page names the file as the user named it, with no
  // folder (its own file system's is none the user knows).
  assert.ok(nativeRun.stdout.includes(`6 nodes and 4 links saved in ${nativeFolder}/cats.kvr.`));
  assert.equal((await historyLines(page)).at(-1), '6 nodes and 4 links saved in cats.kvr.');

  await typeLine(page, 'SAVE COMMANDS.');
  assert.equal(await page.$eval('#file-name', (f) => f.value), 'Commands');
  await page.$eval('#file-name', (f) => { f.value = 'mine'; });
  downloaded = waitForDownload(page);
  await pressKey(page, 'Enter');
  await downloaded;
  assert.deepEqual(readFileSync(join(downloads, 'mine.txt')), readFileSync(join(nativeFolder, 'mine.txt')));
  await page.browserContext().close();

  // A fresh page opens it through the chooser, and by a drop.
  const other = await openPage();
  await typeLine(other, 'OPEN.');
  const [chooser] = await Promise.all([other.waitForFileChooser(WAIT), other.click('#file-choice')]);
  await chooser.accept([join(nativeFolder, 'cats.kvr')]);
  await settle(other);
  assert.equal((await historyLines(other)).at(-1), '6 nodes  and  4 links loaded from cats.kvr.');
  assert.equal(await other.title(), 'Kovira - Cats');
  assert.equal(await other.$eval('#status', (s) => s.textContent), 'Author: Éva Kovács');
  await typeAnswered(other, "What is Tom's colour?");
  assert.equal((await historyLines(other)).at(-1), 'BLACK');
  await typeLine(other, 'NEW.');
  const bytes = [...readFileSync(join(nativeFolder, 'cats.kvr'))];
  await other.evaluate((content) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([new Uint8Array(content)], 'dropped.kvr'));
    document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, bytes);
  await settle(other);
  assert.equal((await historyLines(other)).at(-1), '6 nodes  and  4 links loaded from dropped.kvr.');
  // A file that is no network is named likewise in the error.
  const garbage = join(scratch, 'garbage.kvr');
  writeFileSync(garbage, 'KVR');
  await typeLine(other, 'OPEN.');
  const [picker] = await Promise.all([other.waitForFileChooser(WAIT), other.click('#file-choice')]);
  await picker.accept([garbage]);
  await settle(other);
  assert.deepEqual(await dialogText(other), { caption: 'Error', text: 'ERROR in garbage.kvr file!', buttons: ['Ok'] });
  await pressKey(other, 'Enter');
  await other.browserContext().close();
});

// A file the page may write stands in the browser's own private file system;
// the drop hands its handle over as a drop from the desktop would.
test('a network dropped with a file the page may write is saved back into that file', async () => {
  const downloads = mkdtempSync(join(scratch, 'downloads-'));
  const before = mkdtempSync(join(scratch, 'native-'));
  const after = mkdtempSync(join(scratch, 'native-'));
  const first = ['Tom is a cat.', 'SAVE.', 'Cats', 'Eva', 'net'];
  runNative(first, before);
  runNative([...first, 'A cat is an animal.', 'SAVE.', 'net'], after);

  const page = await openPage(downloads);
  await page.evaluate(async (content) => {
    const root = await navigator.storage.getDirectory();
    const handle = await root.getFileHandle('net.kvr', { create: true });
    const writable = await handle.createWritable();
    await writable.write(new Uint8Array(content));
    await writable.close();
    DataTransferItem.prototype.getAsFileSystemHandle = () => Promise.resolve(handle);
    const transfer = new DataTransfer();
    transfer.items.add(new File([new Uint8Array(content)], 'net.kvr'));
    document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, [...readFileSync(join(before, 'net.kvr'))]);
  await settle(page);
  assert.equal((await historyLines(page)).at(-1), '2 nodes  and  1 links loaded from net.kvr.');
  await typeLine(page, 'A cat is an animal.');
  await typeLine(page, 'SAVE.');
  assert.equal(await page.$eval('dialog[open] h2', (h) => h.textContent), 'Save network');
  await page.$eval('#file-name', (f) => { f.value = 'net'; });
  await pressKey(page, 'Enter');
  const expected = [...readFileSync(join(after, 'net.kvr'))];
  await page.waitForFunction(async (want) => {
    const root = await navigator.storage.getDirectory();
    const file = await (await root.getFileHandle('net.kvr')).getFile();
    const bytes = new Uint8Array(await file.arrayBuffer());
    return bytes.length === want.length && bytes.every((b, i) => b === want[i]);
  }, { polling: 50, ...WAIT }, expected);
  assert.equal((await historyLines(page)).at(-1), '3 nodes and 2 links saved in net.kvr.');
  assert.deepEqual(readdirSync(downloads), [], 'nothing downloaded');
  await page.browserContext().close();
});

test('a reload keeps the network, and leaving with it changed asks first', async () => {
  const page = await openPage();
  await typeLine(page, 'Tom is a cat.');
  await typeLine(page, 'A cat is an animal.');
  let asked = false;
  page.on('dialog', async (dialog) => {
    asked = asked || dialog.type() === 'beforeunload';
    await dialog.accept();
  });
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]', WAIT);
  assert.ok(asked, 'the browser asked before leaving');
  await typeAnswered(page, 'Is Tom an animal?');
  assert.equal((await historyLines(page)).at(-1), 'YES');
  // Still unsaved after the reload: closing asks.
  await typeLine(page, 'quit.');
  assert.equal((await dialogText(page)).caption, 'Confirmation');
  await pressKey(page, 'Escape');
  if (process.env.KOVIRA_SHOT) {
    await typeLine(page, "Tom's colour is black.");
    await typeLine(page, "What is Tom's colour?");
    await page.screenshot({ path: process.env.KOVIRA_SHOT });
  }
  await page.browserContext().close();
});

// Reloads the page, leaving it whether or not the network is saved.
async function reload(page) {
  const leave = (dialog) => dialog.accept();
  page.on('dialog', leave);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]', WAIT);
  await settle(page);
  page.off('dialog', leave);
}

async function earlierEntries(page) {
  return page.$$eval('#earlier-list li', (items) => items.map((i) => i.textContent));
}

// GARFIELD IS A CAT., reload, Ctrl+Z, reload: the step is still there to take back.
test('a reload keeps the undo history, the history and the lines Up recalls', async () => {
  const page = await openPage();
  await typeAnswered(page, 'GARFIELD IS A CAT.');
  await typeAnswered(page, 'Is Garfield a cat?');
  const history = await historyLines(page);
  const entries = await earlierEntries(page);
  await reload(page);
  assert.deepEqual(await historyLines(page), history, 'the history as it was');
  assert.deepEqual(await earlierEntries(page), entries, 'the list of earlier lines as it was');
  await page.focus('#command');
  await page.keyboard.press('ArrowUp');
  assert.equal(await page.$eval('#command', (c) => c.value), 'Is Garfield a cat?');
  await page.keyboard.press('ArrowUp');
  assert.equal(await page.$eval('#command', (c) => c.value), 'GARFIELD IS A CAT.');
  await page.$eval('#command', (c) => { c.value = ''; });
  assert.equal(await page.$eval('[data-item="undo"]', (b) => b.disabled), false, 'Undo is there to choose');

  await page.keyboard.down('Control');
  await page.keyboard.press('z');
  await page.keyboard.up('Control');
  await settle(page);
  assert.equal((await historyLines(page)).at(-1), 'Undone: GARFIELD IS A CAT.');
  assert.equal(await page.$eval('[data-item="undo"]', (b) => b.disabled), true, 'the restore is no step');
  const undone = await historyLines(page);

  await reload(page);
  assert.deepEqual(await historyLines(page), undone);
  assert.equal(await page.$eval('[data-item="redo"]', (b) => b.disabled), false, 'the step can be redone');
  await page.keyboard.down('Control');
  await page.keyboard.down('Shift');
  await page.keyboard.press('z');
  await page.keyboard.up('Shift');
  await page.keyboard.up('Control');
  await settle(page);
  assert.equal((await historyLines(page)).at(-1), 'Redone: GARFIELD IS A CAT.');
  await typeAnswered(page, 'Is Garfield a cat?');
  assert.equal((await historyLines(page)).at(-1), 'YES');
  await page.browserContext().close();
});

// A kept value that cannot be read is left out: the page starts all the same,
// the network loaded, with a fresh history and nothing to undo.
test('kept values that cannot be read do not stop the page from starting', async () => {
  const downloads = mkdtempSync(join(scratch, 'unreadable-'));
  const page = await openPage(downloads);
  await typeAnswered(page, 'TOM IS A CAT.');
  const kept = await page.evaluate(() => localStorage.getItem('kovira.desktop'));
  assert.ok(kept, 'the history and the undo history are kept');
  const bad = [['kovira.desktop', '!not base64!'], ['kovira.desktop', kept.slice(0, kept.length / 2)],
    ['kovira.desktop', btoa('garbage')], ['kovira.lines', '{"not": "a list"'], ['kovira.lines', '[1, 2]']];
  for (const [key, value] of bad) {
    await page.evaluate((k, v) => localStorage.setItem(k, v), key, value);
    await reload(page);
    const why = `${key} = ${value.slice(0, 20)}`;
    await typeAnswered(page, 'Is Tom a cat?');
    assert.equal((await historyLines(page)).at(-1), 'YES', why);
    if (key === 'kovira.desktop') {
      assert.ok((await historyLines(page)).includes('2 nodes  and  1 links loaded from kept.kvr.'), why);
      assert.equal(await page.$eval('[data-item="undo"]', (b) => b.disabled), true, why);
    }
  }
  // A network that cannot be read either (no base64, or bytes that are no
  // network): the page starts with an empty network and says so once; the
  // value is set aside, not deleted, and its bytes can be saved as a file.
  page.on('dialog', (dialog) => dialog.accept());  // leaving with a changed network
  for (const value of ['%%%', btoa('KVR but not a network')]) {
    await page.evaluate((v) => localStorage.setItem('kovira.network', v), value);
    await page.reload();
    await page.waitForSelector('dialog[open]:modal', WAIT);
    const box = await dialogText(page);
    assert.equal(box.text, 'The network kept in this browser could not be read; starting with an empty network.\n'
      + 'Its bytes can be saved as a file: kept-network.kvr.', value);
    assert.deepEqual(box.buttons, ['Save them as a file', 'Go on']);
    if (value === '%%%') {
      await page.keyboard.press('Enter');  // goes on
    } else {
      const downloaded = waitForDownload(page);
      await page.keyboard.press('Enter');  // saves them
      await downloaded;
      assert.equal(readFileSync(join(downloads, 'kept-network.kvr'), 'latin1'), 'KVR but not a network');
    }
    await page.waitForSelector('body[data-ready="true"]', WAIT);
    assert.deepEqual(await page.evaluate(() => [localStorage.getItem('kovira.unreadable'), localStorage.getItem('kovira.network')]),
      [value, null]);
    await typeAnswered(page, 'Is Tom a cat?');
    assert.equal((await historyLines(page)).at(-1), 'I dont know TOM', value);  // the program's own spelling
  }
  // Said once: the next start says nothing.
  await reload(page);
  assert.equal(await openDialog(page), null);
  await page.browserContext().close();
});

// A browser whose storage is full: the page says once that the network is
// no longer kept, and once that it is kept again.
test('a full storage is said once, and so is its end', async () => {
  const page = await openPage();
  await page.evaluate(() => {
    const setItem = Storage.prototype.setItem;
    window.storageFull = false;
    Storage.prototype.setItem = function (key, value) {
      if (window.storageFull && key.startsWith('kovira.')) throw new DOMException('full', 'QuotaExceededError');
      return setItem.call(this, key, value);
    };
  });
  const keeping = () => page.$eval('#keeping', (p) => (p.hidden ? null : { text: p.textContent, role: p.getAttribute('role') }));
  await typeAnswered(page, 'Tom is a cat.');
  assert.equal(await keeping(), null);
  await page.evaluate(() => { window.storageFull = true; });
  await typeAnswered(page, 'Tim is a cat.');
  const full = await keeping();
  assert.deepEqual(full, { role: 'status', text: 'This browser has no room left to keep the network: it is no longer '
    + 'kept here. Save it as a file (File > Save) to keep it.' });
  await typeAnswered(page, 'Is Tim a cat?');
  assert.deepEqual(await keeping(), full, 'said once, and still there');
  await page.evaluate(() => { window.storageFull = false; });
  await typeAnswered(page, 'Rex is a dog.');
  assert.deepEqual(await keeping(), { role: 'status', text: 'The network is kept in this browser again.' });
  await reload(page);
  await typeAnswered(page, 'Is Rex a dog?');
  assert.equal((await historyLines(page)).at(-1), 'YES', 'kept again indeed');
  await page.browserContext().close();
});

// Two tabs of the page share what is kept.
test('a tab whose kept network another tab changed asks before writing over it', async () => {
  const context = await browser.createBrowserContext();
  const first = await openPage(null, context);
  await typeAnswered(first, 'TOM IS A CAT.');
  const second = await openPage(null, context);
  await typeAnswered(second, 'Is Tom a cat?');
  assert.equal((await historyLines(second)).at(-1), 'YES', 'the second tab began with the kept network');
  await typeAnswered(second, 'REX IS A DOG.');
  const secondKept = await second.evaluate(() => localStorage.getItem('kovira.network'));

  // The first tab asks, and writes nothing meanwhile.
  await first.bringToFront();
  await first.waitForSelector('dialog[open]:modal', WAIT);
  assert.deepEqual(await dialogText(first), {
    caption: 'Confirmation',
    text: 'The network kept in this browser was changed in another tab or window.\n'
      + 'Keep this tab\'s network, or take the other one?',
    buttons: ['Keep this tab\'s network', 'Take the other one'],
  });
  await second.bringToFront();
  await typeAnswered(second, 'A DOG IS AN ANIMAL.');
  assert.equal((await first.$$('dialog[open]')).length, 1, 'asked once');
  assert.notEqual(await second.evaluate(() => localStorage.getItem('kovira.network')), secondKept);

  // The first keeps its own: it is written over the other's, and the second
  // tab asks in turn.
  await first.bringToFront();
  await pressKey(first, 'k');
  assert.equal(await openDialog(first), null);
  await second.bringToFront();
  await second.waitForSelector('dialog[open]:modal', WAIT);
  assert.equal((await dialogText(second)).buttons.length, 2);
  // The second takes the other one, as a reload would: the first tab's
  // network, history and undo history; not a step that undo takes back.
  const firstHistory = await historyLines(first);
  await pressKey(second, 't');
  await settle(second);
  assert.deepEqual(await historyLines(second), firstHistory);
  await typeAnswered(second, 'Is Tom a cat?');
  assert.equal((await historyLines(second)).at(-1), 'YES');
  assert.ok(!(await historyLines(second)).includes(' > REX IS A DOG.'));
  await second.keyboard.down('Control');
  await second.keyboard.press('z');
  await second.keyboard.up('Control');
  await settle(second);
  assert.equal((await historyLines(second)).at(-1), 'Undone: TOM IS A CAT.');
  await first.bringToFront();
  await first.waitForSelector('dialog[open]:modal', WAIT);  // the second wrote again
  await first.$eval('dialog[open] button.close', (b) => b.click());  // decided later
  await settle(first);
  const kept = await first.evaluate(() => localStorage.getItem('kovira.desktop'));
  await typeLine(first, 'Is Tom a cat?');
  await first.waitForSelector('dialog[open]:modal', WAIT);  // asked again before it would write
  assert.equal((await dialogText(first)).buttons[1], 'Take the other one');
  assert.equal(await first.evaluate(() => localStorage.getItem('kovira.desktop')), kept, 'still nothing written');
  await pressKey(first, 't');
  await settle(first);
  assert.deepEqual(await historyLines(first), await historyLines(second));

  // A tab that ends forgets what is kept; the other tab keeps its own again,
  // asking nothing, as nothing of the other's is replaced.
  await second.bringToFront();
  await typeLine(second, 'close.');
  if (await openDialog(second)) await pressKey(second, 'n');  // not saved
  assert.equal(await second.$eval('#ended', (e) => e.hidden), false);
  await first.bringToFront();
  await first.waitForFunction(() => localStorage.getItem('kovira.desktop') !== null, WAIT);
  assert.equal(await openDialog(first), null);
  await context.close();
});

test('the page fits a phone and its menus work with keys alone', async () => {
  const page = await openPage();
  await page.setViewport({ width: 360, height: 640 });
  const fits = await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth);
  assert.ok(fits, 'no sideways scrolling');
  await page.keyboard.down('Alt');
  await page.keyboard.press('h');
  await page.keyboard.up('Alt');
  await page.keyboard.press('a');  // About
  await settle(page);
  assert.equal(await page.$eval('dialog[open] h2', (h) => h.textContent), 'About');
  await pressKey(page, 'Escape');
  await pressKey(page, 'F1');
  assert.match(await page.$eval('dialog[open] pre', (p) => p.textContent), /HELP/i);
  await page.click('#help-panel-1');
  const english = await page.$eval('dialog[open] pre', (p) => p.textContent);
  await pressKey(page, 'Escape');
  assert.notEqual(english, '');
  // Up and Down recall the user's own lines, newest first, keeping the line
  // half typed.
  await typeLine(page, 'Tom is a cat.');
  await typeLine(page, 'Is Tom a cat?');
  await page.type('#command', 'half');
  await page.keyboard.press('ArrowUp');
  assert.equal(await page.$eval('#command', (c) => c.value), 'Is Tom a cat?');
  await page.keyboard.press('ArrowUp');
  assert.equal(await page.$eval('#command', (c) => c.value), 'Tom is a cat.');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  assert.equal(await page.$eval('#command', (c) => c.value), 'half');
  await page.browserContext().close();
});

// The state of the list of earlier lines: open or not, the line selected in
// it while open, the command line, and where the focus is.
async function earlierState(page) {
  return page.evaluate(() => {
    const list = document.getElementById('earlier-list');
    return {
      open: !list.hidden && document.getElementById('earlier').getAttribute('aria-expanded') === 'true',
      selected: list.hidden ? null : list.querySelector('[aria-selected="true"]')?.textContent ?? null,
      line: document.getElementById('command').value,
      focus: document.activeElement.id,
    };
  });
}

test('the list of earlier lines opens on the newest line and gives back the one chosen', async () => {
  const page = await openPage();
  await typeAnswered(page, 'Tom is a cat.');
  await typeAnswered(page, 'Is Tom a cat?');
  const answer = (await historyLines(page)).at(-1);
  const entries = await page.$$eval('#earlier-list li', (items) => items.map((i) => i.textContent));
  assert.deepEqual(entries.slice(-2), ['Tom is a cat.', 'Is Tom a cat?'], 'the lines sent, newest last');
  await page.type('#command', 'half');
  const newest = 'Is Tom a cat?';
  const before = 'Tom is a cat.';
  const closed = { open: false, selected: null, focus: 'command' };
  // Each step, and the state after it.
  const steps = [
    ['Alt+ArrowDown', { open: true, selected: newest, line: 'half', focus: 'earlier-list' }],
    ['ArrowDown', { open: true, selected: newest, line: 'half', focus: 'earlier-list' }],
    ['ArrowUp', { open: true, selected: before, line: 'half', focus: 'earlier-list' }],
    ['Escape', { ...closed, line: 'half' }],
    ['click #earlier', { open: true, selected: newest, line: 'half', focus: 'earlier-list' }],
    ['click #earlier', { ...closed, line: 'half' }],
    ['click #earlier', { open: true, selected: newest, line: 'half', focus: 'earlier-list' }],
    ['Tab', { ...closed, line: 'half' }],
    ['Alt+ArrowDown', { open: true, selected: newest, line: 'half', focus: 'earlier-list' }],
    ['ArrowUp', { open: true, selected: before, line: 'half', focus: 'earlier-list' }],
    ['Enter', { ...closed, line: before }],
    ['click #earlier', { open: true, selected: newest, line: before, focus: 'earlier-list' }],
    [`click #earlier-list li:nth-last-child(1)`, { ...closed, line: newest }],
  ];
  for (const [step, want] of steps) {
    if (step.startsWith('click ')) {
      await page.click(step.slice(6));
    } else if (step.startsWith('Alt+')) {
      await page.keyboard.down('Alt');
      await page.keyboard.press(step.slice(4));
      await page.keyboard.up('Alt');
    } else {
      await page.keyboard.press(step);
    }
    assert.deepEqual(await earlierState(page), want, `after ${step}`);
  }
  // The line chosen is sent as typed, and joins the lines Up recalls.
  const sent = (await historyLines(page)).length;
  await pressKey(page, 'Enter');
  while (await openDialog(page)) await pressKey(page, 'Enter');
  const history = (await historyLines(page)).slice(sent);
  assert.ok(history.includes(` > ${newest}`), history.join('\n'));
  assert.equal(history.at(-1), answer);
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('ArrowUp');
  assert.equal(await page.$eval('#command', (c) => c.value), newest);
  await page.browserContext().close();
});

// The page is script of its own site alone: the modules served as
// JavaScript, nothing refused by its policy, which lets no inline script run.
test('the page runs on its own modules under a policy that refuses inline script', async () => {
  const page = await openPage();
  await typeAnswered(page, 'Tom is a cat.');
  await pressMenuKey(page, 'F2');
  await page.click('#netinfo-tab-1');
  await page.waitForSelector('#netinfo-picture svg', WAIT);
  await pressKey(page, 'Escape');
  // The service worker is the browser's, not one of the page's modules.
  const modules = readdirSync(site).filter((name) => /\.m?js$/.test(name) && name !== 'service_worker.js').sort();
  assert.deepEqual(page.scripts.map((s) => s.name).sort(), modules, 'every module of the site, each once');
  for (const { name, type } of page.scripts) assert.match(type, /^text\/javascript\b/, name);
  // Each module the page itself loads is asked for at the start (the workers'
  // are loaded by the workers).
  const preloaded = await page.$$eval('link[rel="modulepreload"]', (links) => links.map((l) => l.getAttribute('href')));
  const workers = ['picture_worker.js', 'viz-standalone.mjs'];
  assert.deepEqual(preloaded.sort(), modules.filter((name) => !workers.includes(name)), 'every module preloaded');
  assert.deepEqual(await page.evaluate(() => window.refused), []);
  const ran = await page.evaluate(async () => {
    window.inlineRan = false;
    const script = document.createElement('script');
    script.textContent = 'window.inlineRan = true;';
    document.body.append(script);
    await new Promise((resolve) => setTimeout(resolve, 100));
    return window.inlineRan;
  });
  assert.equal(ran, false);
  assert.deepEqual(await page.evaluate(() => window.refused), ['script-src-elem']);
  // Nor may markup that got in redirect the page's addresses or send a form away.
  // (The network is unsaved: the browser asks before any navigation; go on,
  // for the policy to refuse it.)
  page.on('dialog', (dialog) => dialog.accept());
  await page.evaluate(() => {
    const base = document.createElement('base');
    base.href = 'https://elsewhere.invalid/';
    document.head.append(base);
    const form = document.createElement('form');
    form.action = 'https://elsewhere.invalid/';
    document.body.append(form);
    setTimeout(() => form.submit(), 0);
  });
  await page.waitForFunction(() => window.refused.includes('form-action'), WAIT)
    .catch(async () => assert.fail(`refused: ${await page.evaluate(() => window.refused)}`));
  assert.deepEqual(await page.evaluate(() => window.refused.slice(1).sort()), ['base-uri', 'form-action']);
  assert.equal(await page.evaluate(() => document.body.dataset.ready), 'true', 'the page is still there');
  await page.browserContext().close();
});

// The lines a menu line (":netinfo", ":why") adds to the terminal front end's
// output after lines.
function nativeWindow(lines, menuLine) {
  const before = runNative(lines).stdout;
  const after = runNative([...lines, menuLine]).stdout;
  assert.ok(after.startsWith(before), `${menuLine} only adds lines`);
  const added = after.slice(before.length).split('\n');
  if (added.at(-1) === '') added.pop();
  return added;
}

async function pressMenuKey(page, key) {
  await page.keyboard.press(key);
  await page.waitForFunction(() => document.body.dataset.busy === '0', WAIT);
}

test('network information: the listing saved as the native program saves it, the picture drawn', async () => {
  const downloads = mkdtempSync(join(scratch, 'netinfo-'));
  const page = await openPage(downloads);
  const asked = [];
  page.on('request', (request) => {
    assert.ok(request.url().startsWith(address), `only the site's own files: ${request.url()}`);
    asked.push(new URL(request.url()).pathname);
  });

  // An empty network: the picture says how to begin.
  await pressMenuKey(page, 'F2');
  await page.click('#netinfo-tab-1');
  await page.waitForSelector('#netinfo-picture .start-hint', WAIT);
  assert.equal(await page.$eval('#netinfo-picture', (p) => p.textContent), 'Teach me: TOM IS A CAT.');
  assert.equal(await page.$('#netinfo-picture svg'), null);
  await pressKey(page, 'Escape');
  assert.ok(!asked.includes('/viz-standalone.mjs'), 'Graphviz is loaded only for a picture');

  const lines = ['Tom is a cat.', 'A cat is an animal.', "Tom's colour is black.", 'Évi is a cat.',
    'Is Tom an animal?'];
  for (const line of lines) await typeAnswered(page, line);
  const listing = nativeWindow(lines, ':netinfo');
  assert.ok(listing.some((l) => l.includes('COLOUR')), 'the slot name is listed');

  await pressMenuKey(page, 'F2');
  assert.deepEqual((await page.$eval('#netinfo-listing', (p) => p.textContent)).split('\n').slice(0, -1), listing);
  await page.click('#save-txt');
  await page.waitForSelector('#file-name', WAIT);
  assert.equal(await page.$eval('#file-name', (f) => f.value), 'NetInfo.txt');
  await page.$eval('#file-name', (f) => { f.value = 'info'; });
  let downloaded = waitForDownload(page);
  await pressKey(page, 'Enter');
  await downloaded;
  // UTF-8, every line ended by CR LF, the last one too.
  assert.deepEqual(readFileSync(join(downloads, 'info.txt')),
    Buffer.from(listing.map((l) => `${l}\r\n`).join(''), 'utf8'));

  // The picture: every name a box but COLOUR, which only names a slot and is
  // the label of its link; the last search in red; the legend below.
  await page.click('#netinfo-tab-1');
  await page.waitForSelector('#netinfo-picture svg', WAIT);
  assert.ok(asked.includes('/viz-standalone.mjs'));
  const boxes = await page.$$eval('#netinfo-picture svg g.node text', (t) => t.map((e) => e.textContent));
  assert.deepEqual(boxes.sort(), ['ANIMAL', 'BLACK', 'CAT', 'TOM', 'ÉVI']);
  assert.deepEqual(await page.$$eval('#netinfo-picture svg g.edge text', (t) => t.map((e) => e.textContent)),
    ['COLOUR']);
  const red = await page.$$eval('#netinfo-picture svg g.node', (nodes) => nodes
    .filter((n) => n.querySelector('[stroke="#d0202a"]')).map((n) => n.querySelector('text').textContent));
  assert.ok(red.includes('TOM') && !red.includes('ÉVI'), `the search's nodes in red: ${red}`);
  assert.equal(await page.$$eval('.legend li', (items) => items.length), 4);

  await page.click('#save-picture');
  await page.waitForSelector('#file-name', WAIT);
  assert.equal(await page.$eval('#file-name', (f) => f.value), 'Network.svg');
  downloaded = waitForDownload(page);
  await pressKey(page, 'Enter');
  await downloaded;
  const svg = readFileSync(join(downloads, 'Network.svg'), 'utf8');
  assert.match(svg, /^<\?xml[^>]*\?>\n<svg[^>]*xmlns="http:\/\/www\.w3\.org\/2000\/svg"/);
  assert.ok(svg.includes('>ÉVI<'), 'the names are in the saved picture');
  await page.browserContext().close();
});

// 40 names, each with 40 slot links (1,600 links): more than a picture can
// show. The page says so at once, without Graphviz, and goes on answering.
// Files from the user's machine: one named like a folder of the page's own
// file system opens; one that cannot be read (gone, a folder) is reported and
// the page goes on; a huge one is read no further than a network file can
// be long; no copy stays once it is opened.
test('files chosen or dropped: odd names, unreadable and huge files, no copies kept', async () => {
  const folder = mkdtempSync(join(scratch, 'odd-'));
  runNative(['Tom is a cat.', 'SAVE.', 'Cats', '', 'dev'], folder);
  const page = await openPage();
  const program = () => page.evaluate(async () => {
    const { kovira } = await import('./program.js');
    return kovira.FS.readdir('/files').filter((n) => n !== '.' && n !== '..');
  });
  await typeLine(page, 'OPEN.');
  const [chooser] = await Promise.all([page.waitForFileChooser(WAIT), page.click('#file-choice')]);
  await chooser.accept([join(folder, 'dev.kvr')]);
  await settle(page);
  assert.match((await historyLines(page)).at(-1), /^1 nodes {2}and {2}1 links loaded from dev\.kvr\.$|^2 nodes {2}and {2}1 links loaded from dev\.kvr\.$/);
  assert.deepEqual(await program(), [], 'the copy is gone once opened');

  const drop = (name, size, unreadable) => page.evaluate((name, size, unreadable) => {
    const file = new File([new Uint8Array(size)], name);
    if (unreadable) file.slice = () => ({ arrayBuffer: () => Promise.reject(new Error('the file is gone')) });
    window.sliced = [];
    const slice = file.slice.bind(file);
    file.slice = (...range) => { window.sliced.push(range); return slice(...range); };
    const transfer = new DataTransfer();
    transfer.items.add(file);
    const event = new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true });
    Object.defineProperty(event.dataTransfer, 'files', { value: [file] });
    document.body.dispatchEvent(event);
  }, name, size, unreadable);

  // A file that vanished: its error, then the page goes on.
  let before = (await historyLines(page)).length;
  await drop('gone.kvr', 10, true);
  await page.waitForSelector('dialog[open]', WAIT);
  assert.equal((await dialogText(page)).text, 'ERROR : gone.kvr could not be read: the file is gone');
  await pressKey(page, 'Enter');
  await settle(page);
  assert.deepEqual((await historyLines(page)).slice(before), []);
  await askAndCheck(page, 'after a file that could not be read');

  // 100 MB: read no further than the largest network file and one byte more.
  before = (await historyLines(page)).length;
  await drop('huge.kvr', 100e6, false);
  await settle(page);
  const sliced = await page.evaluate(() => window.sliced);
  assert.deepEqual(sliced, [[0, 92 + 101 * (38 + 255 * 3) + 1]]);
  while (await openDialog(page)) await pressKey(page, 'Enter');
  assert.deepEqual(await program(), [], 'no copy of the huge file stays');
  await askAndCheck(page, 'after a huge file');
  await page.browserContext().close();
});

test('a network of too many links to draw says that the Listing shows them', async () => {
  const folder = mkdtempSync(join(scratch, 'large-'));
  const names = Array.from({ length: 40 }, (_, i) => `N${String.fromCharCode(65 + (i % 26))}${'AB'[Math.floor(i / 26)]}`);
  const statements = names.flatMap((owner, i) =>
    names.map((slot, j) => `${owner}'S ${slot} IS ${names[(i + j + 1) % names.length]}.`));
  runNative([...statements, 'SAVE.', 'Large', '', 'large'], folder);
  const page = await openPage();
  const asked = [];
  page.on('request', (request) => asked.push(new URL(request.url()).pathname));
  await typeLine(page, 'OPEN.');
  const [chooser] = await Promise.all([page.waitForFileChooser(WAIT), page.click('#file-choice')]);
  await chooser.accept([join(folder, 'large.kvr')]);
  await settle(page);
  assert.equal((await historyLines(page)).at(-1), '40 nodes  and  1600 links loaded from large.kvr.');
  await pressMenuKey(page, 'F2');
  await page.click('#netinfo-tab-1');
  await page.waitForFunction(() => /too many/.test(document.querySelector('#netinfo-picture').textContent), WAIT);
  assert.equal(await page.$eval('#netinfo-picture', (p) => p.textContent),
    'This network has 1600 links: too many to draw; the Listing shows them all.');
  assert.ok(!asked.includes('/viz-standalone.mjs'), 'Graphviz is not asked');
  await pressKey(page, 'Escape');
  // The picture panel says the same, and so does it after a question.
  await pressMenuKey(page, 'F3');
  await page.waitForFunction(() => document.getElementById('picture-panel').dataset.state === 'none', WAIT);
  const panelSays = () => page.$eval('#picture-panel .picture-note', (p) => p.textContent);
  assert.equal(await panelSays(), 'This network has 1600 links: too many to draw; the Listing shows them all.');
  await typeAnswered(page, `IS ${names[0]} A ${names[1]}?`);
  assert.equal(await panelSays(), 'This network has 1600 links: too many to draw; the Listing shows them all.');
  assert.equal(await page.$('#picture-panel svg'), null);
  assert.ok(!asked.includes('/viz-standalone.mjs'), 'Graphviz is not asked');
  await page.browserContext().close();
});

test('Help stays open beside the history while lines are typed, in the language last chosen', async () => {
  const page = await openPage();
  await pressMenuKey(page, 'F1');
  assert.equal(await page.$('dialog[open]:modal'), null, 'Help from the menu is not modal');
  await page.click('#help-panel-1');
  const english = await page.$eval('dialog.panel.help-panel pre', (p) => p.textContent);
  await typeLine(page, 'Tom is a cat.');
  assert.equal((await historyLines(page)).at(-1), 'Understood.');
  assert.equal(await page.$eval('dialog.panel.help-panel pre', (p) => p.textContent), english);
  await pressMenuKey(page, 'F1');  // asked again: the same panel
  assert.equal((await page.$$('dialog[open]')).length, 1);

  // The choice is remembered; HELP. typed is modal.
  page.on('dialog', (dialog) => dialog.accept());  // leaving with a changed network
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]', WAIT);
  await typeLine(page, 'HELP.');
  assert.equal(await page.$eval('dialog[open]:modal h2', (h) => h.textContent), 'Help');
  assert.equal(await page.$eval('dialog[open]:modal #help-1', (r) => r.checked), true);
  assert.equal(await page.$eval('dialog[open]:modal pre', (p) => p.textContent), english);
  await pressKey(page, 'Escape');
  assert.equal(await page.$('dialog[open]'), null);
  await page.browserContext().close();
});

test('Explain answer stays open and follows each new question', async () => {
  const page = await openPage();
  const lines = ['Tom is a cat.', 'A cat is an animal.', 'Évi is a cat.', 'Is Tom a cat?'];
  for (const line of lines) await typeAnswered(page, line);
  await page.$eval('[data-item="explain"]', (b) => b.click());
  await page.waitForFunction(() => document.body.dataset.busy === '0', WAIT);
  const explained = async () => (await page.$eval('dialog.panel.explain pre', (p) => p.textContent))
    .split('\n').slice(0, -1);
  const first = await explained();
  assert.deepEqual(first, nativeWindow(lines, ':why'));
  const next = [...lines, 'Is Évi an animal?'];
  await typeAnswered(page, next.at(-1));
  assert.equal(await page.evaluate(() => document.activeElement.id), 'command', 'the typing goes on');
  const second = await explained();
  assert.notDeepEqual(second, first);
  assert.deepEqual(second, nativeWindow(next, ':why'));
  await page.focus('dialog.panel.explain pre');
  await page.keyboard.press('Escape');
  assert.equal(await page.$('dialog.panel'), null);
  await page.browserContext().close();
});

// Keys as a person gives them: a key's name (Enter, Escape, Tab, Alt+e), or
// text typed; the page is let settle after each (before any call, it is idle).
async function giveKeys(page, steps) {
  for (const step of steps) {
    if (/^(Enter|Escape|Tab|Space)$/.test(step)) {
      await page.keyboard.press(step === 'Space' ? ' ' : step);
    } else if (step.startsWith('Alt+')) {
      await page.keyboard.down('Alt');
      await page.keyboard.press(step.slice(4));
      await page.keyboard.up('Alt');
    } else {
      await page.keyboard.type(step);
    }
    await page.waitForFunction(() => (document.body.dataset.busy ?? '0') === '0'
      || document.querySelector('dialog[open]:modal') !== null, WAIT);
  }
}

// A question typed key by key into the line that has the focus: it is sent
// whole and answered, and the command line is left empty.
async function askAndCheck(page, why) {
  const question = 'IS TOM A CAT?';
  const before = (await historyLines(page)).length;
  await giveKeys(page, [question, 'Enter']);
  while (await openDialog(page)) await pressKey(page, 'Enter');
  const history = (await historyLines(page)).slice(before);
  assert.equal(history.filter((l) => l.startsWith(' > ')).join('|'), ` > ${question}`, `${why}: ${history}`);
  assert.equal(history.at(-1), 'YES', `${why}: ${history}`);
  assert.equal(await page.$eval('#command', (c) => c.value), '', why);
}

test('typing goes on in the command line at once after every kind of dialog closes', async () => {
  const downloads = mkdtempSync(join(scratch, 'typing-'));
  // Each dialog kind: the two keys that open it, then the ones that close it.
  const kinds = [
    ['the name box of SAVE HISTORY.', ['SAVE HISTORY.', 'Enter', 'Enter']],
    ['the name box of SAVE COMMANDS., cancelled', ['SAVE COMMANDS.', 'Enter', 'Escape']],
    ['File information, then the name box of SAVE.', ['SAVE.', 'Enter', 'Cats', 'Tab', 'Eva', 'Enter', 'cats', 'Enter']],
    ['File information and the name box of SAVE., cancelled', ['SAVE.', 'Enter', 'Escape', 'Escape']],
    ['Set title', ['Alt+e', 't', 'Cats', 'Enter']],
    ['Set author, cancelled', ['Alt+e', 'a', 'Eva', 'Escape']],
    ['a question box', ['NEW.', 'Enter', 'n']],
    ['About', ['Alt+h', 'a', 'Escape']],
    ['HELP.', ['HELP.', 'Enter', 'Escape']],
  ];
  for (const [kind, keys] of kinds) {
    const page = await openPage(downloads);
    await giveKeys(page, ['TOM IS A CAT.', 'Enter']);
    await giveKeys(page, keys.slice(0, 2));
    assert.ok(await openDialog(page), `${kind}: a dialog is open`);
    await giveKeys(page, keys.slice(2));
    assert.equal(await openDialog(page), null, `${kind}: closed`);
    await askAndCheck(page, kind);
    await page.browserContext().close();
  }
});

test('a box with Ok alone is closed by Enter, Space or Escape wherever the focus is in it', async () => {
  // Each key, and what is clicked in the box before it (nothing: the focus
  // stays on Ok).
  const cases = [];
  for (const key of ['Enter', 'Space', 'Escape']) {
    for (const place of ['.message', 'h2', '.icon', null]) cases.push([key, place]);
  }
  const page = await openPage();
  await giveKeys(page, ['TOM IS A CAT.', 'Enter']);
  for (const [key, place] of cases) {
    const why = `${key} after a click on ${place}`;
    await giveKeys(page, ['TOM IS A CAT.', 'Enter']);
    assert.deepEqual(await dialogText(page), { caption: 'Error', text: 'ERROR: That link already exists!', buttons: ['Ok'] });
    if (place) await page.click(`dialog[open] ${place}`);
    assert.ok(await page.$eval('dialog[open]', (d) => d.contains(document.activeElement)), `${why}: the focus is in the box`);
    assert.equal(await page.$eval('dialog[open]', (d) => document.activeElement.tagName === 'BUTTON'), !place, why);
    await giveKeys(page, [key]);
    assert.equal(await openDialog(page), null, why);
    await askAndCheck(page, why);
  }
  await page.browserContext().close();
});

test('a line sent while the program loads is carried out once, when it is ready', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.on('pageerror', (e) => { throw e; });
  // The program's WebAssembly is held back until the line is sent (from the
  // network: the service worker's cache would hand it over unseen).
  await page.setBypassServiceWorker(true);
  let release = () => {};
  let released = new Promise((resolve) => { release = resolve; });
  let wasmAsked = false;
  await page.setRequestInterception(true);
  page.on('request', async (request) => {
    if (new URL(request.url()).pathname === '/kovira.wasm') {
      wasmAsked = true;
      await released;
    }
    await request.continue();
  });
  await page.goto(address);
  await page.waitForFunction(() => document.activeElement?.id === 'command', WAIT);
  await page.keyboard.type('TOM IS A CAT.');
  await page.keyboard.press('Enter');
  assert.ok(wasmAsked, 'the program was still arriving');
  const loading = await page.$eval('#loading', (l) => ({
    shown: !l.hidden && l.getClientRects().length > 0, text: l.textContent, role: l.getAttribute('role'),
    live: l.getAttribute('aria-live'), ready: document.body.dataset.ready ?? '',
  }));
  assert.deepEqual({ ...loading, text: /^Loading/.test(loading.text) },
    { shown: true, text: true, role: 'status', live: 'polite', ready: '' });
  assert.deepEqual(await historyLines(page), []);
  release();
  await page.waitForSelector('body[data-ready="true"]', WAIT);
  await page.waitForFunction(() => document.body.dataset.busy === '0', WAIT);
  const history = await historyLines(page);
  assert.deepEqual(history.filter((l) => l.startsWith(' > ')), [' > TOM IS A CAT.'], history.join('\n'));
  assert.equal(history.at(-1), 'Understood.');
  assert.equal(await page.$eval('#loading', (l) => l.getClientRects().length), 0, 'the loading line is gone');
  assert.equal(await page.$eval('#command', (c) => c.value), '');
  await askAndCheck(page, 'the next line');

  // Likewise while what was kept is put back at a reload: the line is sent
  // after the history that comes back.
  released = new Promise((resolve) => { release = resolve; });
  wasmAsked = false;
  const before = await historyLines(page);
  page.on('dialog', (dialog) => dialog.accept());  // leaving with a changed network
  await page.reload();
  await page.waitForFunction(() => document.activeElement?.id === 'command', WAIT);
  await page.keyboard.type('IS TOM AN ANIMAL?');
  await page.keyboard.press('Enter');
  assert.ok(wasmAsked, 'the program was still arriving');
  release();
  await page.waitForSelector('body[data-ready="true"]', WAIT);
  await page.waitForFunction(() => document.body.dataset.busy === '0', WAIT);
  const after = await historyLines(page);
  assert.deepEqual(after.slice(0, before.length), before);
  assert.deepEqual(after.slice(before.length, before.length + 2), ['', ' > IS TOM AN ANIMAL?']);
  assert.equal(await page.$eval('#command', (c) => c.value), '');
  await context.close();
});

// What a screen reader and a class see: the names, states and relations of
// the accessibility tree (page.accessibility.snapshot), keys, and the layout
// at a laptop's, a phone's and a 200% zoomed size.

// The nodes of an accessibility snapshot, depth first.
function axNodes(node) {
  return node ? [node, ...(node.children ?? []).flatMap(axNodes)] : [];
}

async function axOf(page, selector) {
  const element = await page.$(selector);
  assert.ok(element, `${selector} is on the page`);
  return page.accessibility.snapshot({ root: element, interestingOnly: false });
}

// The contrast ratio of two CSS colours (WCAG 2), each rgb() or rgba(); the
// background of an element is the first one not transparent among it and
// its ancestors.
function contrast(a, b) {
  const luminance = (colour) => {
    const [r, g, b2] = colour.match(/[\d.]+/g).slice(0, 3).map((v) => {
      const c = Number(v) / 255;
      return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b2;
  };
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

async function colours(page, selector) {
  return page.$eval(selector, (element) => {
    const background = (e) => {
      for (; e; e = e.parentElement) {
        const colour = getComputedStyle(e).backgroundColor;
        const alpha = colour.startsWith('rgba') ? Number(colour.match(/[\d.]+/g)[3]) : 1;
        if (alpha > 0) return colour;
      }
      return 'rgb(255, 255, 255)';
    };
    return { mark: background(element), around: background(element.parentElement), text: getComputedStyle(element).color };
  });
}

async function focusedId(page) {
  return page.evaluate(() => document.activeElement?.id || document.activeElement?.dataset.item
    || document.activeElement?.dataset.line || document.activeElement?.tagName);
}

const MENU_ITEMS = {
  File: ['Open…', 'Save…', 'Save history…', 'Save commands…', 'Copy link to this network', 'Examples…', 'Close'],
  Edit: ['Set title', 'Set author', 'Show trim comment', 'Show search messages', 'Network information', 'Picture',
    'Undo', 'Redo', 'Explain answer'],
  Help: ['Help', 'About'],
};

describe('small things a class notices', () => {
  test('menu items are named and shown by their plain text, a check by its state', async () => {
    const page = await openPage();
    // File > Examples is there once the site's list of lessons has been read.
    await page.waitForSelector('[data-item="examples"]', WAIT);
    const bar = await axOf(page, '#menubar');
    assert.equal(bar.role, 'menubar');
    assert.deepEqual(axNodes(bar).filter((n) => n.role === 'menuitem').map((n) => n.name), ['File', 'Edit', 'Help']);
    for (const [menu, items] of Object.entries(MENU_ITEMS)) {
      await page.click(`#menu-${menu.toLowerCase()}`);
      const tree = await axOf(page, `#menu-${menu.toLowerCase()}-items`);
      assert.equal(tree.role, 'menu');
      assert.equal(tree.name, menu, 'a menu is named by its opener');
      const named = axNodes(tree).filter((n) => n.role === 'menuitem' || n.role === 'menuitemcheckbox');
      assert.deepEqual(named.map((n) => n.name), items, `${menu}: the names as read`);
      // As shown: the spaces beside the underlined letter are kept.
      const shown = await page.$$eval(`#menu-${menu.toLowerCase()}-items [role^="menuitem"]`,
        (buttons) => buttons.map((b) => (b.querySelector('.label') ?? b).innerText.replace(/\n/g, '')));
      assert.deepEqual(shown, items, `${menu}: the labels as shown`);
      if (menu === 'Edit') {
        const check = named.find((n) => n.name === 'Show search messages');
        assert.equal(check.role, 'menuitemcheckbox');
        assert.equal(check.checked, true);
        assert.equal(named.find((n) => n.name === 'Show trim comment').checked, false);
        assert.equal(named.find((n) => n.name === 'Network information').keyshortcuts, 'F2');
        assert.equal(named.find((n) => n.name === 'Picture').keyshortcuts, 'F3');
      }
      await page.keyboard.press('Escape');
    }
    // Chosen, the check goes; the name stays.
    await page.$eval('[data-item="searchMessages"]', (b) => b.click());
    await settle(page);
    await page.click('#menu-edit');
    const item = axNodes(await axOf(page, '#menu-edit-items')).find((n) => n.role === 'menuitemcheckbox'
      && n.name === 'Show search messages');
    assert.equal(item.checked, false);
    await page.browserContext().close();
  });

  test('the menu bar is one Tab stop: arrows move between the menus and open them', async () => {
    const page = await openPage();
    // Back from the history: the menu bar once, then out of the page.
    assert.deepEqual(await page.$$eval('#menubar button', (bs) => bs.filter((b) => b.tabIndex >= 0).map((b) => b.id)),
      ['menu-file']);
    await page.focus('#history');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    assert.equal(await focusedId(page), 'menu-file');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await page.evaluate(() => Boolean(document.activeElement?.closest('#menubar'))), false, 'one stop');
    const expanded = () => page.$$eval('#menubar > .menu > button', (bs) => bs.map((b) => b.getAttribute('aria-expanded')));
    await page.focus('#menu-file');
    const steps = [
      ['ArrowRight', 'menu-edit'], ['ArrowRight', 'menu-help'], ['ArrowRight', 'menu-file'],
      ['ArrowLeft', 'menu-help'], ['End', 'menu-help'], ['Home', 'menu-file'], ['ArrowRight', 'menu-edit'],
    ];
    for (const [key, focus] of steps) {
      await page.keyboard.press(key);
      assert.equal(await focusedId(page), focus, `after ${key}`);
      assert.deepEqual(await expanded(), ['false', 'false', 'false'], `${key} opens nothing`);
      assert.deepEqual(await page.$$eval('#menubar > .menu > button', (bs) => bs.map((b) => b.tabIndex)),
        ['menu-file', 'menu-edit', 'menu-help'].map((id) => (id === focus ? 0 : -1)), 'one Tab stop');
    }
    // Down, Enter and Space open the menu at its first item, Up at its last;
    // Escape goes back to the menu bar.
    for (const [key, first] of [['ArrowDown', 'title'], ['Enter', 'title'], [' ', 'title'], ['ArrowUp', 'explain']]) {
      await page.keyboard.press(key);
      assert.deepEqual(await expanded(), ['false', 'true', 'false'], `${key} opens Edit`);
      assert.equal(await focusedId(page), first, `${key}: the focus in the menu`);
      await page.keyboard.press('Escape');
      assert.equal(await focusedId(page), 'menu-edit');
      assert.deepEqual(await expanded(), ['false', 'false', 'false']);
    }
    // In an open menu, Right opens the next one; the bar's Tab stop follows.
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowRight');
    assert.deepEqual(await expanded(), ['false', 'false', 'true']);
    assert.equal(await focusedId(page), 'help');
    await page.keyboard.press('Escape');
    assert.equal(await focusedId(page), 'menu-help');
    await page.keyboard.press('Tab');
    assert.equal(await focusedId(page), 'history');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await focusedId(page), 'menu-help');
    await page.keyboard.press('Escape');
    assert.equal(await focusedId(page), 'command');
    // Alt with a menu's letter from the command line: Escape goes back there.
    await page.keyboard.down('Alt');
    await page.keyboard.press('f');
    await page.keyboard.up('Alt');
    assert.equal(await focusedId(page), 'OPEN.');
    await page.keyboard.press('Escape');
    assert.equal(await focusedId(page), 'command');
    await page.browserContext().close();
  });

  test('the focused item\'s mark stands out at least 3:1, its text 4.5:1', async () => {
    const page = await openPage();
    await page.focus('#menu-file');
    await page.keyboard.press('ArrowRight');  // from the keyboard: the bar's own mark
    const marks = [['the menu bar', '#menu-edit']];
    const opener = await colours(page, '#menu-edit');
    await page.keyboard.press('ArrowDown');
    marks.push(['a menu', '[data-item="title"]']);
    const item = await colours(page, '[data-item="title"]');
    for (const [[where], { mark, around, text }] of [[marks[0], opener], [marks[1], item]]) {
      assert.ok(contrast(mark, around) >= 3, `${where}: ${mark} on ${around} is ${contrast(mark, around).toFixed(2)}:1`);
      assert.ok(contrast(text, mark) >= 4.5, `${where}: text ${text} on ${mark}`);
    }
    // Also under the mouse: a hovered item with the focus keeps the mark.
    await page.hover('[data-item="title"]');
    assert.deepEqual(await colours(page, '[data-item="title"]'), item);
    await page.browserContext().close();
  });

  test('message dialogs are described by their text; the command line is named once', async () => {
    const page = await openPage();
    const command = await axOf(page, '#command');
    assert.equal(command.role, 'textbox');
    assert.equal(command.name, 'Command:');
    assert.ok(!command.description, `read once, not again as its description: ${command.description}`);
    await typeLine(page, 'TOM IS A CAT.');
    await typeLine(page, 'TOM IS A CAT.');
    const box = axNodes(await axOf(page, 'dialog[open]')).find((n) => n.role === 'dialog');
    assert.equal(box.name, 'Error');
    assert.equal(box.description, 'ERROR: That link already exists!');
    await pressKey(page, 'Enter');
    await typeLine(page, 'NEW.');
    const question = axNodes(await axOf(page, 'dialog[open]')).find((n) => n.role === 'alertdialog');
    assert.deepEqual([question.name, question.description], ['Confirmation', 'Network is unsaved. Are you sure?']);
    await pressKey(page, 'Escape');
    await page.browserContext().close();
  });

  test('network information: its pages are tab panels, named by their tabs, chosen by arrows', async () => {
    const page = await openPage();
    await typeAnswered(page, 'TOM IS A CAT.');
    await pressMenuKey(page, 'F2');
    const nodes = axNodes(await axOf(page, 'dialog[open]'));
    assert.ok(nodes.some((n) => n.role === 'tablist'));
    assert.deepEqual(nodes.filter((n) => n.role === 'tab').map((n) => [n.name, n.selected ?? false]),
      [['Listing', true], ['Picture', false]]);
    const listing = nodes.find((n) => n.role === 'tabpanel');
    assert.equal(listing.name, 'Listing', 'the listing is named');
    const relations = () => page.$$eval('[role="tab"]', (tabs) => tabs.map((t) => {
      const panel = document.getElementById(t.getAttribute('aria-controls'));
      return { selected: t.getAttribute('aria-selected'), tabIndex: t.tabIndex, panel: panel?.getAttribute('role'),
        labelledBy: panel?.getAttribute('aria-labelledby') === t.id, shown: panel ? !panel.hidden : null };
    }));
    const state = (chosen) => [0, 1].map((i) => ({ selected: String(i === chosen), tabIndex: i === chosen ? 0 : -1,
      panel: 'tabpanel', labelledBy: true, shown: i === chosen }));
    assert.deepEqual(await relations(), state(0));
    assert.equal(await focusedId(page), 'netinfo-tab-0');
    for (const [key, chosen] of [['ArrowRight', 1], ['ArrowRight', 0], ['ArrowLeft', 1], ['Home', 0], ['End', 1]]) {
      await page.keyboard.press(key);
      assert.deepEqual(await relations(), state(chosen), `after ${key}`);
      assert.equal(await focusedId(page), `netinfo-tab-${chosen}`);
    }
    await pressKey(page, 'Escape');
    await page.browserContext().close();
  });

  test('Help opens first in the browser\'s language, its Hungarian marked lang="hu", the choice kept', async () => {
    const cases = [
      [['hu-HU', 'hu', 'en-US'], 'Magyar'], [['hu'], 'Magyar'], [['en-GB', 'en'], 'English'],
      [['de-DE', 'de'], 'English'], [['de-AT', 'hu-HU'], 'Magyar'],
    ];
    const opened = async (page) => page.$eval('dialog.help-panel', (d) => ({
      chosen: d.querySelector('input:checked').value, lang: d.querySelector('pre').lang,
      first: d.querySelector('pre').textContent.split('\n')[0],
      labels: [...d.querySelectorAll('.choices label')].map((l) => l.lang),
    }));
    const first = { Magyar: { lang: 'hu', first: 'Kovira súgó' }, English: { lang: 'en' } };
    for (const [languages, language] of cases) {
      const page = await openPage(null, null, { languages });
      await pressMenuKey(page, 'F1');
      const shown = await opened(page);
      assert.equal(shown.chosen, language, languages.join(','));
      assert.equal(shown.lang, first[language].lang);
      if (first[language].first) assert.equal(shown.first, first[language].first);
      assert.deepEqual(shown.labels, ['hu', 'en']);
      await page.browserContext().close();
    }
    // A Hungarian browser; English chosen: kept over the browser's language.
    const page = await openPage(null, null, { languages: ['hu-HU'] });
    await pressMenuKey(page, 'F1');
    await page.click('#help-panel-1');
    assert.equal((await opened(page)).lang, 'en');
    await page.click('#help-panel-0');
    assert.equal((await opened(page)).lang, 'hu');
    await page.click('#help-panel-1');
    await page.reload();
    await page.waitForSelector('body[data-ready="true"]', WAIT);
    await pressMenuKey(page, 'F1');
    assert.deepEqual(await opened(page), { chosen: 'English', lang: 'en', first: (await opened(page)).first,
      labels: ['hu', 'en'] });
    await page.browserContext().close();
  });

  test('Help and Explain wrap inside their panel on a laptop and a phone', async () => {
    for (const viewport of [{ width: 1366, height: 768 }, { width: 390, height: 844, isMobile: true, hasTouch: true }]) {
      const page = await openPage(null, null, { languages: ['hu-HU'] });
      await page.setViewport(viewport);
      for (const line of ['TOM IS A CAT.', 'A CAT IS AN ANIMAL.', 'IS TOM AN ANIMAL?']) await typeAnswered(page, line);
      const fits = (selector) => page.$eval(selector, (panel) => {
        const pre = panel.querySelector('pre');
        const box = panel.getBoundingClientRect();
        return { wraps: pre.scrollWidth <= pre.clientWidth, inside: box.left >= 0 && box.right <= window.innerWidth,
          page: document.documentElement.scrollWidth <= window.innerWidth };
      });
      const whole = { wraps: true, inside: true, page: true };
      await pressMenuKey(page, 'F1');
      assert.deepEqual(await fits('dialog.help-panel'), whole, `${viewport.width}: Magyar help`);
      await page.click('#help-panel-1');
      assert.deepEqual(await fits('dialog.help-panel'), whole, `${viewport.width}: English help`);
      await page.focus('dialog.help-panel pre');
      await page.keyboard.press('Escape');
      await page.$eval('[data-item="explain"]', (b) => b.click());
      await page.waitForFunction(() => document.body.dataset.busy === '0', WAIT);
      assert.deepEqual(await fits('dialog.explain'), whole, `${viewport.width}: the explanation`);
      // HELP. typed: the dialog wraps too.
      await page.focus('dialog.explain pre');
      await page.keyboard.press('Escape');
      await typeLine(page, 'HELP.');
      assert.deepEqual(await fits('dialog.help[open]'), whole, `${viewport.width}: HELP.`);
      await pressKey(page, 'Escape');
      await page.browserContext().close();
    }
  });

  test('at 200% zoom the network information\'s buttons stay in view', async () => {
    // A laptop's 1366 x 768 at 200%: the whole screen, and less the browser's bars.
    for (const height of [384, 340]) {
      const page = await openPage();
      await page.setViewport({ width: 683, height, deviceScaleFactor: 2 });
      for (const line of ['TOM IS A CAT.', 'A CAT IS AN ANIMAL.', "TOM'S COLOUR IS BLACK."]) await typeAnswered(page, line);
      await pressMenuKey(page, 'F2');
      // Each button and tab shown: whole inside the window and the dialog,
      // on top where it is, and the dialog has nothing to scroll to.
      const buttonsInView = () => page.$eval('dialog[open]', (dialog) => {
        const box = dialog.getBoundingClientRect();
        const buttons = [...dialog.querySelectorAll('.buttons button:not([hidden]), [role="tab"]')];
        return {
          scrolls: dialog.scrollHeight > dialog.clientHeight,
          buttons: buttons.map((b) => {
            const r = b.getBoundingClientRect();
            const whole = r.left >= Math.max(0, box.left) && r.top >= Math.max(0, box.top)
              && r.right <= Math.min(window.innerWidth, box.right) && r.bottom <= Math.min(window.innerHeight, box.bottom);
            const onTop = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2)?.closest('button') === b;
            return [b.textContent, whole && onTop];
          }),
        };
      });
      const allIn = ({ buttons }) => ({ scrolls: false, buttons: buttons.map(([name]) => [name, true]) });
      let shown = await buttonsInView();
      assert.deepEqual(shown, allIn(shown), `${height}: the listing`);
      assert.deepEqual(shown.buttons.map(([name]) => name), ['Listing', 'Picture', 'Save to TXT', 'Close']);
      await page.click('#netinfo-tab-1');
      await page.waitForSelector('#netinfo-picture svg', WAIT);
      shown = await buttonsInView();
      assert.deepEqual(shown, allIn(shown), `${height}: the picture`);
      assert.deepEqual(shown.buttons.map(([name]) => name), ['Listing', 'Picture', 'Save picture', 'Open beside', 'Close']);
      await pressKey(page, 'Escape');
      await page.browserContext().close();
    }
  });
});

// The picture panel as the page shows it: its boxes' names, the names in
// red, how many times it was drawn, its zoom and whether it is fitted.
async function panelState(page) {
  return page.evaluate(() => {
    const panel = document.getElementById('picture-panel');
    const view = document.getElementById('picture-view');
    const names = (selector) => [...panel.querySelectorAll(selector)].map((t) => t.textContent).sort();
    const red = (kind) => [...panel.querySelectorAll(`svg g.${kind}`)]
      .filter((g) => g.querySelector('[stroke="#d0202a"]'))
      .map((g) => (kind === 'node' ? g.querySelector('text') : g.querySelector('title')).textContent).sort();
    return {
      open: !panel.hidden && panel.getClientRects().length > 0,
      boxes: names('svg g.node text'),
      redBoxes: red('node'),
      redLinks: red('edge'),
      drawings: Number(panel.dataset.drawings ?? 0),
      state: panel.dataset.state,
      note: panel.querySelector('.picture-note').hidden ? '' : panel.querySelector('.picture-note').textContent,
      zoom: Number(view.dataset.zoom),
      fit: view.dataset.fit === 'true',
      focus: document.activeElement.id,
    };
  });
}

// Waits until the panel has been drawn more than `drawings` times and is not
// laying out a newer network.
async function waitForDrawing(page, drawings) {
  await page.waitForFunction((before) => {
    const panel = document.getElementById('picture-panel');
    return Number(panel.dataset.drawings ?? 0) > before && panel.dataset.state !== 'drawing';
  }, WAIT, drawings);
  return panelState(page);
}

// What the picture is, measured on the screen: the names' size in CSS
// pixels against the history's text, the picture's size against the room
// the panel gives it, and the room's own.
async function pictureGeometry(page) {
  return page.evaluate(() => {
    const view = document.getElementById('picture-view');
    const svg = view.querySelector('svg');
    const box = svg.getBoundingClientRect();
    const [, , width, height] = svg.getAttribute('viewBox').split(/\s+/).map(Number);
    const font = Number(svg.querySelector('g.node text').getAttribute('font-size'));
    const style = getComputedStyle(view);
    return {
      namePx: (font * box.width) / width,
      nameHeightPx: (font * box.height) / height,
      historyPx: parseFloat(getComputedStyle(document.getElementById('history')).fontSize),
      width: box.width,
      height: box.height,
      roomX: view.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight),
      roomY: view.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom),
    };
  });
}

// Typed key by key into the command line, as a person types, and answered:
// the boxes a question raises (its search messages) closed by Enter.
async function typeInCommandLine(page, line) {
  await page.keyboard.type(line);
  await page.keyboard.press('Enter');
  await settle(page);
  while (await openDialog(page)) await pressKey(page, 'Enter');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'command', `${line}: typing goes on`);
}

// Two frames later: what a resize set off has run.
function nextFrames(page) {
  return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

const near = (a, b, why) => assert.ok(Math.abs(a - b) < 0.5, `${why}: ${a} against ${b}`);

describe('the picture panel and the console for a projector', () => {
  test('F3 opens the picture beside the history; typing goes on and each line is drawn at once', async () => {
    const page = await openPage();
    await page.setViewport({ width: 1280, height: 800 });
    assert.equal((await panelState(page)).open, false, 'closed at first');
    await page.keyboard.press('F3');
    let state = await panelState(page);
    assert.equal(state.open, true);
    assert.equal(state.focus, 'command', 'the focus stays in the command line');
    await page.waitForFunction(() => document.getElementById('picture-panel').dataset.state === 'none', WAIT);
    assert.equal((await panelState(page)).note, 'Teach me: TOM IS A CAT.');

    // Beside the history, which keeps a readable width.
    const [history, panel] = await page.evaluate(() => ['#history', '#picture-panel']
      .map((s) => document.querySelector(s).getBoundingClientRect().toJSON()));
    assert.ok(panel.left >= history.right, 'beside the history');
    const historyPx = await page.$eval('#history', (h) => parseFloat(getComputedStyle(h).fontSize));
    assert.ok(history.width >= 24 * historyPx, `the history is ${history.width}px wide`);

    // Typed straight after, without a click: a statement, then a question.
    let drawings = state.drawings;
    await typeInCommandLine(page, 'TOM IS A CAT.');
    state = await waitForDrawing(page, drawings);
    assert.equal((await historyLines(page)).at(-2), ' > TOM IS A CAT.');
    assert.deepEqual(state.boxes, ['CAT', 'TOM']);
    assert.deepEqual(state.redBoxes, []);
    // The history does not wait for the picture: when the line's call ends,
    // its answer is there and the picture is still to be laid out.
    await page.evaluate(() => {
      const panel = document.getElementById('picture-panel');
      new MutationObserver((records, observer) => {
        if (document.body.dataset.busy !== '0') return;
        window.atAnswer = { state: panel.dataset.state, said: document.getElementById('history').lastChild.textContent.trim() };
        observer.disconnect();
      }).observe(document.body, { attributes: true, attributeFilter: ['data-busy'] });
    });
    for (const line of ['A CAT IS AN ANIMAL.', 'EVI IS A CAT.']) {
      drawings = state.drawings;
      await typeInCommandLine(page, line);
      state = await waitForDrawing(page, drawings);
    }
    assert.deepEqual(await page.evaluate(() => window.atAnswer), { state: 'drawing', said: 'Understood.' });
    assert.deepEqual(state.boxes, ['ANIMAL', 'CAT', 'EVI', 'TOM']);
    drawings = state.drawings;
    await typeInCommandLine(page, 'IS TOM AN ANIMAL?');
    state = await waitForDrawing(page, drawings);
    assert.equal((await historyLines(page)).at(-1), 'YES');
    // What the search took, from TOM up through CAT, and not EVI beside it.
    assert.ok(['CAT', 'TOM'].every((n) => state.redBoxes.includes(n)), `the search in red: ${state.redBoxes}`);
    assert.ok(!state.redBoxes.includes('EVI'), `the search in red: ${state.redBoxes}`);
    assert.equal(state.redLinks.length, 2, `the two links up to ANIMAL in red: ${state.redLinks}`);
    assert.equal(state.focus, 'command');

    // The names at least as large as the history's text: at 100% exactly.
    const shape = await pictureGeometry(page);
    near(shape.namePx, shape.historyPx * state.zoom, 'a name at the zoom');
    assert.ok(shape.namePx >= shape.historyPx - 0.01);

    // The same question again gives the same picture: it is not drawn again.
    await page.$eval('#picture-panel svg', (svg) => { svg.dataset.kept = 'yes'; });
    await typeInCommandLine(page, 'IS TOM AN ANIMAL?');
    const after = await panelState(page);
    assert.equal(after.drawings, state.drawings, 'nothing drawn again');
    assert.equal(await page.$eval('#picture-panel svg', (svg) => svg.dataset.kept), 'yes');

    // Lines pasted at once: the picture ends with the last network, however
    // many of the networks between were laid out.
    drawings = after.drawings;
    await page.evaluate(() => {
      const data = new DataTransfer();
      data.setData('text/plain', 'REX IS A DOG.\nA DOG IS AN ANIMAL.\nFIDO IS A DOG.\nIS REX AN ANIMAL?\n');
      document.getElementById('command').dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    });
    await settle(page);
    while (await openDialog(page)) await pressKey(page, 'Enter');
    state = await waitForDrawing(page, drawings);
    assert.deepEqual(state.boxes, ['ANIMAL', 'CAT', 'DOG', 'EVI', 'FIDO', 'REX', 'TOM']);
    assert.ok(['DOG', 'REX'].every((n) => state.redBoxes.includes(n)), `the last search: ${state.redBoxes}`);
    assert.ok(!['CAT', 'TOM'].some((n) => state.redBoxes.includes(n)), `only the last search: ${state.redBoxes}`);
    if (process.env.KOVIRA_PICTURE_SHOT) await page.screenshot({ path: process.env.KOVIRA_PICTURE_SHOT });

    // Escape in the panel closes it and gives the command line the focus.
    await page.focus('#picture-view');
    await page.keyboard.press('Escape');
    state = await panelState(page);
    assert.equal(state.open, false);
    assert.equal(state.focus, 'command');
    await page.browserContext().close();
  });

  test('Fit is kept across redraws and resizes; a zoom is kept until Fit', async () => {
    const page = await openPage();
    await page.setViewport({ width: 1920, height: 1080 });
    await page.click('#menu-edit');
    await page.click('[data-item="picture"]');
    assert.equal((await panelState(page)).focus, 'command', 'from the menu too');
    let state = await panelState(page);
    await typeInCommandLine(page, 'TOM IS A CAT.');
    state = await waitForDrawing(page, state.drawings);
    // Fitted: the whole picture in the panel, filling it one way, never
    // under 100%.
    const fitted = async (why) => {
      const shape = await pictureGeometry(page);
      const fill = Math.max(shape.width / shape.roomX, shape.height / shape.roomY);
      const s = await panelState(page);
      assert.equal(s.fit, true, why);
      if (s.zoom > 1 && s.zoom < 4) assert.ok(fill > 0.98 && fill <= 1.0001, `${why}: fills the panel (${fill})`);
      else if (s.zoom === 4) assert.ok(fill <= 1.0001, `${why}: enlarged 4 times at most, inside the panel`);
      else assert.ok(fill >= 0.99, `${why}: at 100% it is larger than the panel`);
      assert.ok(s.zoom >= 1 && s.zoom <= 4, why);
      near(shape.namePx, shape.historyPx * s.zoom, why);
      return s.zoom;
    };
    assert.equal(await fitted('first drawn'), 4, 'two names on a wide screen: enlarged 4 times, no more');
    state = await panelState(page);
    await typeInCommandLine(page, 'A CAT IS AN ANIMAL.');
    state = await waitForDrawing(page, state.drawings);
    const taller = await fitted('drawn again');
    await page.setViewport({ width: 1000, height: 500 });
    await page.waitForFunction((z) => Number(document.getElementById('picture-view').dataset.zoom) !== z, WAIT, taller);
    assert.ok(await fitted('a smaller window') < taller);

    // Zoomed by keys in the panel: kept across a redraw and a resize.
    await page.focus('#picture-view');
    const fitZoom = (await panelState(page)).zoom;
    await page.keyboard.press('+');
    state = await panelState(page);
    near(state.zoom * 100, fitZoom * 125, '+');
    assert.equal(state.fit, false);
    await page.keyboard.press('-');
    await page.keyboard.press('-');
    near((await panelState(page)).zoom * 100, (fitZoom / 1.25) * 100, '-');
    await page.keyboard.press('+');
    await page.keyboard.press('+');
    const zoomed = (await panelState(page)).zoom;
    await page.focus('#command');
    await typeInCommandLine(page, 'EVI IS A CAT.');
    state = await waitForDrawing(page, state.drawings);
    assert.equal(state.zoom, zoomed, 'kept across a redraw');
    assert.equal(state.fit, false);
    await page.setViewport({ width: 1200, height: 760 });
    await nextFrames(page);  // a resize is observed before the next frame is drawn
    assert.equal((await panelState(page)).zoom, zoomed, 'kept across a resize');
    near((await pictureGeometry(page)).namePx, (await pictureGeometry(page)).historyPx * zoomed, 'drawn at it');

    // Ctrl+wheel on the picture zooms it, not the page.
    const view = await page.$eval('#picture-view', (v) => v.getBoundingClientRect().toJSON());
    await page.mouse.move(view.left + view.width / 2, view.top + view.height / 2);
    await page.keyboard.down('Control');
    await page.mouse.wheel({ deltaY: -150 });
    await page.keyboard.up('Control');
    await page.waitForFunction((z) => Number(document.getElementById('picture-view').dataset.zoom) > z, WAIT, zoomed);
    near((await panelState(page)).zoom * 100, zoomed * Math.exp(0.5) * 100, 'Ctrl+wheel');
    assert.equal(await page.evaluate(() => window.visualViewport.scale), 1, 'the page is not zoomed');

    // A drag scrolls the enlarged picture.
    const scrolled = () => page.$eval('#picture-view', (v) => [v.scrollLeft, v.scrollTop]);
    await page.$eval('#picture-view', (v) => { v.scrollLeft = 0; v.scrollTop = 0; });
    await page.mouse.move(view.left + view.width / 2, view.top + view.height / 2);
    await page.mouse.down();
    await page.mouse.move(view.left + view.width / 2 - 60, view.top + view.height / 2 - 40, { steps: 4 });
    await page.mouse.up();
    const [left, top] = await scrolled();
    const [mostX, mostY] = await page.$eval('#picture-view',
      (v) => [v.scrollWidth - v.clientWidth, v.scrollHeight - v.clientHeight]);
    assert.ok(mostX > 60, 'wider than the panel');
    assert.ok(Math.abs(left - 60) <= 1 && Math.abs(top - Math.min(40, mostY)) <= 1, `scrolled by the drag: ${left}, ${top}`);

    // Fit, by its button, then kept across a redraw; 0 fits too.
    await page.click('#picture-fit');
    await fitted('Fit');
    state = await panelState(page);
    await page.focus('#command');
    await typeInCommandLine(page, 'IS EVI AN ANIMAL?');
    state = await waitForDrawing(page, state.drawings);
    await fitted('Fit drawn again');
    await page.click('#picture-zoom-in');
    assert.equal((await panelState(page)).fit, false, 'its button zooms in');
    assert.equal((await panelState(page)).focus, 'command', 'a click on it leaves the typing in the command line');
    await page.focus('#picture-view');
    await page.keyboard.press('0');
    await fitted('0');
    await page.browserContext().close();
  });

  test('two fingers pinch the picture, and the page itself stays unzoomed', async () => {
    const page = await openPage();
    await page.setViewport({ width: 1280, height: 800, hasTouch: true });
    await page.keyboard.press('F3');
    let state = await panelState(page);
    await typeInCommandLine(page, 'TOM IS A CAT.');
    state = await waitForDrawing(page, state.drawings);
    const before = state.zoom;
    const view = await page.$eval('#picture-view', (v) => v.getBoundingClientRect().toJSON());
    assert.equal(await page.$eval('#picture-view', (v) => getComputedStyle(v).touchAction), 'none');
    const x = view.left + view.width / 2;
    const y = view.top + view.height / 2;
    const cdp = await page.createCDPSession();
    const touch = (type, spread) => cdp.send('Input.dispatchTouchEvent', {
      type, touchPoints: type === 'touchEnd' ? [] : [{ x: x - spread, y, id: 1 }, { x: x + spread, y, id: 2 }],
    });
    await touch('touchStart', 40);
    for (const spread of [50, 60, 70, 80]) await touch('touchMove', spread);
    await touch('touchEnd', 0);
    await page.waitForFunction((z) => Number(document.getElementById('picture-view').dataset.zoom) > z, WAIT, before);
    near((await panelState(page)).zoom * 100, before * 2 * 100, 'twice as far apart, twice the zoom');
    assert.equal(await page.evaluate(() => window.visualViewport.scale), 1);
    await page.browserContext().close();
  });

  test('on a phone the picture takes the full width above the history', async () => {
    const page = await openPage();
    await page.setViewport({ width: 390, height: 844 });
    await page.keyboard.press('F3');
    let state = await panelState(page);
    await typeInCommandLine(page, 'TOM IS A CAT.');
    state = await waitForDrawing(page, state.drawings);
    const [main, history, panel, command] = await page.evaluate(() => ['main', '#history', '#picture-panel', '#command']
      .map((s) => document.querySelector(s).getBoundingClientRect().toJSON()));
    assert.ok(panel.width >= main.width - 20, `the full width: ${panel.width} of ${main.width}`);
    assert.ok(panel.bottom <= history.top, 'above the history');
    assert.equal(await page.$eval('.picture-split', (s) => s.getClientRects().length), 0, 'no split above');
    // The legend folded, so that the picture keeps its room.
    assert.equal(await page.$eval('#picture-panel details', (d) => d.open), false);
    const view = await page.$eval('#picture-view', (v) => v.getBoundingClientRect().height);
    assert.ok(view >= 250, `the picture's room: ${view}px`);
    assert.ok(history.height > 100, 'the history stays in view');
    assert.ok(command.bottom <= 844, 'so does the command line');
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), true);
    assert.equal(state.focus, 'command');
    await page.browserContext().close();
  });

  test('the panel stays open across a reload, and closed once closed; Network information opens it beside', async () => {
    const page = await openPage();
    await page.setViewport({ width: 1280, height: 800 });
    await typeLine(page, 'TOM IS A CAT.');
    await pressMenuKey(page, 'F2');
    await page.click('#netinfo-tab-1');
    await page.waitForSelector('#netinfo-picture svg', WAIT);
    await page.click('#open-beside');
    assert.equal(await page.$('dialog[open]'), null, 'the dialog gives way to the panel');
    let state = await waitForDrawing(page, 0);
    assert.deepEqual(state.boxes, ['CAT', 'TOM']);
    assert.equal(state.focus, 'command');
    await reload(page);
    state = await waitForDrawing(page, 0);
    assert.equal(state.open, true, 'open again after the reload');
    assert.deepEqual(state.boxes, ['CAT', 'TOM'], 'with the kept network');
    await page.click('#picture-close');
    assert.equal((await panelState(page)).open, false);
    await reload(page);
    assert.equal((await panelState(page)).open, false, 'closed after the reload');
    await page.browserContext().close();
  });

  test('the split between the history and the picture moves by a drag or the arrows, and is kept', async () => {
    const page = await openPage();
    await page.setViewport({ width: 1280, height: 800 });
    await page.keyboard.press('F3');
    await typeInCommandLine(page, 'TOM IS A CAT.');
    const widths = () => page.evaluate(() => ({
      history: document.getElementById('history').getBoundingClientRect().width,
      panel: document.getElementById('picture-panel').getBoundingClientRect().width,
      share: Number(document.querySelector('.picture-split').getAttribute('aria-valuenow')),
      readable: 24 * parseFloat(getComputedStyle(document.getElementById('history')).fontSize),
    }));
    const first = await widths();
    assert.equal(first.share, 57);
    await page.focus('.picture-split');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('ArrowLeft');
    const wider = await widths();
    assert.equal(wider.share, 67);
    assert.ok(wider.panel > first.panel + 100 && wider.history < first.history - 100, 'the panel wider by the keys');
    // Dragged far to the left: the history keeps its readable width.
    const split = await page.$eval('.picture-split', (s) => s.getBoundingClientRect().toJSON());
    await page.mouse.move(split.left + split.width / 2, split.top + 100);
    await page.mouse.down();
    await page.mouse.move(100, split.top + 100, { steps: 5 });
    await page.mouse.up();
    const far = await widths();
    assert.equal(far.share, 80);
    near(far.history, far.readable, 'the history as narrow as it may be');
    // Dragged back to the right, then kept across a reload.
    await page.mouse.move(far.history + 10, split.top + 100);
    await page.mouse.down();
    await page.mouse.move(900, split.top + 100, { steps: 5 });
    await page.mouse.up();
    const back = await widths();
    assert.ok(back.share < 40 && back.share >= 20, `dragged back: ${back.share}`);
    await reload(page);
    assert.deepEqual(await widths(), back, 'kept across a reload');
    await page.browserContext().close();
  });

  test('Full screen: the panel alone, by its button or F; Escape and F leave it', async () => {
    const page = await openPage();
    await page.setViewport({ width: 1280, height: 800 });
    await page.keyboard.press('F3');
    let state = await panelState(page);
    await typeInCommandLine(page, 'TOM IS A CAT.');
    state = await waitForDrawing(page, state.drawings);
    const fullScreen = () => page.evaluate(() => document.fullscreenElement?.id ?? null);
    await page.click('#picture-full-screen');
    await page.waitForFunction(() => document.fullscreenElement !== null, WAIT);
    assert.equal(await fullScreen(), 'picture-panel');
    // The button hears of it with the browser's fullscreenchange, which may
    // come a frame after fullscreenElement is set.
    await page.waitForFunction(
      () => document.getElementById('picture-full-screen').getAttribute('aria-pressed') === 'true', WAIT);
    await page.focus('#picture-view');
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.fullscreenElement === null, WAIT);
    assert.equal((await panelState(page)).open, true, 'Escape leaves full screen, not the panel');
    await page.keyboard.press('f');
    await page.waitForFunction(() => document.fullscreenElement !== null, WAIT);
    await page.keyboard.press('f');
    await page.waitForFunction(() => document.fullscreenElement === null, WAIT);
    // The button follows the browser's own leaving, which it hears of after.
    await page.waitForFunction(
      () => document.getElementById('picture-full-screen').getAttribute('aria-pressed') === 'false', WAIT);
    await page.browserContext().close();
  });

  test('Save picture offers the picture as SVG and as PNG', async () => {
    const downloads = mkdtempSync(join(scratch, 'picture-'));
    const page = await openPage(downloads);
    await page.setViewport({ width: 1280, height: 800 });
    await page.keyboard.press('F3');
    let state = await panelState(page);
    for (const line of ['TOM IS A CAT.', 'ÉVI IS A CAT.', 'IS TOM A CAT?']) await typeInCommandLine(page, line);
    state = await waitForDrawing(page, state.drawings);
    const shape = await pictureGeometry(page);
    const atFull = await page.$eval('#picture-view svg', (svg) => svg.getAttribute('viewBox').split(/\s+/).map(Number));

    // [what is typed, the type chosen, the file that comes]
    const saves = [
      [null, null, 'Network.svg'],
      ['board', 'PNG picture (*.png)', 'board.png'],
      ['Network.svg', 'PNG picture (*.png)', 'Network.png'],
      ['lesson.png', 'SVG picture (*.svg)', 'lesson.svg'],
    ];
    for (const [typed, type, file] of saves) {
      await page.click('#picture-save');
      await page.waitForSelector('#file-name', WAIT);
      assert.equal(await page.$eval('#file-name', (f) => f.value), 'Network.svg');
      if (typed !== null) await page.$eval('#file-name', (f, text) => { f.value = text; }, typed);
      if (type !== null) await page.select('#file-type', type);
      const downloaded = waitForDownload(page);
      await page.focus('#file-name');
      await pressKey(page, 'Enter');
      await downloaded;
      const bytes = readFileSync(join(downloads, file));
      if (file.endsWith('.svg')) {
        const text = bytes.toString('utf8');
        assert.match(text, /^<\?xml[^>]*\?>\n<svg[^>]*xmlns="http:\/\/www\.w3\.org\/2000\/svg"/, file);
        assert.ok(text.includes('>ÉVI<') && text.includes('#d0202a'), `${file}: the names and the search`);
        const width = Number(/<svg[^>]* width="(\d+)"/.exec(text)?.[1]);
        near(width, Math.round(atFull[2] * shape.historyPx / 10), `${file}: at 100%`);
      } else {
        assert.deepEqual([...bytes.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a], file);
        // IHDR: twice the picture's 100%.
        near(bytes.readUInt32BE(16), Math.round(atFull[2] * 2 * shape.historyPx / 10), `${file}: its width`);
        near(bytes.readUInt32BE(20), Math.round(atFull[3] * 2 * shape.historyPx / 10), `${file}: its height`);
      }
      assert.equal((await panelState(page)).focus, 'command', `${file}: the typing goes on`);
    }
    assert.deepEqual(await page.evaluate(() => window.refused), [], 'the policy refused nothing');
    await page.browserContext().close();
  });

  test('Ctrl++ and Ctrl+- scale the whole console, not the browser, and the scale is kept', async () => {
    const page = await openPage();
    await page.setViewport({ width: 1280, height: 800 });
    await page.keyboard.press('F3');
    await typeInCommandLine(page, 'TOM IS A CAT.');
    await waitForDrawing(page, 1);
    // The picture zoomed: its 100% follows the console's scale, the zoom stays.
    await page.click('#picture-zoom-out');
    const zoom = (await panelState(page)).zoom;
    await page.focus('#command');
    await page.evaluate(() => {
      window.prevented = [];
      window.addEventListener('keydown', (e) => {
        if (e.ctrlKey && ['=', '+', '-', '0'].includes(e.key)) window.prevented.push(e.defaultPrevented);
      });
    });
    const sizes = () => page.evaluate(() => ['#history', '#command', '#menu-edit', '#picture-panel-title', '#status']
      .map((s) => parseFloat(getComputedStyle(document.querySelector(s)).fontSize)));
    const plain = await sizes();
    const ctrl = async (key) => {
      await page.keyboard.down('Control');
      await page.keyboard.press(key);
      await page.keyboard.up('Control');
    };
    // [keys, the scale after them]
    const steps = [[['='], 1.1], [['='], 1.25], [['+'], 1.5], [['-'], 1.25], [['0'], 1], [['-', '-'], 0.8],
      [['0', '+', '+', '+', '+', '+', '+', '+', '+', '+'], 3]];
    for (const [keys, scale] of steps) {
      for (const key of keys) await ctrl(key);
      const now = await sizes();
      now.forEach((size, i) => near(size * 100, plain[i] * scale * 100, `${keys} gives ${scale}: ${now}`));
      const shape = await pictureGeometry(page);
      near(shape.namePx, plain[0] * scale * zoom, `${keys}: the picture's names`);
      assert.equal((await panelState(page)).zoom, zoom);
    }
    const prevented = await page.evaluate(() => window.prevented);
    assert.deepEqual(prevented, prevented.map(() => true), 'the browser does not zoom too');
    assert.equal(prevented.length, 17);
    assert.equal(await page.evaluate(() => window.visualViewport.scale), 1);
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), true,
      'at 3 the page still fits without sideways scrolling');
    await ctrl('-');
    await reload(page);
    (await sizes()).forEach((size, i) => near(size * 100, plain[i] * 2.5 * 100, 'kept after a reload'));
    await ctrl('0');
    await reload(page);
    (await sizes()).forEach((size, i) => near(size, plain[i], 'its own size kept'));
    await page.browserContext().close();
  });

  test('the empty command line says what to type until the first line is sent', async () => {
    const page = await openPage();
    const hint = () => page.$eval('#command', (c) => c.getAttribute('placeholder'));
    assert.equal(await hint(), 'Type a sentence, e.g. TOM IS A CAT.');
    await page.type('#command', 'TOM');
    await page.$eval('#command', (c) => { c.value = ''; });
    assert.equal(await hint(), 'Type a sentence, e.g. TOM IS A CAT.', 'typing and deleting keep it');
    await typeLine(page, 'TOM IS A CAT.');
    assert.equal(await hint(), null);
    await typeLine(page, 'NEW.');
    while (await openDialog(page)) await pressKey(page, 'Enter');
    assert.equal(await hint(), null, 'a new network does not bring it back');
    await reload(page);
    assert.equal(await hint(), null, 'nor a reload');
    await page.browserContext().close();
  });
});

// The page with no network, networks handed over by a link, and File >
// Examples. Each of these tests that changes the site, or cuts its network,
// serves a copy of the site of its own, at an address of its own (so with a
// service worker and storage of its own).
const offlineGenerator = join(here, '..', '..', 'src', 'web', 'offline');

async function siteCopy(change = () => {}) {
  const folder = mkdtempSync(join(scratch, 'site-'));
  cpSync(site, folder, { recursive: true });
  change(folder);
  const { child, address: at } = await serveFolder(folder);
  copyServers.add(child);
  const stop = () => new Promise((resolve) => {
    child.removeAllListeners('exit');
    child.on('exit', resolve);
    copyServers.delete(child);
    child.kill();
  });
  return { folder, address: at, stop };
}

// The service worker and its cache rewritten for the files of folder, as a
// build writes them.
function rebuildServiceWorker(folder) {
  const result = spawnSync('cmake', [`-DSITE=${folder}`, `-DTEMPLATE=${join(offlineGenerator, 'service_worker.js.in')}`,
    '-P', join(offlineGenerator, 'write_service_worker.cmake')], { encoding: 'utf8' });
  assert.equal(result.status, 0, result.stderr);
  // The test's server tells a file's time in whole seconds and answers "not
  // modified" to a browser that asks with the time it was told: a page or a
  // worker rewritten within the second the site was copied in would never be
  // seen (a server in use has no such second).
  const later = new Date(Date.now() + 2000);
  for (const name of ['index.html', 'service_worker.js', 'version.json'])
    utimesSync(join(folder, name), later, later);
}

// A page of a new browser context at url, once it has started.
async function openAt(url, context = null) {
  context ??= await browser.createBrowserContext();
  const page = await context.newPage();
  page.on('pageerror', (e) => { throw e; });
  await page.setViewport({ width: 800, height: 600 });
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]', WAIT);
  await settle(page);
  return page;
}

// Until the page is in the hands of a service worker whose cache holds
// name (a path of the site).
async function waitUntilKept(page, name) {
  await page.waitForFunction(async (kept) => {
    if (!navigator.serviceWorker.controller) return false;
    for (const cache of await caches.keys()) {
      if (await (await caches.open(cache)).match(kept)) return true;
    }
    return false;
  }, { polling: 100, ...WAIT }, name);
}

async function drawPicture(page) {
  await pressMenuKey(page, 'F2');
  await page.click('#netinfo-tab-1');
  await page.waitForFunction(() => document.querySelector('#netinfo-picture svg')
    || /cannot be drawn/.test(document.querySelector('#netinfo-picture').textContent), WAIT);
  const drawn = await page.$eval('#netinfo-picture', (p) => (p.querySelector('svg')
    ? [...p.querySelectorAll('svg g.node text')].map((t) => t.textContent).sort().join(' ') : p.textContent));
  await pressKey(page, 'Escape');
  return drawn;
}

// An example lesson for a copy of the site: the network file written by the
// native program, its questions in both languages, and the list.
function writeExamples(folder, lessons) {
  const examples = join(folder, 'examples');
  mkdirSync(examples, { recursive: true });
  const list = [];
  for (const { name, title, lines, en, hu } of lessons) {
    runNative([...lines, 'SAVE.', title, 'Kovira', name], examples);
    writeFileSync(join(examples, `${name}.en.txt`), en);
    writeFileSync(join(examples, `${name}.hu.txt`), hu);
    list.push({ file: `${name}.kvr`, title, questions: { en: `${name}.en.txt`, hu: `${name}.hu.txt` } });
  }
  writeFileSync(join(examples, 'index.json'), JSON.stringify({ examples: list }));
}

const CATS = { name: 'cats', title: 'Cats', lines: ['Tom is a cat.', 'A cat is an animal.'],
  en: 'IS TOM AN ANIMAL?\n', hu: 'TOM ÁLLAT?\n' };
const BIRDS = { name: 'birds', title: 'Birds', lines: ['Tweety is a canary.', 'A canary is a bird.'],
  en: 'IS TWEETY A BIRD?\n', hu: 'TWEETY MADÁR?\n' };

describe('the page with no network', () => {
  test('after one visit the page starts, answers, draws its picture and opens examples with no network', async () => {
    const copy = await siteCopy((folder) => {
      writeExamples(folder, [CATS]);
      rebuildServiceWorker(folder);
    });
    const page = await openAt(copy.address);
    await typeAnswered(page, 'Tom is a cat.');
    await waitUntilKept(page, 'viz-standalone.mjs');
    await waitUntilKept(page, 'examples/cats.en.txt');
    await copy.stop();
    await page.setOfflineMode(true);

    const served = [];
    page.on('response', (r) => served.push([new URL(r.url()).pathname, r.fromServiceWorker(), r.status()]));
    await reload(page);
    for (const name of ['/', '/page.js', '/kovira.js', '/kovira.wasm']) {
      assert.deepEqual(served.find(([path]) => path === name), [name, true, 200], `${name} from the cache`);
    }
    await typeAnswered(page, 'Is Tom a cat?');
    assert.equal((await historyLines(page)).at(-1), 'YES');
    assert.equal(await drawPicture(page), 'CAT TOM');

    await giveKeys(page, ['Alt+f', 'e']);
    await page.waitForSelector('dialog.examples[open]', WAIT);
    await pressKey(page, 'Enter');  // Cats; the network in the page is unsaved: asked first
    assert.equal((await dialogText(page)).caption, 'Confirmation');
    await pressKey(page, 'y');
    await page.waitForSelector('dialog.questions[open]', WAIT);
    assert.equal(await page.$eval('dialog.questions pre', (p) => p.textContent), CATS.en);
    await typeAnswered(page, 'Is Tom an animal?');
    assert.equal((await historyLines(page)).at(-1), 'YES');
    await page.browserContext().close();
  });

  test('Graphviz that could not be loaded is tried again with the next picture', async () => {
    const away = (folder) => join(folder, 'viz-standalone.mjs.away');
    const copy = await siteCopy((folder) => renameSync(join(folder, 'viz-standalone.mjs'), away(folder)));
    const page = await openAt(copy.address);
    await typeAnswered(page, 'Tom is a cat.');
    assert.match(await drawPicture(page), /^The picture cannot be drawn: .+/);
    assert.match(await drawPicture(page), /^The picture cannot be drawn: .+/, 'still not there');
    renameSync(away(copy.folder), join(copy.folder, 'viz-standalone.mjs'));
    assert.equal(await drawPicture(page), 'CAT TOM');
    await page.browserContext().close();
    await copy.stop();
  });

  test('a new version of the site is taken at the next start, not in the middle of a lesson, and said once', async () => {
    const copy = await siteCopy();
    const page = await openAt(copy.address);
    await typeAnswered(page, 'Tom is a cat.');
    await waitUntilKept(page, 'kovira.wasm');
    const status = () => page.$eval('#status', (s) => s.textContent);
    const newVersion = () => page.$('meta[name="kovira-test-version"]');
    assert.doesNotMatch(await status(), /updated/);

    // A new build of the site, found while the lesson goes on: it waits.
    const index = join(copy.folder, 'index.html');
    writeFileSync(index, readFileSync(index, 'utf8').replace('<title>', '<meta name="kovira-test-version" content="2">\n<title>'));
    rebuildServiceWorker(copy.folder);
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    await page.waitForFunction(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null,
      { polling: 100, ...WAIT });
    await typeAnswered(page, 'Is Tom a cat?');
    assert.equal((await historyLines(page)).at(-1), 'YES');
    assert.equal(await newVersion(), null, 'the lesson goes on in the version it started with');
    assert.doesNotMatch(await status(), /updated/);

    // The next start, the tab closed and the page opened again, takes it
    // and says so; the network is kept. (The browser lets the new version
    // take over once no page uses the old one: the start waits for that.)
    const context = page.browserContext();
    const watcher = await context.newPage();
    const workers = await watcher.createCDPSession();
    const taken = new Promise((resolve) => {
      workers.on('ServiceWorker.workerVersionUpdated', ({ versions }) => {
        if (versions.some((v) => v.status === 'activated' && v.scriptURL.startsWith(copy.address)
          && v.versionId !== activeAtStart)) resolve();
      });
    });
    let activeAtStart = null;
    const seen = new Promise((resolve) => {
      workers.once('ServiceWorker.workerVersionUpdated', ({ versions }) => {
        activeAtStart = versions.find((v) => v.status === 'activated')?.versionId ?? null;
        resolve();
      });
    });
    await workers.send('ServiceWorker.enable');
    await seen;
    await page.close({ runBeforeUnload: false });
    await taken;
    let next = await openAt(copy.address, context);
    await next.waitForSelector('body[data-site-version]', WAIT);
    assert.match(await next.$eval('#status', (s) => s.textContent), /Kovira was updated\./);
    assert.notEqual(await next.$('meta[name="kovira-test-version"]'), null, 'the new version');
    await typeAnswered(next, 'Is Tom a cat?');
    assert.equal((await historyLines(next)).at(-1), 'YES');
    await next.close({ runBeforeUnload: false });
    next = await openAt(copy.address, context);
    await next.waitForSelector('body[data-site-version]', WAIT);  // the versions compared
    assert.doesNotMatch(await next.$eval('#status', (s) => s.textContent), /updated/, 'said once');
    await context.close();
    await copy.stop();
  });

  test('the page can be installed: a manifest with its name, start, and icons of 192 and 512 pixels', async () => {
    // Not in a private window, where no browser installs a page.
    const page = await browser.defaultBrowserContext().newPage();
    await page.goto(address);
    await page.waitForSelector('body[data-ready="true"]', WAIT);
    await waitUntilKept(page, 'kovira.wasm');
    const cdp = await page.createCDPSession();
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    const parsed = JSON.parse(manifest.data);
    assert.deepEqual([parsed.name, parsed.short_name, parsed.display, parsed.start_url],
      ['Kovira', 'Kovira', 'standalone', './']);
    assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    const sizes = await page.evaluate(async (icons) => Promise.all(icons.map(async ({ src }) => {
      const bitmap = await createImageBitmap(await (await fetch(src)).blob());
      return `${bitmap.width}x${bitmap.height}`;
    })), parsed.icons.filter((i) => i.type === 'image/png'));
    assert.deepEqual(sizes, ['192x192', '512x512']);
    await page.close();
  });
});

// A lesson of 25 names: 8 animals, 7 classes, 4 slots and 6 values.
const LESSON = ['Tom is a cat.', 'Felix is a cat.', 'Garfield is a cat.', 'Rex is a dog.', 'Fido is a dog.',
  'Lassie is a dog.', 'Tweety is a canary.', 'Nemo is a fish.', 'A cat is a mammal.', 'A dog is a mammal.',
  'A canary is a bird.', 'A mammal is an animal.', 'A bird is an animal.', 'A fish is an animal.',
  "A cat's colour is grey.", "Garfield's colour is orange.", "A cat's sound is meow.", "A dog's sound is woof.",
  "A mammal's legs is four.", "A bird's legs is two.", "A cat's food is fish."];

// The link that File > Copy link to this network puts on the clipboard.
async function copiedLink(page) {
  await page.browserContext().overridePermissions(new URL(page.url()).origin,
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  await page.evaluate(() => navigator.clipboard.writeText(''));
  await giveKeys(page, ['Alt+f', 'l']);
  await page.waitForFunction(async () => (await navigator.clipboard.readText()) !== '', { polling: 100, ...WAIT });
  return page.evaluate(() => navigator.clipboard.readText());
}

// The network file a link holds: as it is (a network file's first bytes),
// or compressed.
function linkedBytes(link) {
  const [, text] = /#kvr=([A-Za-z0-9_-]*)$/.exec(link);
  const bytes = Buffer.from(text, 'base64url');
  return bytes.subarray(0, 4).equals(Buffer.from('\x15KVR', 'latin1')) ? bytes : inflateRawSync(bytes);
}

// A page of the same browser as page (its storage, its kept network) at url,
// page closed first.
async function openInSameBrowser(page, url) {
  const context = page.browserContext();
  await page.close({ runBeforeUnload: false });
  const next = await context.newPage();
  next.on('pageerror', (e) => { throw e; });
  await next.goto(url);
  await next.waitForFunction(() => document.body.dataset.ready === 'true'
    && (document.body.dataset.busy === '0' || document.querySelector('dialog[open]:modal') !== null), WAIT);
  return next;
}

describe('networks handed over by a link', () => {
  test('a lesson of 25 names makes a link of at most 600 characters, with the bytes SAVE. writes, that opens it', async () => {
    const folder = mkdtempSync(join(scratch, 'link-'));
    runNative([...LESSON, 'SAVE.', 'Animals', 'Kovács Éva', 'lesson'], folder);
    const page = await openPage();
    for (const line of LESSON) await typeAnswered(page, line);
    await giveKeys(page, ['Alt+e', 't', 'Animals', 'Enter', 'Alt+e', 'a', 'Kovács Éva', 'Enter']);
    const link = await copiedLink(page);
    console.log(`# the link to a lesson of 25 names: ${link.length} characters `
      + `(the network file ${linkedBytes(link).length} bytes; uncompressed the link would be `
      + `${link.replace(/#.*/, '').length + 5 + linkedBytes(link).toString('base64url').length})`);
    assert.ok(link.startsWith(`${address}#kvr=`), link);
    assert.notDeepEqual(Buffer.from(link.replace(/.*#kvr=/, ''), 'base64url').subarray(0, 4), Buffer.from('\x15KVR', 'latin1'),
      'the link holds the file compressed');
    assert.ok(link.length <= 600, `${link.length} characters`);
    assert.deepEqual(linkedBytes(link), readFileSync(join(folder, 'lesson.kvr')));
    assert.match(await page.$eval('#status', (s) => s.textContent), new RegExp(`copied \\(${link.length} characters\\)`));
    await page.browserContext().close();

    // Opened in another browser: the lesson, its answers; the link leaves the address.
    const other = await openAt(link);
    const history = await historyLines(other);
    assert.equal(history.at(-1), '25 nodes  and  21 links loaded from linked-network.kvr.');
    assert.equal(await other.evaluate(() => window.location.href), address);
    assert.equal(await other.title(), 'Kovira - Animals');
    for (const [question, answer] of [["What is Garfield's colour?", 'ORANGE'], ['Is Nemo an animal?', 'YES'],
      ["What is Tweety's legs?", 'TWO']]) {
      await typeAnswered(other, question);
      assert.equal((await historyLines(other)).at(-1), answer, question);
    }
    // The same link as uncompressed bytes opens the same network.
    const raw = await openAt(`${address}#kvr=${linkedBytes(link).toString('base64url')}`);
    assert.equal((await historyLines(raw)).at(-1), '25 nodes  and  21 links loaded from linked-network.kvr.');
    await other.browserContext().close();
    await raw.browserContext().close();
  });

  test('a link the browser will not copy is shown selected to copy by hand', async () => {
    const page = await openPage();
    await typeAnswered(page, 'Tom is a cat.');
    await page.evaluate(() => {
      navigator.clipboard.writeText = () => Promise.reject(new DOMException('Write permission denied.', 'NotAllowedError'));
    });
    await giveKeys(page, ['Alt+f', 'l']);
    await page.waitForSelector('dialog.link[open]', WAIT);
    const shown = await page.$eval('#network-link', (f) => ({ link: f.value, focused: document.activeElement === f,
      selected: f.value.slice(f.selectionStart, f.selectionEnd) }));
    assert.equal(shown.selected, shown.link);
    assert.ok(shown.focused);
    assert.equal(linkedBytes(shown.link).subarray(0, 4).toString('latin1').slice(1), 'KVR');
    await giveKeys(page, ['Enter']);
    assert.equal(await openDialog(page), null);
    await askAndCheck(page, 'after the link');
    await page.browserContext().close();
  });

  // Each link is opened in a browser whose kept network (unsaved) it must
  // leave as it was; each is refused with an error box.
  test('a link to no sound network is refused and the kept network stays', async () => {
    const largest = 92 + 101 * (38 + 255 * 3);
    const folder = mkdtempSync(join(scratch, 'crafted-'));
    runNative(['Rex is a dog.', 'SAVE.', 'Dogs', '', 'dogs'], folder);
    const dogs = readFileSync(join(folder, 'dogs.kvr'));
    const crafted = Buffer.from(dogs);
    crafted.writeUInt16LE(200, 90);  // more nodes than a network has slots
    const cases = [
      ['not base64url', '#kvr=Tm90IGEgbmV0d29yaw==', /damaged/],
      ['a character out of base64url', '#kvr=AB+C', /damaged/],
      ['one character too many', '#kvr=ABCDE', /damaged/],
      ['a file shorter than any network', `#kvr=${Buffer.from('Not a network.').toString('base64url')}`, /^ERROR in linked-network\.kvr file!$/],
      ['a file of no network', `#kvr=${Buffer.alloc(200, 'Not a network. ').toString('base64url')}`, /^ERROR : Not a valid KVR file!$/],
      ['a damaged record', `#kvr=${crafted.toString('base64url')}`, /^ERROR in linked-network\.kvr file!/],
      ['a damaged record, compressed', `#kvr=${deflateRawSync(crafted).toString('base64url')}`, /^ERROR in linked-network\.kvr file!/],
      ['longer than any network', `#kvr=${Buffer.concat([dogs, Buffer.alloc(largest)]).toString('base64url')}`, /more than any network/],
      ['inflating past any network', `#kvr=${deflateRawSync(Buffer.concat([dogs, Buffer.alloc(largest)])).toString('base64url')}`, /more than any network/],
      ['neither a network nor a compressed one', `#kvr=${Buffer.from('no deflate stream here').toString('base64url')}`, /^ERROR in linked-network\.kvr file!$/],
    ];
    let page = await openPage();
    await typeAnswered(page, 'Tom is a cat.');
    for (const [why, fragment, error] of cases) {
      page = await openInSameBrowser(page, `${address}${fragment}`);
      assert.ok(await openDialog(page), `${why}: refused`);
      // A file that the page cannot tell from a network goes to the program,
      // which asks first, as OPEN. does, and then refuses it.
      if ((await dialogText(page)).caption === 'Confirmation') await pressKey(page, 'y');
      const box = await dialogText(page);
      assert.equal(box.caption, 'Error', why);
      assert.match(box.text.replace(/\r?\n/g, ' '), error, why);
      while (await openDialog(page)) await pressKey(page, 'Enter');
      assert.equal(await page.evaluate(() => window.location.hash), '', `${why}: the link is taken out of the address`);
      await askAndCheck(page, why);
      assert.equal(await page.evaluate(async () => (await import('./program.js')).kovira._kovira_net_changed()), 1, why);
    }
    await page.browserContext().close();
  });

  test('a link opened over unsaved changes asks first: No keeps them, Yes opens it', async () => {
    const folder = mkdtempSync(join(scratch, 'ask-'));
    runNative(['Rex is a dog.', 'SAVE.', 'Dogs', '', 'dogs'], folder);
    const link = `${address}#kvr=${readFileSync(join(folder, 'dogs.kvr')).toString('base64url')}`;
    let page = await openPage();
    await typeAnswered(page, 'Tom is a cat.');
    for (const [key, kept] of [['n', true], ['Escape', true], ['y', false]]) {
      page = await openInSameBrowser(page, link);
      const box = await dialogText(page);
      assert.deepEqual([box.caption, box.buttons], ['Confirmation', ['Yes', 'No']], key);
      await pressKey(page, key);
      await settle(page);
      await typeAnswered(page, 'Is Tom a cat?');
      assert.equal((await historyLines(page)).at(-1), kept ? 'YES' : 'I dont know TOM', key);
      await typeAnswered(page, 'Is Rex a dog?');
      assert.equal((await historyLines(page)).at(-1), kept ? 'I dont know REX' : 'YES', key);
    }
    await page.browserContext().close();
  });

  test('?open= opens a network file beside the page, and nothing but a plain name of one', async () => {
    const copy = await siteCopy((folder) => {
      runNative(['Rex is a dog.', 'SAVE.', 'Dogs', '', 'dogs'], folder);
      runNative(['Tom is a cat.', 'SAVE.', 'Cats', '', 'x'], folder);
    });
    const page = await openAt(`${copy.address}?open=dogs.kvr`);
    assert.equal((await historyLines(page)).at(-1), '2 nodes  and  1 links loaded from dogs.kvr.');
    assert.equal(await page.evaluate(() => window.location.href), copy.address);
    await typeAnswered(page, 'Is Rex a dog?');
    assert.equal((await historyLines(page)).at(-1), 'YES');
    await page.browserContext().close();

    const cases = [
      ['a way up', '../x.kvr', /cannot be opened from a link/],
      ['a way up, escaped', '%2E%2E%2Fx.kvr', /cannot be opened from a link/],
      ['another site', 'https://elsewhere.invalid/x.kvr', /cannot be opened from a link/],
      ['this site by its address', `${encodeURIComponent(`${copy.address}x.kvr`)}`, /cannot be opened from a link/],
      ['a folder', 'sub/x.kvr', /cannot be opened from a link/],
      ['a backslash', '..%5Cx.kvr', /cannot be opened from a link/],
      ['no network file', 'index.html', /cannot be opened from a link/],
      ['no such file', 'gone.kvr', /^ERROR : gone\.kvr could not be read: 404/],
    ];
    for (const [why, name, error] of cases) {
      const refused = await openAt(`${copy.address}?open=${name}`);
      const asked = [];
      refused.on('request', (r) => asked.push(r.url()));
      assert.ok(await openDialog(refused), why);
      const box = await dialogText(refused);
      assert.equal(box.caption, 'Error', why);
      assert.match(box.text, error, why);
      await pressKey(refused, 'Enter');
      assert.equal(await openDialog(refused), null, why);
      assert.ok(!(await historyLines(refused)).some((l) => l.includes('loaded')), `${why}: nothing opened`);
      assert.ok(!asked.some((url) => url.includes('x.kvr')), `${why}: not fetched`);
      await refused.browserContext().close();
    }
    await copy.stop();
  });
});

describe('File > Examples', () => {
  // Each browser: its languages, whether a network is taught first (unsaved:
  // the lesson is asked for first, No keeps it and shows no questions, then
  // Yes opens the lesson), and the questions shown.
  test('a lesson chosen with the keys opens, its questions beside the history in the help\'s language', async () => {
    const copy = await siteCopy((folder) => writeExamples(folder, [CATS, BIRDS]));
    const chooseBirds = async (page) => {
      await giveKeys(page, ['Alt+f', 'e']);
      await page.waitForSelector('dialog.examples[open]', WAIT);
      assert.deepEqual(await page.$$eval('dialog.examples .lesson', (b) => b.map((e) => e.textContent)),
        ['Cats', 'Birds']);
      await page.keyboard.press('ArrowDown');
      await pressKey(page, 'Enter');
    };
    for (const [languages, teachFirst, questions] of [[['hu-HU', 'en'], false, BIRDS.hu],
      [['en-GB'], true, BIRDS.en]]) {
      const context = await browser.createBrowserContext();
      const page = await context.newPage();
      page.on('pageerror', (e) => { throw e; });
      await page.evaluateOnNewDocument((list) => {
        Object.defineProperty(Navigator.prototype, 'languages', { get: () => list });
      }, languages);
      await page.goto(copy.address);
      await page.waitForSelector('body[data-ready="true"]', WAIT);
      await page.waitForSelector('[data-item="examples"]', WAIT);
      if (teachFirst) {
        await typeAnswered(page, 'Tom is a cat.');
        await chooseBirds(page);
        assert.equal((await dialogText(page)).caption, 'Confirmation');
        await pressKey(page, 'n');
        await settle(page);
        assert.equal(await page.$('dialog.questions'), null, 'no questions of a lesson not opened');
        await askAndCheck(page, 'the network kept');
        await chooseBirds(page);
        await pressKey(page, 'y');
      } else {
        await chooseBirds(page);
      }
      await page.waitForSelector('dialog.questions[open]', WAIT);
      assert.equal(await page.$eval('dialog.questions pre', (p) => p.textContent), questions, languages[0]);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'command', 'the command line keeps the focus');
      assert.equal((await historyLines(page)).at(-1), '3 nodes  and  2 links loaded from birds.kvr.');
      await giveKeys(page, ['IS TWEETY A BIRD?', 'Enter']);
      while (await openDialog(page)) await pressKey(page, 'Enter');  // the search's own boxes
      assert.equal((await historyLines(page)).at(-1), 'YES');
      await context.close();
    }
    await copy.stop();
  });

  test('a site without a list of examples has no Examples item; Escape closes the chooser', async () => {
    const bare = await siteCopy((folder) => rmSync(join(folder, 'examples'), { recursive: true, force: true }));
    const context = await browser.createBrowserContext();
    let page = await context.newPage();
    const listed = page.waitForResponse((r) => r.url().endsWith('/examples/index.json'), WAIT);
    await page.goto(bare.address);
    assert.equal((await listed).status(), 404);
    await page.waitForSelector('body[data-ready="true"]', WAIT);
    assert.equal(await page.$('[data-item="examples"]'), null);
    await context.close();
    await bare.stop();

    const copy = await siteCopy((folder) => writeExamples(folder, [CATS]));
    page = await openAt(copy.address);
    await page.waitForSelector('[data-item="examples"]', WAIT);
    await typeAnswered(page, 'Tom is a cat.');
    await giveKeys(page, ['Alt+f', 'e']);
    await page.waitForSelector('dialog.examples[open]', WAIT);
    await giveKeys(page, ['Escape']);
    assert.equal(await openDialog(page), null);
    await askAndCheck(page, 'after the chooser');
    await page.browserContext().close();
    await copy.stop();
  });
});
