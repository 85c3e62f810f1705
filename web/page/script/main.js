// The page starts: its listeners in place, then the program loaded, its words filled in, the
// session made with the page's font, the options taken back, the picture drawn, and a learning
// package's set (in a platform) or a link's started.
import { $, app, arrayOf, phrase, picture, plain } from "./app.js";
import { commands, installResultButtons } from "./commands.js";
import { refuseWhatNoKeyHolds, show } from "./dialogs.js";
import { evaluateChosenResults, openChosenFiles } from "./files.js";
import { installControls } from "./controls.js";
import { chooseNumber, installKeys, runPictureKey, runPracticeKey } from "./keys.js";
import { closeMenusOnPressOutside } from "./menu.js";
import { commandRows, installMenubar, kind, runCommand, takeCommandTable } from "./menus.js";
import { applyOptions, loadOptions, saveOptions } from "./options.js";
import { fitPicture, markCommands, render } from "./picture.js";
import { startInPlatform } from "./platform.js";
import { practised, showPractice } from "./practice.js";

const fontPixels = 13;
const font = `${fontPixels}px Arial, "Liberation Sans", sans-serif`;

function measureText() {
  const context = document.createElement("canvas").getContext("2d");
  context.font = font;
  const sample = context.measureText("Hg");
  const ascent = Math.ceil(sample.fontBoundingBoxAscent || fontPixels * 0.9);
  const descent = Math.ceil(sample.fontBoundingBoxDescent || fontPixels * 0.25);
  const measured = (text) => context.measureText(text).width;
  // A number is as wide as its characters' advances where the font sets no pair of them closer
  // (Arial and Liberation Sans do not): measuring each of a big tree's numbers would take its
  // opening longer than its drawing.
  const digits = [..."-0123456789"];
  let advances;
  const digitAdvances = () => {
    if (advances === undefined) {
      const single = Object.fromEntries(digits.map((digit) => [digit, measured(digit)]));
      const kerned = digits.some((a) => digits.some((b) => Math.abs(measured(a + b) - single[a] - single[b]) > 1e-3));
      advances = kerned ? null : single;
    }
    return advances;
  };
  const number = /^-?[0-9]+$/;
  return {
    width: (text) => {
      if (!number.test(text) || !digitAdvances()) return Math.round(measured(text));
      let sum = 0;
      for (const digit of text) sum += advances[digit];
      return Math.round(sum);
    },
    height: ascent + descent,
    ascent,
  };
}

// The fields' limits, the practice dialog's kinds and the shapes of a made tree, made once.
function setUpFields() {
  $("input-text").maxLength = app.M.maxInputLength;
  $("generate-count").max = app.M.maxGenerated;
  $("generate-number").max = app.M.maxTreeNumber;
  $("practice-number").max = app.M.maxSetNumber;
  // A set needs at least one kind of question, as the desktop's dialog has it: to be practised,
  // saved as a package or printed.
  const uses = [...$("practice-dialog").querySelectorAll('button:not([value="cancel"])')];
  const boxes = arrayOf(app.M.questionKinds()).map(() => {
    const label = document.createElement("label");
    const box = document.createElement("input");
    box.type = "checkbox";
    box.checked = true;
    box.addEventListener("change", () => {
      for (const button of uses) button.disabled = !boxes.some((each) => each.checked);
    });
    label.append(box, " ", document.createElement("span"));
    $("practice-kinds").append(label);
    return box;
  });
  arrayOf(app.M.offeredShapes()).forEach(() => $("generate-shape").append(new Option()));
}

// Every word of the page's own markup, in the language spoken now.
function fillPhrases() {
  for (const element of document.querySelectorAll("[data-phrase]")) {
    element.textContent = plain(phrase(element.dataset.phrase));
  }
  document.title = phrase("kWindowTitle");
  $("menubar").setAttribute("aria-label", phrase("kMenu"));
  const kinds = arrayOf(app.M.questionKinds());
  $("practice-kinds")
    .querySelectorAll("label > span")
    .forEach((span, i) => (span.textContent = kinds[i]));
  const shapes = arrayOf(app.M.offeredShapes());
  [...$("generate-shape").options].forEach((option, i) => (option.text = shapes[i]));
  // The handbook is put in again, in this language, when next shown.
  $("handbook-text").textContent = "";
}

// The page's language: the one a link asks for ("#sprache=en", remembered from then on), else the
// one remembered, else the first of the browser's list the program speaks.
function chosenLanguage() {
  const asked = /(?:^#|&)sprache=(de|en)\b/i.exec(window.location.hash)?.[1]?.toLowerCase();
  if (asked && asked !== app.options.language) {
    app.options.language = asked;
    saveOptions();
  }
  return app.options.language || languageOfBrowser();
}

function languageOfBrowser() {
  for (const tag of navigator.languages || [navigator.language || "de"]) {
    if (/^(de|en)\b/i.test(tag)) return tag.slice(0, 2).toLowerCase();
  }
  return "de";
}

// A control for a finger runs its row's command as the row's key or menu item does.
function runControl(row) {
  if (row.kind === kind.pictureKey) runPictureKey(row);
  else if (row.kind === kind.practiceKey) runPracticeKey(row);
  else runCommand(row.id);
}

// A link "baumdemo.html#ueben=4711" starts set 4711, as --ueben 4711 does.
function practiceFromLink() {
  const link = /(?:^#|&)ueben=([^&]*)/.exec(window.location.hash);
  if (!link) return;
  let number = link[1];
  try {
    number = decodeURIComponent(number);
  } catch (error) {
    // A broken escape ("%zz") is no number either: the session says so, as for "abc".
  }
  commands.practiceNamed(number);
}

markCommands();
refuseWhatNoKeyHolds();
installResultButtons();
openChosenFiles();
evaluateChosenResults();
closeMenusOnPressOutside();
installKeys();

BaumdemoModule().then((module) => {
  performance.mark("baumdemo-module");
  app.M = module;
  loadOptions();
  const language = chosenLanguage();
  app.M.chooseLanguage(language);
  document.documentElement.lang = language;
  setUpFields();
  fillPhrases();
  takeCommandTable();
  installMenubar();
  document.addEventListener("baumdemo-language", () => {
    fillPhrases();
    showPractice();
    render();
  });
  performance.mark("baumdemo-phrases");
  const metrics = measureText();
  app.session = new app.M.Session(metrics.width, fontPixels, metrics.height, metrics.ascent);
  applyOptions();
  installControls(commandRows(), runControl, chooseNumber);
  performance.mark("baumdemo-session");
  fitPicture(true);
  new ResizeObserver(() => fitPicture()).observe(picture);
  performance.mark("baumdemo-drawn");
  picture.focus();
  window.addEventListener("hashchange", () => {
    // A link to the page in the other language opens it anew in that language.
    if (chosenLanguage() !== document.documentElement.lang) window.location.reload();
    else practiceFromLink();
  });
  const inPlatform = startInPlatform();
  if (inPlatform?.error) show(inPlatform, false);
  else if (inPlatform) practised(inPlatform);
  else practiceFromLink();
  document.body.dataset.ready = "true";
  performance.mark("baumdemo-ready");
});
