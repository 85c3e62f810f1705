// The keyboard and the mouse: the page's keys, the picture's walk and steps, practice's answers.
import { app, menubarButtons, picture } from "./app.js";
import { commands } from "./commands.js";
import { busy } from "./dialogs.js";
import { menusOpen } from "./menu.js";
import { keepFunctionKeys, keyRow, openPictureMenu, openPictureMenuAtFocus, runKeys } from "./menus.js";
import { render, showFocus } from "./picture.js";
import { practised, showPractice } from "./practice.js";
import { beep, say } from "./said.js";

function pageKey(event) {
  const { session } = app;
  const key = event.key;
  const control = event.ctrlKey || event.metaKey;
  if (busy() || menusOpen()) return keepFunctionKeys(event);
  if (event.target.closest && event.target.closest("input, textarea, select")) return;
  if (session.practising()) {
    if (key === "Escape" && !event.shiftKey && !control) {
      event.preventDefault();
      commands.endPractice();
    } else if (key === "ContextMenu") {
      event.preventDefault();
      openPictureMenuAtFocus();
    } else if (control && (key === "s" || key === "S") && session.showingResult()) {
      event.preventDefault();
      commands.saveResult();
    } else {
      // The picture's menu is practice's now; the demonstration's commands wait.
      runKeys(event, app.M.CommandId.OpenPictureMenu);
    }
    return;
  }
  if (key === "F10" && !event.shiftKey && !control && !event.altKey) {
    event.preventDefault();
    menubarButtons().find((b) => b.tabIndex === 0).focus();
  } else if (key === "ContextMenu") {
    event.preventDefault();
    openPictureMenuAtFocus();
  } else {
    runKeys(event);
  }
}

// A key in practice: a digit or an answer where it is one, else a move of the picture's walk.
function practiceKey(event) {
  if (/^[1-9]$/.test(event.key) && chooseNumber(Number(event.key))) {
    event.preventDefault();
    return;
  }
  const answer = keyRow(event, true);
  if (answer) {
    event.preventDefault();
    if (runPracticeKey(answer)) return;
  }
  const move = keyRow(event);
  if (!move || !move.move) return;
  event.preventDefault();
  runPictureKey(move);
}

// A key of the picture's, as the command table has them: a move, a step, the path.
function pictureKey(event) {
  if (event.ctrlKey || event.altKey || event.metaKey) return;
  if (app.session.practising()) return practiceKey(event);
  const row = keyRow(event);
  if (!row) return;
  event.preventDefault();
  runPictureKey(row);
}

// What a row of the picture's keys does, from its key or its control.
export function runPictureKey(row) {
  const { session } = app;
  if (row.move) app.navigating = true;
  const reply = session.pictureKey(row.id);
  if (row.move) showFocus();
  if (reply.repaint) render();
  if (reply.beep) beep();
  say(reply.said);
}

// An answer of practice's, from its key or its control; false where practice leaves it to the
// picture.
export function runPracticeKey(row) {
  const reply = app.session.practiceKey(app.M.answerOf(row.id));
  if (reply.ignored) return false;
  practised(reply);
  return true;
}

// A number chosen for the most comparisons, typed or from its control.
export function chooseNumber(value) {
  const reply = app.session.practiceDigit(value);
  if (reply.ignored) return false;
  practised(reply);
  return true;
}

function picturePress(event) {
  if (event.button !== 0 || afterLongPress()) return;
  pressAt(event.clientX, event.clientY);
}

// A tap is taken as it ends, where the finger did not pan the picture: no mouse press and no
// click follow it, so that what the tap shows (the next question, the result with its buttons)
// gets no click of its own from it.
let touchStart = null;
function pictureTouch(event) {
  if (event.type === "touchstart") {
    touchStart = event.touches.length === 1 ? { x: event.touches[0].clientX, y: event.touches[0].clientY } : null;
    return;
  }
  const touch = event.changedTouches[0];
  const still = touchStart && touch && Math.hypot(touch.clientX - touchStart.x, touch.clientY - touchStart.y) <= stillWithinPx;
  touchStart = null;
  // The finger lifted after a long press: the menu it opened stays, with no press after it.
  if (afterLongPress()) return event.preventDefault();
  if (!still) return;
  event.preventDefault();
  picture.focus({ preventScroll: true });
  pressAt(touch.clientX, touch.clientY);
}

function pressAt(clientX, clientY) {
  const { session } = app;
  // Where in the picture, which pans where it is wider than the page.
  const box = picture.getBoundingClientRect();
  const item = session.itemAt(Math.round(clientX - box.left + picture.scrollLeft),
    Math.round(clientY - box.top + picture.scrollTop));
  if (session.practising()) {
    app.navigating = true;
    practised(session.practiceClick(item));
    return;
  }
  if (item >= 0) {
    app.navigating = true;
    session.focus(item);
    showFocus();
  }
}

// Practice's instructions name the input the student uses: taps once a finger or a pen touches
// the page, keys again once a key is pressed.
let tapping = false;
function answerBy(taps) {
  if (taps === tapping || !app.session) return;
  tapping = taps;
  app.session.setTapping(taps);
  if (app.session.practising()) showPractice();
}

// A finger held still on the picture opens its menu there, as a right click does: iPadOS's Safari
// sends no context menu for it. The press that opened it does nothing else.
const longPressMs = 600;
const stillWithinPx = 10;
let pressed = null;
let menuByPress = -Infinity;
function watchLongPress() {
  picture.addEventListener("pointerdown", (event) => {
    if (event.pointerType !== "touch" && event.pointerType !== "pen") return;
    const at = { x: event.clientX, y: event.clientY };
    pressed = {
      ...at,
      timer: setTimeout(() => {
        pressed = null;
        menuByPress = performance.now();
        openPictureMenu(at.x, at.y);
      }, longPressMs),
    };
  });
  const release = () => {
    if (pressed) clearTimeout(pressed.timer);
    pressed = null;
  };
  picture.addEventListener("pointermove", (event) => {
    if (pressed && Math.hypot(event.clientX - pressed.x, event.clientY - pressed.y) > stillWithinPx) release();
  });
  for (const name of ["pointerup", "pointercancel", "pointerleave"]) picture.addEventListener(name, release);
}
// The browser's own context menu or press that follows a long press belongs to it.
const afterLongPress = () => performance.now() - menuByPress < 1500;

export function installKeys() {
  watchLongPress();
  document.addEventListener("pointerdown", (event) => {
    if (event.pointerType === "touch" || event.pointerType === "pen") answerBy(true);
  }, { capture: true });
  document.addEventListener("keydown", () => answerBy(false), { capture: true });
  document.addEventListener("keydown", pageKey);
  picture.addEventListener("contextmenu", (event) => {
    event.preventDefault();
    if (afterLongPress()) return;
    if (event.button === 2 || event.clientX || event.clientY) openPictureMenu(event.clientX, event.clientY);
  });
  picture.addEventListener("keydown", pictureKey);
  picture.addEventListener("mousedown", picturePress);
  picture.addEventListener("touchstart", pictureTouch, { passive: true });
  picture.addEventListener("touchend", pictureTouch);
}
