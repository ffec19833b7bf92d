// Earlier lines in the command line: the user's own lines recalled by Up and
// Down, and the list of earlier lines under the command line (Alt+Down or its
// button), which the program fills.
const command = document.getElementById('command');
const earlierList = document.getElementById('earlier-list');
const earlierButton = document.getElementById('earlier');

// The user's own lines, newest last, for Up and Down; the line half typed
// before the recall began is kept and comes back below the newest.
const ownLines = [];
let recallAt = -1;
let halfTyped = '';

// A line sent: kept for recall (unless empty), and the recall begun afresh.
export function lineSent(line) {
  noMoreHint();
  if (line !== '') ownLines.push(line);
  recallAt = -1;
  halfTyped = '';
  closeEarlierList();
}

// The newest of them, for the browser's storage, and given back from it.
export function keptLines() {
  return ownLines.slice(-1000);
}

export function restoreLines(lines) {
  if (lines.length > 0) noMoreHint();
  ownLines.splice(0, ownLines.length, ...lines);
  recallAt = -1;
}

// The command line's hint of what to type shows only until a first line is
// sent (a network kept with its lines has had one).
function noMoreHint() {
  command.removeAttribute('placeholder');
}

// Up (1) or Down (-1).
export function recall(step) {
  if (ownLines.length === 0) return;
  if (recallAt === -1) halfTyped = command.value;
  recallAt = Math.max(-1, Math.min(ownLines.length - 1, recallAt + step));
  command.value = recallAt === -1 ? halfTyped : ownLines[ownLines.length - 1 - recallAt];
  command.setSelectionRange(command.value.length, command.value.length);
}

export function addEarlierLine(text) {
  const item = document.createElement('li');
  item.setAttribute('role', 'option');
  item.textContent = text;
  earlierList.append(item);
}

// The program cleared its command box: the list, the line and the recall.
export function clearEarlierLines() {
  earlierList.replaceChildren();
  command.value = '';
  ownLines.length = 0;
  recallAt = -1;
}

export function openEarlierList() {
  if (!earlierList.children.length) return;
  earlierList.hidden = false;
  earlierButton.setAttribute('aria-expanded', 'true');
  selectEarlier(earlierList.children.length - 1);
  earlierList.focus();
}
function closeEarlierList() {
  earlierList.hidden = true;
  earlierButton.setAttribute('aria-expanded', 'false');
}
function selectEarlier(index) {
  [...earlierList.children].forEach((li, i) => li.setAttribute('aria-selected', i === index ? 'true' : 'false'));
  earlierList.children[index]?.scrollIntoView({ block: 'nearest' });
}
function chooseEarlier(item) {
  if (item) command.value = item.textContent;
  closeEarlierList();
  command.focus();
}

earlierButton.addEventListener('click', () => (earlierList.hidden ? openEarlierList() : chooseEarlier(null)));
earlierList.addEventListener('click', (e) => chooseEarlier(e.target.closest('li')));
earlierList.addEventListener('keydown', (e) => {
  const items = [...earlierList.children];
  const at = items.findIndex((li) => li.getAttribute('aria-selected') === 'true');
  if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
    e.preventDefault();
    selectEarlier(Math.max(0, Math.min(items.length - 1, at + (e.key === 'ArrowDown' ? 1 : -1))));
  } else if (e.key === 'Enter') {
    e.preventDefault();
    chooseEarlier(items[at]);
  } else if (e.key === 'Escape' || e.key === 'Tab') {
    e.preventDefault();
    chooseEarlier(null);
  }
});
