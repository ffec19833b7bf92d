// The program's dialogs as <dialog> elements: the message dialog, the input
// boxes, the file dialogs and the windows of text. Each is built when it is
// asked for and removed when it closes; the ones that wait return a promise
// of the answer.

// Button n of a message dialog: caption ("&" before the access key), result
// and role, as in the program's own table.
const BUTTONS = [
  ['&Yes', 6, 'default'], ['&No', 7, 'cancel'], ['&Ok', 1, 'default'],
  ['&Cancel', 2, 'cancel'], ['A&bort', 3], ['&Retry', 4], ['&Ignore', 5], ['&All', 8],
  ['&Help', 0, 'help'],
];
const KIND_CAPTIONS = ['Warning', 'Error', 'Information', 'Confirmation', 'Kovira'];
const KIND_ICONS = ['!', '✖', 'i', '?'];
export const DR_CANCEL = 2;

export function element(tag, attributes = {}, ...children) {
  const e = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) {
    if (name === 'class') e.className = value;
    else e.setAttribute(name, value);
  }
  e.append(...children);
  return e;
}

// A caption with "&" before its access key: the key underlined.
export function captionNodes(caption) {
  const at = caption.indexOf('&');
  if (at < 0 || at + 1 >= caption.length) return [caption];
  return [caption.slice(0, at), element('u', {}, caption[at + 1]), caption.slice(at + 2)];
}

export function accessKey(caption) {
  const at = caption.indexOf('&');
  return at < 0 ? '' : caption[at + 1].toLowerCase();
}

export function uniqueId(prefix) {
  return `${prefix}-${Math.random().toString(36).slice(2)}`;
}

// A dialog with a title bar and a close box; closeBox runs when the box or
// the browser closes it. A modal one holds the page until it closes.
function dialogShell(title, closeBox, ...content) {
  const close = element('button', { type: 'button', class: 'close', 'aria-label': 'Close' }, '×');
  const heading = element('h2', {}, title);
  const dialog = element('dialog', {}, element('header', {}, heading, close), ...content);
  heading.id = uniqueId('dialog-title');
  dialog.setAttribute('aria-labelledby', heading.id);
  close.addEventListener('click', closeBox);
  document.body.append(dialog);
  return dialog;
}

// The element that had the focus before a modal dialog opened gets it back
// when the dialog closes.
const focusBefore = new WeakMap();

export function modal(title, closeBox, ...content) {
  const before = document.activeElement;
  const dialog = dialogShell(title, closeBox, ...content);
  focusBefore.set(dialog, before);
  dialog.showModal();
  return dialog;
}

// Closes a dialog. When the focus was inside it, it goes back to where it was
// before (the command line when that is gone), taken away first and given
// again: the browser hands the focus back to an earlier field by itself, but
// that field then takes no keys.
export function finish(dialog) {
  const hadFocus = dialog.contains(document.activeElement);
  if (hadFocus) document.activeElement.blur();
  dialog.close();
  dialog.remove();
  if (!hadFocus) return;
  const before = focusBefore.get(dialog);
  const usable = before && before !== document.body && before.isConnected && before.getClientRects().length > 0;
  const target = usable ? before : document.getElementById('command');
  target.blur();
  target.focus();
}

// The message dialog: the focus starts on the left-most button; Tab and the
// arrow keys move between the buttons, Enter presses the one with the focus,
// a button's access key (with or without Alt) presses it; Escape chooses
// Cancel where there is one, otherwise No, otherwise nothing; the close box
// gives Cancel. A box with Ok alone is closed by Enter, Space or Escape
// wherever the focus is inside it.
export function showMsgDlg(text, kind, buttons) {
  const shown = BUTTONS.map((b) => ({ caption: b[0], result: b[1], role: b[2] }))
    .filter((b, bit) => (buttons >> bit) & 1);
  const escape = shown.find((b) => b.result === DR_CANCEL) || shown.find((b) => b.role === 'cancel');
  if (escape) escape.escape = true;
  return messageBox(text, kind, shown, DR_CANCEL);
}

// A question of the page's own, asked as the message dialog asks, with
// buttons of its own captions ("&" before the access key): resolves to the
// index of the one pressed, or -1 for the close box. Escape chooses nothing.
export function askChoice(text, captions) {
  return messageBox(text, 3, captions.map((caption, result) => ({ caption, result })), -1);
}

