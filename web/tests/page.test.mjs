// The page in a real browser: Debian's Chromium, headless, opened from its file with every
// request refused. Each test starts from a fresh page.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFile, writeFile } from "node:fs/promises";
import { createRequire } from "node:module";
import path from "node:path";

import {
  answer,
  boxes,
  closeBox,
  downloaded,
  downloadInto,
  insert,
  insertMany,
  lastSaid,
  launch,
  newStringTree,
  openPage,
  pictureMenu,
  randomKeys,
  removeTempFolders,
  said,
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

// The tree every walk below starts from, and its keys' names and descriptions as the desktop's
// screen reader hears them.
const five = ["50", "30", "70", "20", "40"];

async function focused(page) {
  return page.$eval("#picture", (picture) => {
    const id = picture.getAttribute("aria-activedescendant");
    const item = id && document.getElementById(id);
    return item
      ? {
          name: item.getAttribute("aria-label"),
          level: item.getAttribute("aria-level"),
          description: item.getAttribute("aria-description"),
        }
      : null;
  });
}

// Ctrl with a key, held as a person holds it.
async function withControl(page, key) {
  await page.keyboard.down("Control");
  await page.keyboard.press(key);
  await page.keyboard.up("Control");
}

// The picture's items as a screen reader finds them: their names, with their levels if asked.
function items(page, withLevels = false) {
  return page.$$eval(
    "#picture [role=treeitem]",
    (found, levels) => found.map((i) => i.getAttribute("aria-label") + (levels ? "@" + i.getAttribute("aria-level") : "")),
    withLevels,
  );
}

test("the commands say the desktop's sentences and show its boxes", async () => {
  const { page, requests, errors } = await openPage(browser);
  await insert(page, ...five);
  assert.equal(await page.$eval("#input-caption", (e) => e.textContent), "Einfügen");
  assert.equal(await page.$eval("#input-label", (e) => e.textContent), "Geben Sie die Zahl an:");

  await page.keyboard.press("F4");
  await answer(page, "35");
  assert.equal(await lastSaid(page), "35 eingefügt: Ebene 4, linkes Kind von 40. 3 Vergleiche.");

  await page.keyboard.press("F5");
  assert.equal(await page.$eval("#input-caption", (e) => e.textContent), "Suchen");
  assert.equal(await page.$eval("#input-label", (e) => e.textContent), "Geben Sie die Wurzel an:");
  await answer(page, "40");
  assert.equal(await closeBox(page), "40");
  assert.equal(await lastSaid(page), "40 gefunden: Ebene 3. 3 Vergleiche.");

  await page.keyboard.press("F3");
  await answer(page, "30");
  assert.equal(await lastSaid(page), "30 gelöscht; 20 rückt an seine Stelle. 2 Vergleiche.");

  // A text that is no number: the error box, and nothing changes.
  const before = await page.$eval("#picture", (p) => p.innerHTML);
  await page.keyboard.press("F4");
  await answer(page, "x7y");
  assert.equal(await closeBox(page), "'x7y' is not a valid integer value.");
  assert.equal(await page.$eval("#picture", (p) => p.innerHTML), before);

  // Ausgabe → Sortiert, from the main menu by keyboard.
  await page.keyboard.press("F10");
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("ArrowRight");
  await page.keyboard.press("Enter");
  await page.keyboard.press("Enter");
  assert.equal(await closeBox(page), "Sortiert: 20 | 35 | 40 | 50 | 70 | ");

  // Datei → Neu → String: the picture blank, the prompts for texts.
  await newStringTree(page);
  assert.equal((await items(page)).length, 0);
  await page.keyboard.press("F4");
  assert.equal(await page.$eval("#input-label", (e) => e.textContent), "Geben Sie die Zeichenkette an:");
  await answer(page, "<b>&amp;");
  assert.equal(await lastSaid(page), "<b>&amp; eingefügt: Ebene 3, rechtes Kind von 70. 2 Vergleiche.");
  const names = await items(page);
  assert.ok(names.includes("<b>&amp;"));

  assert.deepEqual(requests, []);
  assert.deepEqual(errors, []);
  await page.close();
});

test("a character a key cannot hold is refused in the dialog, as on the desktop", async () => {
  const { page } = await openPage(browser);
  await newStringTree(page);
  await page.keyboard.press("F4");
  await page.waitForSelector("#input-dialog[open]");
  await page.$eval("#input-text", (field) => (field.value = ""));
  await page.keyboard.type("Grüße €ł");
  assert.equal(await page.$eval("#input-text", (field) => field.value), "Grüße €");
  assert.equal(await page.$eval("#input-refusal", (e) => e.textContent), "ł gibt es in Windows-1252 nicht");
  assert.equal(await page.$eval("#input-text", (field) => field.maxLength), 255);
  await page.keyboard.press("Enter");
  assert.equal(await lastSaid(page), "Grüße € eingefügt als Wurzel.");
  await page.close();
});

test("the keys walk the tree, and its items carry the desktop's names", async () => {
  const { page } = await openPage(browser);
  await insert(page, ...five);
  assert.equal(await page.$eval("#picture", (p) => p.getAttribute("role")), "tree");
  assert.equal(await page.$eval("#picture", (p) => p.getAttribute("aria-description")), "5 Schlüssel, 3 Ebenen");
  // After the command the focus is on its key, 40.
  assert.deepEqual(await focused(page), {
    name: "40",
    level: "3",
    description: "Ebene 3 von 3, rechtes Kind von 30, keine Kinder",
  });
  await page.keyboard.press("ArrowUp");
  assert.deepEqual(await focused(page), {
    name: "30",
    level: "2",
    description: "Ebene 2 von 3, linkes Kind von 50, Kinder: 20 und 40",
  });
  await page.keyboard.press("ArrowLeft");
  assert.equal((await focused(page)).name, "20");
  await page.keyboard.press("ArrowLeft");
  assert.equal((await focused(page)).name, "20"); // a leaf has no children
  assert.ok((await lastSaid(page)).length > 0);
  await page.keyboard.press("w");
  assert.equal(await lastSaid(page), "Weg: 50, 30, 20");
  await page.keyboard.press("Home");
  assert.equal((await focused(page)).name, "50");
  await page.keyboard.press("ArrowRight");
  assert.equal((await focused(page)).name, "70");

  // A click focuses the key under the pointer.
  const box = await page.$eval("#item-2", (item) => {
    const r = item.getBoundingClientRect();
    return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
  });
  await page.mouse.click(box.x, box.y);
  assert.equal((await focused(page)).name, "20");
  await page.close();
});

test("undo and redo take a step back and make it again, and say so", async () => {
  const { page } = await openPage(browser);
  await page.focus("#picture");
  await withControl(page, "z");
  assert.equal(await lastSaid(page), "Nichts rückgängig zu machen.");
  await insert(page, "44", "22");
  await page.keyboard.press("F3");
  await answer(page, "44");
  await withControl(page, "z");
  assert.equal(await lastSaid(page), "Rückgängig: Löschen von 44.");
  assert.equal((await focused(page)).name, "44");
  await withControl(page, "y");
  assert.equal(await lastSaid(page), "Wiederholt: Löschen von 44.");
  assert.deepEqual(
    await items(page),
    ["22"],
  );
  // The picture's menu names the steps.
  await pictureMenu(page);
  const first = await page.$eval(".menu button", (b) => b.firstChild.textContent);
  assert.equal(first, "Rückgängig: Löschen von 44");
  await page.keyboard.press("Escape");
  await page.close();
});

test("a tree file goes out and comes back the same, and a bad one changes nothing", async () => {
  const { page } = await openPage(browser);
  const folder = await tempFolder();
  await downloadInto(page, folder);
  await insert(page, ...five, "35");
  const outline = await items(page, true);
  await pictureMenu(page, "Baum", "Baum speichern …");
  await downloaded(folder, "baum.txt");
  const saved = path.join(folder, "baum.txt");
  const text = await readFile(saved, "utf8");
  assert.match(text, /^#/);

  const fresh = await openPage(browser);
  const chooser = fresh.page.waitForFileChooser();
  await pictureMenu(fresh.page, "Baum", "Baum öffnen …");
  await (await chooser).accept([saved]);
  await fresh.page.waitForFunction(() => window.baumdemo.said.length > 0);
  assert.equal(await lastSaid(fresh.page), "6 Schlüssel aus „baum.txt“ geladen.");
  assert.deepEqual(
    await items(fresh.page, true),
    outline,
  );

  const bad = path.join(folder, "kaputt.txt");
  await writeFile(bad, "1\n2\nzwei\n");
  const chooser2 = fresh.page.waitForFileChooser();
  await pictureMenu(fresh.page, "Baum", "Baum öffnen …");
  await (await chooser2).accept([bad]);
  const warning = await closeBox(fresh.page);
  assert.match(warning, /„kaputt\.txt“/);
  assert.equal((await items(fresh.page)).length, 6);
  await fresh.page.close();
  await page.close();
});

// A big tree is drawn on a canvas under plain items of its ARIA tree: the same items, walked and
// named as ever, the focus in a frame where its key is drawn, the picture saved as an SVG still.
test("a big tree is drawn on a canvas, its items complete for a screen reader", async () => {
  const { page, errors } = await openPage(browser);
  const folder = await tempFolder();
  await downloadInto(page, folder);
  const keys = randomKeys(600, 777);
  await insertMany(page, keys);
  const shown = await page.evaluate(() => ({
    canvas: Boolean(document.querySelector("#picture > canvas")),
    svg: Boolean(document.querySelector("#picture svg")),
    root: document.getElementById("item-0").getAttribute("aria-label"),
    description: document.getElementById("item-0").getAttribute("aria-description"),
  }));
  assert.deepEqual(shown, { canvas: true, svg: false, root: String(keys[0]), description: shown.description });
  assert.match(shown.description, /^Ebene 1 von \d+, Wurzel, Kinder: /);
  // The keyboard walks it: the item with the focus named, its frame drawn where its key is.
  await page.focus("#picture");
  await page.keyboard.press("Home");
  await page.keyboard.press("ArrowLeft");
  const focus = await page.evaluate(() => {
    const picture = document.getElementById("picture");
    const item = document.getElementById(picture.getAttribute("aria-activedescendant"));
    const frame = picture.querySelector(".focus-frame");
    return {
      selected: item.getAttribute("aria-selected"),
      description: item.getAttribute("aria-description"),
      frame: getComputedStyle(frame).display,
      said: window.baumdemo.said.at(-1),
    };
  });
  assert.equal(focus.selected, "true");
  assert.match(focus.description, /^Ebene 2 von \d+, linkes Kind von /);
  // The item left is no longer selected: one item of the tree is.
  assert.equal(await page.$$eval("#picture [aria-selected=true]", (all) => all.length), 1);
  assert.equal(focus.frame, "block");
  // The canvas shows the keys: ink where the root's key is drawn.
  const inked = await page.evaluate(() => {
    const canvas = document.querySelector("#picture > canvas");
    const frame = document.querySelector("#picture .focus-frame");
    const x = parseFloat(frame.style.left) + 2;
    const y = parseFloat(frame.style.top) + 2;
    const w = parseFloat(frame.style.width) - 4;
    const h = parseFloat(frame.style.height) - 4;
    const ratio = canvas.width / parseFloat(canvas.style.width);
    const data = canvas.getContext("2d").getImageData(x * ratio, y * ratio, w * ratio, h * ratio).data;
    let dark = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i] < 128) ++dark;
    return dark;
  });
  assert.ok(inked > 10, `${inked} dark pixels at the focused key`);
  // Saved as an SVG, it is the whole drawing with its keys.
  await pictureMenu(page, "Bild", "Bild speichern …", "SVG …");
  await downloaded(folder, "baum.svg");
  const svg = await readFile(path.join(folder, "baum.svg"), "utf8");
  assert.equal((svg.match(/<text /g) ?? []).length, 600);
  // And axe-core finds nothing serious or critical in it.
  await page.evaluate(await readFile(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8"));
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
  assert.deepEqual(result.violations.filter((v) => v.impact === "serious" || v.impact === "critical").map((v) => v.id), []);
  assert.deepEqual(errors, []);
  await page.close();
});

// Commands on a big tree draw anew what they change: the canvas comes to the very pixels of the
// tree drawn whole (as a change of the colour scheme draws it), and its items to those of the
// same tree opened in another page.
test("a big tree's commands come to its whole drawing", async () => {
  const { page, errors } = await openPage(browser);
  const keys = randomKeys(800, 4711);
  await insertMany(page, keys);
  // The root deleted, undone and deleted again (most of the picture changes), then an insert and
  // a delete that change a few keys.
  const remove = async (key) => {
    await page.keyboard.press("F3");
    await answer(page, String(key));
  };
  await remove(keys[0]);
  await page.keyboard.down("Control");
  await page.keyboard.press("z");
  await page.keyboard.press("y");
  await page.keyboard.up("Control");
  await insert(page, "50001");
  await remove(keys[7]);
  // The items as a screen reader finds them, and the canvas's pixels kept for the comparison.
  const shown = (tab = page) =>
    tab.evaluate(() => {
      const canvas = document.querySelector("#picture > canvas");
      window.shownPixels = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
      return [...document.querySelectorAll("#picture [role=treeitem]")].map((item, i) =>
        [i, item.id, item.getAttribute("aria-level"), item.getAttribute("aria-label"), item.getAttribute("aria-description")].join(" "));
    });
  // The pixels that differ from those kept by more than a line's antialiasing may (a line drawn
  // with a few others is smoothed a shade otherwise than with all).
  const differing = () =>
    page.evaluate(() => {
      const canvas = document.querySelector("#picture > canvas");
      const pixels = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
      let count = 0;
      for (let i = 0; i < pixels.length; ++i) if (Math.abs(pixels[i] - window.shownPixels[i]) > 16) ++count;
      return count;
    });
  // The items are put in once the picture is painted.
  const frame = (tab = page) =>
    tab.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(() => setTimeout(done, 0), 0))));
  await frame();
  const changed = await shown();
  assert.equal(changed.length, 799);
  assert.ok(changed.some((item) => / 50001 /.test(item)));
  assert.ok(!changed.some((item) => new RegExp(` ${keys[0]} `).test(item)));
  await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "dark" }]);
  await frame();
  assert.ok((await differing()) > 1000);
  await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "light" }]);
  await frame();
  assert.equal(await differing(), 0);
  assert.deepEqual(await shown(), changed);
  // And the items are those of the same tree opened in a page that held none before.
  const folder = await tempFolder();
  await downloadInto(page, folder);
  await pictureMenu(page, "Baum", "Baum speichern …");
  await downloaded(folder, "baum.txt");
  const other = await openPage(browser);
  await (await other.page.$("#open-file")).uploadFile(path.join(folder, "baum.txt"));
  await other.page.waitForFunction(() => /799 Schlüssel aus/.test(window.baumdemo.said.at(-1) ?? ""));
  await frame(other.page);
  assert.deepEqual(await shown(other.page), changed);
  assert.deepEqual(other.errors, []);
  await other.page.close();
  assert.deepEqual(errors, []);
  await page.close();
});

