// The page as the program calls it, handed over as Module.page: the names
// below are the ones src/web/page_bridge.cpp calls. The history and the
// status bar are written here; the rest is passed on to the modules that
// hold it.
import { askOpenFile, askSaveName, inputBox, showMsgDlg, showTextWindow } from './dialogs.js';
import { showNetInfo } from './netinfo.js';
import { call, endProgram, enqueue } from './program.js';
import { forgetKept } from './storage.js';
import { dropCopy, offerFile, takeFile } from './files.js';
import { addEarlierLine, clearEarlierLines } from './recall.js';
import { followingLine, setCommandText } from './command.js';
import { showUndoState } from './menus.js';

const historyBox = document.getElementById('history');

export const page = {
  addHistoryLine(text) {
    const line = document.createElement('div');
    line.textContent = text;
    historyBox.append(line);
    historyBox.scrollTop = historyBox.scrollHeight;
  },
  clearHistory() { historyBox.replaceChildren(); },
  setCommandText,
  addCommandEntry: addEarlierLine,
  clearCommandBox: clearEarlierLines,
  setStatusText(text) { document.getElementById('status').textContent = text; },
  setCaption(text) { document.title = text; },
  showWindow(kind, text) { showTextWindow(kind, text, !followingLine()); },
  showNetInfo(lines, dot) { showNetInfo(lines, dot, (name) => call('kovira_save_netinfo', ['string'], [name])); },
  offerDownload: offerFile,
  undoState: showUndoState,
  closed() {
    endProgram();
    forgetKept();
    document.getElementById('ended').hidden = false;
    document.getElementById('restart').focus();
  },
  showMsgDlg,
  inputBox,
  async askFileName(dialog, title, offered, open) {
    if (!open) return askSaveName(dialog, title, offered);
    const file = await askOpenFile(title);
    // The chooser gives no handle to write with. A file that could not be
    // read was reported: the open ends as if canceled.
    if (file === null || !(await takeFile(file))) return null;
    enqueue(() => dropCopy(file.name));  // after the call that reads it
    return file.name;
  },
};
