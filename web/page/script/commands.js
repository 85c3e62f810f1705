// The commands, each as the menus, the keys and the buttons run it: the session does it, and
// the page shows its reply.
import { $, app, arrayOf, phrase } from "./app.js";
import { printWorksheet, savePackage } from "./classroom.js";
import { printPages, printPicture } from "./printout.js";
import { inputQuery, show, showDialog } from "./dialogs.js";
import { download, pictureAsPng, pictureSvg, textBlob } from "./files.js";
import { applyOptions, saveOptions } from "./options.js";
import { backToPicture, render } from "./picture.js";
import { practised, showPractice } from "./practice.js";
import { say } from "./said.js";

// The session, as every command asks it.
const session = () => app.session;

async function element(command) {
  const dialog = session().dialog(command);
  const initial = command === app.M.Command.Insert ? session().suggestion() : "";
  const text = await inputQuery(dialog.caption, dialog.prompt, initial, false);
  if (text === null) {
    session().cancelled();
    render();
    backToPicture();
    return;
  }
  await show(session().run(command, text));
}

export const commands = {
  newInteger() {
    session().newTree(app.M.KeyKind.Integer);
    render();
  },
  newString() {
    session().newTree(app.M.KeyKind.String);
    render();
  },
  insert: () => element(app.M.Command.Insert),
  remove: () => element(app.M.Command.Delete),
  search: () => element(app.M.Command.Search),
  async sorted() {
    await show(session().sorted(), false);
  },
  async undo() {
    await show(session().undo());
  },
  async redo() {
    await show(session().redo());
  },
  async insertMany() {
    const integers = session().kind() === app.M.KeyKind.Integer;
    const text = await inputQuery(
      phrase("kInsertMany"),
      phrase(integers ? "kPromptNumbers" : "kPromptStrings"),
      "",
      true,
    );
    if (text === null) return backToPicture();
    await show(session().insertMany(text));
  },
  toggle(option) {
    app.options[option] = !app.options[option];
    saveOptions();
    applyOptions();
    render();
  },
  async traversal(order) {
    await show(session().traversal(order));
  },
  async generate() {
    const dialog = $("generate-dialog");
    const answer = await showDialog(dialog, $("generate-count"));
    if (answer !== "ok") return backToPicture();
    const reply = session().generate(
      $("generate-shape").selectedIndex,
      Number($("generate-count").value),
      Number($("generate-number").value),
    );
    $("generate-number").value = 0; // the next tree a new one, unless a number is given again
    await show(reply);
  },
  async measures() {
    await show(session().measures(), false);
  },
  async newEmptyTree() {
    await show(session().newEmptyTree());
  },
  open() {
    $("open-file").value = "";
    $("open-file").click();
  },
  evaluate() {
    $("result-files").value = "";
    $("result-files").click();
  },
  async save() {
    const reply = session().save();
    if (reply.warning) return show(reply, false);
    download(textBlob(reply.file), session().fileName(app.M.File.Tree));
  },
  async copy(withPicture, withText) {
    const reply = session().copied(withPicture, withText);
    if (session().keys() > 0) {
      try {
        const items = {};
        if (withText) items["text/plain"] = new Blob([session().outline()], { type: "text/plain" });
        if (withPicture) items["image/png"] = await pictureAsPng();
        await navigator.clipboard.write([new ClipboardItem(items)]);
      } catch (error) {
        // The browser keeps its clipboard to itself here (a file page, no permission).
      }
    }
    await show(reply, false);
  },
  async savePicture(kind) {
    if (kind === "svg") {
      download(new Blob([pictureSvg()], { type: "image/svg+xml" }), session().fileName(app.M.File.Svg));
    } else {
      download(await pictureAsPng(), session().fileName(app.M.File.Png));
    }
  },
  print() {
    printPicture();
  },
  // The tactile picture: its pages printed for swell paper, or its outline in Braille saved.
  async tactile(kind) {
    if (kind === "outline") {
      const reply = session().tactileOutline();
      if (!reply.warning) download(textBlob(reply.file), session().fileName(app.M.File.Tactile));
      return show(reply, false);
    }
    const reply = session().tactilePrint(kind === "a3");
    if (reply.warning) return show(reply, false);
    printPages(`tactile ${kind}`, (part) => {
      for (const svg of arrayOf(session().tactilePages())) {
        const page = document.createElement("section");
        page.className = "tactile-page";
        page.innerHTML = svg; // the session's SVG of the page
        part.append(page);
      }
    });
    backToPicture();
  },
  async zoom(step) {
    const reply = step === 0 ? session().setZoom(100) : session().zoom(step > 0);
    app.options.zoom = session().zoomPercent();
    saveOptions();
    await show(reply);
  },
  // The handbook the page carries, in the page's language.
  async handbook() {
    const text = $("handbook-text");
    if (!text.firstChild) text.append($(`handbook-${document.documentElement.lang}`).content.cloneNode(true));
    await showDialog($("handbook-dialog"), text);
    backToPicture();
  },
  async path() {
    await show(session().pictureKey(app.M.CommandId.SayPath), false);
  },
  async practice() {
    const answer = await showDialog($("practice-dialog"), $("practice-number"));
    if (answer === "cancel") return backToPicture();
    let kinds = 0;
    $("practice-kinds")
      .querySelectorAll("input")
      .forEach((box, i) => {
        if (box.checked) kinds |= 1 << i;
      });
    const number = Number($("practice-number").value);
    $("practice-number").value = 0; // the next set a new one, unless a number is given again
    const choice = [number, kinds, $("practice-texts").checked, $("practice-successor").checked];
    if (answer === "package") return savePackage(choice);
    if (answer === "worksheet") return printWorksheet(choice);
    practised(session().startPractice(...choice));
  },
  async practiceNamed(number) {
    const reply = session().startPracticeNamed(number);
    if (reply.error) return show(reply, false);
    practised(reply);
  },
  endPractice() {
    const reply = session().endPractice();
    showPractice();
    render();
    backToPicture();
    say(reply.said);
  },
  saveResult() {
    // The result to read, and beside it the same for a program to count.
    for (const [lines, file] of [
      [arrayOf(session().resultLines(app.M.today())), app.M.File.Result],
      [arrayOf(session().recordLines()), app.M.File.Record],
    ]) {
      download(textBlob(lines.join("\n") + "\n"), session().fileName(file));
    }
    say(phrase("kResultSaved"));
  },
  followUp() {
    practised(session().followUp());
  },
};

// The result page's buttons.
export function installResultButtons() {
  $("result-save").addEventListener("click", () => commands.saveResult());
  $("result-again").addEventListener("click", () => commands.practice());
  $("result-follow-up").addEventListener("click", () => commands.followUp());
  $("result-leave").addEventListener("click", () => commands.endPractice());
}
