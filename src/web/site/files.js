// Files between the program's file system and the user's machine: a file
// chosen or dropped put into it, and a file the program saved offered as a
// download or written back into the file it was opened from.
import { kovira } from './program.js';
import { showMsgDlg } from './dialogs.js';

const MK_ERROR = 1;
const OK_BUTTON = 1 << 2;  // the message box's buttons, as bits (dialogs.js)

// A file of the user's machine the page may write (the File System Access
// API, where the browser has it): the one the network was opened from by a
// drop, kept with its name. A save under that same name, confirmed in the
// save dialog, goes back into it; any other save is a download.
let openedFile = null;  // { name, handle }

// The folder of the program's file system where every file of the user's
// lives while the program reads or writes it: never its root, where the
// system's own folders are (a file named "dev" or "tmp" would clash).
export const FILES = '/files/';

// The largest network file there can be, read from the program once: a
// file is read no further than one byte past it (the program refuses it as
// too long), however big the file chosen or dropped.
let largest = 0;

// A file from the user's machine put into the program's file system, with
// the handle to write it back with (none from the browser's chooser). A file
// that cannot be read (gone, refused, a folder) is reported in a message
// box; the answer is then false.
export async function takeFile(file, handle = null) {
  largest ||= kovira._kovira_largest_network_file();
  let bytes = null;
  try {
    bytes = new Uint8Array(await file.slice(0, largest + 1).arrayBuffer());
  } catch (error) {
    await showMsgDlg(`ERROR : ${file.name} could not be read: ${error.message}`, MK_ERROR, OK_BUTTON);
    return false;
  }
  openedFile = handle?.kind === 'file' ? { name: file.name, handle } : null;
  kovira.FS.writeFile(FILES + file.name, bytes);
  return true;
}

// Once the program has read a file taken from the user's machine, its copy
// goes: a later file of the same name (or a folder) never finds it.
export function dropCopy(name) {
  try {
    kovira.FS.unlink(FILES + name);
  } catch {
    // a name that was never written, or is written no more
  }
}

// A file the program wrote at path, handed to the user.
export function offerFile(path) {
  const bytes = kovira.FS.readFile(path);
  if (writeBack(path.slice(path.lastIndexOf('/') + 1), bytes)) return;
  download(path, bytes);
}

function writeBack(name, bytes) {
  const opened = openedFile;
  if (!opened || opened.name !== name) return false;
  (async () => {
    try {
      const writable = await opened.handle.createWritable();
      await writable.write(bytes);
      await writable.close();
    } catch {
      download(name, bytes);  // refused or gone: the download as without the handle
    }
  })();
  return true;
}

// Bytes of the page's own (not a file the program wrote) handed to the user.
export function offerBytes(name, bytes) {
  download(name, bytes);
}

function download(path, bytes) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  link.download = path.slice(path.lastIndexOf('/') + 1);
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}
