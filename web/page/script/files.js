// Files and pictures: a tree file read a part at a time, and what the page hands the browser to
// save (a tree file, the picture, a practice result).
import { $, app, arrayOf, picture } from "./app.js";
import { show, showDialog } from "./dialogs.js";
import { backToPicture, whenPainted } from "./picture.js";
import { live, say } from "./said.js";

export function download(blob, name) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  window.setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

export const textBlob = (text) => new Blob([text], { type: "text/plain;charset=utf-8" });

// The picture as shown, with the colours of the page's scheme written into it.
export function pictureSvg() {
  // A big tree is drawn on a canvas: its SVG is made for the file alone.
  const shown = picture.querySelector("svg");
  const svg = shown ? shown.cloneNode(true) : new DOMParser().parseFromString(app.session.svg(), "image/svg+xml").documentElement;
  const style = getComputedStyle(document.documentElement);
  const colour = (name) => style.getPropertyValue(name).trim();
  for (const element of svg.querySelectorAll(".paper, .box")) element.setAttribute("fill", colour("--paper"));
  for (const element of svg.querySelectorAll("text")) element.setAttribute("fill", colour("--ink"));
  for (const element of svg.querySelectorAll(".lines")) element.setAttribute("stroke", colour("--ink"));
  svg.removeAttribute("role");
  for (const element of svg.querySelectorAll("[role]")) {
    for (const attribute of ["role", "aria-level", "aria-label", "aria-description", "aria-selected"]) {
      element.removeAttribute(attribute);
    }
  }
  return new XMLSerializer().serializeToString(svg);
}

export function pictureAsPng() {
  return new Promise((resolve, reject) => {
    const image = new Image();
    const url = URL.createObjectURL(new Blob([pictureSvg()], { type: "image/svg+xml" }));
    image.onload = () => {
      const canvas = document.createElement("canvas");
      canvas.width = image.width;
      canvas.height = image.height;
      canvas.getContext("2d").drawImage(image, 0, 0);
      URL.revokeObjectURL(url);
      canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error("png"))), "image/png");
    };
    image.onerror = () => {
      URL.revokeObjectURL(url);
      reject(new Error("svg"));
    };
    image.src = url;
  });
}

// As on the desktop, a long reading shows its progress after a while and can be cancelled,
// which leaves the tree as it was; between parts of this many milliseconds the page stays
// responsive.
const partMs = 40;

async function readTreeFile(name, bytes) {
  const { session } = app;
  session.beginOpen(name, bytes);
  app.reading = true;
  const dialog = $("progress-dialog");
  const form = dialog.querySelector("form");
  const started = performance.now();
  let cancelled = false;
  let shown = false;
  // The button and Esc cancel; the next part sees it.
  const cancel = (event) => {
    event.preventDefault();
    cancelled = true;
  };
  try {
    for (let more = true; more; ) {
      const part = performance.now();
      while ((more = session.continueOpen()) && performance.now() - part < partMs) {
        // one part after the other until this slice of time is used
      }
      if (!more) break;
      if (!shown && performance.now() - started >= app.M.progressDelayMs) {
        shown = true;
        $("progress-text").textContent = session.openProgressText();
        form.addEventListener("submit", cancel);
        dialog.addEventListener("cancel", cancel);
        live.textContent = "";
        dialog.showModal();
        dialog.querySelector("button").focus();
      }
      $("progress-bar").value = session.openProgress();
      await new Promise((resolve) => window.setTimeout(resolve, 0));
      if (cancelled) {
        session.cancelOpen();
        return;
      }
    }
  } finally {
    app.reading = false;
    if (shown) {
      form.removeEventListener("submit", cancel);
      dialog.removeEventListener("cancel", cancel);
      dialog.close();
    }
    if (cancelled) backToPicture();
  }
  await show(session.endOpen());
}

// The file chooser's file, read as its bytes: the program itself finds a file that is no UTF-8
// text. Larger files than this are no tree a class draws, and the browser would hold them whole.
const maxFileBytes = 64 * 1024 * 1024;
export function openChosenFiles() {
  $("open-file").addEventListener("change", async () => {
    const file = $("open-file").files[0];
    if (!file) return;
    // From the file chosen to its tree painted (the benchmark's measure).
    const start = performance.now();
    let bytes;
    try {
      if (file.size > maxFileBytes) throw new RangeError(String(file.size));
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch (error) {
      await show({ warning: app.M.cannotRead(file.name, String(error.message || error)) }, false);
      return;
    }
    await readTreeFile(file.name, bytes);
    whenPainted(() => performance.measure("baumdemo-opened", { start, end: performance.now() }));
  });
}

// "Ergebnisse auswerten …": a class's result companions (.tsv) chosen, read together as on the
// desktop, and its table shown; a file that is none is refused by name and line, and nothing is
// counted. The table can be saved as the desktop's "auswertung.txt".
export function evaluateChosenResults() {
  const input = $("result-files");
  input.addEventListener("change", async () => {
    const { session, M } = app;
    const files = [...input.files];
    if (!files.length) return;
    // From the files chosen to the table shown (the benchmark's measure).
    const start = performance.now();
    session.beginEvaluation();
    for (const file of files) {
      let refusal;
      try {
        if (file.size > maxFileBytes) throw new RangeError(String(file.size));
        refusal = session.addResult(file.name, new Uint8Array(await file.arrayBuffer()));
      } catch (error) {
        refusal = M.cannotRead(file.name, String(error.message || error));
      }
      if (refusal) return show({ warning: refusal }, false);
    }
    const [heading = "", columns = "", ...rows] = arrayOf(session.evaluationLines());
    const table = $("evaluation-table");
    $("evaluation-heading").textContent = heading;
    const head = document.createElement("tr");
    for (const name of columns.split("\t")) {
      const cell = document.createElement("th");
      cell.scope = "col";
      cell.textContent = name;
      head.append(cell);
    }
    table.tHead.replaceChildren(head);
    table.tBodies[0].replaceChildren(
      ...rows.map((row) => {
        const line = document.createElement("tr");
        for (const text of row.split("\t")) {
          const cell = document.createElement("td");
          cell.textContent = text;
          line.append(cell);
        }
        return line;
      }),
    );
    say(heading);
    const shown = showDialog($("evaluation-dialog"), table.parentElement);
    performance.measure("baumdemo-evaluation", { start, end: performance.now() });
    const answer = await shown;
    if (answer === "ok") {
      download(textBlob(session.evaluationFile()), session.fileName(M.File.Evaluation));
      say(session.evaluationSaved());
    }
    backToPicture();
  });
}
