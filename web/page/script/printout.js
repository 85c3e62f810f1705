// Pages printed instead of the picture: a worksheet's or a tactile picture's, made in a part of
// the page that only printing shows. Printing the picture itself prints the page as it is.
import { $ } from "./app.js";

const printing = "printing-pages";

// The pages `fill` makes in the printout (of `kind`, which the style lays out), printed through
// the browser's dialog.
export function printPages(kind, fill) {
  const printout = $("printout");
  printout.className = kind;
  printout.textContent = "";
  fill(printout);
  document.body.classList.add(printing);
  window.addEventListener("afterprint", () => document.body.classList.remove(printing), { once: true });
  window.print();
}

// The picture, as the page shows it: no pages of before in its place, where the browser told of
// no end to their printing.
export function printPicture() {
  document.body.classList.remove(printing);
  window.print();
}
