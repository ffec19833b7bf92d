// The transcript cases (tests/transcripts/cases) played through the page's
// program under node, the way the page plays them: the program calls the
// page object below, whose dialogs take their answers from the case's lines
// as the terminal front end reads them, and give them only after the program
// has waited (Asyncify has unwound its stack and winds it back for the
// answer). What the terminal front end writes on standard output, the
// history and the windows in order, must be the case's .out, where a file of
// the case's scratch folder is named by its name alone, as the page names the
// files of its own file system (their folder, the root, is none the user
// knows). Files the page offers for download land in a scratch folder, where
// the case's .check then runs, and a file picked to open is taken from there.
// Left out: a case that names a file on the command line (.args) or a file in
// a folder, which a page has neither of. Then the page's own ways in, which
// wait on dialogs as well: a dropped file and the kept network, against
// OPEN., and Network information's "Save to TXT"; and what the page keeps
// with the network across a reload.
//   node run_transcripts.mjs PROGRAM.js CASES_FOLDER
import { createRequire } from 'node:module';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, join, resolve } from 'node:path';
import { test } from 'node:test';
import assert from 'node:assert/strict';

const [program, cases] = process.argv.slice(2).map((path) => resolve(path));
const createKovira = createRequire(import.meta.url)(program);

// The page's message dialog: its buttons by bit (Yes, No, OK, Cancel) with
// access key and result, two results and two kinds of box.
const BUTTONS = [['Y', 6], ['N', 7], ['O', 1], ['C', 2]];
const DR_OK = 1;
const DR_CANCEL = 2;
const MK_ERROR = 1;
const MK_CUSTOM = 4;  // the application's error box
// The folder of the page's file system that holds the user's files (site/files.js).
const FILES = '/files/';
// The terminal front end's menu lines, ":" and the item's name, besides
// ":trace", ":why" (Explain answer) and ":help en".
const MENU_ITEMS = ['title', 'author', 'netinfo', 'help', 'about', 'close', 'undo', 'redo'];

// An answer given once the program has waited for it.
const later = (answer) => new Promise((done) => setTimeout(() => done(answer), 0));

// A text's lines, each ended by a line feed.
function lines(text) {
  const all = text.split('\n');
  if (all.at(-1) === '') all.pop();
  return all;
}

// bash with its arguments, in folder.
function runScript(args, folder) {
  const run = spawnSync('bash', [args].flat(), { cwd: folder, encoding: 'utf8', env: { ...process.env, CASE_DIR: cases } });
  assert.equal(run.status, 0, `${[args].flat().join(' ')} failed:\n${run.stdout}${run.stderr}`);
}

