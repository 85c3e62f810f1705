// The same program in every engine: a lesson by keyboard (inserts, a miss, a find, a delete, undo,
// redo, Sortiert) gives the same sentences, boxes and ARIA tree in Chromium, Firefox and WebKit;
// set 4711 starts with the same question; an option survives a reload; a big tree on its canvas
// has the same items after commands that change a few; and the page, from its file, fetches
// nothing. What the automation of an engine cannot do (touch emulation and request
// interception in Firefox's and WebKit's drivers) stays in the Chromium-only tests. axe-core runs in
// every engine, on the tree with a dialog open.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import { createRequire } from "node:module";

import { randomKeys } from "./browser.mjs";
import { engines } from "./engines.mjs";

async function lesson(page) {
  await page.open();
  await page.run(() => document.getElementById("picture").focus());
  const command = async (key, text) => {
    await page.press(key);
    await page.waitFor("#input-dialog[open]");
    await page.run(() => (document.getElementById("input-text").value = ""));
    await page.type(text);
    await page.press("Enter");
  };
  for (const key of ["50", "30", "70", "20", "40"]) await command("F4", key);
  await command("F5", "99");
  await command("F5", "40");
  await page.waitFor("#message-dialog[open]");
  await page.press("Enter");
  await command("F3", "30");
  await page.chord("Control", "z");
  await page.chord("Control", "y");
  // Ausgabe → Sortiert, by keyboard: F10, two menus on, down into it, Enter.
  await page.press("F10");
  await page.press("ArrowRight");
  await page.press("ArrowRight");
  await page.press("ArrowDown");
  await page.waitFor(".menu");
  await page.press("Enter");
  await page.waitFor("#message-dialog[open]");
  await page.press("Enter");
  return page.run(() => ({
    said: window.baumdemo.said.slice(),
    boxes: window.baumdemo.boxes.map((box) => box.text),
    tree: [...document.querySelectorAll("#picture [role=treeitem]")].map(
      (item) => `${item.getAttribute("aria-level")} ${item.getAttribute("aria-label")}: ${item.getAttribute("aria-description")}`,
    ),
    // Every resource the page fetched: none but its own file and what it carries.
    fetched: performance.getEntriesByType("resource").map((entry) => entry.name).filter((name) => !name.startsWith("data:")),
  }));
}

// A big tree, drawn on a canvas: 800 keys at once, then an insert and a delete, each changing a
// few of its items; the items as a screen reader finds them, once the picture is painted.
async function bigTree(page) {
  await page.open();
  const keys = randomKeys(800, 4711);
  await page.run(() => document.getElementById("picture").focus());
  await page.chord("Shift", "F10");
  await page.waitFor(".menu");
  await page.run(() => [...document.querySelectorAll(".menu button")].find((b) => b.firstChild.textContent.startsWith("Mehrere")).click());
  await page.waitFor("#input-dialog[open]");
  await page.run((text) => (document.getElementById("input-lines").value = text), keys.join(" "));
  await page.run(() => document.querySelector("#input-dialog button[value=ok]").click());
  const painted = () =>
    page.run(() => new Promise((done) => requestAnimationFrame(() => setTimeout(() => setTimeout(done, 0), 0))));
  await page.run(() => new Promise((done) => {
    const wait = () => (document.querySelectorAll("#picture [role=treeitem]").length === 800 ? done() : setTimeout(wait, 50));
    wait();
  }));
  for (const [key, text] of [["F4", "50001"], ["F3", String(keys[7])]]) {
    await page.run(() => document.getElementById("picture").focus());
    const said = await page.run(() => window.baumdemo.said.length);
    await page.press(key);
    await page.waitFor("#input-dialog[open]");
    await page.run(() => (document.getElementById("input-text").value = ""));
    await page.type(text);
    await page.press("Enter");
    await page.run((before) => new Promise((done) => {
      const wait = () => (window.baumdemo.said.length > before ? done() : setTimeout(wait, 20));
      wait();
    }), said);
    await painted();
  }
  return page.run(() => ({
    canvas: Boolean(document.querySelector("#picture > canvas")),
    items: [...document.querySelectorAll("#picture [role=treeitem]")].map((item, i) =>
      `${i} ${item.id} ${item.getAttribute("aria-level")} ${item.getAttribute("aria-label")}: ${item.getAttribute("aria-description")}`),
  }));
}

const heard = {};
for (const [name, start] of Object.entries(engines)) {
  test(`in ${name}: a lesson, a set and a remembered option`, async () => {
    const page = await start();
    try {
      heard[name] = await lesson(page);
      assert.deepEqual(heard[name].fetched, [], name);
      assert.deepEqual(heard[name].boxes, ["40", "Sortiert: 20 | 40 | 50 | 70 | "], name);
      assert.equal(heard[name].said.at(-1), "Wiederholt: Löschen von 30.", name);
      // axe-core, with the insert dialog open over the tree.
      await page.press("F4");
      await page.waitFor("#input-dialog[open]");
      const axe = await readFile(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
      await page.inject(axe);
      const findings = await page.run(async () => {
        const result = await window.axe.run(document, { resultTypes: ["violations"] });
        return result.violations.filter((v) => v.impact === "serious" || v.impact === "critical").map((v) => v.id);
      });
      assert.deepEqual(findings, [], name);
      await page.press("Escape");
      // Set 4711 from its link.
      await page.open("#ueben=4711");
      const title = await page.run(() => document.getElementById("question").textContent);
      assert.match(title, /^Aufgabe 4711 \(Vorgänger\), Frage 1 von 10: /, name);
      heard[name].title = title;
      // Schritt für Schritt (Shift+F10, S, Enter) is remembered across a reload.
      await page.open();
      await page.run(() => document.getElementById("picture").focus());
      await page.chord("Shift", "F10");
      await page.waitFor(".menu");
      await page.press("s");
      await page.press("Enter");
      await page.open();
      const remembered = await page.run(() => JSON.parse(window.localStorage.getItem("baumdemo.options")).stepwise);
      assert.equal(remembered, true, name);
      await page.run(() => window.localStorage.clear());
      const big = await bigTree(page);
      assert.ok(big.canvas, name);
      assert.equal(big.items.length, 800, name);
      big.items.forEach((item, i) => assert.ok(item.startsWith(`${i} item-${i} `), `${name}: ${item}`));
      heard[name].bigTree = big.items;
    } finally {
      await page.close();
    }
  });
}

test("every engine heard and showed the same", () => {
  const [first, ...others] = Object.keys(engines);
  assert.ok(heard[first], "the first engine ran");
  assert.equal(heard[first].said.length, 10);
  for (const name of others) {
    assert.deepEqual(heard[name], heard[first], `${name} against ${first}`);
  }
});
