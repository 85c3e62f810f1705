// The page's menus and keys, made from the command table below both faces: the main menu's
// three in the menu bar, the picture's menu with its submenus, the keys of the commands and of
// the picture, and F1; what each command does here is found by its id.
import { $, app, arrayOf, keysOf, menubarButtons, phrase, picture, plain } from "./app.js";
import { commands } from "./commands.js";
import { messageBox } from "./dialogs.js";
import { closeMenus, onSideways, openMenu, owner } from "./menu.js";
import { otherLanguage } from "./language.js";
import { backToPicture } from "./picture.js";
import { say } from "./said.js";

const item = (name, action, extra = {}) => ({ name, action, ...extra });
const separator = { separator: true };
export const kind = { command: 0, option: 1, submenu: 2, separator: 3, key: 4, pictureKey: 5, practiceKey: 6 };

// What each command does on the page, by its id. A command the page has nothing for stands in
// none of its menus: a page cannot close itself. Saving the picture, or its tactile picture, asks
// for the format the desktop's file dialog offers: the tactile pages are printed (the browser's
// print dialog saves them as a PDF too).
function pageHandlers() {
  const id = app.M.CommandId;
  const option = (key) => ({ action: () => commands.toggle(key), checked: () => app.options[key] });
  const traversal = (order) => ({ action: () => commands.traversal(app.M.Traversal[order]) });
  return new Map([
    [id.Integer, { action: commands.newInteger }],
    [id.String, { action: commands.newString }],
    [id.Insert, { action: commands.insert }],
    [id.Delete, { action: commands.remove }],
    [id.Search, { action: commands.search }],
    [id.Sorted, { action: commands.sorted }],
    [
      id.Undo,
      {
        action: () => commands.undo(),
        text: () => app.session.undoText(),
      },
    ],
    [
      id.Redo,
      {
        action: () => commands.redo(),
        text: () => app.session.redoText(),
      },
    ],
    [id.InsertMany, { action: () => commands.insertMany() }],
    [id.Practice, { action: () => commands.practice() }],
    [id.ShowPath, option("pathShown")],
    [id.StepByStep, option("stepwise")],
    [id.Preorder, traversal("Preorder")],
    [id.Inorder, traversal("Inorder")],
    [id.Postorder, traversal("Postorder")],
    [id.Levelorder, traversal("Levelorder")],
    [id.NewEmptyTree, { action: () => commands.newEmptyTree() }],
    [id.OpenTree, { action: () => commands.open() }],
    [id.SaveTree, { action: () => commands.save() }],
    [id.Generate, { action: () => commands.generate() }],
    [id.Measures, { action: () => commands.measures() }],
    [id.SuccessorDelete, option("successor")],
    [id.CopyPicture, { action: () => commands.copy(true, false) }],
    [id.CopyAsText, { action: () => commands.copy(false, true) }],
    [
      id.SavePicture,
      {
        submenu: [
          item("kPngItem", () => commands.savePicture("png")),
          item("kSvgItem", () => commands.savePicture("svg")),
        ],
      },
    ],
    [
      id.SaveTactile,
      {
        submenu: [
          item("kTactileA4Item", () => commands.tactile("a4")),
          item("kTactileA3Item", () => commands.tactile("a3")),
          item("kBrailleOutlineItem", () => commands.tactile("outline")),
        ],
      },
    ],
    [id.Print, { action: () => commands.print() }],
    [id.ShowAlgorithm, option("algorithm")],
    [id.ZoomIn, { action: () => commands.zoom(1) }],
    [id.ZoomOut, { action: () => commands.zoom(-1) }],
    [id.ZoomNormal, { action: () => commands.zoom(0) }],
    // The picture's own copy, where the focus is on it; elsewhere the browser's.
    [id.Copy, { action: () => commands.copy(true, true), when: (event) => event.target === picture }],
    [id.OpenPictureMenu, { action: () => openPictureMenuAtFocus() }],
    [id.Help, { action: () => showHelp() }],
    [id.Handbook, { action: () => commands.handbook() }],
    [id.EndPractice, { action: () => commands.endPractice() }],
    [id.OtherLanguage, { action: () => otherLanguage() }],
    [id.Evaluate, { action: () => commands.evaluate() }],
  ]);
}

// The keys the picture handles itself on the page, as F1 names them: all of the window's but the
// mouse wheel's zoom, which is the browser's here.
function pageKeys() {
  const id = app.M.CommandId;
  return [id.KeyFocus, id.KeysWalk, id.KeyWay, id.KeysSteps, id.KeysStepBack, id.PracticeWay,
    id.PracticeChoose, id.PracticeOther];
}

// F1: what the page offers, every key and item, in the desktop's words.
async function showHelp() {
  const offered = new app.M.CommandIds();
  try {
    for (const id of [...handlers.keys(), ...pageKeys()]) offered.push_back(id);
    await messageBox(app.M.helpText(offered), "information");
  } finally {
    offered.delete();
  }
  backToPicture();
}

// The command table, and what each of its commands does here, once the program has loaded.
let table = [];
let handlers = new Map();
export function takeCommandTable() {
  table = arrayOf(app.M.commands());
  handlers = pageHandlers();
  // For anyone who follows the page (its tests among them): the table it is made from.
  window.baumdemoTable = table.map(({ name, kind, in: menu, caption }) => ({ name, kind, in: menu, caption }));
}

// The table's rows, as the program gave them.
export const commandRows = () => table;

// A command of the table run as its menu item or its key runs it, by its id.
export function runCommand(id) {
  handlers.get(id)?.action();
}