test("a tree deeper than a file may build is refused, and the page goes on", async () => {
  const { page, errors } = await openPage(browser);
  const folder = await tempFolder();
  const chain = path.join(folder, "kette.txt");
  await writeFile(chain, Array.from({ length: 10001 }, (_, i) => String(i + 1)).join("\n"));
  const chooser = page.waitForFileChooser();
  await pictureMenu(page, "Baum", "Baum öffnen …");
  await (await chooser).accept([chain]);
  assert.match(await closeBox(page), /10001 Ebenen/);
  // The deepest tree allowed is drawn and walked.
  await writeFile(chain, Array.from({ length: 10000 }, (_, i) => String(i + 1)).join("\n"));
  const chooser2 = page.waitForFileChooser();
  await pictureMenu(page, "Baum", "Baum öffnen …");
  await (await chooser2).accept([chain]);
  await page.waitForFunction(() => window.baumdemo.said.length > 0);
  assert.equal(await lastSaid(page), "10000 Schlüssel aus „kette.txt“ geladen.");
  await insert(page, "0");
  assert.equal(await lastSaid(page), "0 eingefügt: Ebene 2, linkes Kind von 1. 1 Vergleich.");
  await page.keyboard.press("F3");
  await answer(page, "10000");
  assert.equal(await lastSaid(page), "10000 gelöscht. 10000 Vergleiche.");
  await withControl(page, "z");
  assert.equal(await lastSaid(page), "Rückgängig: Löschen von 10000.");
  assert.equal(await page.$eval("#picture", (p) => p.getAttribute("aria-description")), "10001 Schlüssel, 10000 Ebenen");
  assert.deepEqual(errors, []);
  await page.close();
});

