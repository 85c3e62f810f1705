// The page by touch alone, as on a tablet and a phone: a whole practice set answered right by
// taps, 10 of 10, and the picture's menu by its control and by a long press. The right answers
// are worked out from the tree the page shows (answers.mjs), as a student would.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";

import { launch, openPage, removeTempFolders } from "./browser.mjs";
import { question, rightTaps, settled, shownTree, tap } from "./answers.mjs";

const devices = {
  tablet: { width: 820, height: 1180 },
  phone: { width: 390, height: 844 },
};

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await removeTempFolders();
});

async function onDevice(size, hash) {
  const opened = await openPage(browser, { hash });
  await opened.page.emulate({
    viewport: { ...size, isMobile: true, hasTouch: true, deviceScaleFactor: 1 },
    userAgent: "Mozilla/5.0 (Linux; Android 14) Mobile",
  });
  // A device with touch loads the page anew.
  await opened.page.waitForFunction(() => document.body.dataset.ready === "true");
  return opened;
}

for (const [device, size] of Object.entries(devices)) {
  test(`on a ${device}, a whole set by taps alone: every answer right, 10 of 10`, async () => {
    const { page, errors } = await onDevice(size, "#ueben=13");
    let asked = 0;
    for (let step = 0; step < 200; ++step) {
      const shown = await question(page);
      if (shown.result) break;
      ++asked;
      await settled(page);
      const taps = rightTaps(shown.title, await shownTree(page));
      for (const target of taps) await tap(page, target);
      // Once a finger has touched the page, the instructions are in taps.
      assert.doesNotMatch((await question(page)).hint, /Eingabetaste|Entf|Pfeil/);
      const feedback = await page.$eval("#feedback", (f) => f.textContent);
      assert.match(feedback, /^Richtig:/, `${shown.title}: ${feedback}`);
      if (/auf das Bild tippen\.$/.test(feedback)) {
        await settled(page);
        const tree = await shownTree(page);
        await tap(page, tree.keys.get(tree.root).id);
      }
    }
    assert.ok(asked >= 10, `${asked} questions`);
    assert.match(await page.$eval("#result-heading", (h) => h.textContent), /^Aufgabe 13 \(Vorgänger\): 10 von 10 richtig/);
    assert.deepEqual(errors, []);
    await page.close();
  });
}

test("by touch, the picture's menu opens from its control and from a long press", async () => {
  const { page, errors } = await onDevice(devices.phone, "");
  const named = () => [...document.querySelectorAll("#controls button")].some((b) => b.textContent === "Menü des Bilds");
  await page.waitForFunction(named);
  const control = await page.evaluateHandle(() =>
    [...document.querySelectorAll("#controls button")].find((b) => b.textContent === "Menü des Bilds"),
  );
  const size = await control.evaluate((b) => {
    const { width, height } = b.getBoundingClientRect();
    return { width, height };
  });
  assert.ok(size.width >= 44 && size.height >= 44, `${size.width}×${size.height}`);
  await control.tap();
  await page.waitForSelector(".menu");
  assert.equal(await page.$eval(".menu button", (b) => b.textContent.startsWith("Rückgängig")), true);
  await page.keyboard.press("Escape");
  await page.waitForSelector(".menu", { hidden: true });

  const client = await page.createCDPSession();
  const at = await page.$eval("#picture", (p) => {
    const { x, y, width, height } = p.getBoundingClientRect();
    return { x: x + width / 2, y: y + height / 2 };
  });
  await client.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [at] });
  await new Promise((resolve) => setTimeout(resolve, 900));
  await client.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await page.waitForSelector(".menu");
  assert.equal(await page.$eval(".menu button", (b) => b.textContent.startsWith("Rückgängig")), true);
  assert.deepEqual(errors, []);
  await page.close();
});

// On the narrowest phone (320 CSS px) every dialog stays on the screen, its buttons a finger wide.
test("on a phone of 320 px, every dialog fits the screen", async () => {
  const { page, errors } = await onDevice({ width: 320, height: 568 }, "");
  for (const id of ["input-dialog", "generate-dialog", "practice-dialog", "message-dialog", "handbook-dialog", "evaluation-dialog", "mastery-dialog"]) {
    const box = await page.evaluate((which) => {
      const dialog = document.getElementById(which);
      dialog.showModal();
      const { left, right } = dialog.getBoundingClientRect();
      const buttons = [...dialog.querySelectorAll("button")].map((b) => b.getBoundingClientRect().height);
      dialog.close();
      return { left, right, width: document.documentElement.clientWidth, lowest: Math.min(...buttons) };
    }, id);
    assert.ok(box.left >= 0 && box.right <= box.width, `${id}: ${box.left}–${box.right} of ${box.width}`);
    assert.ok(box.lowest >= 44, `${id}: a button ${box.lowest} px high`);
  }
  assert.deepEqual(errors, []);
  await page.close();
});

// The free places are spread a finger apart only for a finger: answered by keys, a walk's tree
// stays in the view; once a finger touches the page, it is laid out as wide as the places need.
test("a walk's free places are spread for a finger only", async () => {
  const { page, errors } = await openPage(browser, { hash: "#ueben=4711" });
  await page.setViewport({ width: 900, height: 520 });
  for (let i = 0; i < 12; ++i) {
    const title = await page.$eval("#question", (q) => q.textContent);
    if (/eingefügt|Suche/.test(title)) break;
    for (const key of ["ArrowLeft", "Enter", "Delete", "Enter"]) await page.keyboard.press(key);
  }
  const widths = () => page.evaluate(() => ({
    drawn: Number(document.querySelector("#picture svg").getAttribute("width")),
    view: document.getElementById("picture").clientWidth,
  }));
  await page.keyboard.press("ArrowLeft");
  const byKeys = await widths();
  assert.equal(byKeys.drawn, byKeys.view);
  await page.evaluate(() => {
    document.dispatchEvent(new PointerEvent("pointerdown", { pointerType: "touch", bubbles: true }));
  });
  // Drawn anew (a key would be the keyboard again): the window a little narrower.
  await page.setViewport({ width: 880, height: 520 });
  await page.waitForFunction(() => Number(document.querySelector("#picture svg").getAttribute("width")) !== 900);
  const byFinger = await widths();
  assert.ok(byFinger.drawn > byFinger.view, `${byFinger.drawn} in ${byFinger.view}`);
  assert.deepEqual(errors, []);
  await page.close();
});
