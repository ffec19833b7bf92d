// The command line: a line sent to the program by Enter or OK, an open
// explanation brought up to date after it, and the line's own keys.
import { call, enqueue } from './program.js';
import { lineSent, openEarlierList, recall } from './recall.js';

const command = document.getElementById('command');
let following = false;  // a panel is being brought up to date after a line

export function followingLine() {
  return following;
}

export function sendLine() {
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
