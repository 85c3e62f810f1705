// What the page takes from the keyboard, a link and a file, held to the desktop's rules: the
// dialog's refusals and selection, composed accents, the F-keys alone, the empty text found,
// links and files that are no number or no UTF-8 text, and a new empty tree.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { writeFile } from "node:fs/promises";
import path from "node:path";

import {
  answer,
  closeBox,
  insert,
  lastSaid,
  launch,
  newStringTree,
  openPage,
  pictureMenu,
  removeTempFolders,
  tempFolder,
} from "./browser.mjs";

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await removeTempFolders();
});

const dialogOpen = (page) => page.$("#input-dialog[open]").then((dialog) => dialog !== null);
const field = (page) => page.$eval("#input-text", (input) => input.value);

async function withModifier(page, modifier, key) {
  await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  await page.keyboard.up(modifier);
}

test("F3, F4 and F5 open their dialogs alone; with a modifier nothing happens", async () => {
  const { page, errors } = await openPage(browser);
  await page.focus("#picture");
  for (const [modifier, key] of [
    ["Shift", "F4"],
    ["Control", "F4"],
    ["Alt", "F3"],
    ["Alt", "F5"],
    ["Shift", "F3"],
    ["Control", "F5"],
  ]) {
    await withModifier(page, modifier, key);
    assert.equal(await dialogOpen(page), false, `${modifier}+${key}`);
  }
  await page.keyboard.press("F4");
  assert.equal(await dialogOpen(page), true);
  await page.keyboard.press("Escape");
  assert.deepEqual(errors, []);
  await page.close();
});

test("a refused character keeps the suggestion selected, so the next key replaces it", async () => {
  const { page } = await openPage(browser);
  await page.keyboard.press("F4");
  await page.waitForSelector("#input-dialog[open]");
  const suggestion = await field(page);
  await page.keyboard.type("Ł");
  assert.equal(await field(page), suggestion);
  assert.equal(await page.$eval("#input-refusal", (e) => e.textContent), "Ł gibt es in Windows-1252 nicht");
  assert.deepEqual(
    await page.$eval("#input-text", (input) => [input.selectionStart, input.selectionEnd]),
    [0, suggestion.length],
  );
  await page.keyboard.type("5");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#input-dialog:not([open])");
  assert.equal(await lastSaid(page), "5 eingefügt als Wurzel.");
  await page.close();
});

test("an accent typed or pasted as a combining mark joins its letter", async () => {
  const { page } = await openPage(browser);
  await newStringTree(page);
  await page.keyboard.press("F4");
  await page.waitForSelector("#input-dialog[open]");
  await page.$eval("#input-text", (input) => (input.value = ""));
  await page.keyboard.type("e");
  await page.keyboard.sendCharacter("\u0301");
  assert.equal(await field(page), "é");
  // Pasted as a pair, after the letter already there.
  await page.evaluate(() => document.execCommand("insertText", false, "e\u0301"));
  assert.equal(await field(page), "éé");
  assert.equal(await page.$eval("#input-refusal", (e) => e.textContent), "");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#input-dialog:not([open])");
  assert.equal(await lastSaid(page), "éé eingefügt als Wurzel.");
  await page.close();
});

test("a search that finds the empty text shows its box, and the empty key is named in words", async () => {
  const { page } = await openPage(browser);
  await newStringTree(page);
  await insert(page, "");
  assert.equal(await lastSaid(page), "(leerer Text) eingefügt als Wurzel.");
  await page.keyboard.press("F5");
  await answer(page, "");
  assert.equal(await closeBox(page), "");
  assert.equal(await lastSaid(page), "(leerer Text) gefunden: Ebene 1. 1 Vergleich.");
  await page.close();
});

test("a link with a broken escape gets the bad number's message, and the page starts", async () => {
  for (const hash of ["#ueben=%E0%A4%A", "#ueben=%", "#ueben=%zz"]) {
    const { page, errors } = await openPage(browser, { hash });
    assert.equal(await closeBox(page), "Die Nummer einer Aufgabe ist eine ganze Zahl von 1 bis 99999.", hash);
    assert.deepEqual(errors, [], hash);
    await page.close();
  }
});

async function openFile(page, file) {
  const chooser = page.waitForFileChooser();
  await pictureMenu(page, "Baum", "Baum öffnen …");
  await (await chooser).accept([file]);
}

