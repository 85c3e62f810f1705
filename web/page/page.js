"use strict";
// The page's own script: it shows what the program (compiled from the desktop's C++) says and
// draws, and routes the keyboard and the mouse to it. No rule and no sentence is decided here.
(() => {
  const $ = (id) => document.getElementById(id);
  const picture = $("picture");
  const storageKey = "baumdemo.options";
  const fontPixels = 13;
  const font = `${fontPixels}px Arial, "Liberation Sans", sans-serif`;
  let M = null;
  let session = null;
  let options = { pathShown: false, stepwise: false, successor: false, algorithm: false, zoom: 100 };
  let navigating = false;

  // What the page has said and shown, for anyone who follows it (the page's tests among them).
  const log = { said: [], boxes: [] };
  window.baumdemo = log;

  // A menu text without its access-key marks: "&Datei" is "Datei", "&&" an ampersand.
  const plain = (text) => text.replace(/&(&?)/g, "$1");
  const phrase = (name) => M.phrase(name);

  function loadOptions() {
    try {
      const saved = JSON.parse(window.localStorage.getItem(storageKey) || "{}");
      for (const key of Object.keys(options)) {
        if (typeof saved[key] === typeof options[key]) options[key] = saved[key];
      }
    } catch (error) {
      // No storage (a private window, a file opened with storage off): the defaults.
    }
  }

  function saveOptions() {
    try {
      window.localStorage.setItem(storageKey, JSON.stringify(options));
    } catch (error) {
      // Not remembered where there is no storage; the options still hold for this visit.
    }
  }

  function applyOptions() {
    session.setPathShown(options.pathShown);
    session.setStepwise(options.stepwise);
    session.setSuccessorDelete(options.successor);
    session.setZoom(options.zoom);
    $("algorithm").hidden = !options.algorithm;
  }

  // ---- What is said and shown

  const live = $("said");
  function say(text) {
    if (!text) return;
    log.said.push(text);
    // Emptied first, so that the same sentence twice is said twice.
    live.textContent = "";
    window.setTimeout(() => {
      live.textContent = text;
    }, 50);
  }

  let audio = null;
  function beep() {
    try {
      audio = audio || new AudioContext();
      const tone = audio.createOscillator();
      const gain = audio.createGain();
      gain.gain.value = 0.05;
      tone.frequency.value = 880;
      tone.connect(gain).connect(audio.destination);
      tone.start();
      tone.stop(audio.currentTime + 0.08);
    } catch (error) {
      // A page without sound stays silent.
    }
  }

  // How long a command takes from its key to the painted picture: "baumdemo-key" as the key
  // comes, "baumdemo-painted" once the frame after the new picture has been painted, and the
  // measure "baumdemo-command" between them.
  document.addEventListener("keydown", () => performance.mark("baumdemo-key"), { capture: true });
  function markPainted() {
    requestAnimationFrame(() =>
      setTimeout(() => {
        performance.mark("baumdemo-painted");
        if (performance.getEntriesByName("baumdemo-key").length > 0) {
          performance.measure("baumdemo-command", "baumdemo-key", "baumdemo-painted");
        }
      }, 0),
    );
  }

  function render() {
    picture.innerHTML = session.svg();
    const svg = picture.firstElementChild;
    if (svg) svg.setAttribute("role", "none");
    picture.setAttribute("aria-label", phrase("kBinaryTree"));
    picture.setAttribute("aria-description", session.description());
    showFocus();
    showAlgorithm();
    markPainted();
  }

  function showFocus() {
    for (const old of picture.querySelectorAll(".focused")) old.classList.remove("focused");
    const item = session.focusedItem();
    const element = item >= 0 ? $(`item-${item}`) : null;
    if (element) {
      element.classList.add("focused");
      element.setAttribute("aria-selected", "true");
      picture.setAttribute("aria-activedescendant", element.id);
    } else {
      picture.removeAttribute("aria-activedescendant");
    }
    picture.classList.toggle("navigating", navigating);
  }

  function showAlgorithm() {
    if (!options.algorithm) return;
    const list = $("algorithm-lines");
    const lines = session.algorithmLines();
    const current = session.algorithmLine();
    list.textContent = "";
    for (let i = 0; i < lines.size(); ++i) {
      const line = document.createElement("li");
      line.textContent = lines.get(i);
      if (i === current) line.className = "current";
      list.append(line);
    }
    lines.delete();
  }

  // Drawn anew for a new size only (the observer's first call finds the size the start drew
  // at), or where asked.
  function fitPicture(always = false) {
    const box = picture.getBoundingClientRect();
    if (session.setSize(Math.floor(box.width), Math.floor(box.height)) || always) render();
  }

  // ---- Dialogs, modal, their focus back on the picture's key afterwards

  function backToPicture() {
    picture.focus({ preventScroll: true });
    showFocus();
  }

  // Opens a modal dialog; its answer ("ok" or "cancel") once it has closed. Settled at once on
  // submit or Esc, so that a command run right after it never meets this dialog's close.
  function showDialog(dialog, first) {
    return new Promise((resolve) => {
      const form = dialog.querySelector("form");
      const finish = (value) => {
        form.removeEventListener("submit", submitted);
        dialog.removeEventListener("cancel", cancelled);
        dialog.close(value);
        resolve(value);
      };
      const submitted = (event) => {
        event.preventDefault();
        finish(event.submitter ? event.submitter.value : "ok");
      };
      const cancelled = (event) => {
        event.preventDefault();
        finish("cancel");
      };
      form.addEventListener("submit", submitted);
      dialog.addEventListener("cancel", cancelled);
      // The last sentence is said; a screen reader coming back from the dialog says it no more.
      live.textContent = "";
      dialog.showModal();
      if (first) {
        first.focus();
        if (first.select) first.select();
      }
    });
  }

  async function messageBox(text, kind) {
    log.boxes.push({ kind, text });
    const dialog = $("message-dialog");
    dialog.dataset.kind = kind;
    $("message-text").textContent = text;
    await showDialog(dialog, dialog.querySelector("button"));
  }

  // Asks for a key (or, with `lines`, many keys); null where the dialog was cancelled.
  async function inputQuery(caption, prompt, initial, lines) {
    const dialog = $("input-dialog");
    const field = lines ? $("input-lines") : $("input-text");
    $("input-text").hidden = lines;
    $("input-lines").hidden = !lines;
    $("input-label").htmlFor = field.id;
    $("input-caption").textContent = caption;
    $("input-label").textContent = prompt;
    $("input-refusal").textContent = "";
    field.value = initial;
    lastAccepted = initial;
    const answer = await showDialog(dialog, field);
    return answer === "ok" ? field.value : null;
  }

  // A character a key cannot hold is not taken, and the dialog says why, as on the desktop: the
  // field keeps its text and its selection, so that the next key typed over the suggestion still
  // replaces it. An accent typed or pasted as a combining mark joins its letter first ("e" and
  // U+0301 become "é"), as the desktop's input line composes it.
  let lastAccepted = "";
  for (const field of [$("input-text"), $("input-lines")]) {
    let before = null;
    field.addEventListener("beforeinput", () => {
      before = { start: field.selectionStart, end: field.selectionEnd };
    });
    field.addEventListener("input", () => {
      const composed = field.value.normalize("NFC");
      const refusal = M.Session.refusal(composed);
      $("input-refusal").textContent = refusal;
      if (refusal) {
        const grown = field.value.length - lastAccepted.length;
        const start = before ? before.start : Math.max(0, field.selectionStart - grown);
        const end = before ? before.end : start;
        field.value = lastAccepted;
        field.setSelectionRange(start, end);
        beep();
      } else {
        if (composed !== field.value) {
          // Composing only shortens the text; the cursor keeps its distance from the end.
          const fromEnd = field.value.length - field.selectionEnd;
          field.value = composed;
          const at = Math.max(0, composed.length - fromEnd);
          field.setSelectionRange(at, at);
        }
        lastAccepted = field.value;
      }
      before = null;
    });
  }

  // A command's reply: its boxes, then the picture drawn anew and the outcome said.
  async function show(reply, redraw = true) {
    if (reply.error) {
      await messageBox(reply.error, "error");
      backToPicture();
      return;
    }
    if (reply.warning) await messageBox(reply.warning, "warning");
    if (redraw) render();
    // A search that finds the empty text shows its box all the same, empty.
    if (reply.message || reply.found) await messageBox(reply.message, "message");
    if (reply.beep) beep();
    backToPicture();
    say(reply.said);
  }

  // ---- The commands

  const commands = {
    newInteger() {
      session.newTree(M.KeyKind.Integer);
      render();
    },
    newString() {
      session.newTree(M.KeyKind.String);
      render();
    },
    async element(command) {
      const dialog = session.dialog(command);
      const initial = command === M.Command.Insert ? session.suggestion() : "";
      const text = await inputQuery(dialog.caption, dialog.prompt, initial, false);
      if (text === null) {
        session.cancelled();
        render();
        backToPicture();
        return;
      }
      await show(session.run(command, text));
    },
    insert() {
      return commands.element(M.Command.Insert);
    },
    remove() {
      return commands.element(M.Command.Delete);
    },
    search() {
      return commands.element(M.Command.Search);
    },
    async sorted() {
      await show(session.sorted(), false);
    },
    async undo() {
      await show(session.undo());
    },
    async redo() {
      await show(session.redo());
    },
    async insertMany() {
      const integers = session.kind() === M.KeyKind.Integer;
      const text = await inputQuery(
        phrase("kInsertMany"),
        phrase(integers ? "kPromptNumbers" : "kPromptStrings"),
        "",
        true,
      );
      if (text === null) return backToPicture();
      await show(session.insertMany(text));
    },
    toggle(option) {
      options[option] = !options[option];
      saveOptions();
      applyOptions();
      render();
    },
    async traversal(order) {
      await show(session.traversal(order));
    },
    async generate() {
      const dialog = $("generate-dialog");
      const answer = await showDialog(dialog, $("generate-count"));
      if (answer !== "ok") return backToPicture();
      const reply = session.generate(
        $("generate-shape").selectedIndex,
        Number($("generate-count").value),
        Number($("generate-number").value),
      );
      $("generate-number").value = 0; // the next tree a new one, unless a number is given again
      await show(reply);
    },
    async measures() {
      await show(session.measures(), false);
    },
    async newEmptyTree() {
      await show(session.newEmptyTree());
    },
    open() {
      $("open-file").value = "";
      $("open-file").click();
    },
    async save() {
      const reply = session.save();
      if (reply.warning) return show(reply, false);
      download(new Blob([reply.file], { type: "text/plain;charset=utf-8" }), "baum.txt");
    },
    async copy(withPicture, withText) {
      const reply = session.copied(withPicture, withText);
      if (session.keys() > 0) {
        try {
          const items = {};
          if (withText) items["text/plain"] = new Blob([session.outline()], { type: "text/plain" });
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
        download(new Blob([pictureSvg()], { type: "image/svg+xml" }), "baum.svg");
      } else {
        download(await pictureAsPng(), "baum.png");
      }
    },
    print() {
      window.print();
    },
    async zoom(step) {
      const reply = step === 0 ? session.setZoom(100) : session.zoom(step > 0);
      options.zoom = session.zoomPercent();
      saveOptions();
      await show(reply);
    },
    async path() {
      await show(session.path(), false);
    },
    async practice() {
      const answer = await showDialog($("practice-dialog"), $("practice-number"));
      if (answer !== "ok") return backToPicture();
      let kinds = 0;
      $("practice-kinds")
        .querySelectorAll("input")
        .forEach((box, i) => {
          if (box.checked) kinds |= 1 << i;
        });
      const number = Number($("practice-number").value);
      $("practice-number").value = 0; // the next set a new one, unless a number is given again
      practised(
        session.startPractice(number, kinds, $("practice-texts").checked, $("practice-successor").checked),
      );
    },
    async practiceNamed(number) {
      const reply = session.startPracticeNamed(number);
      if (reply.error) return show(reply, false);
      practised(reply);
    },
    endPractice() {
      const reply = session.endPractice();
      showPractice();
      render();
      backToPicture();
      say(reply.said);
    },
    saveResult() {
      // The result to read, and beside it the same for a program to count.
      for (const [lines, type] of [
        [session.resultLines(today()), "txt"],
        [session.recordLines(), "tsv"],
      ]) {
        const text = [];
        for (let i = 0; i < lines.size(); ++i) text.push(lines.get(i));
        lines.delete();
        const blob = new Blob([text.join("\n") + "\n"], { type: "text/plain;charset=utf-8" });
        download(blob, `aufgabe-${session.setNumber()}.${type}`);
      }
      say(phrase("kResultSaved"));
    },
    followUp() {
      practised(session.followUp());
    },
  };

  // ---- Practice: the question above the picture, the feedback below it, then the result

  const today = () => {
    const now = new Date();
    const two = (n) => String(n).padStart(2, "0");
    return `${two(now.getDate())}.${two(now.getMonth() + 1)}.${now.getFullYear()}`;
  };

  function showPractice() {
    const practising = session.practising();
    const result = session.showingResult();
    $("practice-head").hidden = !practising || result;
    $("feedback").hidden = !practising || result;
    $("result").hidden = !result;
    picture.hidden = result;
    if (practising && !result) {
      $("question").textContent = session.questionTitle();
      $("hint").textContent = session.questionHint();
      $("feedback").textContent = session.feedback();
    }
    if (result) {
      const lines = session.resultLines(today());
      const list = $("result-lines");
      list.textContent = "";
      $("result-heading").textContent = lines.size() > 0 ? lines.get(0) : "";
      for (let i = 1; i < lines.size(); ++i) {
        const line = document.createElement("li");
        line.textContent = lines.get(i);
        list.append(line);
      }
      lines.delete();
    }
    for (const button of menubarButtons()) button.setAttribute("aria-disabled", String(practising));
  }

  // A practice answer: the question, the feedback or the result shown anew, and said.
  function practised(reply) {
    const wasResult = !$("result").hidden;
    showPractice();
    if (session.showingResult()) {
      if (!wasResult) $("result-lines").focus();
    } else {
      render();
      backToPicture();
    }
    if (reply.beep) beep();
    say(reply.said);
  }
  $("result-save").addEventListener("click", () => commands.saveResult());
  $("result-again").addEventListener("click", () => commands.practice());
  $("result-follow-up").addEventListener("click", () => commands.followUp());
  $("result-leave").addEventListener("click", () => commands.endPractice());

  // ---- Files and pictures

  function download(blob, name) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    window.setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // The picture as shown, with the colours of the page's scheme written into it.
  function pictureSvg() {
    const svg = picture.querySelector("svg").cloneNode(true);
    const style = getComputedStyle(document.documentElement);
    const colour = (name) => style.getPropertyValue(name).trim();
    for (const element of svg.querySelectorAll(".paper, .box")) element.setAttribute("fill", colour("--paper"));
    for (const element of svg.querySelectorAll("text")) element.setAttribute("fill", colour("--ink"));
    for (const element of svg.querySelectorAll(".lines")) element.setAttribute("stroke", colour("--ink"));
    svg.removeAttribute("role");
    for (const element of svg.querySelectorAll("[role]")) {
      for (const attribute of ["role", "aria-level", "aria-label", "aria-description", "aria-selected"]) {
        element.removeAttribute(attribute);
      }
    }
    return new XMLSerializer().serializeToString(svg);
  }

  function pictureAsPng() {
    return new Promise((resolve, reject) => {
      const image = new Image();
      const url = URL.createObjectURL(new Blob([pictureSvg()], { type: "image/svg+xml" }));
      image.onload = () => {
        const canvas = document.createElement("canvas");
        canvas.width = image.width;
        canvas.height = image.height;
        canvas.getContext("2d").drawImage(image, 0, 0);
        URL.revokeObjectURL(url);
        canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error("png"))), "image/png");
      };
      image.onerror = () => {
        URL.revokeObjectURL(url);
        reject(new Error("svg"));
      };
      image.src = url;
    });
  }

  // The same limit as the desktop: a file this large is no tree a class draws.
  const maxFileBytes = 64 * 1024 * 1024;
  // As on the desktop, a long reading shows its progress after half a second and can be
  // cancelled, which leaves the tree as it was; between parts the page stays responsive.
  const progressDelayMs = 500;
  const partMs = 40;
  let reading = false; // a file is being read: the commands wait
  async function readTreeFile(name, bytes) {
    session.beginOpen(name, bytes);
    reading = true;
    const dialog = $("progress-dialog");
    const form = dialog.querySelector("form");
    const started = performance.now();
    let cancelled = false;
    let shown = false;
    // The button and Esc cancel; the next part sees it.
    const cancel = (event) => {
      event.preventDefault();
      cancelled = true;
    };
    try {
      for (let more = true; more; ) {
        const part = performance.now();
        while ((more = session.continueOpen()) && performance.now() - part < partMs) {
          // one part after the other until this slice of time is used
        }
        if (!more) break;
        if (!shown && performance.now() - started >= progressDelayMs) {
          shown = true;
          $("progress-text").textContent = session.openProgressText();
          form.addEventListener("submit", cancel);
          dialog.addEventListener("cancel", cancel);
          live.textContent = "";
          dialog.showModal();
          dialog.querySelector("button").focus();
        }
        $("progress-bar").value = session.openProgress();
        await new Promise((resolve) => window.setTimeout(resolve, 0));
        if (cancelled) {
          session.cancelOpen();
          return;
        }
      }
    } finally {
      reading = false;
      if (shown) {
        form.removeEventListener("submit", cancel);
        dialog.removeEventListener("cancel", cancel);
        dialog.close();
      }
      if (cancelled) backToPicture();
    }
    await show(session.endOpen());
  }

  $("open-file").addEventListener("change", async () => {
    const file = $("open-file").files[0];
    if (!file) return;
    let bytes;
    try {
      if (file.size > maxFileBytes) throw new RangeError(String(file.size));
      // The bytes as they are: the program itself finds a file that is no UTF-8 text.
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch (error) {
      await show({ warning: M.cannotRead(file.name, String(error.message || error)) }, false);
      return;
    }
    await readTreeFile(file.name, bytes);
  });

  // ---- Menus: the main menu's three, and the picture's with its submenus

  const item = (name, action, extra = {}) => ({ name, action, ...extra });
  const separator = { separator: true };
  const mainMenus = {
    file: [
      item("kMenuNew", null, {
        submenu: [item("kMenuInteger", commands.newInteger), item("kMenuString", commands.newString)],
      }),
    ],
    element: [
      item("kMenuInsert", commands.insert, { keys: "F4" }),
      item("kMenuDelete", commands.remove, { keys: "F3" }),
      item("kSearch", commands.search, { keys: "F5" }),
    ],
    output: [item("kMenuSorted", commands.sorted)],
  };
  // The picture's menu as every front-end lays it out (below the page's script), each entry run
  // here by its name. Saving the picture asks for the format the desktop's file dialog offers;
  // the tactile picture needs the desktop.
  const option = (key) => ({ action: () => commands.toggle(key), checked: () => options[key] });
  const traversal = (order) => ({ action: () => commands.traversal(M.Traversal[order]), text: order });
  const handlers = {
    Rueckgaengig: { action: () => commands.undo(), text: () => session.undoText(), disabled: () => !session.canUndo() },
    Wiederholen: { action: () => commands.redo(), text: () => session.redoText(), disabled: () => !session.canRedo() },
    MehrereEinfuegen: { action: () => commands.insertMany() },
    Ueben: { action: () => commands.practice() },
    WegZeigen: option("pathShown"),
    SchrittFuerSchritt: option("stepwise"),
    Preorder: traversal("Preorder"),
    Inorder: traversal("Inorder"),
    Postorder: traversal("Postorder"),
    Levelorder: traversal("Levelorder"),
    NeuerLeererBaum: { action: () => commands.newEmptyTree() },
    BaumOeffnen: { action: () => commands.open() },
    BaumSpeichern: { action: () => commands.save() },
    BaumErzeugen: { action: () => commands.generate() },
    Kennzahlen: { action: () => commands.measures() },
    LoeschenMitNachfolger: option("successor"),
    BildKopieren: { action: () => commands.copy(true, false) },
    AlsTextKopieren: { action: () => commands.copy(false, true) },
    BildSpeichern: {
      submenu: [
        item(null, () => commands.savePicture("png"), { text: "PNG …" }),
        item(null, () => commands.savePicture("svg"), { text: "SVG …" }),
      ],
    },
    Drucken: { action: () => commands.print() },
    AlgorithmusZeigen: option("algorithm"),
    Vergroessern: { action: () => commands.zoom(1) },
    Verkleinern: { action: () => commands.zoom(-1) },
    Originalgroesse: { action: () => commands.zoom(0) },
  };
  let layout = [];
  function pictureMenu(within = "Bildmenue") {
    const entries = [];
    for (const place of layout) {
      if (place.in !== within) continue;
      if (place.kind === 3) {
        if (entries.length && !entries.at(-1).separator) entries.push(separator);
        continue;
      }
      const handler = handlers[place.name];
      if (!handler && place.kind !== 2) continue;
      const entry = {
        text: typeof handler?.text === "function" ? handler.text() : place.caption || handler?.text,
        keys: place.keysSaid,
        shortcut: place.keys,
      };
      if (place.kind === 2) entry.submenu = pictureMenu(place.name);
      else if (handler.submenu) entry.submenu = handler.submenu;
      else entry.action = handler.action;
      if (handler?.checked) entry.checked = handler.checked;
      if (handler?.disabled) entry.disabled = handler.disabled();
      entries.push(entry);
    }
    return entries;
  }
  // The layout's keys, but for the picture's zoom: Ctrl+Plus and Ctrl+Minus stay the browser's.
  function commandForKeys(event) {
    let keys = event.key.length === 1 ? event.key.toUpperCase() : event.key;
    if (event.shiftKey) keys = `Shift+${keys}`;
    if (event.ctrlKey || event.metaKey) keys = `Ctrl+${keys}`;
    const place = layout.find((p) => p.keys === keys && p.in !== "MenueGroesse");
    return place && handlers[place.name]?.action;
  }

  let openMenus = []; // the menus open now, outermost first
  let menuOwner = null; // what gets the focus back when they close

  function closeMenus(returnFocus) {
    for (const menu of openMenus) menu.element.remove();
    for (const button of document.querySelectorAll("#menubar > button")) button.setAttribute("aria-expanded", "false");
    const owner = menuOwner;
    openMenus = [];
    menuOwner = null;
    if (returnFocus && owner) owner.focus();
  }

  function openMenu(entries, x, y, label, owner, level = 0) {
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
    $("menus").append(element);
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
        else if (level === 0 && menuOwner && menuOwner.parentElement === $("menubar")) stepMenubar(1);
        break;
      case "ArrowLeft":
        if (level > 0) {
          openMenus.splice(level).forEach((menu) => menu.element.remove());
          const parent = openMenus[level - 1].buttons.find((b) => b.getAttribute("aria-expanded") === "true");
          if (parent) {
            parent.setAttribute("aria-expanded", "false");
            parent.focus();
          }
        } else if (menuOwner && menuOwner.parentElement === $("menubar")) {
          stepMenubar(-1);
        }
        break;
      case "Escape":
        if (level > 0) {
          openMenus.splice(level).forEach((menu) => menu.element.remove());
          openMenus[level - 1].buttons.find((b) => b.getAttribute("aria-expanded") === "true")?.focus();
        } else {
          closeMenus(true);
        }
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

  const menubarButtons = () => [...document.querySelectorAll("#menubar > button")];
  function openMainMenu(button) {
    closeMenus(false);
    const box = button.getBoundingClientRect();
    button.setAttribute("aria-expanded", "true");
    openMenu(mainMenus[button.dataset.menu], box.left, box.bottom, button.textContent, button);
  }
  function stepMenubar(step) {
    const buttons = menubarButtons();
    const at = buttons.indexOf(menuOwner);
    const next = buttons[(at + step + buttons.length) % buttons.length];
    for (const b of buttons) b.tabIndex = b === next ? 0 : -1;
    openMainMenu(next);
  }
  for (const button of menubarButtons()) {
    button.addEventListener("click", () => {
      if (!session.practising()) openMainMenu(button);
    });
    button.addEventListener("keydown", (event) => {
      const buttons = menubarButtons();
      const at = buttons.indexOf(button);
      let next = null;
      if (event.key === "ArrowRight") next = buttons[(at + 1) % buttons.length];
      else if (event.key === "ArrowLeft") next = buttons[(at - 1 + buttons.length) % buttons.length];
      else if (event.key === "ArrowDown" || event.key === "Enter" || event.key === " ") {
        event.preventDefault();
        if (!session.practising()) openMainMenu(button);
        return;
      } else if (event.key === "Escape") {
        backToPicture();
        return;
      }
      if (next) {
        event.preventDefault();
        for (const b of buttons) b.tabIndex = b === next ? 0 : -1;
        next.focus();
      }
    });
  }
  document.addEventListener("mousedown", (event) => {
    if (openMenus.length && !event.target.closest(".menu") && !event.target.closest("#menubar")) closeMenus(false);
  });

  // While practising, the picture's menu holds what practice offers.
  const practiceMenu = () => [
    item("kReadQuestionItem", () => say(session.practiceKey(M.PracticeKey.SayAgain).said), { keys: "F" }),
    separator,
    item("kEndPracticeItem", commands.endPractice, { keys: "Esc" }),
  ];
  function openPictureMenu(x, y) {
    const label = phrase("kPictureMenu");
    openMenu(session.practising() ? practiceMenu() : pictureMenu(), x, y, label, picture);
  }

  // ---- The keyboard and the mouse

  const busy = () => reading || document.querySelector("dialog[open]") !== null;
  document.addEventListener("keydown", (event) => {
    const key = event.key;
    const control = event.ctrlKey || event.metaKey;
    // The browser's find and reload stay away from F3, F4 and F5 on this page.
    // With a modifier they do nothing, as on the desktop (Alt+F4 stays the system's).
    if (key === "F3" || key === "F4" || key === "F5") {
      if (event.altKey) return;
      event.preventDefault();
      if (event.shiftKey || control || busy() || openMenus.length || session.practising()) return;
      if (key === "F4") commands.insert();
      else if (key === "F3") commands.remove();
      else commands.search();
      return;
    }
    if (busy() || openMenus.length) return;
    if (event.target.closest && event.target.closest("input, textarea, select")) return;
    if (session.practising()) {
      if (key === "Escape" && !event.shiftKey && !control) {
        event.preventDefault();
        commands.endPractice();
      } else if ((key === "F10" && event.shiftKey) || key === "ContextMenu") {
        event.preventDefault();
        const box = picture.getBoundingClientRect();
        openPictureMenu(box.left, box.top);
      } else if (control && (key === "s" || key === "S") && session.showingResult()) {
        event.preventDefault();
        commands.saveResult();
      }
      return;
    }
    if (key === "F10" && !event.shiftKey) {
      event.preventDefault();
      menubarButtons().find((b) => b.tabIndex === 0).focus();
    } else if ((key === "F10" && event.shiftKey) || key === "ContextMenu") {
      event.preventDefault();
      const focused = picture.querySelector(".focused");
      const box = (focused || picture).getBoundingClientRect();
      openPictureMenu(box.left, focused ? box.bottom : box.top);
    } else if (control && !event.altKey && event.shiftKey && (key === "z" || key === "Z")) {
      // Redo's second key, as on the desktop.
      event.preventDefault();
      commands.redo();
    } else if (!event.altKey && commandForKeys(event)) {
      event.preventDefault();
      commandForKeys(event)();
    } else if (control && !event.altKey && (key === "c" || key === "C") && event.target === picture) {
      event.preventDefault();
      commands.copy(true, true);
    }
  });

  picture.addEventListener("contextmenu", (event) => {
    event.preventDefault();
    if (event.button === 2 || event.clientX || event.clientY) openPictureMenu(event.clientX, event.clientY);
  });

  const moves = { ArrowUp: "Parent", ArrowLeft: "LeftChild", ArrowRight: "RightChild", Home: "Root" };
  const practiceKeys = {
    Enter: "Enter",
    ArrowLeft: "Left",
    ArrowRight: "Right",
    ArrowUp: "Up",
    Home: "Home",
    Delete: "Delete",
    f: "SayAgain",
    F: "SayAgain",
  };
  picture.addEventListener("keydown", async (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const key = event.key;
    let reply = null;
    if (session.practising()) {
      if (/^[1-9]$/.test(key)) {
        reply = session.practiceDigit(Number(key));
        if (!reply.ignored) {
          event.preventDefault();
          return practised(reply);
        }
      }
      if (practiceKeys[key] && !event.shiftKey) {
        event.preventDefault();
        reply = session.practiceKey(M.PracticeKey[practiceKeys[key]]);
        if (!reply.ignored) return practised(reply);
      }
      if (!moves[key] || event.shiftKey) return;
      navigating = true;
      event.preventDefault();
      reply = session.move(M.Move[moves[key]]);
      showFocus();
      if (reply.beep) beep();
      say(reply.said);
      return;
    }
    if (moves[key] && !event.shiftKey) {
      navigating = true;
      reply = session.move(M.Move[moves[key]]);
      showFocus();
    } else if (key === " " && event.shiftKey) {
      reply = session.previousStep();
      render();
    } else if (event.shiftKey) {
      return;
    } else if (key === " ") {
      reply = session.nextStep();
      render();
    } else if (key === "Backspace") {
      reply = session.previousStep();
      render();
    } else if (key === "Escape") {
      session.allSteps();
      render();
      reply = { said: "", beep: false };
    } else if (key === "w" || key === "W") {
      reply = session.path();
    } else {
      return;
    }
    event.preventDefault();
    if (reply.beep) beep();
    say(reply.said);
  });

  picture.addEventListener("mousedown", (event) => {
    if (event.button !== 0) return;
    const box = picture.getBoundingClientRect();
    const item = session.itemAt(Math.round(event.clientX - box.left), Math.round(event.clientY - box.top));
    if (session.practising()) {
      navigating = true;
      practised(session.practiceClick(item));
      return;
    }
    if (item >= 0) {
      navigating = true;
      session.focus(item);
      showFocus();
    }
  });

  // ---- Start

  function measureText() {
    const context = document.createElement("canvas").getContext("2d");
    context.font = font;
    const sample = context.measureText("Hg");
    const ascent = Math.ceil(sample.fontBoundingBoxAscent || fontPixels * 0.9);
    const descent = Math.ceil(sample.fontBoundingBoxDescent || fontPixels * 0.25);
    return {
      width: (text) => Math.round(context.measureText(text).width),
      height: ascent + descent,
      ascent,
    };
  }

  function fillPhrases() {
    for (const element of document.querySelectorAll("[data-phrase]")) {
      element.textContent = plain(phrase(element.dataset.phrase));
    }
    document.title = phrase("kWindowTitle");
    $("input-text").maxLength = M.maxInputLength;
    $("menubar").setAttribute("aria-label", phrase("kMenu"));
    const kinds = M.questionKinds();
    for (let i = 0; i < kinds.size(); ++i) {
      const label = document.createElement("label");
      const box = document.createElement("input");
      box.type = "checkbox";
      box.checked = true;
      label.append(box, " " + kinds.get(i));
      $("practice-kinds").append(label);
    }
    kinds.delete();
    const shapes = M.offeredShapes();
    for (let i = 0; i < shapes.size(); ++i) $("generate-shape").append(new Option(shapes.get(i)));
    shapes.delete();
  }

  function languageOfBrowser() {
    for (const tag of navigator.languages || [navigator.language || "de"]) {
      if (/^(de|en)\b/i.test(tag)) return tag.slice(0, 2).toLowerCase();
    }
    return "de";
  }

  BaumdemoModule().then((module) => {
    performance.mark("baumdemo-module");
    M = module;
    const language = languageOfBrowser();
    M.chooseLanguage(language);
    document.documentElement.lang = language;
    fillPhrases();
    const places = M.pictureMenu();
    for (let i = 0; i < places.size(); ++i) layout.push(places.get(i));
    places.delete();
    performance.mark("baumdemo-phrases");
    const metrics = measureText();
    session = new M.Session(metrics.width, fontPixels, metrics.height, metrics.ascent);
    loadOptions();
    applyOptions();
    performance.mark("baumdemo-session");
    fitPicture(true);
    new ResizeObserver(() => fitPicture()).observe(picture);
    performance.mark("baumdemo-drawn");
    picture.focus();
    // A link "baumdemo.html#ueben=4711" starts set 4711, as --ueben 4711 does.
    const fromLink = () => {
      const link = /^#ueben=(.*)$/.exec(window.location.hash);
      if (!link) return;
      let number = link[1];
      try {
        number = decodeURIComponent(number);
      } catch (error) {
        // A broken escape ("%zz") is no number either: the session says so, as for "abc".
      }
      commands.practiceNamed(number);
    };
    window.addEventListener("hashchange", fromLink);
    fromLink();
    document.body.dataset.ready = "true";
    performance.mark("baumdemo-ready");
  });
})();