// shown: the buttons, each a caption, the result it gives, its role (Help
// closes nothing) and whether Escape presses it.
function messageBox(text, kind, shown, closeResult) {
  return new Promise((resolve) => {
    let dialog = null;
    const done = (result) => { finish(dialog); resolve(result); };
    const row = element('div', { class: 'buttons' });
    for (const b of shown) {
      b.element = element('button', { type: 'button', 'data-result': b.result }, ...captionNodes(b.caption));
      b.element.addEventListener('click', () => { if (b.role !== 'help') done(b.result); });
      row.append(b.element);
    }
    const body = element('div', { class: 'dialog-body' });
    if (kind !== 4) body.append(element('span', { class: `icon k${kind}`, 'aria-hidden': 'true' }, KIND_ICONS[kind] || ''));
    const message = element('p', { class: 'message', id: uniqueId('dialog-text') }, text);
    body.append(message);
    dialog = modal(KIND_CAPTIONS[kind] || 'Kovira', () => done(closeResult), body, row);
    dialog.classList.add('msg');
    dialog.setAttribute('aria-describedby', message.id);  // read with the caption
    dialog.setAttribute('role', kind === 3 ? 'alertdialog' : 'dialog');
    dialog.addEventListener('cancel', (e) => e.preventDefault());
    // A click inside the dialog away from its buttons leaves the focus in it.
    dialog.tabIndex = -1;
    const okOnly = shown.length === 1 && shown[0].result === 1;
    dialog.addEventListener('keydown', (e) => {
      const buttonsShown = shown.map((b) => b.element);
      const at = buttonsShown.indexOf(document.activeElement);
      if (okOnly && ['Enter', ' ', 'Escape'].includes(e.key) && !e.altKey && !e.ctrlKey && !e.metaKey) {
        e.preventDefault();
        done(shown[0].result);
      } else if (e.key === 'Escape') {
        e.preventDefault();
        const escape = shown.find((b) => b.escape);
        if (escape) done(escape.result);
      } else if (['ArrowLeft', 'ArrowUp', 'ArrowRight', 'ArrowDown'].includes(e.key) && buttonsShown.length) {
        e.preventDefault();
        const step = e.key === 'ArrowLeft' || e.key === 'ArrowUp' ? -1 : 1;
        buttonsShown[(Math.max(at, 0) + step + buttonsShown.length) % buttonsShown.length].focus();
      } else if (e.key.length === 1 && !e.ctrlKey && !e.metaKey) {
        const b = shown.find((x) => accessKey(x.caption) === e.key.toLowerCase());
        if (b) { e.preventDefault(); b.element.click(); }
      }
    });
    if (shown.length) shown[0].element.focus();
  });
}

// An input box with one field per prompt, top to bottom: the focus starts in
// the upper field with its text selected; Enter presses OK unless the focus is
// on Cancel; Escape and the close box cancel; Alt with O or C presses OK or
// Cancel. Each field takes at most its limit of characters (255 without one).
// Resolves to the values joined by line feeds, or null.
export function inputBox({ caption, prompts, values, limits = [] }) {
  return new Promise((resolve) => {
    let dialog = null;
    const fields = prompts.map((prompt, i) => {
      const input = element('input', { type: 'text', maxlength: String(limits[i] ?? 255), id: `field-${i}`, autocomplete: 'off', spellcheck: 'false' });
      input.value = values[i] ?? '';
      return { label: element('label', { for: `field-${i}` }, prompt), input };
    });
    const ok = element('button', { type: 'button' }, ...captionNodes('&Ok'));
    const cancel = element('button', { type: 'button' }, ...captionNodes('&Cancel'));
    const done = (answer) => { finish(dialog); resolve(answer); };
    const accept = () => done(fields.map((f) => f.input.value).join('\n'));
    ok.addEventListener('click', accept);
    cancel.addEventListener('click', () => done(null));
    const box = element('div', { class: 'fields' });
    for (const f of fields) box.append(f.label, f.input);
    dialog = modal(caption, () => done(null), box, element('div', { class: 'buttons' }, ok, cancel));
    dialog.addEventListener('cancel', (e) => { e.preventDefault(); done(null); });
    dialog.addEventListener('keydown', (e) => {
      if (e.key === 'Enter') {
        e.preventDefault();
        if (document.activeElement === cancel) done(null); else accept();
      } else if (e.altKey && e.key.toLowerCase() === 'o') {
        e.preventDefault(); accept();
      } else if (e.altKey && e.key.toLowerCase() === 'c') {
        e.preventDefault(); done(null);
      }
    });
    fields[0].input.focus();
    fields[0].input.select();
  });
}

