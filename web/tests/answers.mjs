// A student's answers on the page, worked out from the tree it shows (its ARIA items) as a student
// would work them out, and given by taps: the right ones, or a first wrong one where the kind
// allows one.
import assert from "node:assert/strict";

// The tree the page shows: each key with its parent and side, from the items' names and
// descriptions ("Ebene 2 von 3, linkes Kind von 50, …"); the free places by key and side.
export async function shownTree(page) {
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
export function rightTaps(title, tree) {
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

// A first answer that is wrong, where the kind has one that ends no way (a walk stopped at the
// root above its end, the comparisons one too few, the search tree check the other way round);
// null where it has none.
export function wrongTaps(title, tree) {
  const right = rightTaps(title, tree);
  if (/Wo wird|Suche nach/.test(title)) {
    const root = tree.keys.get(tree.root).id;
    return right[0] === root ? null : [root];
  }
  if (/Vergleiche braucht/.test(title)) return [String(Number(right[0]) - 1)];
  if (/Ist das ein Suchbaum\?/.test(title)) {
    return [right[0] === "Antwort: ein Suchbaum" ? tree.keys.get(tree.root).id : "Antwort: ein Suchbaum"];
  }
  return null;
}

// What a person sees before a tap: the picture laid out for its size (a feedback shown or gone
// changes it), two frames on.
export const settled = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));

// A tap on an item of the picture (scrolled into view where the picture pans) or on a control.
export async function tap(page, target) {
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
    // In a frame (a learning platform's), the point lies as far in as the frame does.
    const offset = page.touchscreen ? { x: 0, y: 0 } : await (await page.frameElement()).boundingBox();
    await (page.touchscreen ?? page.page().touchscreen).tap(offset.x + box.x, offset.y + box.y);
  } else {
    const button = await page.evaluateHandle(
      (words) => [...document.querySelectorAll("#controls button")].find((b) => !b.closest("[hidden]") && b.textContent === words),
      target,
    );
    assert.ok(button.asElement(), `no control "${target}" shown`);
    await button.tap();
  }
}

export async function question(page) {
  return page.evaluate(() => ({
    title: document.getElementById("question").textContent,
    hint: document.getElementById("hint").textContent,
    result: !document.getElementById("result").hidden,
  }));
}