// The entries of a menu of the table: the main menu's, the picture's or a submenu's.
function menuEntries(within) {
  const entries = [];
  for (const row of table) {
    if (row.in !== within) continue;
    if (row.kind === kind.separator) {
      if (entries.length && !entries.at(-1).separator) entries.push(separator);
      continue;
    }
    const handler = handlers.get(row.id);
    if (!handler && row.kind !== kind.submenu) continue;
    const entry = {
      text: typeof handler?.text === "function" ? handler.text() : row.caption || handler?.text,
      keys: row.keysSaid,
      shortcut: row.keys,
    };
    if (row.kind === kind.submenu) entry.submenu = menuEntries(row.name);
    else if (handler.submenu) entry.submenu = handler.submenu;
    else entry.action = handler.action;
    if (handler?.checked) entry.checked = handler.checked;
    if (!app.session.enabled(row.id)) entry.disabled = true;
    entries.push(entry);
  }
  return entries;
}

// The command of the page that these keys run, if any (the program says which keys the page
// takes: the picture's zoom keys stay the browser's).
function rowForKeys(keys) {
  return table.find(
    (row) => (row.keys === keys || row.otherKeys === keys) && row.keysTaken && handlers.has(row.id),
  );
}

// Runs the command of the table that the keys of this event run here (where `only` is given,
// only that one) and keeps the event from the browser; true where one ran. Alt stays the
// system's.
export function runKeys(event, only = null) {
  if (event.altKey) return false;
  const row = rowForKeys(keysOf(event));
  const handler = row && handlers.get(row.id);
  if (handler && (only === null || row.id === only) && (!handler.when || handler.when(event))) {
    event.preventDefault();
    handler.action();
    return true;
  }
  keepFunctionKeys(event);
  return false;
}

// A command's function key does nothing where it does not run it, with a modifier too, as on the
// desktop; the browser's find and reload never get the element commands' keys.
export function keepFunctionKeys(event) {
  if (event.altKey) return;
  const bare = rowForKeys(keysOf(event, false));
  if (bare && /^F\d+$/.test(bare.keys)) event.preventDefault();
}

// The table's row of the picture's keys (or, with `practice`, of practice's answers) that the
// keys of this event press, if any.
export function keyRow(event, practice = false) {
  const keys = keysOf(event);
  const want = practice ? kind.practiceKey : kind.pictureKey;
  return table.find((row) => row.kind === want && (row.keys === keys || row.otherKeys === keys));
}

// While practising, the picture's menu holds what practice offers.
const practiceMenu = () => [
  item("kReadQuestionItem", () => say(app.session.practiceKey(app.M.PracticeKey.SayAgain).said), { keys: "F" }),
  separator,
  item("kEndPracticeItem", commands.endPractice, { keys: "Esc" }),
];

export function openPictureMenu(x, y) {
  const label = phrase("kPictureMenu");
  openMenu(app.session.practising() ? practiceMenu() : menuEntries(app.M.pictureMenuName), x, y, label, picture);
}

// At the key in focus, or at the picture's corner where none is.
export function openPictureMenuAtFocus() {
  const focused = app.session.practising() ? null : picture.querySelector(".focus-frame:not([hidden])") ?? picture.querySelector(".focused");
  const box = (focused || picture).getBoundingClientRect();
  openPictureMenu(box.left, focused ? box.bottom : box.top);
}

function openMainMenu(button) {
  closeMenus(false);
  const box = button.getBoundingClientRect();
  button.setAttribute("aria-expanded", "true");
  openMenu(menuEntries(button.dataset.menu), box.left, box.bottom, button.textContent, button);
}

// The menu bar, made from the table's main menu: its buttons open their menus (not while
// practising), the arrows go along it.
// The menu bar's words, and the table's, in the language spoken now.
function relabel() {
  takeCommandTable();
  for (const button of menubarButtons()) {
    const row = table.find((each) => each.id === button.commandId);
    if (row) button.textContent = plain(row.caption);
  }
}

export function installMenubar() {
  document.addEventListener("baumdemo-language", relabel);
  const bar = $("menubar");
  for (const row of table) {
    if (row.in !== app.M.mainMenuName || row.kind !== kind.submenu) continue;
    const button = document.createElement("button");
    button.type = "button";
    button.setAttribute("role", "menuitem");
    button.setAttribute("aria-haspopup", "menu");
    button.setAttribute("aria-expanded", "false");
    button.dataset.menu = row.name;
    button.commandId = row.id;
    button.tabIndex = bar.children.length === 0 ? 0 : -1;
    button.textContent = plain(row.caption);
    bar.append(button);
  }
  onSideways((step) => {
    const buttons = menubarButtons();
    const at = buttons.indexOf(owner());
    const next = buttons[(at + step + buttons.length) % buttons.length];
    for (const b of buttons) b.tabIndex = b === next ? 0 : -1;
    openMainMenu(next);
  });
  for (const button of menubarButtons()) {
    button.addEventListener("click", () => {
      if (app.session.enabled(button.commandId)) openMainMenu(button);
    });
    button.addEventListener("keydown", (event) => {
      const buttons = menubarButtons();
      const at = buttons.indexOf(button);
      let next = null;
      if (event.key === "ArrowRight") next = buttons[(at + 1) % buttons.length];
      else if (event.key === "ArrowLeft") next = buttons[(at - 1 + buttons.length) % buttons.length];
      else if (event.key === "ArrowDown" || event.key === "Enter" || event.key === " ") {
        event.preventDefault();
        if (app.session.enabled(button.commandId)) openMainMenu(button);
        return;
      } else if (event.key === "Escape") {
        backToPicture();
        return;
      }
      if (next) {
        event.preventDefault();
        for (const b of buttons) b.tabIndex = b === next ? 0 : -1;
        next.focus();
      }
    });
  }
}
