// Practice: the question above the picture, the feedback below it, then the result.
import { $, app, arrayOf, picture, updateMenubar } from "./app.js";
import { backToPicture, render } from "./picture.js";
import { givePlatform } from "./platform.js";
import { beep, say } from "./said.js";

export function showPractice() {
  const { session } = app;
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
    const [heading = "", ...lines] = arrayOf(session.resultLines(app.M.today()));
    const list = $("result-lines");
    list.textContent = "";
    $("result-heading").textContent = heading;
    for (const text of lines) {
      const line = document.createElement("li");
      line.textContent = text;
      list.append(line);
    }
  }
  updateMenubar();
}

// A practice answer: the question, the feedback or the result shown anew, and said.
export function practised(reply) {
  givePlatform();
  const wasResult = !$("result").hidden;
  showPractice();
  if (app.session.showingResult()) {
    if (!wasResult) $("result-lines").focus();
  } else {
    render();
    backToPicture();
  }
  if (reply.beep) beep();
  say(reply.said);
}
