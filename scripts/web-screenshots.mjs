// The pictures of the web page in docs/: the tree after a few commands, a practice question with
// its feedback, the dark scheme, and the page by touch on a tablet and a phone. Run after ./test.sh (or ./run.sh --web) has built the page:
//
//   node scripts/web-screenshots.mjs
import path from "node:path";
import { fileURLToPath } from "node:url";

import { answer, insert, launch, openPage } from "../web/tests/browser.mjs";

const docs = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../docs");
const browser = await launch();

async function tree(scheme, file) {
  const { page } = await openPage(browser);
  await page.setViewport({ width: 900, height: 520 });
  await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
  await insert(page, "50", "30", "70", "20", "40", "60", "80", "35", "45", "65");
  await page.keyboard.press("F5");
  await answer(page, "45");
  await page.keyboard.press("Enter"); // the found key's box
  await page.waitForSelector("#message-dialog:not([open])");
  await page.screenshot({ path: path.join(docs, file) });
  await page.close();
}

await tree("light", "web.png");
await tree("dark", "web-dark.png");

// Set 4711's first question: a walk, one step taken.
const { page } = await openPage(browser, { hash: "#ueben=4711" });
await page.setViewport({ width: 900, height: 520 });
for (let i = 0; i < 12; ++i) {
  const title = await page.$eval("#question", (q) => q.textContent);
  if (/eingefügt|Suche/.test(title)) break;
  for (const key of ["ArrowLeft", "Enter", "Delete", "Enter"]) await page.keyboard.press(key);
}
await page.keyboard.press("ArrowLeft");
await page.screenshot({ path: path.join(docs, "web-practice.png") });
await page.close();

// By touch alone: a tablet after a lesson of taps and dialogs, and a phone in set 4711's delete
// question, whose "none" is a control of its own.
async function device(width, height, hash) {
  const opened = await openPage(browser, { hash });
  await opened.page.emulate({
    viewport: { width, height, isMobile: true, hasTouch: true, deviceScaleFactor: 1 },
    userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile",
  });
  await opened.page.waitForFunction(() => document.body.dataset.ready === "true");
  return opened.page;
}
const tablet = await device(820, 1180, "");
await insert(tablet, "50", "30", "70", "20", "40", "60", "80", "35", "45", "65", "10", "25");
await tablet.screenshot({ path: path.join(docs, "web-tablet.png") });
await tablet.close();
const phone = await device(390, 844, "#ueben=4711");
for (let i = 0; i < 12; ++i) {
  const title = await phone.$eval("#question", (q) => q.textContent);
  if (/gelöscht/.test(title)) break;
  for (const key of ["ArrowLeft", "Enter", "Delete", "Enter"]) await phone.keyboard.press(key);
}
await phone.touchscreen.tap(195, 400); // a finger: the instructions are in taps now
await phone.screenshot({ path: path.join(docs, "web-phone.png") });
await browser.close();
