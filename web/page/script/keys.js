// The keyboard and the mouse: the page's keys, the picture's walk and steps, practice's answers.
import { app, menubarButtons, picture } from "./app.js";
import { commands } from "./commands.js";
import { busy } from "./dialogs.js";
import { menusOpen } from "./menu.js";
import { keepFunctionKeys, keyRow, openPictureMenu, openPictureMenuAtFocus, runKeys } from "./menus.js";
import { render, showFocus } from "./picture.js";
import { practised } from "./practice.js";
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
  const { session, M } = app;
  let reply = null;
  if (/^[1-9]$/.test(event.key)) {
    reply = session.practiceDigit(Number(event.key));
    if (!reply.ignored) {
      event.preventDefault();
      return practised(reply);
    }
  }
  const answer = keyRow(event, true);
  if (answer) {
    event.preventDefault();
    reply = session.practiceKey(M.answerOf(answer.id));
    if (!reply.ignored) return practised(reply);
  }
  const move = keyRow(event);
  if (!move || !move.move) return;
  app.navigating = true;
  event.preventDefault();
  reply = session.pictureKey(move.id);
  showFocus();
  if (reply.beep) beep();
  say(reply.said);
}

// A key of the picture's, as the command table has them: a move, a step, the path.
function pictureKey(event) {
  if (event.ctrlKey || event.altKey || event.metaKey) return;
  const { session } = app;
  if (session.practising()) return practiceKey(event);
  const row = keyRow(event);
  if (!row) return;
  if (row.move) app.navigating = true;
  const reply = session.pictureKey(row.id);
  if (row.move) showFocus();
  if (reply.repaint) render();
  event.preventDefault();
  if (reply.beep) beep();
  say(reply.said);
}

function picturePress(event) {
  if (event.button !== 0) return;
  const { session } = app;
  const box = picture.getBoundingClientRect();
  const item = session.itemAt(Math.round(event.clientX - box.left), Math.round(event.clientY - box.top));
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

export function installKeys() {
  document.addEventListener("keydown", pageKey);
  picture.addEventListener("contextmenu", (event) => {
    event.preventDefault();
    if (event.button === 2 || event.clientX || event.clientY) openPictureMenu(event.clientX, event.clientY);
  });
  picture.addEventListener("keydown", pictureKey);
  picture.addEventListener("mousedown", picturePress);
}
