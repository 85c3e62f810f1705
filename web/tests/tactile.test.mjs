// The tactile picture on the page: its pages printed for swell paper as the desktop program lays
// them out, and its outline in Braille saved as the desktop program writes it, from the page's
// own liblouis.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readFile, writeFile } from "node:fs/promises";
import path from "node:path";

import { downloaded, downloadInto, launch, lastSaid, openPage, pictureMenu, randomKeys, removeTempFolders, tempFolder } from "./browser.mjs";

const native = process.env.BAUMDEMO_NATIVE_BUILD || path.resolve(import.meta.dirname, "../../build/default");

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await removeTempFolders();
});

// The desktop program writing the tactile picture of the tree file, without a window.
function desktopTactile(tree, output, paper = "A4") {
  const environment = { ...process.env, LANGUAGE: "de", QT_QPA_PLATFORM: "offscreen" };
  execFileSync(path.join(native, "ui/baumdemo"), ["--tastbild", output, "--papier", paper, tree], { env: environment, stdio: "ignore" });
}

const pdfInfo = (file) => execFileSync("pdfinfo", [file], { encoding: "utf8" });
const pdfPages = (file) => Number(/^Pages:\s+(\d+)/m.exec(pdfInfo(file))[1]);
// In points; the browser's sheet may be a fraction of a point off, in its own units.
const pdfPageSize = (file) => /^Page size:\s+([\d.]+) x ([\d.]+) pts/m.exec(pdfInfo(file)).slice(1).map(Number);
const pdfText = (file) => execFileSync("pdftotext", [file, "-"], { encoding: "utf8" }).replace(/\s+/g, " ").trim();

test("the tactile picture prints the desktop's pages and saves its outline in Braille", async () => {
  const { page, errors } = await openPage(browser);
  const folder = await tempFolder();
  // A tree too wide for one sheet: it goes on over several, with references between them.
  const keys = randomKeys(60, 99, 10000);
  const tree = path.join(folder, "baum.txt");
  await writeFile(tree, keys.join("\n") + "\n");
  await (await page.$("#open-file")).uploadFile(tree);
  await page.waitForFunction(() => /60 Schlüssel aus/.test(window.baumdemo.said.at(-1) ?? ""));
  await page.evaluate(() => {
    window.printed = 0;
    window.print = () => ++window.printed;
  });

  for (const [paper, item, size] of [
    ["A4", "Schwellpapier A4 quer drucken …", [841.89, 595.28]],
    ["A3", "Schwellpapier A3 quer drucken …", [1190.55, 841.89]],
  ]) {
    const printed = await page.evaluate(() => window.printed);
    await pictureMenu(page, "Bild", "Tastbild speichern …", item);
    await page.waitForFunction((before) => window.printed > before, {}, printed);
    const onPage = path.join(folder, `seite-${paper}.pdf`);
    await page.pdf({ path: onPage, preferCSSPageSize: true });
    const desktop = path.join(folder, `programm-${paper}.pdf`);
    desktopTactile(tree, desktop, paper);
    // The same sheets, landscape, each with the desktop's line of print at its foot.
    pdfPageSize(onPage).forEach((points, i) => assert.ok(Math.abs(points - size[i]) < 1, `${paper}: ${points} pt`));
    assert.ok(pdfPages(desktop) > (paper === "A4" ? 1 : 0), paper);
    assert.equal(pdfPages(onPage), pdfPages(desktop), paper);
    assert.equal(pdfText(onPage), pdfText(desktop), paper);
  }

  // The outline, byte for byte the desktop's.
  await downloadInto(page, folder);
  await pictureMenu(page, "Bild", "Tastbild speichern …", "Gliederung in Braille (TXT) …");
  await downloaded(folder, "tastbild.txt");
  const desktop = path.join(folder, "programm.txt");
  desktopTactile(tree, desktop);
  const outline = await readFile(path.join(folder, "tastbild.txt"), "utf8");
  assert.match(outline, /^[\u2800-\u28ff ]+\n/);
  assert.equal(outline, await readFile(desktop, "utf8"));
  assert.equal(await lastSaid(page), "Tastbild in „tastbild.txt“ gespeichert.");
  // Nothing of the pages shows on the screen.
  assert.equal(await page.$eval("#printout", (part) => getComputedStyle(part).display), "none");
  assert.deepEqual(errors, []);
  await page.close();
});