export const FILE_TYPES = [
  [['KVR files (*.kvr)', '.kvr'], ['All files (*.*)', '']],
  [['KVR files (*.kvr)', '.kvr'], ['All files (*.*)', '']],
  [['Text files (*.txt)', '.txt'], ['All files (*.*)', '']],
  [['Text files (*.txt)', '.txt'], ['All files (*.*)', '']],
  [['Text files (*.txt)', '.txt'], ['All files (*.*)', '']],  // network information
  [['SVG picture (*.svg)', '.svg']],                          // the picture
  [['SVG picture (*.svg)', '.svg'], ['PNG picture (*.png)', '.png']],  // the picture panel's
];

// The name's extension when it is one of these types', changed for the
// type chosen; a name without one gets it when every type has one (the
// pictures: the page, not the program, gives them their files).
function typedName(name, types, chosen) {
  const dot = name.lastIndexOf('.');
  const extension = dot > name.lastIndexOf('/') ? name.slice(dot).toLowerCase() : '';
  if (extension === '') return types.every(([, e]) => e !== '') ? name + chosen : name;
  if (chosen !== '' && types.some(([, e]) => e === extension)) return name.slice(0, dot) + chosen;
  return name;
}

// The save dialogs: a name field offered with the last name (or the default
// one), and the file types. Resolves to the name typed, or null.
export function askSaveName(dialogIndex, title, offered) {
  return new Promise((resolve) => {
    let dialog = null;
    const name = element('input', { type: 'text', id: 'file-name', autocomplete: 'off', spellcheck: 'false' });
    name.value = offered;
    const types = element('select', { id: 'file-type' },
      ...FILE_TYPES[dialogIndex].map(([label]) => element('option', {}, label)));
    const save = element('button', { type: 'button' }, ...captionNodes('&Save'));
    const cancel = element('button', { type: 'button' }, ...captionNodes('&Cancel'));
    const done = (answer) => { finish(dialog); resolve(answer); };
    const typeList = FILE_TYPES[dialogIndex];
    const chosen = () => typeList[types.selectedIndex][1];
    const accept = () => {
      if (name.value.trim() === '') return;
      done(typeList.every(([, e]) => e !== '') ? typedName(name.value, typeList, chosen()) : name.value);
    };
    // Choosing another type changes a name's extension that was one of them.
    types.addEventListener('change', () => {
      if (name.value.trim() !== '') name.value = typedName(name.value, typeList, chosen());
    });
    save.addEventListener('click', accept);
    cancel.addEventListener('click', () => done(null));
    dialog = modal(title, () => done(null),
      element('div', { class: 'fields' },
        element('label', { for: 'file-name' }, 'File name:'), name,
        element('label', { for: 'file-type' }, 'Save as type:'), types),
      element('div', { class: 'buttons' }, save, cancel));
    dialog.addEventListener('cancel', (e) => { e.preventDefault(); done(null); });
    dialog.addEventListener('keydown', (e) => {
      if (e.key === 'Enter' && document.activeElement !== cancel && document.activeElement !== types) {
        e.preventDefault(); accept();
      } else if (e.altKey && e.key.toLowerCase() === 's') {
        e.preventDefault(); accept();
      } else if (e.altKey && e.key.toLowerCase() === 'c') {
        e.preventDefault(); done(null);
      }
    });
    name.focus();
    name.select();
  });
}

// The open dialog: a file chosen with the browser's chooser or dropped on the
// dialog. Resolves to the File, or null.
export function askOpenFile(title) {
  return new Promise((resolve) => {
    let dialog = null;
    const chooser = element('input', { type: 'file', id: 'file-choice', accept: '.kvr' });
    const types = element('select', { id: 'file-type' },
      ...FILE_TYPES[0].map(([label]) => element('option', {}, label)));
    types.addEventListener('change', () => { chooser.accept = FILE_TYPES[0][types.selectedIndex][1]; });
    const cancel = element('button', { type: 'button' }, ...captionNodes('&Cancel'));
    const done = (answer) => { finish(dialog); resolve(answer); };
    chooser.addEventListener('change', () => { if (chooser.files.length) done(chooser.files[0]); });
    cancel.addEventListener('click', () => done(null));
    const zone = element('div', { class: 'drop-zone' }, 'or drop a file here');
    dialog = modal(title, () => done(null),
      element('div', { class: 'fields' },
        element('label', { for: 'file-choice' }, 'File:'), chooser,
        element('label', { for: 'file-type' }, 'Files of type:'), types, zone),
      element('div', { class: 'buttons' }, cancel));
    dialog.addEventListener('cancel', (e) => { e.preventDefault(); done(null); });
    dialog.addEventListener('dragover', (e) => e.preventDefault());
    dialog.addEventListener('drop', (e) => {
      e.preventDefault();
      e.stopPropagation();
      if (e.dataTransfer.files.length) done(e.dataTransfer.files[0]);
    });
    dialog.addEventListener('keydown', (e) => {
      if (e.altKey && e.key.toLowerCase() === 'c') { e.preventDefault(); done(null); }
    });
    chooser.focus();
  });
}