test("a file that is no UTF-8 text is refused as on the desktop; a repeated key is counted", async () => {
  const { page } = await openPage(browser);
  const folder = await tempFolder();
  await insert(page, "50", "30");
  const refused = [
    ["utf16.txt", Buffer.from("\uFEFF1\n2\n3\n", "utf16le"), "kein UTF-8-Text."],
    ["latin1.txt", Buffer.from("#Texte\nK\xF6ln\n", "latin1"), "Zeile 2: kein UTF-8-Text."],
  ];
  for (const [name, bytes, why] of refused) {
    const file = path.join(folder, name);
    await writeFile(file, bytes);
    await openFile(page, file);
    assert.equal(
      await closeBox(page),
      `Die Datei „${name}“ wurde nicht geöffnet, der Baum bleibt, wie er war.\n${why}`,
    );
    assert.equal(await page.$eval("#picture", (p) => p.getAttribute("aria-description")), "2 Schlüssel, 2 Ebenen");
  }
  const twice = path.join(folder, "doppelt.txt");
  await writeFile(twice, "1\n2\n1\n");
  await openFile(page, twice);
  await page.waitForFunction(() => window.baumdemo.said.at(-1).includes("doppelt.txt"));
  assert.equal(await lastSaid(page), "2 Schlüssel aus „doppelt.txt“ geladen; 1 Zeile wiederholte einen Schlüssel.");
  await page.close();
});

test("a new empty tree is one step that Ctrl+Z takes back", async () => {
  const { page } = await openPage(browser);
  await insert(page, "50", "30");
  await pictureMenu(page, "Baum", "Neuer leerer Baum");
  await page.waitForFunction(() => window.baumdemo.said.at(-1) === "Der Baum ist jetzt leer.");
  assert.equal(await page.$eval("#picture", (p) => p.getAttribute("aria-description")), "leer");
  await pictureMenu(page, "Baum", "Neuer leerer Baum");
  await page.waitForFunction(() => window.baumdemo.said.at(-1) === "Der Baum ist schon leer.");
  await withModifier(page, "Control", "z");
  assert.equal(await lastSaid(page), "Rückgängig: Neuer leerer Baum.");
  assert.equal(await page.$eval("#picture", (p) => p.getAttribute("aria-description")), "2 Schlüssel, 2 Ebenen");
  await page.close();
});

// 150,000 keys whose tree is no deeper than a file may build, but long to build: a balanced top
// of 15 keys, and under each of its 16 gaps an ascending run.
function longToBuild() {
  const step = 1000000;
  const keys = [8, 4, 12, 2, 6, 10, 14, 1, 3, 5, 7, 9, 11, 13, 15].map((top) => top * step);
  const run = Math.floor((150000 - keys.length) / 16);
  for (let gap = 0; gap < 16; ++gap) {
    for (let i = 0; i < run; ++i) keys.push(gap * step + 1 + i);
  }
  return keys.join("\n") + "\n";
}

test("a long reading shows its progress and can be cancelled, leaving the tree as it was", async () => {
  const { page, errors } = await openPage(browser);
  const file = path.join(await tempFolder(), "lang.txt");
  await writeFile(file, longToBuild());
  await insert(page, "50", "30");
  const said = (await page.evaluate(() => window.baumdemo.said.length));
  await openFile(page, file);
  await page.waitForSelector("#progress-dialog[open]");
  assert.equal(await page.$eval("#progress-text", (p) => p.textContent), "Der Baum aus „lang.txt“ wird gebaut …");
  // The commands wait while it reads.
  await page.keyboard.press("F4");
  assert.equal(await dialogOpen(page), false);
  await page.keyboard.press("Escape");
  await page.waitForSelector("#progress-dialog:not([open])");
  assert.equal(await page.$eval("#picture", (p) => p.getAttribute("aria-description")), "2 Schlüssel, 2 Ebenen");
  assert.equal(await page.evaluate(() => window.baumdemo.said.length), said);
  assert.equal(await page.evaluate(() => document.activeElement.id), "picture");

  // Read to its end, the tree is the file's.
  await openFile(page, file);
  await page.waitForFunction((count) => window.baumdemo.said.length > count, { timeout: 60000 }, said);
  assert.equal(await lastSaid(page), "149999 Schlüssel aus „lang.txt“ geladen.");
  assert.deepEqual(errors, []);
  await page.close();
});

test("a practice set needs at least one kind of question, as in the desktop's dialog", async () => {
  const { page } = await openPage(browser);
  await page.focus("#picture");
  await page.keyboard.down("Control");
  await page.keyboard.press("u");
  await page.keyboard.up("Control");
  await page.waitForSelector("#practice-dialog[open]");
  const ok = '#practice-dialog button[value="ok"]';
  const boxes = await page.$$("#practice-kinds input");
  for (const box of boxes) await box.click();
  assert.equal(await page.$eval(ok, (button) => button.disabled), true);
  await boxes[2].click();
  assert.equal(await page.$eval(ok, (button) => button.disabled), false);
  assert.equal(await page.$eval("#practice-number", (field) => field.max), "99999");
  await page.keyboard.press("Escape");
  await page.close();
});
