// Where a class meets the page: from a web address and inside a learning platform's frame (one
// that refuses storage too), and in the language a link or a teacher chose.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";

import { insert, lastSaid, launch, openPage, pageFile, pictureMenu, removeTempFolders, serve } from "./browser.mjs";

let browser;
let server;
let origin;
before(async () => {
  browser = await launch();
  const page = await readFile(pageFile);
  // The page as a web server or a learning platform serves it, from loopback: the page itself, and
  // a course's page that embeds it in a frame, sandboxed as some platforms do.
  const frame = (attributes) =>
    `<!DOCTYPE html><html lang="de"><title>Kurs</title><h1>Kurs</h1>` +
    `<iframe src="/baumdemo.html" width="800" height="500" ${attributes}></iframe></html>`;
  server = await serve({
    "/baumdemo.html": page,
    "/kurs.html": frame(""),
    "/kurs-abgeschirmt.html": frame('sandbox="allow-scripts"'),
  });
  origin = server.origin;
});
after(async () => {
  await browser?.close();
  await server?.close();
  await removeTempFolders();
});

// A tab of a German browser, as the other tests have.
async function germanTab() {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => Object.defineProperty(navigator, "languages", { get: () => ["de-DE"] }));
  return page;
}

// The page inside the course's frame, once it is ready.
async function framed(course) {
  const page = await germanTab();
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.goto(`${origin}/${course}`);
  const frame = await (await page.waitForSelector("iframe")).contentFrame();
  await frame.waitForSelector("body[data-ready]");
  return { page, frame, errors };
}

test("served over http, the page works as from its file", async () => {
  const page = await germanTab();
  await page.goto(`${origin}/baumdemo.html`);
  await page.waitForSelector("body[data-ready]");
  await insert(page, "50", "30");
  assert.equal(await lastSaid(page), "30 eingefügt: Ebene 2, linkes Kind von 50. 1 Vergleich.");
  await page.close();
});

test("inside a learning platform's frame, with storage refused there, it says so once and goes on", async () => {
  for (const course of ["kurs.html", "kurs-abgeschirmt.html"]) {
    const { page, frame, errors } = await framed(course);
    await frame.focus("#picture");
    for (const key of ["50", "30", "70"]) {
      await page.keyboard.press("F4");
      await frame.waitForSelector("#input-dialog[open]");
      await frame.$eval("#input-text", (field) => (field.value = ""));
      await page.keyboard.type(key);
      await page.keyboard.press("Enter");
      await frame.waitForSelector("#input-dialog:not([open])");
    }
    const heard = await frame.evaluate(() => window.baumdemo.said.slice());
    assert.equal(heard.at(-1), "70 eingefügt: Ebene 2, rechtes Kind von 50. 1 Vergleich.", course);
    // Two options changed: where the frame keeps nothing, that is said once.
    for (let i = 0; i < 2; ++i) {
      await frame.focus("#picture");
      await page.keyboard.down("Shift");
      await page.keyboard.press("F10");
      await page.keyboard.up("Shift");
      await frame.waitForSelector(".menu");
      const item = await frame.evaluateHandle(() =>
        [...document.querySelectorAll(".menu button")].find((b) => b.firstChild.textContent === "Weg zeigen"),
      );
      await item.click();
      await frame.waitForSelector(".menu", { hidden: true });
    }
    const refusals = (await frame.evaluate(() => window.baumdemo.said.slice())).filter((s) => s.startsWith("Dieser Browser merkt sich hier nichts"));
    assert.equal(refusals.length, course === "kurs.html" ? 0 : 1, course);
    assert.deepEqual(errors, [], course);
    await page.close();
  }
});

test("a link chooses the language, which is remembered; without one the browser's list decides", async () => {
  const english = await openPage(browser, { hash: "#sprache=en" });
  assert.equal(await english.page.$eval("#menubar button", (b) => b.textContent), "File");
  // Opened again without the link: the language chosen stays.
  await english.page.goto(english.page.url().replace(/#.*$/, ""));
  await english.page.waitForSelector("body[data-ready]");
  assert.equal(await english.page.$eval("#menubar button", (b) => b.textContent), "File");
  assert.equal(await english.page.evaluate(() => document.documentElement.lang), "en");
  // Back to German by a link, with a set in it as well.
  await english.page.goto(english.page.url().replace(/#.*$/, "") + "#sprache=de&ueben=4711");
  await english.page.reload();
  await english.page.waitForSelector("body[data-ready]");
  assert.equal(await english.page.$eval("#menubar button", (b) => b.textContent), "Datei");
  assert.match(await english.page.$eval("#question", (q) => q.textContent), /^Aufgabe 4711 \(Vorgänger\), Frage 1 von 10: /);
  await english.page.evaluate(() => window.localStorage.clear());
  await english.page.close();

  const browserList = await openPage(browser, { language: "en-US" });
  assert.equal(await browserList.page.$eval("#menubar button", (b) => b.textContent), "File");
  await browserList.page.close();
});

// The other language from the picture's menu: at once, with the tree and the picture kept, every
// word of the page in it, and remembered for the next visit.
test("the picture's menu switches the language at once, keeping the tree", async () => {
  const { page, errors } = await openPage(browser);
  await insert(page, "50", "30", "70");
  await pictureMenu(page, "Bild", "English");
  await page.waitForFunction(() => document.documentElement.lang === "en");
  assert.equal(await lastSaid(page), "English.");
  const shown = () =>
    page.evaluate(() => ({
      menu: [...document.querySelectorAll("#menubar button")].map((b) => b.textContent),
      title: document.title,
      picture: document.getElementById("picture").getAttribute("aria-label"),
      items: [...document.querySelectorAll("#picture [role=treeitem]")].map((i) => i.getAttribute("aria-label")),
      controls: [...document.querySelectorAll("#controls button")].filter((b) => !b.hidden).map((b) => b.textContent),
      practice: document.getElementById("practice-caption").textContent,
    }));
  const english = await shown();
  assert.deepEqual(english.menu, ["File", "Element", "Output"]);
  assert.equal(english.picture, "Binary tree");
  assert.deepEqual(english.items, ["50", "30", "70"]);
  assert.equal(english.practice, "Practice");
  assert.ok(english.controls.includes("Picture menu"), english.controls.join(", "));
  await pictureMenu(page, "Picture", "Deutsch");
  await page.waitForFunction(() => document.documentElement.lang === "de");
  const german = await shown();
  assert.deepEqual(german.menu, ["Datei", "Element", "Ausgabe"]);
  assert.deepEqual(german.items, english.items);

  // A set begun afterwards is asked in the language chosen.
  await pictureMenu(page, "Bild", "English");
  await page.keyboard.down("Control");
  await page.keyboard.press("u");
  await page.keyboard.up("Control");
  await page.waitForSelector("#practice-dialog[open]");
  assert.equal(await page.$eval("#practice-caption", (c) => c.textContent), "Practice");
  await page.$eval("#practice-number", (field) => (field.value = "4711"));
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => /^Set 4711 \(predecessor\), question 1 of 10: /.test(document.getElementById("question").textContent));
  // Remembered: opened again, the page speaks English.
  await page.reload();
  await page.waitForSelector("body[data-ready]");
  assert.equal(await page.evaluate(() => document.documentElement.lang), "en");
  await page.evaluate(() => window.localStorage.clear());
  assert.deepEqual(errors, []);
  await page.close();
});
