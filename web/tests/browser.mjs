// Debian's Chromium, headless, driven through puppeteer-core; the page as a user opens it, from
// its file.
import assert from "node:assert/strict";
import { mkdtemp, readdir, rm } from "node:fs/promises";
import http from "node:http";
import os from "node:os";
import { fileURLToPath, pathToFileURL } from "node:url";
import path from "node:path";
import puppeteer from "puppeteer-core";

const here = path.dirname(fileURLToPath(import.meta.url));
export const pageFile = process.env.BAUMDEMO_PAGE || path.resolve(here, "../../build/web/baumdemo.html");
export const pageUrl = pathToFileURL(pageFile).href;

export async function launch() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    // As root (a CI container) Chromium runs only without its sandbox.
    args: ["--no-sandbox", "--disable-gpu", "--lang=de-DE", "--font-render-hinting=none"],
    defaultViewport: { width: 744, height: 450 },
  });
}

// A new tab with the page loaded and ready (this build's, or a copy of it in `file`); every request
// but the page's own file is refused and noted in `requests`.
export async function openPage(browser, { language = "de-DE", hash = "", file = pageFile } = {}) {
  const url = pathToFileURL(file).href;
  const page = await browser.newPage();
  const requests = [];
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    const asked = request.url();
    if (asked.startsWith(url) || asked.startsWith("data:")) return request.continue();
    requests.push(asked);
    return request.abort();
  });
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  await page.setExtraHTTPHeaders({ "Accept-Language": language });
  await page.evaluateOnNewDocument((tag) => {
    Object.defineProperty(navigator, "languages", { get: () => [tag] });
  }, language);
  await page.goto(url + hash);
  await page.waitForSelector("body[data-ready]");
  return { page, requests, errors };
}

// What the page has said (its live region's sentences) and shown in its boxes so far.
export const said = (page) => page.evaluate(() => window.baumdemo.said.slice());
export const boxes = (page) => page.evaluate(() => window.baumdemo.boxes.slice());
export const lastSaid = async (page) => (await said(page)).at(-1);

// Answers the open input dialog with `text` (or cancels it) and waits until it has closed.
export async function answer(page, text) {
  await page.waitForSelector("#input-dialog[open]");
  if (text === null) {
    await page.keyboard.press("Escape");
  } else {
    await page.$eval("#input-text:not([hidden]), #input-lines:not([hidden])", (field) => {
      field.value = "";
    });
    await page.keyboard.type(text);
    await page.keyboard.press("Enter");
  }
  await page.waitForSelector("#input-dialog:not([open])");
}

// Closes the open message box and gives its text.
export async function closeBox(page) {
  await page.waitForSelector("#message-dialog[open]");
  const text = await page.$eval("#message-text", (element) => element.textContent);
  await page.keyboard.press("Enter");
  await page.waitForSelector("#message-dialog:not([open])");
  return text;
}

export async function insert(page, ...keys) {
  for (const key of keys) {
    await page.keyboard.press("F4");
    await answer(page, key);
  }
}

// Datei → Neu → String, by keyboard.
export async function newStringTree(page) {
  await page.click("#menubar button");
  await page.keyboard.press("Enter");
  await page.keyboard.press("ArrowDown");
  await page.keyboard.press("Enter");
}

// Opens the picture's menu by keyboard and clicks the items named, one menu after the other.
export async function pictureMenu(page, ...items) {
  await page.focus("#picture");
  await page.keyboard.down("Shift");
  await page.keyboard.press("F10");
  await page.keyboard.up("Shift");
  for (const text of items) {
    await page.waitForSelector(".menu");
    const menus = await page.$$(".menu");
    const buttons = await menus.at(-1).$$("button");
    let found = false;
    for (const item of buttons) {
      const label = await item.evaluate((button) => button.firstChild.textContent);
      if (label === text) {
        await item.click();
        found = true;
        break;
      }
    }
    assert.ok(found, `no menu item ${text}`);
  }
}

// Distinct random keys below `below`, the same for the same seed.
export function randomKeys(count, seed, below = 100000) {
  const keys = new Set();
  for (let x = seed; keys.size < count; ) {
    x = (x * 48271) % 2147483647;
    keys.add(x % below);
  }
  return [...keys];
}

// "Mehrere einfügen …" with these keys, until the picture holds them all (a big tree, on its
// canvas).
export async function insertMany(page, keys) {
  await pictureMenu(page, "Mehrere einfügen …");
  await page.waitForSelector("#input-dialog[open]");
  await page.$eval("#input-lines", (field, text) => (field.value = text), keys.join("\n"));
  await page.click('#input-dialog button[value="ok"]');
  await page.waitForFunction((count) => document.querySelectorAll("#picture [role=treeitem]").length === count, {}, keys.length);
}

// The page's downloads saved into the folder, and the wait for one of them by its name.
export async function downloadInto(page, folder) {
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: folder });
}

export async function downloaded(folder, name, seconds = 5) {
  for (let i = 0; i < seconds * 10 && !(await readdir(folder)).includes(name); ++i)
    await new Promise((resolve) => setTimeout(resolve, 100));
}

// A folder of the test's own for the files it writes and the page saves; removed once the tests
// are done.
const folders = [];
export async function tempFolder() {
  const folder = await mkdtemp(path.join(os.tmpdir(), "baumdemo-"));
  folders.push(folder);
  return folder;
}
export async function removeTempFolders() {
  await Promise.all(folders.splice(0).map((folder) => rm(folder, { recursive: true, force: true })));
}

// A web server on loopback for `files` (path → body), as a school's server or a learning platform
// serves them; its origin, and `close`.
export async function serve(files) {
  const types = { ".js": "text/javascript", ".xml": "application/xml" };
  const server = http.createServer((request, response) => {
    const file = new URL(request.url, "http://127.0.0.1").pathname;
    const body = files[file];
    const type = types[path.extname(file)] ?? "text/html";
    response.writeHead(body ? 200 : 404, { "Content-Type": `${type}; charset=utf-8` });
    response.end(body ?? "");
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}
