// The network information window: the listing with "Save to TXT", and the
// picture of the network, the program's DOT text laid out by Graphviz in
// WebAssembly (loaded from the site the first time a picture is asked for),
// with a legend, "Save picture" and "Open beside" (the picture panel).
import { askSaveName, captionNodes, element, finish, modal } from './dialogs.js';
import { START_HINT, graphviz, legend, svgFileText, svgFromText, whatToDraw } from './picture_layout.js';
import { offerBytes } from './files.js';
import { openPicturePanel } from './picture_panel.js';

const NETINFO_DIALOG = 4;  // the save dialogs' file types (dialogs.js)
const PICTURE_DIALOG = 5;

// Graphviz runs in a worker of its own, kept for the next picture.
const layOut = graphviz();

// Draws the picture into holder; resolves when it is there.
async function drawPicture(holder, dot, saveButton) {
  const what = whatToDraw(dot);
  if (what.empty) {
    holder.replaceChildren(element('p', { class: 'start-hint' }, START_HINT));
    return;
  }
  if (what.tooMany) {
    holder.replaceChildren(element('p', { class: 'drawing' }, what.tooMany));
    return;
  }
  holder.replaceChildren(element('p', { class: 'drawing' }, 'Drawing…'));
  try {
    holder.replaceChildren(svgFromText(await layOut(dot)), legend(dot));
    saveButton.disabled = false;
  } catch (error) {
    holder.replaceChildren(element('p', { class: 'drawing' }, `The picture cannot be drawn: ${error.message}`));
  }
}

// lines: the listing, one line per "\n"; dot: the network as DOT text.
// saveText(name) writes the listing under the name typed and offers it.
export function showNetInfo(lines, dot, saveText) {
  let dialog = null;
  // The two pages are tab panels, each named by its tab.
  const pre = element('pre', { tabindex: '0', id: 'netinfo-listing', role: 'tabpanel',
    'aria-labelledby': 'netinfo-tab-0' });
  pre.textContent = lines;
  const picture = element('div', { class: 'picture', id: 'netinfo-picture', hidden: '', role: 'tabpanel',
    tabindex: '0', 'aria-labelledby': 'netinfo-tab-1' });
  const saveTxt = element('button', { type: 'button', id: 'save-txt' }, 'Save to TXT');
  const savePicture = element('button', { type: 'button', id: 'save-picture', hidden: '', disabled: '' },
    'Save picture');
  const openBeside = element('button', { type: 'button', id: 'open-beside', hidden: '' }, 'Open beside');
  const close = element('button', { type: 'button' }, ...captionNodes('&Close'));
  const done = () => finish(dialog);

  const tabs = [['Listing', pre, [saveTxt]], ['Picture', picture, [savePicture, openBeside]]].map(([label, page, buttons], i) => {
    const tab = element('button', { type: 'button', role: 'tab', id: `netinfo-tab-${i}`,
      'aria-selected': String(i === 0), 'aria-controls': page.id, tabindex: i === 0 ? '0' : '-1' }, label);
    tab.addEventListener('click', () => choose(i));
    return { tab, page, buttons };
  });
  let drawn = false;
  function choose(index) {
    tabs.forEach(({ tab, page, buttons }, i) => {
      tab.setAttribute('aria-selected', String(i === index));
      tab.tabIndex = i === index ? 0 : -1;  // the tab list is one Tab stop
      page.hidden = i !== index;
      for (const button of buttons) button.hidden = i !== index;
    });
    tabs[index].tab.focus();
    if (index === 1 && !drawn) {
      drawn = true;
      drawPicture(picture, dot, savePicture);
    }
  }
  const tabList = element('div', { role: 'tablist', class: 'tabs', 'aria-label': 'Network information' },
    ...tabs.map((t) => t.tab));
  // Left and Right choose the tab beside (round), Home and End the first
  // and the last.
  tabList.addEventListener('keydown', (e) => {
    const at = tabs.findIndex((t) => t.tab.getAttribute('aria-selected') === 'true');
    const go = { ArrowRight: at + 1, ArrowLeft: at - 1, Home: 0, End: tabs.length - 1 }[e.key];
    if (go !== undefined) {
      e.preventDefault();
      choose((go + tabs.length) % tabs.length);
    }
  });

  saveTxt.addEventListener('click', async () => {
    const name = await askSaveName(NETINFO_DIALOG, 'Save network information', 'NetInfo.txt');
    if (name !== null) await saveText(name);
  });
  savePicture.addEventListener('click', async () => {
    const svg = picture.querySelector('svg');
    if (!svg) return;
    let name = await askSaveName(PICTURE_DIALOG, 'Save picture', 'Network.svg');
    if (name === null) return;
    name = name.slice(name.lastIndexOf('/') + 1);
    if (!name.includes('.')) name += '.svg';
    offerBytes(name, new TextEncoder().encode(svgFileText(svg)));
  });
  // The picture as a panel beside the history, that follows every line.
  openBeside.addEventListener('click', () => {
    done();
    openPicturePanel();
  });
  close.addEventListener('click', done);

  dialog = modal('Network information', done, tabList, pre, picture,
    element('div', { class: 'buttons' }, saveTxt, savePicture, openBeside, close));
  dialog.classList.add('text-window', 'netinfo');
  dialog.addEventListener('cancel', (e) => { e.preventDefault(); done(); });
  dialog.addEventListener('keydown', (e) => {
    if (e.altKey && e.key.toLowerCase() === 'c') { e.preventDefault(); done(); }
  });
  tabs[0].tab.focus();
  return dialog;
}
