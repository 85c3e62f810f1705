// The page's menus: the main menu's three in the menu bar, and the picture's menu with its
// submenus as every front-end lays it out (below the page's script), each entry run here by its
// name.
import { app, arrayOf, menubarButtons, phrase, picture } from "./app.js";
import { commands } from "./commands.js";
import { closeMenus, onSideways, openMenu, owner } from "./menu.js";
import { backToPicture } from "./picture.js";
import { say } from "./said.js";

const item = (name, action, extra = {}) => ({ name, action, ...extra });
const separator = { separator: true };

const mainMenus = {
  file: [
    item("kMenuNew", null, {
      submenu: [item("kMenuInteger", commands.newInteger), item("kMenuString", commands.newString)],
    }),
  ],
  element: [
    item("kMenuInsert", commands.insert, { keys: "F4" }),
    item("kMenuDelete", commands.remove, { keys: "F3" }),
    item("kSearch", commands.search, { keys: "F5" }),
  ],
  output: [item("kMenuSorted", commands.sorted)],
};

// Saving the picture asks for the format the desktop's file dialog offers; the tactile picture
// needs the desktop.
const option = (key) => ({ action: () => commands.toggle(key), checked: () => app.options[key] });
const traversal = (order) => ({ action: () => commands.traversal(app.M.Traversal[order]), text: order });
const handlers = {
  Rueckgaengig: {
    action: () => commands.undo(),
    text: () => app.session.undoText(),
    disabled: () => !app.session.canUndo(),
  },
  Wiederholen: {
    action: () => commands.redo(),
    text: () => app.session.redoText(),
    disabled: () => !app.session.canRedo(),
  },
  MehrereEinfuegen: { action: () => commands.insertMany() },
  Ueben: { action: () => commands.practice() },
  WegZeigen: option("pathShown"),
  SchrittFuerSchritt: option("stepwise"),
  Preorder: traversal("Preorder"),
  Inorder: traversal("Inorder"),
  Postorder: traversal("Postorder"),
  Levelorder: traversal("Levelorder"),
  NeuerLeererBaum: { action: () => commands.newEmptyTree() },
  BaumOeffnen: { action: () => commands.open() },
  BaumSpeichern: { action: () => commands.save() },
  BaumErzeugen: { action: () => commands.generate() },
  Kennzahlen: { action: () => commands.measures() },
  LoeschenMitNachfolger: option("successor"),
  BildKopieren: { action: () => commands.copy(true, false) },
  AlsTextKopieren: { action: () => commands.copy(false, true) },
  BildSpeichern: {
    submenu: [
      item("kPngItem", () => commands.savePicture("png")),
      item("kSvgItem", () => commands.savePicture("svg")),
    ],
  },
  Drucken: { action: () => commands.print() },
  AlgorithmusZeigen: option("algorithm"),
  Vergroessern: { action: () => commands.zoom(1) },
  Verkleinern: { action: () => commands.zoom(-1) },
  Originalgroesse: { action: () => commands.zoom(0) },
};

// The layout's places, from the program once it has loaded.
let layout = [];
export function takeLayout() {
  layout = arrayOf(app.M.pictureMenu());
}

function pictureMenu(within = "Bildmenue") {
  const entries = [];
  for (const place of layout) {
    if (place.in !== within) continue;
    if (place.kind === 3) {
      if (entries.length && !entries.at(-1).separator) entries.push(separator);
      continue;
    }
    const handler = handlers[place.name];
    if (!handler && place.kind !== 2) continue;
    const entry = {
      text: typeof handler?.text === "function" ? handler.text() : place.caption || handler?.text,
      keys: place.keysSaid,
      shortcut: place.keys,
    };
    if (place.kind === 2) entry.submenu = pictureMenu(place.name);
    else if (handler.submenu) entry.submenu = handler.submenu;
    else entry.action = handler.action;
    if (handler?.checked) entry.checked = handler.checked;
    if (handler?.disabled) entry.disabled = handler.disabled();
    entries.push(entry);
  }
  return entries;
}

// The layout's keys, but for the picture's zoom: Ctrl+Plus and Ctrl+Minus stay the browser's.
export function commandForKeys(event) {
  let keys = event.key.length === 1 ? event.key.toUpperCase() : event.key;
  if (event.shiftKey) keys = `Shift+${keys}`;
  if (event.ctrlKey || event.metaKey) keys = `Ctrl+${keys}`;
  const place = layout.find((p) => p.keys === keys && p.in !== "MenueGroesse");
  return place && handlers[place.name]?.action;
}

// While practising, the picture's menu holds what practice offers.
const practiceMenu = () => [
  item("kReadQuestionItem", () => say(app.session.practiceKey(app.M.PracticeKey.SayAgain).said), { keys: "F" }),
  separator,
  item("kEndPracticeItem", commands.endPractice, { keys: "Esc" }),
];

export function openPictureMenu(x, y) {
  const label = phrase("kPictureMenu");
  openMenu(app.session.practising() ? practiceMenu() : pictureMenu(), x, y, label, picture);
}

function openMainMenu(button) {
  closeMenus(false);
  const box = button.getBoundingClientRect();
  button.setAttribute("aria-expanded", "true");
  openMenu(mainMenus[button.dataset.menu], box.left, box.bottom, button.textContent, button);
}

// The menu bar: its buttons open their menus (not while practising), the arrows go along it.
export function installMenubar() {
  onSideways((step) => {
    const buttons = menubarButtons();
    const at = buttons.indexOf(owner());
    const next = buttons[(at + step + buttons.length) % buttons.length];
    for (const b of buttons) b.tabIndex = b === next ? 0 : -1;
    openMainMenu(next);
  });
  for (const button of menubarButtons()) {
    button.addEventListener("click", () => {
      if (!app.session.practising()) openMainMenu(button);
    });
    button.addEventListener("keydown", (event) => {
      const buttons = menubarButtons();
      const at = buttons.indexOf(button);
      let next = null;
      if (event.key === "ArrowRight") next = buttons[(at + 1) % buttons.length];
      else if (event.key === "ArrowLeft") next = buttons[(at - 1 + buttons.length) % buttons.length];
      else if (event.key === "ArrowDown" || event.key === "Enter" || event.key === " ") {
        event.preventDefault();
        if (!app.session.practising()) openMainMenu(button);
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
