// The picture: the session's SVG put in place, its focus, the algorithm's lines beside it.
import { $, app, arrayOf, phrase, picture } from "./app.js";

// How long a command takes from its key to the painted picture: "baumdemo-key" as the key
// comes, "baumdemo-painted" once the frame after the new picture has been painted, and the
// measure "baumdemo-command" between them.
export function markCommands() {
  document.addEventListener("keydown", () => performance.mark("baumdemo-key"), { capture: true });
}

function markPainted() {
  requestAnimationFrame(() =>
    setTimeout(() => {
      performance.mark("baumdemo-painted");
      if (performance.getEntriesByName("baumdemo-key").length > 0) {
        performance.measure("baumdemo-command", "baumdemo-key", "baumdemo-painted");
      }
    }, 0),
  );
}

export function render() {
  const { session } = app;
  picture.innerHTML = session.svg();
  const svg = picture.firstElementChild;
  if (svg) svg.setAttribute("role", "none");
  picture.setAttribute("aria-label", phrase("kBinaryTree"));
  picture.setAttribute("aria-description", session.description());
  showFocus();
  showAlgorithm();
  // For what shows beside the picture and follows it (the controls for a finger).
  document.dispatchEvent(new Event("baumdemo-shown"));
  markPainted();
}

export function showFocus() {
  for (const old of picture.querySelectorAll(".focused")) old.classList.remove("focused");
  const item = app.session.focusedItem();
  const element = item >= 0 ? $(`item-${item}`) : null;
  if (element) {
    element.classList.add("focused");
    // Where the picture pans (a small screen), the key with the focus is brought into view.
    if (app.navigating) element.scrollIntoView({ block: "nearest", inline: "nearest" });
    element.setAttribute("aria-selected", "true");
    picture.setAttribute("aria-activedescendant", element.id);
  } else {
    picture.removeAttribute("aria-activedescendant");
  }
  picture.classList.toggle("navigating", app.navigating);
}

function showAlgorithm() {
  if (!app.options.algorithm) return;
  const list = $("algorithm-lines");
  const lines = arrayOf(app.session.algorithmLines());
  const current = app.session.algorithmLine();
  list.textContent = "";
  lines.forEach((text, i) => {
    const line = document.createElement("li");
    line.textContent = text;
    if (i === current) line.className = "current";
    list.append(line);
  });
}

// Drawn anew for a new size only (the observer's first call finds the size the start drew
// at), or where asked.
export function fitPicture(always = false) {
  const box = picture.getBoundingClientRect();
  if (app.session.setSize(Math.floor(box.width), Math.floor(box.height)) || always) render();
}

// After a dialog or a menu, the focus back on the picture's key.
export function backToPicture() {
  picture.focus({ preventScroll: true });
  showFocus();
}
