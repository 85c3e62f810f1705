// The page's language, switched from the picture's menu at once: the program speaks it from now
// on, every part of the page takes its words anew (each where it is made, on the event
// "baumdemo-language"), and the tree, the picture and a set on stay as they were. Remembered, and
// written into a link's "#sprache=" so that a reload keeps it.
import { app, phrase } from "./app.js";
import { saveOptions } from "./options.js";
import { say } from "./said.js";

export function speak(language) {
  app.M.chooseLanguage(language);
  document.documentElement.lang = language;
  document.dispatchEvent(new Event("baumdemo-language"));
}

export function otherLanguage() {
  const language = document.documentElement.lang === "en" ? "de" : "en";
  app.options.language = language;
  saveOptions();
  const { hash } = window.location;
  if (/(?:^#|&)sprache=/i.test(hash)) {
    const link = hash.replace(/((?:^#|&)sprache=)[a-z]*/i, `$1${language}`);
    history.replaceState(null, "", link);
  }
  speak(language);
  say(phrase("kLanguageChosen"));
}
