// The page in each of the three browser engines a school has: Chromium (puppeteer-core over the
// DevTools protocol), Firefox (Debian's firefox-esr, puppeteer-core over WebDriver BiDi) and WebKit
// (Debian's WebKitGTK, its WebKitWebDriver driven by selenium-webdriver, on a display: Xvfb in the
// tests). Each engine gives the same few verbs, enough for a lesson by keyboard; what one
// engine's automation cannot do is said where it is left out.
import puppeteer from "puppeteer-core";
import { Builder, By, Capabilities, Key, until } from "selenium-webdriver";
import remote from "selenium-webdriver/remote/index.js";
import portprober from "selenium-webdriver/net/portprober.js";

import { launch, pageUrl } from "./browser.mjs";

const webkitBrowser = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser";

// The page's address in German, whatever the engine's own languages, with `hash`'s parameters.
const germanPage = (hash) => `${pageUrl}#sprache=de${hash ? `&${hash.replace(/^#/, "")}` : ""}`;

// The verbs over puppeteer-core, for Chromium and Firefox.
async function puppeteerEngine(browser) {
  const page = await browser.newPage();
  return {
    // Loaded anew, never only its address's hash changed.
    async open(hash = "") {
      await this.visit(germanPage(hash));
    },
    // Another address (a page of the benchmark's), loaded anew until its body says it is ready.
    async visit(address) {
      await page.goto("about:blank");
      await page.goto(address);
      await page.waitForSelector("body[data-ready]", { timeout: 30000 });
    },
    press: (key) => page.keyboard.press(key),
    async chord(modifier, key) {
      await page.keyboard.down(modifier);
      await page.keyboard.press(key);
      await page.keyboard.up(modifier);
    },
    type: (text) => page.keyboard.type(text),
    run: (script, ...args) => page.evaluate(script, ...args),
    // A script of the test's own (a checker) put into the page past its content security policy,
    // as a driver may.
    inject: (source) => page.evaluate(source),
    waitFor: (selector) => page.waitForSelector(selector),
    // A file given to a file input, as if chosen in its dialog.
    choose: async (selector, file) => (await page.$(selector)).uploadFile(file),
    close: () => browser.close(),
  };
}

// WebDriver's names for the keys the lesson presses.
const seleniumKeys = { F3: Key.F3, F4: Key.F4, F5: Key.F5, F10: Key.F10, Enter: Key.ENTER, Escape: Key.ESCAPE,
  ArrowRight: Key.ARROW_RIGHT, ArrowDown: Key.ARROW_DOWN, Control: Key.CONTROL, Shift: Key.SHIFT };

async function webkitEngine() {
  const port = await portprober.findFreePort();
  const service = new remote.DriverService("/usr/bin/WebKitWebDriver", { port, loopback: true, args: [`--port=${port}`] });
  const address = await service.start();
  const driver = await new Builder()
    .usingServer(address)
    .withCapabilities(new Capabilities({
      browserName: "MiniBrowser",
      "webkitgtk:browserOptions": { binary: webkitBrowser, args: ["--automation"] },
    }))
    .build();
  const keyOf = (key) => seleniumKeys[key] ?? key.toLowerCase();
  return {
    async open(hash = "") {
      await this.visit(germanPage(hash));
    },
    async visit(address) {
      await driver.get("about:blank");
      await driver.get(address);
      await driver.wait(until.elementLocated(By.css("body[data-ready]")), 30000);
    },
    press: (key) => driver.actions().sendKeys(keyOf(key)).perform(),
    chord: (modifier, key) => driver.actions().keyDown(keyOf(modifier)).sendKeys(keyOf(key)).keyUp(keyOf(modifier)).perform(),
    type: (text) => driver.actions().sendKeys(text).perform(),
    run: (script, ...args) => driver.executeScript(`return (${script}).apply(null, arguments)`, ...args),
    inject: (source) => driver.executeScript(source),
    waitFor: (selector) => driver.wait(until.elementLocated(By.css(selector)), 10000),
    choose: async (selector, file) => (await driver.findElement(By.css(selector))).sendKeys(file),
    async close() {
      await driver.quit();
      await service.kill();
    },
  };
}

export const engines = {
  chromium: async () => puppeteerEngine(await launch()),
  firefox: async () =>
    puppeteerEngine(await puppeteer.launch({
      browser: "firefox",
      executablePath: process.env.FIREFOX || "/usr/bin/firefox-esr",
      headless: true,
      protocol: "webDriverBiDi",
      extraPrefsFirefox: { "intl.accept_languages": "de-DE" },
    })),
  webkit: webkitEngine,
};
