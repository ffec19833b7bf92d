// The main window of the web edition, the one module index.html loads: the
// history, the command line with its list of earlier lines, the menus and
// the status bar, over the program built to WebAssembly. It starts the
// program; each part of the page is a module of its own:
//   program.js   loading the program, calling it one call at a time
//   bridge.js    the page as the program calls it (Module.page)
//   storage.js   the network kept in the browser's storage
//   files.js     files put into the program, offered as downloads or
//                written back into the file they were dropped from
//   command.js   the command line: a line sent, the line's keys
//   recall.js    Up and Down, the list of earlier lines
//   menus.js     the menu bar and the keys that run its items
//   drop.js      a network file dropped on the page
//   offline.js   the site kept for use with no network, its new versions
//   network_link.js  a network handed over by a link; File > Copy link
//   examples_menu.js File > Examples
//   dialogs.js   the program's dialogs; netinfo.js, the network information
//   picture_panel.js  the picture beside the history (picture_layout.js,
//                picture_view.js, picture_split.js)
//   console_scale.js  Ctrl++ and Ctrl+- for the whole console
import { page } from './bridge.js';
import { afterEachCall, loadProgram, programReady } from './program.js';
import { keepNetwork, noteEmptyNetwork, restoreKept } from './storage.js';
import { restoreSearchMessages } from './menus.js';
import './drop.js';
import './console_scale.js';
import './picture_panel.js';
import { keepForOffline, takeWaitingVersion } from './offline.js';
import { openLinkedNetwork } from './network_link.js';
import { offerExamples } from './examples_menu.js';

document.getElementById('restart').addEventListener('click', () => window.location.reload());

// While the program loads, the line under the command line says so (a live
// status, written again here so that screen readers tell it); the command
// line takes a line at once, sent when the program is ready.
async function start() {
  document.getElementById('loading').textContent = 'Loading Kovira…';
  document.getElementById('command').focus();
  const taking = takeWaitingVersion();  // beside the program's loading, not before it
  afterEachCall(keepNetwork);
  await loadProgram(page);
  await taking;
  noteEmptyNetwork();
  try {
    restoreSearchMessages();
    await restoreKept();
  } catch (error) {
    // Nothing kept in the browser may keep the page from starting.
    console.error('Kovira: what this browser kept could not be given back', error);
  }
  document.getElementById('loading').hidden = true;
  document.body.dataset.ready = 'true';
  document.getElementById('command').focus();
  openLinkedNetwork();  // before any line typed meanwhile
  programReady();
  keepForOffline();
  offerExamples();
}
start();
