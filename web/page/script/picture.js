// The picture: the session's SVG put in place, its focus, the algorithm's lines beside it.
import { $, app, arrayOf, phrase, picture } from "./app.js";

// How long a command takes from its key to the painted picture: "baumdemo-key" as the key
// comes, "baumdemo-painted" once the frame after the new picture has been painted, and the
// measure "baumdemo-command" between them.
export function markCommands() {
  document.addEventListener("keydown", () => performance.mark("baumdemo-key"), { capture: true });
}

// Once the frame after what is drawn now has been painted.
export function whenPainted(then) {
  requestAnimationFrame(() => setTimeout(then, 0));
}

function markPainted() {
  whenPainted(() => {
    performance.mark("baumdemo-painted");
    if (performance.getEntriesByName("baumdemo-key").length > 0) {
      performance.measure("baumdemo-command", "baumdemo-key", "baumdemo-painted");
    }
  });
}

export function render() {
  const { session } = app;
  if (session.onCanvas()) {
    drawOnCanvas();
  } else {
    waitingItems = null; // a canvas's, gone with it
    picture.innerHTML = session.svg();
    const svg = picture.firstElementChild;
    if (svg) svg.setAttribute("role", "none");
  }
  picture.setAttribute("aria-label", phrase("kBinaryTree"));
  picture.setAttribute("aria-description", session.description());
  showFocus();
  showAlgorithm();
  // For what shows beside the picture and follows it (the controls for a finger).
  document.dispatchEvent(new Event("baumdemo-shown"));
  markPainted();
}

// A canvas takes the page's colours when drawn: drawn whole again when the scheme changes.
let drawWhole = false;
window.matchMedia?.("(prefers-color-scheme: dark)").addEventListener?.("change", () => {
  if (!app.session || !picture.querySelector(":scope > canvas")) return;
  drawWhole = true;
  render();
});

// A big tree: the lines, boxes and keys drawn on a canvas in the page's colours, the keys as plain
// items of the ARIA tree (which the program names as in its SVG), and a frame for the focus. The
// canvas and its items are kept from one drawing to the next, and the program says what changed:
// a command on a big tree draws a few keys anew, not all.
function drawOnCanvas() {
  const { session } = app;
  const width = session.pictureWidth();
  const height = session.pictureHeight();
  const ratio = window.devicePixelRatio || 1;
  let canvas = picture.querySelector(":scope > canvas");
  // What the page holds of the drawing it was given last: its items, and its canvas as drawn.
  const held = { items: true, drawing: !drawWhole };
  drawWhole = false;
  if (!canvas) {
    picture.innerHTML =
      `<canvas class="picture" aria-hidden="true"></canvas><div class="canvas-items"></div>` +
      `<div class="focus-frame" aria-hidden="true"></div>`;
    canvas = picture.firstElementChild;
    held.items = false;
    held.drawing = false;
  }
  // A canvas of another size is blank.
  if (canvas.width !== Math.round(width * ratio) || canvas.height !== Math.round(height * ratio)) {
    canvas.width = Math.round(width * ratio);
    canvas.height = Math.round(height * ratio);
    Object.assign(canvas.style, { width: `${width}px`, height: `${height}px` });
    held.drawing = false;
  }
  // The program's change is from the drawing it gave last: its items are in place first.
  putItemsIn();
  const items = picture.querySelector(".canvas-items");
  const change = session.canvasUpdate(held.items, held.drawing);
  paint(canvas.getContext("2d"), change, { width, height, ratio });
  // The picture is painted before its items are put in, which take a big tree longer (after what
  // else waits for this paint, such as the measures of how long it took).
  waitingItems = { list: items, change };
  whenPainted(() =>
    setTimeout(() => {
      if (putItemsIn()) showFocus();
    }, 0),
  );
}

// The items of the canvas drawn last, until they are put in; the focus stays on the item it
// had until then, whose id may be another's once they are in.
let waitingItems = null;

function putItemsIn() {
  if (!waitingItems) return false;
  const { list, change } = waitingItems;
  waitingItems = null;
  if (list.isConnected) replaceItems(list, change);
  performance.mark("baumdemo-items");
  return true;
}

