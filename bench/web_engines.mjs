// A command on a big tree from its key to the painted picture, in each engine: Chromium, Firefox
// ESR and WebKitGTK (web/tests/engines.mjs; WebKit's browser wants a display, so run this under
// xvfb-run). The tree is made by "Mehrere einfügen" from random distinct keys; each insert is
// typed into its dialog and measured by the page's own marks ("baumdemo-command"). And a file of
// 150,000 random keys opened, from the file chosen to its tree painted ("baumdemo-opened"), each
// time in a fresh page, against the desktop program reading and drawing the same file at the
// same size (`--export`, a process each time, run right after each opening). And the page ready
// from its file against a blank page with the same module, in pairs, alternating. JSON on
// standard output: per engine and size, the inserts' milliseconds; per engine, the openings'
// milliseconds (to the picture painted, and to the items of its ARIA tree put in after it) with
// the desktop's beside them, and the pairs of ready times.
//
//   xvfb-run -a node bench/web_engines.mjs INSERTS [OPENINGS DESKTOP-PROGRAM [PAIRS MODULE-JS]]
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";

import { engines } from "../web/tests/engines.mjs";

const inserts = Number(process.argv[2] || 7);
const openings = Number(process.argv[3] || 0);
const desktop = process.argv[4];
const pairs = Number(process.argv[5] || 0);
const moduleFile = process.argv[6];
const sizes = [1000, 10000];
const warmUp = 2;

function keys(count) {
  const seen = new Set();
  for (let x = 12345; seen.size < count; ) {
    x = (x * 48271) % 2147483647;
    seen.add(x % 1000000);
  }
  return [...seen].join(" ");
}

async function measure(page, count) {
  await page.open();
  // Mehrere einfügen, its dialog filled and confirmed from the page's side.
  await page.run(() => document.getElementById("picture").focus());
  await page.chord("Shift", "F10");
  await page.waitFor(".menu");
  await page.run(() =>
    [...document.querySelectorAll(".menu button")].find((b) => b.firstChild.textContent.startsWith("Mehrere")).click(),
  );
  await page.waitFor("#input-dialog[open]");
  await page.run((text) => (document.getElementById("input-lines").value = text), keys(count));
  await page.run(() => document.querySelector("#input-dialog button[value=ok]").click());
  await page.run(
    (n) => new Promise((done) => {
      const wait = () => (document.querySelectorAll("#picture [role=treeitem]").length >= n ? done() : setTimeout(wait, 50));
      wait();
    }),
    count,
  );
  const times = [];
  for (let i = 0; i < inserts + warmUp; ++i) {
    const before = await page.run(() => performance.getEntriesByName("baumdemo-command").length);
    await page.run(() => document.getElementById("picture").focus());
    await page.press("F4");
    await page.waitFor("#input-dialog[open]");
    await page.run(() => (document.getElementById("input-text").value = ""));
    await page.type(String(2000000 + i));
    await page.press("Enter");
    const ms = await page.run(
      (seen) => new Promise((done) => {
        const wait = () => {
          const all = performance.getEntriesByName("baumdemo-command");
          if (all.length > seen) done(all.at(-1).duration);
          else setTimeout(wait, 20);
        };
        wait();
      }),
      before,
    );
    if (i >= warmUp) times.push(ms);
  }
  return times;
}

// The file of 150,000 keys: random, distinct, of up to seven digits.
const folder = mkdtempSync(path.join(tmpdir(), "baumdemo-bench-"));
const bigFile = path.join(folder, "gross.txt");
{
  const seen = new Set();
  for (let x = 4242; seen.size < 150000; ) {
    x = (x * 48271) % 2147483647;
    seen.add(x % 10000000);
  }
  writeFileSync(bigFile, [...seen].join("\n") + "\n");
}

// The blank page: the same module, instantiated, and nothing else.
const blankFile = path.join(folder, "blank.html");
if (pairs > 0 && moduleFile) {
  writeFileSync(
    blankFile,
    `<!DOCTYPE html><html><head><meta charset="utf-8"><title>blank</title></head><body>` +
      `<script>${readFileSync(moduleFile, "utf8")}</script>` +
      `<script>BaumdemoModule().then(() => { performance.mark("baumdemo-ready"); ` +
      `document.body.dataset.ready = "true"; });</script></body></html>`,
  );
}

async function readyAfter(page, address) {
  await page.visit(address);
  return page.run(() => performance.getEntriesByName("baumdemo-ready")[0].startTime);
}

async function readyPairs(page) {
  const pageAddress = pathToFileURL(process.env.BAUMDEMO_PAGE).href;
  const blankAddress = pathToFileURL(blankFile).href;
  const measured = [];
  for (let i = 0; i < pairs; ++i) {
    if (i % 2 === 0) {
      const ready = await readyAfter(page, pageAddress);
      measured.push({ page: ready, blank: await readyAfter(page, blankAddress) });
    } else {
      const blank = await readyAfter(page, blankAddress);
      measured.push({ page: await readyAfter(page, pageAddress), blank });
    }
  }
  return measured;
}

// The desktop program reading the file and drawing its picture at the page's size.
function desktopOpening(width, height) {
  const started = process.hrtime.bigint();
  execFileSync(desktop, ["--export", path.join(folder, "gross.png"), "--width", String(width),
    "--height", String(height), bigFile], { env: { ...process.env, QT_QPA_PLATFORM: "offscreen" }, stdio: "ignore" });
  return Number(process.hrtime.bigint() - started) / 1e6;
}

async function opening(page) {
  await page.open();
  const size = await page.run(() => {
    const box = document.getElementById("picture").getBoundingClientRect();
    return [Math.floor(box.width), Math.floor(box.height)];
  });
  await page.choose("#open-file", bigFile);
  // To the picture painted, and to its items put in after it.
  const [ms, items] = await page.run(
    () => new Promise((done) => {
      const wait = () => {
        const [opened] = performance.getEntriesByName("baumdemo-opened");
        const itemsIn = opened && performance.getEntriesByName("baumdemo-items").find((mark) => mark.startTime > opened.startTime + opened.duration);
        if (itemsIn) done([opened.duration, itemsIn.startTime - opened.startTime]);
        else setTimeout(wait, 50);
      };
      wait();
    }),
  );
  return { ms, items, size };
}

const results = {};
try {
  for (const [name, start] of Object.entries(engines)) {
    const page = await start();
    try {
      results[name] = {};
      for (const count of sizes) results[name][count] = await measure(page, count);
      if (openings > 0 && desktop) {
        const opened = [];
        for (let i = 0; i < openings; ++i) {
          const { ms, items, size } = await opening(page);
          opened.push({ page: ms, items, desktop: desktopOpening(...size) });
        }
        results[name].opening = opened;
      }
      if (pairs > 0 && moduleFile) results[name].ready = await readyPairs(page);
    } finally {
      await page.close();
    }
  }
} finally {
  rmSync(folder, { recursive: true, force: true });
}
process.stdout.write(JSON.stringify(results) + "\n");