test("made trees and measures come from the same numbers as on the desktop", async () => {
  const { page } = await openPage(browser);
  await pictureMenu(page, "Baum", "Baum erzeugen …");
  await page.waitForSelector("#generate-dialog[open]");
  await page.$eval("#generate-number", (field) => (field.value = "4711"));
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => window.baumdemo.said.length > 0);
  assert.match(await lastSaid(page), /^15 Schlüssel zufällig erzeugt: \d+ Ebenen\. Nummer 4711\.$/);
  await pictureMenu(page, "Baum", "Kennzahlen");
  assert.match(await closeBox(page), /^15 Schlüssel, /);
  await page.close();
});

test("the page works from its file with every request refused, and sends nothing", async () => {
  const { page, requests, errors } = await openPage(browser);
  await insert(page, "1", "2");
  await pictureMenu(page, "Bild", "Bild kopieren");
  await page.keyboard.press("F5");
  await answer(page, "2");
  await closeBox(page);
  assert.deepEqual(requests, []);
  assert.deepEqual(errors, []);
  const cookies = await page.cookies();
  assert.deepEqual(cookies, []);
  const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (m) => m.content);
  assert.match(policy, /default-src 'none'/);
  assert.doesNotMatch(policy, /https?:|\*/);
  await page.close();
});

