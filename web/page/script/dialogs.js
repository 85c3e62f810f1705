// The modal dialogs: the element commands' input, the message boxes, and a command's reply
// shown in them; the focus goes back to the picture's key afterwards.
import { $, app, log } from "./app.js";
import { backToPicture, render } from "./picture.js";
import { beep, live, say } from "./said.js";

// Opens a modal dialog; its answer (its button's value: "ok", "cancel", …) once it has closed. Settled at once on a
// button, Enter or Esc, so that a command run right after it never meets this dialog's close. The
// buttons and Enter are taken here rather than through the form's submission, which a learning
// platform's sandboxed frame may refuse: the fields' own checks still hold for "ok".
export function showDialog(dialog, first) {
  return new Promise((resolve) => {
    const form = dialog.querySelector("form");
    const finish = (value) => {
      form.removeEventListener("click", clicked);
      form.removeEventListener("keydown", entered);
      form.removeEventListener("submit", submitted);
      dialog.removeEventListener("cancel", cancelled);
      dialog.close(value);
      resolve(value);
    };
    const answer = (value) => {
      if (value !== "cancel" && !form.checkValidity()) return form.reportValidity();
      finish(value);
    };
    const clicked = (event) => {
      const button = event.target.closest("button[type=submit]");
      if (!button) return;
      event.preventDefault();
      answer(button.value);
    };
    const entered = (event) => {
      if (event.key !== "Enter" || event.isComposing || !event.target.matches("input")) return;
      event.preventDefault();
      answer("ok");
    };
    const submitted = (event) => {
      event.preventDefault();
      answer(event.submitter ? event.submitter.value : "ok");
    };
    const cancelled = (event) => {
      event.preventDefault();
      finish("cancel");
    };
    form.addEventListener("click", clicked);
    form.addEventListener("keydown", entered);
    form.addEventListener("submit", submitted);
    dialog.addEventListener("cancel", cancelled);
    // The last sentence is said; a screen reader coming back from the dialog says it no more.
    live.textContent = "";
    dialog.showModal();
    if (first) {
      first.focus();
      if (first.select) first.select();
    }
  });
}

export async function messageBox(text, kind) {
  log.boxes.push({ kind, text });
  const dialog = $("message-dialog");
  dialog.dataset.kind = kind;
  $("message-text").textContent = text;
  await showDialog(dialog, dialog.querySelector("button"));
}

let lastAccepted = "";

// Asks for a key (or, with `lines`, many keys); null where the dialog was cancelled.
export async function inputQuery(caption, prompt, initial, lines) {
  const dialog = $("input-dialog");
  const field = lines ? $("input-lines") : $("input-text");
  $("input-text").hidden = lines;
  $("input-lines").hidden = !lines;
  $("input-label").htmlFor = field.id;
  $("input-caption").textContent = caption;
  $("input-label").textContent = prompt;
  $("input-refusal").textContent = "";
  field.value = initial;
  lastAccepted = initial;
  const answer = await showDialog(dialog, field);
  return answer === "ok" ? field.value : null;
}

// A character a key cannot hold is not taken, and the dialog says why, as on the desktop: the
// field keeps its text and its selection, so that the next key typed over the suggestion still
// replaces it. An accent typed or pasted as a combining mark joins its letter first ("e" and
// U+0301 become "é"), as the desktop's input line composes it.
export function refuseWhatNoKeyHolds() {
  for (const field of [$("input-text"), $("input-lines")]) {
    let before = null;
    field.addEventListener("beforeinput", () => {
      before = { start: field.selectionStart, end: field.selectionEnd };
    });
    field.addEventListener("input", () => {
      const composed = field.value.normalize("NFC");
      const refusal = app.M.Session.refusal(composed);
      $("input-refusal").textContent = refusal;
      if (refusal) {
        const grown = field.value.length - lastAccepted.length;
        const start = before ? before.start : Math.max(0, field.selectionStart - grown);
        const end = before ? before.end : start;
        field.value = lastAccepted;
        field.setSelectionRange(start, end);
        beep();
      } else {
        if (composed !== field.value) {
          // Composing only shortens the text; the cursor keeps its distance from the end.
          const fromEnd = field.value.length - field.selectionEnd;
          field.value = composed;
          const at = Math.max(0, composed.length - fromEnd);
          field.setSelectionRange(at, at);
        }
        lastAccepted = field.value;
      }
      before = null;
    });
  }
}

// A command's reply: its boxes, then the picture drawn anew and the outcome said.
export async function show(reply, redraw = true) {
  if (reply.error) {
    await messageBox(reply.error, "error");
    backToPicture();
    return;
  }
  if (reply.warning) await messageBox(reply.warning, "warning");
  if (redraw) render();
  // A search that finds the empty text shows its box all the same, empty.
  if (reply.message || reply.found) await messageBox(reply.message, "message");
  if (reply.beep) beep();
  backToPicture();
  say(reply.said);
}

// A dialog, a menu or a file being read has the page: the commands wait.
export const busy = () => app.reading || document.querySelector("dialog[open]") !== null;
