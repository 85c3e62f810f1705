// The page in Chromium, headless: how soon it is ready from its file against a blank page that
// loads a WebAssembly module of the same size (in pairs, alternating), how long a command on
// 1,000 keys takes from its key to the painted picture (the page's own performance marks), how long
// it takes to evaluate a class's 30 results (from the files chosen to the table shown) and to make
// a learning package (from the dialog's OK to the download), and the file's size. JSON on
// standard output.
//
//   node bench/web_page.mjs PAGE_HTML MODULE_JS PAIRS CLASS_FOLDER
import { mkdtemp, readFile, readdir, stat, writeFile } from "node:fs/promises";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";

import { answer, launch, openPage } from "../web/tests/browser.mjs";

const [pageFile, moduleFile, pairsText, classFolder] = process.argv.slice(2);
const pairs = Number(pairsText || 15);

// The blank page: the same module, instantiated, and nothing else.
const folder = await mkdtemp(path.join(os.tmpdir(), "baumdemo-bench-"));
const blankFile = path.join(folder, "blank.html");
await writeFile(
  blankFile,
  `<!DOCTYPE html><html><head><meta charset="utf-8"><title>blank</title></head><body>` +
    `<script>${await readFile(moduleFile, "utf8")}</script>` +
    `<script>BaumdemoModule().then(() => { performance.mark("baumdemo-ready"); ` +
    `document.body.dataset.ready = "true"; });</script></body></html>`,
);

const browser = await launch();

async function readyAfter(file) {
  const page = await browser.newPage();
  await page.goto(pathToFileURL(file).href);
  await page.waitForSelector("body[data-ready]");
  const ms = await page.evaluate(() => performance.getEntriesByName("baumdemo-ready")[0].startTime);
  await page.close();
  return ms;
}

const ready = [];
for (let i = 0; i < pairs; ++i) {
  if (i % 2 === 0) {
    const page = await readyAfter(pageFile);
    ready.push({ page, blank: await readyAfter(blankFile) });
  } else {
    const blank = await readyAfter(blankFile);
    ready.push({ page: await readyAfter(pageFile), blank });
  }
}

// Commands on a tree of 1,000 generated keys: an insert (Enter in its dialog to the painted
// picture) and an undo (Ctrl+Z to the painted picture).
const { page } = await openPage(browser);
await page.focus("#picture");
await page.keyboard.down("Shift");
await page.keyboard.press("F10");
await page.keyboard.up("Shift");
await page.evaluate(() => {
  const find = (text) => [...document.querySelectorAll(".menu button")].find((b) => b.firstChild.textContent === text);
  find("Baum").click();
  find("Baum erzeugen …").click();
});
await page.waitForSelector("#generate-dialog[open]");
await page.$eval("#generate-count", (field) => (field.value = "1000"));
await page.$eval("#generate-number", (field) => (field.value = "4711"));
await page.keyboard.press("Enter");
await page.waitForFunction(() => document.querySelectorAll("#picture [role=treeitem]").length === 1000);

async function lastCommandMs() {
  await page.waitForFunction(() => {
    const measures = performance.getEntriesByName("baumdemo-command");
    return measures.length > window.benchMeasures;
  });
  return page.evaluate(() => {
    const measures = performance.getEntriesByName("baumdemo-command");
    window.benchMeasures = measures.length;
    return measures.at(-1).duration;
  });
}
await page.evaluate(() => (window.benchMeasures = performance.getEntriesByName("baumdemo-command").length));
const insert = [];
const undo = [];
// The first few commands compile the module's code fully; a page in class has done that long
// before.
const warmUp = 3;
for (let i = 0; i < pairs + warmUp; ++i) {
  await page.keyboard.press("F4");
  await answer(page, String(5000 + i));
  const inserted = await lastCommandMs();
  await page.keyboard.down("Control");
  await page.keyboard.press("z");
  await page.keyboard.up("Control");
  const undone = await lastCommandMs();
  if (i >= warmUp) {
    insert.push(inserted);
    undo.push(undone);
  }
}

// The page's own measure named `name`, once there is one more of it than `before`.
async function measured(name, before) {
  await page.waitForFunction((n, count) => performance.getEntriesByName(n).length > count, {}, name, before);
  return page.evaluate((n) => performance.getEntriesByName(n).at(-1).duration, name);
}
const count = (name) => page.evaluate((n) => performance.getEntriesByName(n).length, name);
const pictureMenu = async (...path) => {
  await page.focus("#picture");
  await page.keyboard.down("Shift");
  await page.keyboard.press("F10");
  await page.keyboard.up("Shift");
  for (const text of path) {
    await page.evaluate((words) => [...document.querySelectorAll(".menu button")].find((b) => b.firstChild.textContent === words).click(), text);
  }
};

// A class's 30 results, chosen together.
const results = (await readdir(classFolder)).map((name) => path.join(classFolder, name));
const evaluate = [];
for (let i = 0; i < pairs; ++i) {
  const before = await count("baumdemo-evaluation");
  const chooser = page.waitForFileChooser();
  await pictureMenu("Baum", "Ergebnisse auswerten …");
  await (await chooser).accept(results);
  evaluate.push(await measured("baumdemo-evaluation", before));
  await page.waitForSelector("#evaluation-dialog[open]");
  await page.keyboard.press("Escape");
  await page.waitForSelector("#evaluation-dialog", { hidden: true });
}

// Learning packages of set 4711, the downloads refused.
const cdp = await page.createCDPSession();
await cdp.send("Browser.setDownloadBehavior", { behavior: "deny" });
const packaged = [];
for (let i = 0; i < pairs; ++i) {
  const before = await count("baumdemo-package");
  await page.keyboard.down("Control");
  await page.keyboard.press("u");
  await page.keyboard.up("Control");
  await page.waitForSelector("#practice-dialog[open]");
  await page.$eval("#practice-number", (field) => (field.value = "4711"));
  await page.click('#practice-dialog button[value="package"]');
  await page.waitForSelector("#mastery-dialog[open]");
  await page.click('#mastery-dialog button[value="ok"]');
  packaged.push(await measured("baumdemo-package", before));
}
await browser.close();

const size = (await stat(pageFile)).size;
process.stdout.write(JSON.stringify({ ready, insert, undo, evaluate, packaged, size, keys: 1000 }) + "\n");
