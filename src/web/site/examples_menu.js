// File > Examples: the example lessons that the site holds in examples/,
// listed in examples/index.json as
//   {"examples": [{"file": "animals.kvr", "title": "Animals",
//                  "questions": {"en": "animals.en.txt", "hu": "animals.hu.txt"}}, ...]}
// The item is there only when the site has such a list. A lesson chosen is
// opened as a network linked to (network_link.js: asking first when the
// network has unsaved changes), and its questions are then shown beside the
// history in the help's language.
import { enqueue } from './program.js';
import { browserHelpLanguage, captionNodes, element, finish, modal, showTextWindow } from './dialogs.js';
import { addPageItem } from './menus.js';
import { isPlainNetworkName, openFromSite } from './network_link.js';

const FOLDER = 'examples/';
const HELP_LANGUAGE = 'kovira.helpLanguage';  // the language Help was last shown in (dialogs.js)
const plainText = (name) => typeof name === 'string' && /^[^/\\:?#%\u0000-\u001f]+\.txt$/i.test(name)
  && !name.includes('..');

// The lessons the list names that can be offered: a plain network file name
// and a title each; questions only in plain text file names.
export function lessonsOf(index) {
  if (!Array.isArray(index?.examples)) return [];
  return index.examples.filter((e) => typeof e?.file === 'string' && isPlainNetworkName(e.file)
    && typeof e.title === 'string' && e.title.trim() !== '')
    .map((e) => ({
      file: e.file,
      title: e.title.trim(),
      questions: Object.fromEntries(['en', 'hu'].filter((l) => plainText(e.questions?.[l]))
        .map((l) => [l, e.questions[l]])),
    }));
}

// Once the page has started: the list read, and the menu item added when it
// names any lesson. A site without examples has no item.
export async function offerExamples() {
  let lessons = [];
  try {
    const response = await fetch(`${FOLDER}index.json`);
    if (response.ok) lessons = lessonsOf(await response.json());
  } catch {
    return;
  }
  if (!lessons.length || document.querySelector('[data-item="examples"]')) return;
  const item = element('button', { type: 'button', role: 'menuitem', tabindex: '-1', 'data-item': 'examples' },
    element('span', { class: 'label' }, ...captionNodes('&Examples…')));
  document.querySelector('[data-item="copy-link"]').after(item);
  addPageItem('examples', () => enqueue(() => chooseLesson(lessons)));
}

// The chooser: one button per lesson, Up and Down (Home, End) move between
// them, Enter or a click chooses, Escape or Cancel closes it.
function chooseLesson(lessons) {
  return new Promise((resolve) => {
    let dialog = null;
    const done = (lesson) => {
      finish(dialog);
      if (lesson) openLesson(lesson);
      resolve();
    };
    const choices = lessons.map((lesson) => {
      const button = element('button', { type: 'button', class: 'lesson' }, lesson.title);
      button.addEventListener('click', () => done(lesson));
      return button;
    });
    const list = element('div', { class: 'lessons', role: 'group', 'aria-label': 'Example lessons' }, ...choices);
    list.addEventListener('keydown', (e) => {
      const at = choices.indexOf(document.activeElement);
      const go = { ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: choices.length - 1 }[e.key];
      if (go === undefined) return;
      e.preventDefault();
      choices[(go + choices.length) % choices.length].focus();
    });
    const cancel = element('button', { type: 'button' }, ...captionNodes('&Cancel'));
    cancel.addEventListener('click', () => done(null));
    dialog = modal('Examples', () => done(null),
      element('p', {}, 'Open an example lesson; its questions are shown beside the history.'),
      list, element('div', { class: 'buttons' }, cancel));
    dialog.classList.add('examples');
    dialog.addEventListener('cancel', (e) => { e.preventDefault(); done(null); });
    dialog.addEventListener('keydown', (e) => {
      if (e.altKey && e.key.toLowerCase() === 'c') { e.preventDefault(); done(null); }
    });
    choices[0].focus();
  });
}

// The help's language: the one last chosen in Help, or the browser's.
function helpLanguage() {
  const kept = localStorage.getItem(HELP_LANGUAGE);
  return (kept === 'Magyar' || kept === 'English' ? kept : browserHelpLanguage()) === 'Magyar' ? 'hu' : 'en';
}

async function openLesson(lesson) {
  if (!(await openFromSite(FOLDER + encodeURIComponent(lesson.file), lesson.file))) return;
  const language = helpLanguage();
  const name = lesson.questions[language] ?? Object.values(lesson.questions)[0];
  if (!name) return;
  try {
    const response = await fetch(FOLDER + encodeURIComponent(name));
    if (!response.ok) return;
    showTextWindow('questions', await response.text(), false);
  } catch {
    // the lesson is open; its questions could not be had
  }
}