// A window of text (About, HELP., the network listing), modal, closed by
// its button, Escape or the close box; Help from the menu and the
// explanation are panels beside the history instead, that stay open while
// lines are typed: asked for again, an open panel takes the new text. The
// help text holds both languages, separated by a form feed; the language
// last chosen is remembered; until one is chosen, the browser's: the first
// of its languages that the help has, English when it has none of them.
// takeFocus false leaves the focus where it is.
const HELP_LANGUAGE = 'kovira.helpLanguage';

export function browserHelpLanguage(languages = navigator.languages ?? [navigator.language]) {
  for (const language of languages) {
    const code = String(language).toLowerCase();
    if (code === 'hu' || code.startsWith('hu-')) return 'Magyar';
    if (code === 'en' || code.startsWith('en-')) return 'English';
  }
  return 'English';
}
const TITLES = { netinfo: 'Network information', help: 'Help', 'help-panel': 'Help', about: 'About',
  explain: 'Explain answer', questions: 'Questions' };
const PANELS = ['help-panel', 'explain', 'questions'];

export function showTextWindow(kind, text, takeFocus = true) {
  const panel = PANELS.includes(kind);
  const open = panel && document.querySelector(`dialog.panel.${kind}`);
  if (open) {
    if (kind !== 'help-panel') open.querySelector('pre').textContent = text;
    if (takeFocus) open.querySelector('pre').focus();
    return open;
  }
  let dialog = null;
  const focused = document.activeElement;
  const pre = element('pre', { tabindex: '0' });
  const ok = element('button', { type: 'button' }, panel ? 'Close' : 'OK');
  const close = () => {
    finish(dialog);
    if (panel) document.getElementById('command')?.focus();
  };
  ok.addEventListener('click', close);
  const parts = [];
  if (kind === 'help' || kind === 'help-panel') {
    const [hungarian, english] = text.split('\f');
    const languages = [['Magyar', hungarian, 'hu'], ['English', english, 'en']];
    const kept = localStorage.getItem(HELP_LANGUAGE);
    const chosen = (kept === 'Magyar' || kept === 'English' ? kept : browserHelpLanguage()) === 'English' ? 1 : 0;
    const choices = element('div', { class: 'choices', role: 'radiogroup', 'aria-label': 'Language' });
    // Each text in its language, for the voice that reads it.
    const show = ([, lines, lang]) => {
      pre.textContent = lines;
      pre.lang = lang;
    };
    languages.forEach((language, i) => {
      const [label, , lang] = language;
      const radio = element('input', { type: 'radio', name: `${kind}-language`, id: `${kind}-${i}`, value: label });
      radio.checked = i === chosen;
      radio.addEventListener('change', () => {
        show(language);
        localStorage.setItem(HELP_LANGUAGE, label);
      });
      choices.append(element('label', { for: `${kind}-${i}`, lang }, radio, ` ${label}`));
    });
    show(languages[chosen]);
    parts.push(choices);
  } else {
    pre.textContent = text;
  }
  const content = [...parts, pre, element('div', { class: 'buttons' }, ok)];
  if (panel) {
    dialog = modeless(TITLES[kind], close, ...content);
    dialog.classList.add('panel');
    dialog.addEventListener('keydown', (e) => {
      if (e.key === 'Escape') { e.preventDefault(); close(); }
    });
  } else {
    dialog = modal(TITLES[kind] || kind, close, ...content);
    dialog.addEventListener('cancel', (e) => { e.preventDefault(); close(); });
  }
  dialog.classList.add('text-window', kind);
  if (takeFocus || !panel) (panel ? pre : ok).focus();
  else if (focused?.isConnected) focused.focus();  // where show() took it from
  return dialog;
}

// A dialog that leaves the page usable beside it.
function modeless(title, closeBox, ...content) {
  const dialog = dialogShell(title, closeBox, ...content);
  dialog.show();
  return dialog;
}
