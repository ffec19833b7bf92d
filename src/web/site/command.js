// The command line: a line sent to the program by Enter or OK, an open
// explanation brought up to date after it, and the line's own keys.
import { call, enqueue, isReady, whenReady } from './program.js';
import { lineSent, openEarlierList, recall } from './recall.js';

const command = document.getElementById('command');
let following = false;  // a panel is being brought up to date after a line
let held = null;         // a line sent while the program loads

export function followingLine() {
  return following;
}

// A line sent before the program is ready is held, shown in the command line
// and read-only, and sent once the program is ready.
export function sendLine() {
  if (!isReady()) {
    if (held) return held;
    command.readOnly = true;
    document.getElementById('loading').textContent = 'Loading Kovira… your line is sent when it is ready.';
    held = whenReady(() => {
      command.readOnly = false;
      return sendLine();
    });
    return held;
  }
  const line = command.value;
  lineSent(line);
  const sent = call('kovira_send_line', ['string'], [line]);
  if (!document.querySelector('dialog.panel.explain')) return sent;
  // An open explanation follows each new line, leaving the focus where it is.
  enqueue(() => { following = true; });
  return call('kovira_menu', ['string'], ['explain']).finally(() => { following = false; });
}

export function setCommandText(text) {
  command.value = text;
}

// Enter confirms the line; its default is stopped so that no key press
// reaches a dialog the line opens.
command.addEventListener('keydown', (e) => {
  if (e.key === 'Enter') {
    e.preventDefault();
    sendLine();
  } else if (e.key === 'ArrowDown' && e.altKey) {
    e.preventDefault();
    openEarlierList();
  } else if (e.key === 'ArrowUp') {
    e.preventDefault();
    recall(1);
  } else if (e.key === 'ArrowDown') {
    e.preventDefault();
    recall(-1);
  }
});
document.getElementById('ok').addEventListener('click', () => { sendLine(); command.focus(); });
