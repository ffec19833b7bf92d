// The program built to WebAssembly (kovira.js) as the page holds it: loading
// it, and calling its entry points one call at a time, each call waiting for
// the one before, dialogs included. The body tells how many calls are still
// to run (data-busy), for whoever waits on it.
import createKovira from './kovira.js';

export let kovira = null;  // the loaded program, once loadProgram has run
let queue = Promise.resolve();
let pending = 0;
let ended = false;
const afterCalls = [];
let started = false;
let markStarted = () => {};
const whenStarted = new Promise((resolve) => { markStarted = resolve; });

// Loads the program and starts it; page is what it calls (Module.page).
export async function loadProgram(page) {
  kovira = await createKovira({ page });
  kovira.page = page;
  kovira.FS.chdir('/');
  kovira._kovira_start();
  return kovira;
}

// What runs after every call that reached the program (each step given, in
// the order given).
export function afterEachCall(step) {
  afterCalls.push(step);
}

// One call into the program, after the ones before it have ended; none once
// the program has ended. args may be a function that gives them when the
// call runs (what a step before it has found out); then(result), when given,
// runs right after it with what it gave, before what runs after every call.
export function call(name, types = [], args = [], then = () => {}) {
  const run = async () => {
    try {
      if (!ended) {
        const values = typeof args === 'function' ? args() : args;
        then(await kovira.ccall(name, 'number', types, values, { async: true }));
        for (const step of afterCalls) step();
      }
    } finally {
      document.body.dataset.busy = String(--pending);
    }
  };
  document.body.dataset.busy = String(++pending);
  queue = queue.then(run, run);
  return queue;
}

// A step of the page's own in the line of calls, run after the calls before.
export function enqueue(step) {
  queue = queue.then(step);
}

// The page has started the program and restored what it kept: lines may
// be sent from now on. whenReady(step) runs step then.
export function programReady() {
  started = true;
  markStarted();
}

export function isReady() {
  return started;
}

export function whenReady(step) {
  return whenStarted.then(step);
}

export function endProgram() {
  ended = true;
}

export function hasEnded() {
  return ended;
}
