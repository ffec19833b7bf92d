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

// The command line's text, or a line given (one of several pasted). A line
// sent before the program is ready is held, shown in the command line and
// read-only, and sent once the program is ready; pasted lines wait likewise.
export function sendLine(line) {
  if (!isReady()) {
    if (line !== undefined) return whenReady(() => sendLine(line));
    if (held) return held;
    command.readOnly = true;
    document.getElementById('loading').textContent = 'Loading Kovira… your line is sent when it is ready.';
    held = whenReady(() => {
      command.readOnly = false;
      return sendLine();
    });
    return held;
  }
  if (line === undefined) line = command.value;
  line = cutToLongestLine(line);
  lineSent(line);
  const sent = call('kovira_send_line', ['string'], [line]);
  if (!document.querySelector('dialog.panel.explain')) return sent;
  // An open explanation follows each new line, leaving the focus where it is.
  enqueue(() => { following = true; });
  return call('kovira_menu', ['string'], ['explain']).finally(() => { following = false; });
}

// The longest line the program takes, in UTF-8 bytes, as the terminal
// keeps: the rest is dropped. (A line goes to the program on its stack; one
// of a few megabytes would overrun it and stop the program for good.)
const LONGEST_LINE = 64 * 1024;
const encoder = new TextEncoder();

function cutToLongestLine(line) {
  if (line.length * 3 <= LONGEST_LINE) return line;
  const room = new Uint8Array(LONGEST_LINE);
  const { read } = encoder.encodeInto(line, room);  // whole characters only
  return line.slice(0, read);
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
// Text pasted with line ends in it. Several lines are sent one by one, each
// as if typed and confirmed, the first after what is typed; each goes through
// the line of calls, so a dialog a line raises is answered before the next
// line goes. What follows the last line end stays in the command line once
// they are sent. A single line loses its line end and is not sent.
command.addEventListener('paste', (e) => {
  const text = e.clipboardData?.getData('text/plain') ?? '';
  if (!/[\r\n]/.test(text)) return;  // the browser pastes it
  e.preventDefault();
  const parts = text.split(/\r\n|\n|\r/);
  const endsLine = parts[parts.length - 1] === '';
  while (parts.length > 1 && parts[parts.length - 1] === '') parts.pop();
  command.setRangeText(parts[0], command.selectionStart, command.selectionEnd, 'end');
  if (parts.length === 1) return;
  const left = endsLine ? null : parts.pop();
  parts[0] = command.value;
  for (const line of parts) sendLine(line);
  if (left !== null) enqueue(() => { setCommandText(left); });
});
document.getElementById('ok').addEventListener('click', () => { sendLine(); command.focus(); });