// WCAG's contrast ratio of two CSS colours.
function contrast(first, second) {
  const luminance = (css) => {
    const [r, g, b] = css.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number).map((v) => {
      const c = v / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [a, b] = [luminance(first), luminance(second)].sort((x, y) => y - x);
  return (a + 0.05) / (b + 0.05);
}

test("the dark scheme keeps every line, key and mark at 3:1 or more against its paper", async () => {
  for (const scheme of ["dark", "light"]) {
    const { page } = await openPage(browser);
    await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
    await page.evaluate(() => {
      // The course over the picture, to measure its marks too.
      window.localStorage.setItem("baumdemo.options", JSON.stringify({ pathShown: true }));
    });
    await page.reload();
    await page.waitForSelector("body[data-ready]");
    await insert(page, ...five, "35");
    const colours = await page.evaluate(() => {
      const style = (selector, property) => getComputedStyle(document.querySelector(selector))[property];
      return {
        paper: style("#picture .paper", "fill"),
        text: style("#picture .key text", "fill"),
        lines: style("#picture .lines", "stroke"),
        mark: style("#picture .edge", "stroke"),
        badge: style("#picture .badge", "fill"),
        onBadge: style("#picture .on-badge", "fill"),
        page: getComputedStyle(document.body).backgroundColor,
        bar: getComputedStyle(document.querySelector("#menubar")).backgroundColor,
        barText: getComputedStyle(document.querySelector("#menubar button")).color,
      };
    });
    for (const [name, colour] of Object.entries({ text: colours.text, lines: colours.lines, mark: colours.mark })) {
      assert.ok(contrast(colour, colours.paper) >= 3, `${scheme}: ${name} ${colour} on ${colours.paper}`);
    }
    assert.ok(contrast(colours.onBadge, colours.badge) >= 3, `${scheme}: number on its badge`);
    assert.ok(contrast(colours.barText, colours.bar) >= 4.5, `${scheme}: the menu bar`);
    if (scheme === "dark") assert.ok(contrast(colours.paper, "rgb(255, 255, 255)") > 10, "the paper is dark");
    await page.close();
  }
});

test("axe-core finds nothing serious or critical, with a tree, a menu and a dialog open", async () => {
  const axe = await readFile(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
  const { page } = await openPage(browser);
  await insert(page, ...five);
  const findings = [];
  const check = async (where) => {
    await page.evaluate(axe);
    const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
    for (const violation of result.violations) {
      if (violation.impact === "serious" || violation.impact === "critical") {
        findings.push(`${where}: ${violation.id} (${violation.nodes.map((n) => n.target.join(" ")).join(", ")})`);
      }
    }
  };
  await check("the tree");
  await pictureMenu(page);
  await check("the picture's menu");
  await page.keyboard.press("Escape");
  await page.keyboard.press("F4");
  await page.waitForSelector("#input-dialog[open]");
  await check("the insert dialog");
  assert.deepEqual(findings, []);
  await page.close();
});

test("a link starts a set, whose questions are the desktop's, and it runs to its result", async () => {
  const native = process.env.BAUMDEMO_NATIVE_BUILD || path.resolve(import.meta.dirname, "../../build/default");
  const { execFileSync } = await import("node:child_process");
  const desktop = execFileSync(path.join(native, "tests/fingerprint"), ["27"], { encoding: "utf8" })
    .split("\n")
    .filter((line) => line.startsWith("set 27 "))
    .map((line) => line.replace(/^set 27 (\d+): /, "Aufgabe 27 (Vorgänger), Frage $1 von 10: "));
  assert.equal(desktop.length, 10);

  const { page, errors } = await openPage(browser, { hash: "#ueben=27" });
  assert.match(await lastSaid(page), /^Aufgabe 27 \(Vorgänger\)\. Frage 1 von 10: /);
  const titles = [];
  // Keys in a drawn order (the same every run): where one answers nothing, it walks the picture.
  const keys = ["ArrowLeft", "ArrowRight", "ArrowUp", "Enter"];
  let drawn = 1;
  for (let press = 0; press < 3000 && titles.length <= 10; ++press) {
    const state = await page.evaluate(() => ({
      title: document.getElementById("question").textContent,
      result: !document.getElementById("result").hidden,
    }));
    if (state.result) break;
    // A question's first title: a delete's second step asks its own.
    const number = (title) => /Frage (\d+) von/.exec(title)?.[1];
    if (number(titles.at(-1)) !== number(state.title)) titles.push(state.title);
    drawn = (drawn * 48271) % 2147483647;
    await page.keyboard.press(keys[drawn % keys.length]);
  }
  assert.deepEqual(titles, desktop);
  assert.match(
    await page.$eval("#result-heading", (h) => h.textContent),
    /^Aufgabe 27 \(Vorgänger\): \d+ von 10 richtig/,
  );
  assert.match(await lastSaid(page), /^Aufgabe 27 \(Vorgänger\): /);
  // "Weiter üben": the follow-up set from the mistakes.
  await page.click("#result-follow-up");
  assert.match(
    await page.$eval("#question", (q) => q.textContent),
    /^Aufgabe 27 \(Vorgänger\), weiter 1, Frage 1 von 10: /,
  );
  // The demonstration's menu waits while practising; Esc ends it.
  await page.focus("#picture");
  await page.keyboard.press("Escape");
  assert.equal(await lastSaid(page), "Üben beendet.");
  assert.deepEqual(errors, []);

  // A number that is none gives the desktop's message.
  const other = await openPage(browser, { hash: "#ueben=abc" });
  assert.equal(await closeBox(other.page), "Die Nummer einer Aufgabe ist eine ganze Zahl von 1 bis 99999.");
  await other.page.close();
  await page.close();
});

test("the picture's menu is laid out as on the desktop, and its keys run its commands", async () => {
  const { page } = await openPage(browser);
  await insert(page, ...five);
  await pictureMenu(page);
  const top = await page.$$eval(".menu button", (buttons) =>
    buttons.map((b) => [b.firstChild.textContent, b.children[1]?.textContent ?? ""]),
  );
  assert.deepEqual(top, [
    ["Rückgängig: Einfügen von 40", "Strg+Z"],
    ["Wiederholen", "Strg+Y"],
    ["Mehrere einfügen …", ""],
    ["Üben …", "Strg+U"],
    ["Weg zeigen", ""],
    ["Schritt für Schritt", ""],
    ["Durchlauf", "▸"],
    ["Baum", "▸"],
    ["Bild", "▸"],
    ["Größe", "▸"],
  ]);
  await page.keyboard.press("Escape");
  await withControl(page, "k");
  assert.match(await closeBox(page), /^5 Schlüssel, 3 Ebenen/);
  await withControl(page, "u");
  await page.waitForSelector("#practice-dialog[open]");
  await page.keyboard.press("Escape");
  await page.close();
});

// The page's menus are the command table's: every command of it stands in the page's menus,
// in the table's order, but the two that need the desktop; F1 names what the page offers.
test("the page's menus and F1 are made from the command table", async () => {
  const { page, errors } = await openPage(browser);
  const table = await page.evaluate(() => window.baumdemoTable);
  assert.ok(table.length > 40);
  const desktopOnly = ["MI_Beenden"];
  // The menu bar: the table's main menus.
  const bar = await page.$$eval("#menubar button", (buttons) => buttons.map((b) => b.dataset.menu));
  assert.deepEqual(bar, table.filter((row) => row.in === "MM_Baum").map((row) => row.name));
  // Every entry of every menu, opened one after the other, by its words.
  const entriesOf = async () =>
    page.$$eval(".menu:last-of-type button", (buttons) => buttons.map((b) => b.firstChild.textContent));
  for (const menu of bar) {
    await page.click(`#menubar [data-menu="${menu}"]`);
    const shown = await entriesOf();
    const expected = table
      .filter((row) => row.in === menu && row.kind !== 3 && !desktopOnly.includes(row.name))
      .map((row) => row.caption.replace(/&(&?)/g, "$1"));
    assert.deepEqual(shown, expected, menu);
    await page.keyboard.press("Escape");
  }
  await pictureMenu(page);
  const top = await entriesOf();
  assert.equal(top.length, table.filter((row) => row.in === "Bildmenue" && row.kind !== 3).length);
  await page.keyboard.press("Escape");

  await page.focus("#picture");
  await page.keyboard.press("F1");
  const help = await closeBox(page);
  assert.match(help, /^Das Bild des Baums\n/);
  assert.match(help, /\nF4, „Einfügen“ \(Menü Element\): /);
  assert.match(help, /\n„Größer“ \(Menü des Bilds → Größe\): /);
  assert.doesNotMatch(help, /Mausrad|baumdemo DATEI/);
  assert.match(help, /\n„Tastbild speichern …“ \(Menü des Bilds → Bild\): /);
  assert.match(help, /„Ergebnisse auswerten …“ \(Menü des Bilds → Baum\): /);
  assert.deepEqual(errors, []);
  await page.close();
});

// Shift+F1 shows the handbook the page carries, in the page's language, in a dialog that a
// keyboard scrolls and closes; F1 names it; axe-core finds nothing serious in it.
test("Shift+F1 shows the handbook in the page's language, and F1 names it", async () => {
  const axe = await readFile(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
  const { page } = await openPage(browser);
  await page.focus("#picture");
  await page.keyboard.down("Shift");
  await page.keyboard.press("F1");
  await page.keyboard.up("Shift");
  await page.waitForSelector("#handbook-dialog[open]");
  const shown = await page.evaluate(() => ({
    caption: document.querySelector("#handbook-caption").textContent,
    heading: document.querySelector("#handbook-text h1")?.textContent,
    sections: [...document.querySelectorAll("#handbook-text h2")].length,
    focused: document.activeElement.id,
  }));
  assert.deepEqual(shown, { caption: "Handbuch", heading: "baumdemo: das Handbuch", sections: 10, focused: "handbook-text" });
  await page.evaluate(axe);
  const result = await page.evaluate(() => window.axe.run(document, { resultTypes: ["violations"] }));
  assert.deepEqual(
    result.violations.filter((v) => v.impact === "serious" || v.impact === "critical").map((v) => v.id),
    [],
  );
  await page.keyboard.press("Escape");
  assert.equal(await page.$("#handbook-dialog[open]"), null);
  assert.equal(await page.evaluate(() => document.activeElement.id), "picture");

  await page.keyboard.press("F1");
  assert.match(await closeBox(page), /\nUmschalt\+F1: das Handbuch: /);
  await page.close();
});

// A class's results on the page, as on the desktop: the companions chosen together give the
// desktop's table, which is saved as "auswertung.txt"; a file that is none is refused by name and
// line, and nothing of it is counted.
test("Ergebnisse auswerten reads a class's results into the desktop's table, and refuses a foreign file", async () => {
  const { page, errors } = await openPage(browser);
  const folder = await tempFolder();
  const step = (question, kind, answer, right, mistake) =>
    `4711.V.Z.1234567.0\t${question}\t${kind}\t${answer}\t${right}\t${mistake}\n`;
  const files = {
    "anna.tsv": "baumdemo-ergebnis\t1\n" + step(1, "suchen", "links", 1, "-") + step(2, "einfuegen", "rechts", 0, "rechts-bei-groesserem"),
    "ben.tsv": "baumdemo-ergebnis\t1\n" + step(1, "suchen", "rechts", 0, "links-bei-kleinerem") + step(2, "einfuegen", "links", 1, "-"),
    "notizen.tsv": "Einkaufsliste\nMilch\n",
  };
  for (const [name, text] of Object.entries(files)) await writeFile(path.join(folder, name), text);
  const choose = async (...names) => {
    await page.focus("#picture");
    const [chooser] = await Promise.all([page.waitForFileChooser(), pictureMenu(page, "Baum", "Ergebnisse auswerten …")]);
    await chooser.accept(names.map((name) => path.join(folder, name)));
  };

  await choose("anna.tsv", "ben.tsv");
  await page.waitForSelector("#evaluation-dialog[open]");
  const table = await page.evaluate(() => ({
    caption: document.getElementById("evaluation-heading").textContent,
    columns: [...document.querySelectorAll("#evaluation-table thead th")].map((cell) => cell.textContent),
    rows: [...document.querySelectorAll("#evaluation-table tbody tr")].map((row) => [...row.cells].map((cell) => cell.textContent).join("|")),
  }));
  assert.equal(table.caption, "Auswertung von 2 Ergebnissen");
  assert.deepEqual(table.columns, ["Aufgabe", "Frage", "Art", "richtig", "von"]);
  assert.deepEqual(table.rows, [
    "4711 (Vorgänger)|1|Suchen|1|2",
    "4711 (Vorgänger)|2|Einfügen|1|2",
    "Fehler|Anzahl",
    "links abgebogen bei kleinerem Schlüssel|1",
    "rechts abgebogen bei größerem Schlüssel|1",
  ]);
  assert.equal(await lastSaid(page), "Auswertung von 2 Ergebnissen");
  // Saved as the desktop saves it.
  await downloadInto(page, folder);
  await page.click("#evaluation-dialog button[value=ok]");
  await page.waitForFunction(() => window.baumdemo.said.at(-1).startsWith("Auswertung gespeichert"));
  assert.equal(await lastSaid(page), "Auswertung gespeichert: „auswertung.txt“");
  await downloaded(folder, "auswertung.txt");
  const saved = await readFile(path.join(folder, "auswertung.txt"), "utf8");
  assert.equal(saved.split("\n")[0], "Auswertung von 2 Ergebnissen");
  assert.match(saved, /\n4711 \(Vorgänger\)\t1\tSuchen\t1\t2\n/);

  await choose("anna.tsv", "notizen.tsv");
  assert.equal(await closeBox(page), "„notizen.tsv“, Zeile 1: das ist kein Übungsergebnis von baumdemo.");
  assert.equal(await page.$("#evaluation-dialog[open]"), null);
  assert.deepEqual(errors, []);
  await page.close();
});