// Plays the lines as the terminal front end reads them; with pageLines, also
// the page's own ways in: ":drop NAME" and ":restore NAME" open a file of the
// scratch folder as a drop and as the kept network, ":restore-kept CHANGED"
// puts back what a run before kept, ":save-txt NAME" is "Save to TXT". Gives
// what standard output would show, the windows' lines, every message box and
// the program; prepare(kovira) runs before the first line.
async function play(input, scratch, { pageLines = false, prepare = () => {} } = {}) {
  let at = 0;
  const next = () => (at < input.length ? input[at++] : null);
  const shown = [];  // what the terminal front end writes on standard output
  const windows = [];
  const boxes = [];
  let helpLanguage = 0;  // the help text's part: Hungarian, or English for ":help en"
  let closed = false;
  let kovira = null;
  const page = {
    addHistoryLine(text) { shown.push(text); },
    clearHistory() {},  // what a terminal has shown stays
    setCommandText() {},
    addCommandEntry() {},
    clearCommandBox() {},
    setStatusText() {},
    setCaption() {},
    showWindow(kind, text) {
      shown.push(...lines(kind === 'help' || kind === 'help-panel' ? text.split('\f')[helpLanguage] : text));
    },
    showNetInfo(listing) {
      shown.push(...lines(listing));
      windows.push(lines(listing));
    },
    offerDownload(path) { writeFileSync(join(scratch, basename(path)), kovira.FS.readFile(path)); },
    undoState() {},
    closed() { closed = true; },
    // A box with OK alone needs no answer; the others are asked until a
    // button's access key answers, an empty line presses the first button and
    // the end of the lines closes the box.
    showMsgDlg(text, kind, buttons) {
      boxes.push({ text, kind });
      const shownButtons = BUTTONS.filter((button, bit) => (buttons >> bit) & 1);
      if (shownButtons.length === 1 && shownButtons[0][1] === DR_OK) return later(DR_OK);
      for (;;) {
        const answer = next();
        if (answer === null) return later(DR_CANCEL);
        const key = answer.replace(/^ +/, '').charAt(0).toUpperCase();
        if (key === '') return later(shownButtons[0][1]);
        const button = shownButtons.find(([access]) => access === key);
        if (button) return later(button[1]);
      }
    },
    inputBox({ prompts }) {
      const values = [];
      while (values.length < prompts.length) {
        const value = next();
        if (value === null) return later(null);
        values.push(value);
      }
      return later(values.join('\n'));
    },
    // A name typed to save is given as typed; one to open names a file of the
    // scratch folder (a network file when it has no extension), which the
    // page puts in its folder of the user's files.
    askFileName(dialog, title, offered, open) {
      const answer = next();
      if (answer === null || answer === '') return later(null);
      if (!open) return later(answer);
      const picked = [answer, `${answer}.kvr`].find((file) => existsSync(join(scratch, file)));
      assert.ok(picked, `there is no file ${answer} to pick`);
      kovira.FS.writeFile(`${FILES}${picked}`, readFileSync(join(scratch, picked)));
      return later(picked);
    },
  };
  kovira = await createKovira({ page });
  // One call at a time, each followed by the network kept, as the page does.
  // then() runs before what is kept is written.
  const call = async (entry, texts, then = () => {}) => {
    const types = texts.map((text) => (typeof text === 'number' ? 'number' : 'string'));
    await kovira.ccall(entry, 'number', types, texts, { async: true });
    then();
    kovira.ccall('kovira_keep', 'number', ['string', 'number'], ['/kept.kvr', 0]);
    kovira.ccall('kovira_keep', 'number', ['string', 'number'], ['/kept.desktop', 1]);
  };
  // A file of the scratch folder put in the page's folder of the user's
  // files (or, to restore, in its root, as the kept network is).
  const put = (file, folder = FILES) => {
    kovira.FS.writeFile(`${folder}${file}`, readFileSync(join(scratch, file)));
    return `${folder}${file}`;
  };
  kovira._kovira_start();
  prepare(kovira);
  for (let line = next(); line !== null && !closed; line = next()) {
    const lower = line.replace(/[A-Z]/g, (c) => c.toLowerCase());
    const [pageLine, file] = line.split(' ');
    if (pageLines && pageLine === ':drop') {
      await call('kovira_open_dropped', [put(file)]);
    } else if (pageLines && pageLine === ':restore') {
      await call('kovira_restore', [put(file, '/'), 0]);
    } else if (pageLines && pageLine === ':restore-kept') {
      // What the last run kept (prepare put it back in the file system), as
      // the page restores it: the network, then what was kept with it.
      await call('kovira_restore', ['/kept.kvr', Number(file)],
        () => kovira.ccall('kovira_restore_desktop', 'number', ['string'], ['/kept.desktop']));
    } else if (pageLines && pageLine === ':save-txt') {
      await call('kovira_save_netinfo', [file]);
    } else if (lower === ':trace') {
      await call('kovira_menu', ['trace']);
    } else if (lower === ':why') {
      await call('kovira_menu', ['explain']);
    } else if (lower === ':help en') {
      helpLanguage = 1;
      await call('kovira_menu', ['help']);
      helpLanguage = 0;
    } else if (lower.startsWith(':') && MENU_ITEMS.includes(lower.slice(1))) {
      await call('kovira_menu', [lower.slice(1)]);
    } else {
      await call('kovira_send_line', [line]);
    }
  }
  return { shown, windows, boxes, kovira };
}

// A test run in a scratch folder of its own.
function withScratch(run) {
  return async () => {
    const scratch = mkdtempSync(join(tmpdir(), 'kovira-web-core-'));
    try {
      await run(scratch);
    } finally {
      rmSync(scratch, { recursive: true, force: true });
    }
  };
}

for (const file of readdirSync(cases).filter((f) => f.endsWith('.in')).sort()) {
  const name = file.slice(0, -'.in'.length);
  const path = (extension) => join(cases, `${name}.${extension}`);
  let skip = false;
  if (existsSync(path('args'))) skip = 'a file named on the command line';
  else if (readFileSync(path('in'), 'utf8').includes('/')) skip = 'a file in a folder';
  test(name, { skip }, withScratch(async (scratch) => {
    if (existsSync(path('setup'))) runScript(path('setup'), scratch);
    const { shown } = await play(lines(readFileSync(path('in'), 'utf8')), scratch);
    assert.deepEqual(shown, lines(readFileSync(path('out'), 'utf8').replaceAll('@SCRATCH@/', '')));
    if (existsSync(path('check'))) runScript(path('check'), scratch);
  }));
}

