// A learning package's page in a school's learning platform (SCORM 1.2). The platform's object
// is found as the standard's search finds it, up the frames that hold the page and then those of
// the window that opened it; the session says what to read from it at the start and what to give
// it after every answer and when the page is left. The page asks nothing of the network: it
// calls the platform's object only, and the platform keeps what it keeps.
import { app, arrayOf } from "./app.js";

let api = null;

// The object in `start` or a window above it, at most seven up; a frame of another origin, whose
// properties may not be read, ends the search.
function searchUp(start) {
  let frame = start;
  for (let up = 0; frame && up <= 7; ++up) {
    try {
      if (frame.API) return frame.API;
      if (frame.parent === frame) return null;
    } catch (error) {
      return null;
    }
    frame = frame.parent;
  }
  return null;
}

function findApi() {
  return searchUp(window) ?? (window.opener ? searchUp(window.opener) : null);
}

// The package's line, written into the page by whoever made the package; empty for the page alone.
function packageLine() {
  return document.querySelector('meta[name="baumdemo-lernpaket"]')?.content ?? "";
}

function give(turns) {
  if (!api || turns.length === 0) return;
  for (let i = 0; i + 1 < turns.length; i += 2) api.LMSSetValue(turns[i], turns[i + 1]);
  api.LMSCommit("");
}

// After every answer: what the session says is due, committed at once, so that a tab closed
// loses nothing.
export function givePlatform() {
  if (api) give(arrayOf(app.session.platformDue()));
}

function leave() {
  if (!api) return;
  give(arrayOf(app.session.platformLeaving(performance.now() / 1000)));
  api.LMSFinish("");
  api = null;
}

// In a platform, a package's page starts its set at once, or goes on where the student left it:
// the session's reply, or null where the page is the ordinary page (no package, no platform).
export function startInPlatform() {
  const line = packageLine();
  if (!line) return null;
  api = findApi();
  if (!api || String(api.LMSInitialize("")) !== "true") {
    api = null;
    return null;
  }
  const read = new app.M.Lines();
  let reply;
  try {
    for (const element of arrayOf(app.M.Session.platformReads())) read.push_back(String(api.LMSGetValue(element) ?? ""));
    reply = app.session.startPackage(line, read);
  } finally {
    read.delete();
  }
  window.addEventListener("pagehide", leave);
  givePlatform();
  return reply;
}
