// A network file dropped on the page is opened as OPEN. opens it; where the
// browser hands over a handle to the file, a save under its name goes back
// into it (files.js).
import { call, enqueue } from './program.js';
import { FILES, dropCopy, takeFile } from './files.js';

document.addEventListener('dragover', (e) => { e.preventDefault(); document.body.classList.add('dragging'); });
document.addEventListener('dragleave', () => document.body.classList.remove('dragging'));
document.addEventListener('drop', (e) => {
  e.preventDefault();
  document.body.classList.remove('dragging');
  const file = e.dataTransfer.files[0];
  if (!file || document.querySelector('dialog[open]:modal')) return;
  // The handle is asked for while the drop lasts; a browser without the API,
  // or a file that is no file of the machine, gives none.
  const handle = e.dataTransfer.items[0]?.getAsFileSystemHandle?.() ?? null;
  // A file that could not be read was reported; the program is given no name.
  let taken = false;
  enqueue(async () => { taken = await takeFile(file, await handle?.catch(() => null)); });
  call('kovira_open_dropped', ['string'], () => [taken ? FILES + file.name : '']);
  enqueue(() => dropCopy(file.name));
});
