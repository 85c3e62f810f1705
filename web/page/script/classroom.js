// The practice dialog's set for a class: saved as a learning package for the school's platform,
// or printed as a worksheet with its solution. The session makes both; the page zips and prints.
import { $, app, arrayOf } from "./app.js";
import { showDialog } from "./dialogs.js";
import { download } from "./files.js";
import { backToPicture } from "./picture.js";
import { printPages } from "./printout.js";
import { say } from "./said.js";
import { zipBlob } from "./zip.js";

// The page as its file holds it, taken before the page changed anything, for a package to carry.
const pristine = document.documentElement.cloneNode(true);
const pageFile = () => `<!DOCTYPE html>\n${pristine.outerHTML}`;

export async function savePackage([number, kinds, texts, successor]) {
  const answer = await showDialog($("mastery-dialog"), $("mastery"));
  if (answer !== "ok") return backToPicture();
  const mastery = Number($("mastery").value);
  const start = performance.now();
  const [zipName, said, ...files] = arrayOf(app.session.packageFiles(pageFile(), number, kinds, texts, successor, mastery));
  const pairs = [];
  for (let i = 0; i + 1 < files.length; i += 2) pairs.push([files[i], files[i + 1]]);
  download(await zipBlob(pairs), zipName);
  performance.measure("baumdemo-package", { start, end: performance.now() });
  say(said);
  backToPicture();
}

// The worksheet's pages in a part of the page that only printing shows: two questions a page,
// each with its tree and room to answer, then the solution.
export function printWorksheet([number, kinds, texts, successor]) {
  const [title, solutionTitle, answerLabel, ...questions] = arrayOf(app.session.worksheet(number, kinds, texts, successor));
  printPages("worksheet", (sheet) => {
    const page = (heading) => {
      const part = document.createElement("section");
      part.className = "sheet-page";
      if (heading) {
        const h = document.createElement("h1");
        h.textContent = heading;
        part.append(h);
      }
      sheet.append(part);
      return part;
    };
    const paragraph = (part, text, className) => {
      const p = document.createElement("p");
      p.textContent = text;
      if (className) p.className = className;
      part.append(p);
    };
    let part = null;
    for (let i = 0; i < questions.length; i += 3) {
      const index = i / 3;
      if (index % 2 === 0) part = page(index === 0 ? title : "");
      paragraph(part, questions[i]);
      const tree = document.createElement("div");
      tree.className = "sheet-tree";
      tree.innerHTML = questions[i + 1]; // the session's SVG drawing
      part.append(tree);
      paragraph(part, answerLabel, "sheet-answer");
      for (let line = 0; line < 3; ++line) part.append(Object.assign(document.createElement("div"), { className: "sheet-line" }));
    }
    const solution = page(solutionTitle);
    for (let i = 0; i < questions.length; i += 3) {
      paragraph(solution, questions[i], "sheet-asked");
      paragraph(solution, questions[i + 2]);
    }
  });
  backToPicture();
}