const errorBoxes = (boxes) => boxes.filter((box) => box.kind === MK_ERROR);

// The history shows a drop or the kept network opened as it shows OPEN.
// opening that file, only without the echo of a line never typed; a drop asks
// first about a changed network, the kept network does not.
test('a dropped file and the kept network open as OPEN. opens them', withScratch(async (scratch) => {
  const networks = join(cases, '..', 'kvr_file.sh');
  runScript(['-c', `source "${networks}"; kvr_cat_network > cat.kvr; kvr_cat_network | head -c 91 > short.kvr`],
    scratch);
  const changed = 'TOM IS A DOG.';
  const question = 'IS TOM A CAT?';
  const pairs = [
    [[changed, ':drop cat.kvr', 'n', question], [changed, 'OPEN.', 'n', question]],
    [[changed, ':drop cat.kvr', 'y', question], [changed, 'OPEN.', 'y', 'cat', question]],
    [[changed, ':drop short.kvr', 'y', question], [changed, 'OPEN.', 'y', 'short', question]],
    [[':restore cat.kvr', question], ['OPEN.', 'cat', question]],
    [[':restore short.kvr', question], ['OPEN.', 'short', question]],
  ];
  for (const [outside, typed] of pairs) {
    const fromOutside = await play(outside, scratch, { pageLines: true });
    const opened = await play(typed, scratch);
    const echo = opened.shown.indexOf(' > OPEN.');
    assert.deepEqual(fromOutside.shown, opened.shown.toSpliced(echo, 1), outside.join(' / '));
    assert.deepEqual(errorBoxes(fromOutside.boxes), errorBoxes(opened.boxes), outside.join(' / '));
  }
}));

// The file holds the listing's lines, each ended by CR LF; a name that
// cannot be written is reported in the application's error box, and nothing
// is offered.
test('Save to TXT offers the listing that Network information shows', withScratch(async (scratch) => {
  const { windows, boxes } = await play(['TOM IS A CAT.', ':netinfo', ':save-txt info', ':save-txt taken.txt'],
    scratch, { pageLines: true, prepare: (kovira) => kovira.FS.mkdir(`${FILES}taken.txt`) });
  assert.equal(readFileSync(join(scratch, 'info.txt'), 'utf8'), windows[0].map((line) => `${line}\r\n`).join(''));
  assert.deepEqual(boxes.map((box) => box.kind), [MK_CUSTOM]);
  assert.ok(boxes[0].text.includes(' taken.txt') && !boxes[0].text.includes('/'), boxes[0].text);
  assert.ok(!existsSync(join(scratch, 'taken.txt')), 'nothing offered');
}));

// A reload: what the page kept after the last call put back in a fresh
// program, which goes on as the first one would have: the same history, and
// the same steps to undo and redo, whole tables among them.
test('what the page keeps comes back after a reload, and undo goes on from there', withScratch(async (scratch) => {
  const before = ['TOM IS A CAT.', 'SAVE.', 'Cats', 'Eva', 'cats', 'A CAT IS AN ANIMAL.', 'NEW.', 'y',
    'REX IS A DOG.', ':undo', ':undo'];
  const after = [':undo', ':redo', ':redo', ':redo', 'IS TOM AN ANIMAL?', ':undo', ':undo'];
  const first = await play(before, scratch);
  const kept = ['/kept.kvr', '/kept.desktop'].map((path) => [path, first.kovira.FS.readFile(path)]);
  const changed = first.kovira._kovira_net_changed();
  const reloaded = await play([`:restore-kept ${changed}`, ...after], scratch, {
    pageLines: true,
    prepare: (kovira) => { for (const [path, bytes] of kept) kovira.FS.writeFile(path, bytes); },
  });
  const straight = await play([...before, ...after], scratch);
  assert.ok(straight.shown.includes('Undone: NEW.'), straight.shown.join('\n'));
  assert.deepEqual(reloaded.shown.slice(-straight.shown.length), straight.shown);
  assert.deepEqual(reloaded.boxes, straight.boxes.slice(first.boxes.length));
}));
