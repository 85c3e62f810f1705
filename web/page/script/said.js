// What is said: the live region a screen reader follows, and the beep of a step not taken.
import { $, log } from "./app.js";

export const live = $("said");

export function say(text) {
  if (!text) return;
  log.said.push(text);
  // Emptied first, so that the same sentence twice is said twice.
  live.textContent = "";
  window.setTimeout(() => {
    live.textContent = text;
  }, 50);
}

let audio = null;
export function beep() {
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
