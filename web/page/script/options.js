// The options, remembered in the browser's storage where it has one; where it has none (a private
// window, a learning platform's frame that refuses it), the page says so once and goes on.
import { $, app, phrase } from "./app.js";
import { say } from "./said.js";

const storageKey = "baumdemo.options";
let refusalSaid = false;

export function loadOptions() {
  try {
    const saved = JSON.parse(window.localStorage.getItem(storageKey) || "{}");
    for (const key of Object.keys(app.options)) {
      if (typeof saved[key] === typeof app.options[key]) app.options[key] = saved[key];
    }
  } catch (error) {
    // No storage (a private window, a file opened with storage off): the defaults.
  }
}

export function saveOptions() {
  try {
    window.localStorage.setItem(storageKey, JSON.stringify(app.options));
  } catch (error) {
    // Not remembered where there is no storage; the options still hold for this visit.
    if (!refusalSaid) say(phrase("kNotRemembered"));
    refusalSaid = true;
  }
}

export function applyOptions() {
  const { session, options } = app;
  session.setPathShown(options.pathShown);
  session.setStepwise(options.stepwise);
  session.setSuccessorDelete(options.successor);
  session.setZoom(options.zoom);
  $("algorithm").hidden = !options.algorithm;
}
