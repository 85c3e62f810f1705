// What every part of the page shares: the program compiled from the desktop's C++ (`M`) and its
// session, the options, and the few helpers for crossing the border to C++. The page's script
// shows what the program says and draws and routes the user's input to it; no rule and no
// sentence is decided here.

export const $ = (id) => document.getElementById(id);
export const picture = $("picture");

export const app = {
  M: null, // the module, once loaded
  session: null, // the program as the page runs it
  // `language` is the one a link chose ("de", "en"), remembered; empty for the browser's.
  options: { pathShown: false, stepwise: false, successor: false, algorithm: false, zoom: 100, language: "" },
  navigating: false, // the keyboard or the pointer walks the picture: its focus ring shows
  reading: false, // a file is being read: the commands wait
};

// What the page has said and shown, for anyone who follows it (the page's tests among them).
export const log = { said: [], boxes: [] };
window.baumdemo = log;

// A menu text without its access-key marks: "&Datei" is "Datei", "&&" an ampersand.
export const plain = (text) => text.replace(/&(&?)/g, "$1");
export const phrase = (name) => app.M.phrase(name);

// A C++ vector as an array; the vector is freed whatever happens.
export function arrayOf(vector) {
  try {
    const items = [];
    for (let i = 0; i < vector.size(); ++i) items.push(vector.get(i));
    return items;
  } finally {
    vector.delete();
  }
}

// The keys of an event as the command table writes them: "Ctrl+Shift+Z", "Up", "Space",
// "Esc", "Del", "W".
const keyNames = { " ": "Space", ArrowUp: "Up", ArrowDown: "Down", ArrowLeft: "Left", ArrowRight: "Right",
  Escape: "Esc", Delete: "Del", Enter: "Return" };
export function keysOf(event, withModifiers = true) {
  let keys = keyNames[event.key] ?? (event.key.length === 1 ? event.key.toUpperCase() : event.key);
  if (!withModifiers) return keys;
  if (event.shiftKey) keys = `Shift+${keys}`;
  if (event.ctrlKey || event.metaKey) keys = `Ctrl+${keys}`;
  return keys;
}

export const menubarButtons = () => [...document.querySelectorAll("#menubar > button")];
// The menu bar's buttons greyed where the command table says so now (while practising).
export function updateMenubar() {
  for (const button of menubarButtons()) {
    button.setAttribute("aria-disabled", String(!app.session.enabled(button.commandId)));
  }
}
