// Files between the program's file system and the user's machine: a file
// chosen or dropped put into it, and a file the program saved offered as a
// download or written back into the file it was opened from.
import { kovira } from './program.js';

// A file of the user's machine the page may write (the File System Access
// API, where the browser has it): the one the network was opened from by a
// drop, kept with its name. A save under that same name, confirmed in the
// save dialog, goes back into it; any other save is a download.
let openedFile = null;  // { name, handle }

// A file from the user's machine put into the program's file system, with
// the handle to write it back with (none from the browser's chooser).
export async function takeFile(file, handle = null) {
  openedFile = handle?.kind === 'file' ? { name: file.name, handle } : null;
  kovira.FS.writeFile(`/${file.name}`, new Uint8Array(await file.arrayBuffer()));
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

function download(path, bytes) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  link.download = path.slice(path.lastIndexOf('/') + 1);
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}
