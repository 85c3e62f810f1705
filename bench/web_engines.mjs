// A command on a big tree from its key to the painted picture, in each engine: Chromium, Firefox
// ESR and WebKitGTK (web/tests/engines.mjs; WebKit's browser wants a display, so run this under
// xvfb-run). The tree is made by "Mehrere einfügen" from random distinct keys; each insert is
// typed into its dialog and measured by the page's own marks ("baumdemo-command"). JSON on
// standard output: per engine and size, the inserts' milliseconds.
//
//   xvfb-run -a node bench/web_engines.mjs INSERTS
import { engines } from "../web/tests/engines.mjs";

const inserts = Number(process.argv[2] || 7);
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

const results = {};
for (const [name, start] of Object.entries(engines)) {
  const page = await start();
  try {
    results[name] = {};
    for (const count of sizes) results[name][count] = await measure(page, count);
  } finally {
    await page.close();
  }
}
process.stdout.write(JSON.stringify(results) + "\n");
