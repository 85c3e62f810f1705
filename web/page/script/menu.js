// A menu as the WAI-ARIA menu pattern has it, apart from what its items do: items, checkable
// items and submenus, opened at a place, walked by the arrows, Home, End and a letter, left with
// Esc or Tab. An entry is { text, keys, shortcut, action, checked, disabled, submenu } or
// { separator: true }.
import { menubarButtons, plain, phrase } from "./app.js";

let openMenus = []; // the menus open now, outermost first
let menuOwner = null; // what gets the focus back when they close
let sideways = () => {}; // Left or Right out of a menu of the menu bar

export const menusOpen = () => openMenus.length > 0;
export const ownedByMenubar = () => menuOwner !== null && menuOwner.parentElement?.id === "menubar";
export const owner = () => menuOwner;

// What Left and Right do at the outermost menu of the menu bar: the next menu of the bar.
export function onSideways(step) {
  sideways = step;
}

export function closeMenus(returnFocus) {
  for (const menu of openMenus) menu.element.remove();
  for (const button of menubarButtons()) button.setAttribute("aria-expanded", "false");
  const owner = menuOwner;
  openMenus = [];
  menuOwner = null;
  if (returnFocus && owner) owner.focus();
}

export function openMenu(entries, x, y, label, owner, level = 0) {
  openMenus.splice(level).forEach((menu) => menu.element.remove());
  if (level === 0) menuOwner = owner;
  const element = document.createElement("div");
  element.className = "menu";
  element.setAttribute("role", "menu");
  element.setAttribute("aria-label", label);
  const buttons = [];
  for (const entry of entries) {
    if (entry.separator) {
      element.append(Object.assign(document.createElement("hr"), { role: "separator" }));
      continue;
    }
    const button = document.createElement("button");
    button.type = "button";
    button.tabIndex = -1;
    const text = plain(entry.text || phrase(entry.name)).split("\t")[0];
    const title = document.createElement("span");
    title.textContent = text;
    button.append(title);
    if (entry.keys || entry.submenu) {
      const keys = document.createElement("span");
      keys.className = "keys";
      keys.textContent = entry.submenu ? "▸" : entry.keys;
      keys.setAttribute("aria-hidden", "true");
      button.append(keys);
    }
    const shortcut = entry.shortcut ?? entry.keys;
    if (shortcut) button.setAttribute("aria-keyshortcuts", shortcut.replace("Ctrl", "Control"));
    if (entry.checked) {
      button.setAttribute("role", "menuitemcheckbox");
      button.setAttribute("aria-checked", String(entry.checked()));
    } else {
      button.setAttribute("role", "menuitem");
    }
    if (entry.submenu) {
      button.setAttribute("aria-haspopup", "menu");
      button.setAttribute("aria-expanded", "false");
    }
    if (entry.disabled) button.setAttribute("aria-disabled", "true");
    button.addEventListener("click", () => activate(entry, button, level));
    button.addEventListener("keydown", (event) => menuKey(event, entry, button, buttons, level));
    buttons.push(button);
    element.append(button);
  }
  document.getElementById("menus").append(element);
  // Within the window, right of or below where it was asked for.
  const box = element.getBoundingClientRect();
  element.style.left = `${Math.max(0, Math.min(x, window.innerWidth - box.width))}px`;
  element.style.top = `${Math.max(0, Math.min(y, window.innerHeight - box.height))}px`;
  openMenus.push({ element, buttons });
  if (buttons[0]) buttons[0].focus();
  return element;
}

function openSubmenu(entry, button, level) {
  const box = button.getBoundingClientRect();
  button.setAttribute("aria-expanded", "true");
  openMenu(entry.submenu, box.right - 2, box.top, button.textContent.replace("▸", ""), null, level + 1);
}

async function activate(entry, button, level) {
  if (entry.submenu) return openSubmenu(entry, button, level);
  // A greyed undo or redo still runs, to say that there is nothing to do.
  closeMenus(true);
  await entry.action();
}

// The submenu of `level` closed, the focus back on its item in the menu above.
function closeSubmenu(level) {
  openMenus.splice(level).forEach((menu) => menu.element.remove());
  const parent = openMenus[level - 1].buttons.find((b) => b.getAttribute("aria-expanded") === "true");
  if (parent) {
    parent.setAttribute("aria-expanded", "false");
    parent.focus();
  }
}

function menuKey(event, entry, button, buttons, level) {
  const at = buttons.indexOf(button);
  const move = (step) => buttons[(at + step + buttons.length) % buttons.length].focus();
  switch (event.key) {
    case "ArrowDown":
      move(1);
      break;
    case "ArrowUp":
      move(-1);
      break;
    case "Home":
      buttons[0].focus();
      break;
    case "End":
      buttons[buttons.length - 1].focus();
      break;
    case "ArrowRight":
      if (entry.submenu) openSubmenu(entry, button, level);
      else if (level === 0 && ownedByMenubar()) sideways(1);
      break;
    case "ArrowLeft":
      if (level > 0) closeSubmenu(level);
      else if (ownedByMenubar()) sideways(-1);
      break;
    case "Escape":
      if (level > 0) closeSubmenu(level);
      else closeMenus(true);
      break;
    case "Tab":
      closeMenus(true);
      break;
    case "Enter":
    case " ":
      activate(entry, button, level);
      break;
    default: {
      // A letter goes to the next item that begins with it, as in every menu.
      if (event.key.length !== 1 || event.ctrlKey || event.altKey || event.metaKey) return;
      const letter = event.key.toLocaleLowerCase();
      for (let step = 1; step <= buttons.length; ++step) {
        const next = buttons[(at + step) % buttons.length];
        if (next.textContent.trim().toLocaleLowerCase().startsWith(letter)) {
          next.focus();
          break;
        }
      }
    }
  }
  event.preventDefault();
  event.stopPropagation();
}

// A press outside every menu closes them.
export function closeMenusOnPressOutside() {
  document.addEventListener("mousedown", (event) => {
    if (openMenus.length && !event.target.closest(".menu") && !event.target.closest("#menubar")) closeMenus(false);
  });
}
