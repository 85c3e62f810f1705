// The page's controls for a finger (and for any pointer): a button for each of the command table's
// touch rows, shown where the program says (the picture's menu at all times, the steps of "Schritt
// für Schritt", practice's answers that are no place in the tree), and the numbers 1 to 9 where a
// question asks how many comparisons. Each runs its row's command as its key or menu item does.
import { $, app, plain, phrase } from "./app.js";

const noPlace = 0; // TTouch::None
const bar = $("controls");
const buttons = [];
let numbers = null;

// `run(row)` runs a row's command; `choose(n)` answers with a number.
export function installControls(table, run, choose) {
  for (const row of table) {
    if (row.touch === noPlace) continue;
    const button = document.createElement("button");
    button.type = "button";
    // Pressed without taking the focus from the picture, so that its key and what it says stay.
    button.addEventListener("pointerdown", (event) => event.preventDefault());
    button.addEventListener("click", () => run(row));
    buttons.push({ row, button });
    bar.append(button);
  }
  numbers = document.createElement("span");
  numbers.className = "numbers";
  numbers.setAttribute("role", "group");
  for (let n = 1; n <= 9; ++n) {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = String(n);
    button.addEventListener("pointerdown", (event) => event.preventDefault());
    button.addEventListener("click", () => choose(n));
    numbers.append(button);
  }
  bar.append(numbers);
  document.addEventListener("baumdemo-shown", updateControls);
  document.addEventListener("baumdemo-language", updateControls);
  updateControls();
}

export function updateControls() {
  const { session } = app;
  bar.setAttribute("aria-label", phrase("kControls"));
  numbers.setAttribute("aria-label", phrase("kComparisonsItem"));
  for (const { row, button } of buttons) {
    button.hidden = !session.touchShown(row.id);
    if (!button.hidden) button.textContent = plain(session.touchCaption(row.id));
  }
  if (numbers) numbers.hidden = !session.takesNumber();
}
