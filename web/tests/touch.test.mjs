// The page by touch alone, as on a tablet and a phone: a whole practice set answered right by
// taps, 10 of 10, and the picture's menu by its control and by a long press. The right answers
// are worked out here from the tree the page shows (its ARIA items), as a student would.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";

import { launch, openPage, removeTempFolders } from "./browser.mjs";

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

// The tree the page shows: each key with its parent and side, from the items' names and
// descriptions ("Ebene 2 von 3, linkes Kind von 50, …"); the free places by key and side.
async function shownTree(page) {
  const items = await page.$$eval("#picture [role=treeitem]", (all) =>
    all.map((item) => ({ id: item.id, name: item.getAttribute("aria-label"), about: item.getAttribute("aria-description") || "" })),
  );
  const keys = new Map();
  const places = new Map();
  for (const item of items) {
    const place = /^freier Platz (links|rechts) von (.+)$/.exec(item.name);
    if (place) {
      places.set(`${place[2]} ${place[1]}`, item.id);
      continue;
    }
    const child = /(linkes|rechtes) Kind von ([^,]+)/.exec(item.about);
    keys.set(item.name, {
      id: item.id,
      key: Number(item.name),
      parent: child ? child[2] : null,
      left: child ? child[1] === "linkes" : false,
      level: Number(/Ebene (\d+)/.exec(item.about)?.[1]),
    });
  }
  const childOf = (name, left) => [...keys.keys()].find((each) => keys.get(each).parent === name && keys.get(each).left === left);
  const root = [...keys.keys()].find((name) => keys.get(name).parent === null);
  return { keys, places, childOf, root };
}

function order(tree, traversal) {
  const out = [];
  const walk = (name) => {
    if (name === undefined) return;
    if (traversal === "Preorder") out.push(name);
    walk(tree.childOf(name, true));
    if (traversal === "Inorder") out.push(name);
    walk(tree.childOf(name, false));
    if (traversal === "Postorder") out.push(name);
  };
  if (traversal === "Levelorder") {
    const queue = [tree.root];
    while (queue.length) {
      const name = queue.shift();
      if (name === undefined) continue;
      out.push(name);
      queue.push(tree.childOf(name, true), tree.childOf(name, false));
    }
    return out;
  }
  walk(tree.root);
  return out;
}

// What a right answer taps, for the question on the page: item ids, or the controls' words.
function rightTaps(title, tree) {
  const { keys, childOf } = tree;
  const walkTo = (key) => {
    for (let at = tree.root; ; ) {
      const here = keys.get(at).key;
      if (here === key) return { found: at };
      const left = key < here;
      const next = childOf(at, left);
      if (next === undefined) return { place: `${at} ${left ? "links" : "rechts"}` };
      at = next;
    }
  };
  let match;
  if ((match = /Wo wird (-?\d+) eingefügt\?/.exec(title)) || (match = /Suche nach (-?\d+)\?/.exec(title))) {
    const end = walkTo(Number(match[1]));
    return [end.found ? keys.get(end.found).id : tree.places.get(end.place)];
  }
  if ((match = /(-?\d+) rückt nach oben: was kommt an seine alte Stelle\?/.exec(title))) {
    const up = match[1];
    const child = childOf(up, !title.includes("kleinster")) ?? childOf(up, true) ?? childOf(up, false);
    return [child === undefined ? "Antwort: nichts" : keys.get(child).id];
  }
  if ((match = /(-?\d+) wird gelöscht \((größter|kleinster)/.exec(title))) {
    const name = match[1];
    const left = childOf(name, true);
    const right = childOf(name, false);
    if (left === undefined && right === undefined) return ["Antwort: keiner"];
    if (left === undefined || right === undefined) return [keys.get(left ?? right).id];
    let up = match[2] === "größter" ? left : right;
    for (let next; (next = childOf(up, match[2] !== "größter")) !== undefined; ) up = next;
    return [keys.get(up).id];
  }
  if ((match = /(Preorder|Inorder|Postorder|Levelorder): welcher Schlüssel/.exec(title))) {
    return order(tree, match[1]).map((name) => keys.get(name).id);
  }
  if (/In welcher Reihenfolge eingefügt\?/.test(title)) {
    return order(tree, "Preorder").map((name) => keys.get(name).id);
  }
  if (/Ist das ein Suchbaum\?/.test(title)) {
    const breaks = (name, low, high) => {
      if (name === undefined) return null;
      const key = keys.get(name).key;
      if ((low !== null && key <= low) || (high !== null && key >= high)) return name;
      return breaks(childOf(name, true), low, key) ?? breaks(childOf(name, false), key, high);
    };
    const broken = breaks(tree.root, null, null);
    return [broken === null ? "Antwort: ein Suchbaum" : keys.get(broken).id];
  }
  if (/Vergleiche braucht die Suche höchstens\?/.test(title)) {
    return [String(Math.max(...[...keys.values()].map((each) => each.level)))];
  }
  throw new Error(`no answer worked out for "${title}"`);
}

// What a person sees before a tap: the picture laid out for its size (a feedback shown or gone
// changes it), two frames on.
const settled = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));

// A tap on an item of the picture (scrolled into view where the picture pans) or on a control.
async function tap(page, target) {
  await settled(page);
  if (target.startsWith("item-")) {
    // The point is taken where the item is seen, under no other part of the page.
    let box = null;
    for (let tries = 0; tries < 10 && !box; ++tries) {
      box = await page.$eval(`#${target}`, (item) => {
        item.scrollIntoView({ block: "center", inline: "center" });
        const { x, y, width, height } = item.getBoundingClientRect();
        const at = { x: x + width / 2, y: y + height / 2 };
        return document.elementFromPoint(at.x, at.y)?.closest("#picture") ? at : null;
      });
      if (!box) await settled(page);
    }
    assert.ok(box, `${target} is nowhere to be tapped`);
    await page.touchscreen.tap(box.x, box.y);
  } else {
    const button = await page.evaluateHandle(
      (words) => [...document.querySelectorAll("#controls button")].find((b) => !b.closest("[hidden]") && b.textContent === words),
      target,
    );
    assert.ok(button.asElement(), `no control "${target}" shown`);
    await button.tap();
  }
}

async function question(page) {
  return page.evaluate(() => ({
    title: document.getElementById("question").textContent,
    hint: document.getElementById("hint").textContent,
    result: !document.getElementById("result").hidden,
  }));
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
  for (const id of ["input-dialog", "generate-dialog", "practice-dialog", "message-dialog", "handbook-dialog", "evaluation-dialog"]) {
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