function replaceItems(list, { itemsFrom, itemsRemoved, items }) {
  const kept = list.children;
  if (itemsRemoved > 0) {
    const gone = document.createRange();
    gone.setStartBefore(kept[itemsFrom]);
    gone.setEndAfter(kept[itemsFrom + itemsRemoved - 1]);
    gone.deleteContents();
  }
  if (items === "") return;
  if (kept.length === 0) {
    // All of them (a tree opened): parsed straight into the list, not moved there.
    list.innerHTML = items;
    return;
  }
  const made = document.createElement("template");
  made.innerHTML = items;
  const added = made.content.childElementCount;
  list.insertBefore(made.content, kept[itemsFrom] ?? null);
  // The items after them have moved: their ids follow their places.
  if (added !== itemsRemoved) {
    for (let i = itemsFrom + added; i < kept.length; ++i) kept[i].id = `item-${i}`;
  }
}

function paint(context, { whole, clips, lines, boxes, texts }, { width, height, ratio }) {
  if (!whole && clips.length === 0) return;
  const style = getComputedStyle(document.documentElement);
  const paper = style.getPropertyValue("--paper").trim();
  const ink = style.getPropertyValue("--ink").trim();
  context.save();
  context.setTransform(ratio, 0, 0, ratio, 0, 0);
  context.fillStyle = paper;
  if (whole) {
    context.fillRect(0, 0, width, height);
  } else {
    // The parts drawn anew, out to whole pixels of the screen.
    const parts = new Path2D();
    for (let i = 0; i + 3 < clips.length; i += 4) {
      const left = Math.floor(clips[i] * ratio) / ratio;
      const top = Math.floor(clips[i + 1] * ratio) / ratio;
      const right = Math.ceil((clips[i] + clips[i + 2]) * ratio) / ratio;
      const bottom = Math.ceil((clips[i + 1] + clips[i + 3]) * ratio) / ratio;
      parts.rect(left, top, right - left, bottom - top);
    }
    context.clip(parts);
    context.fill(parts);
  }
  context.strokeStyle = ink;
  context.lineWidth = 1;
  context.beginPath();
  // Through the pixels' middles, as the SVG's crisp lines go.
  for (let i = 0; i + 3 < lines.length; i += 4) {
    context.moveTo(lines[i] + 0.5, lines[i + 1] + 0.5);
    context.lineTo(lines[i + 2] + 0.5, lines[i + 3] + 0.5);
  }
  context.stroke();
  // Each key on its box, as the SVG draws them: a later key covers an earlier one.
  context.font = `${app.session.fontPixels()}px Arial, "Liberation Sans", sans-serif`;
  const keyTexts = texts.split("\n");
  for (let i = 0, key = 0; i + 4 < boxes.length; i += 5, ++key) {
    context.fillStyle = paper;
    context.fillRect(boxes[i], boxes[i + 1], boxes[i + 2], boxes[i + 3]);
    context.fillStyle = ink;
    context.fillText(keyTexts[key], boxes[i], boxes[i + 4]);
  }
  context.restore();
}

export function showFocus() {
  // Over a canvas, the focus has a frame of its own where its key is drawn.
  const frame = picture.querySelector(".focus-frame");
  if (frame) {
    const [x, y, w, h] = arrayOf(app.session.focusedBox());
    frame.hidden = x === undefined;
    Object.assign(frame.style, { left: `${x - 2}px`, top: `${y - 2}px`, width: `${w + 4}px`, height: `${h + 4}px` });
  }
  picture.classList.toggle("navigating", app.navigating);
  if (waitingItems) return;
  // One item of the tree is selected: the one with the focus.
  for (const old of picture.querySelectorAll(".focused")) {
    old.classList.remove("focused");
    old.removeAttribute("aria-selected");
  }
  const item = app.session.focusedItem();
  const element = item >= 0 ? $(`item-${item}`) : null;
  if (element) {
    element.classList.add("focused");
    // Where the picture pans (a small screen), the key with the focus is brought into view.
    if (app.navigating) (frame ?? element).scrollIntoView({ block: "nearest", inline: "nearest" });
    element.setAttribute("aria-selected", "true");
    picture.setAttribute("aria-activedescendant", element.id);
  } else {
    picture.removeAttribute("aria-activedescendant");
  }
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
