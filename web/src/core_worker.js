// The page's drawing core. The module the page compiled (index.html) runs
// here too: the page asks this instance for its drawings, particles, readouts
// and Cp. Where the page can hand over its canvas, the drawings are painted
// here as well, and the page's thread only answers the hand; else the page
// paints while the next drawing is made. The code a call runs is compiled,
// and made fast, in whichever instance runs it first, so the page's first
// drawing and a flow's drag are also run here ahead of time.
import { loadCore, call, callText, fetchGlue } from './core.js';
import { addressLanguage, browserLanguage, languageTable } from './i18n.js';
import { particlesOf, Screen } from './painter.js';

// Its script while the page compiles the module.
fetchGlue();

let loaded = false;
let failed = false; // the module would not load: the page draws on its own thread
const waiting = []; // requests that came before the module
let warming = null; // { stopped } while a flow is being warmed
let screen = null; // the page's canvas, when it was handed over

// The worker's clock on the page's: the page's marks and first picture are
// told in its own time.
const pageTime = (origin) => performance.timeOrigin + performance.now() - origin;

// An answer with a picture in it is painted here when the canvas is here:
// what goes back to the page is the rest, without the picture's points.
function answer({ id, request, lineWidth, origin }) {
  const text = callText(request);
  const paints = screen && (request.op === 'draw' || request.op === 'particles');
  if (!paints) return self.postMessage({ id, text });
  let answered;
  try {
    answered = JSON.parse(text);
  } catch {
    return self.postMessage({ id, text });
  }
  if (answered && !answered.error && (answered.picture || request.op === 'particles')) {
    screen.show(request.op === 'draw' ? answered.picture : screen.picture, particlesOf(answered), lineWidth);
    delete answered.picture;
    delete answered.particles;
    answered.painted = pageTime(origin);
  }
  self.postMessage({ id, answer: answered });
}

// Each part is its own task, so that the page's requests come between parts.
const nextTask = () => new Promise((resolve) => setTimeout(resolve, 0));

async function warmFlow(flow, values) {
  if (warming) warming.stopped = true;
  const run = (warming = { stopped: false });
  for (let part = 0; !run.stopped; ++part) {
    if (!call({ op: 'warm', flow, values, part }).more) break;
    await nextTask();
  }
  // The canvas's buffers grown too, as the page does with its own.
  if (screen) await screen.copyFrames(() => run.stopped);
  if (warming === run) warming = null;
  self.postMessage({ warmed: flow });
}

// The drawing the address asks for, as the page will ask for it.
function addressDrawing(fragment) {
  const scene = call({ op: 'address', fragment });
  if (!scene.flow) return null;
  const view = scene.view || {};
  return {
    op: 'draw', flow: scene.flow, values: scene.inputs || {}, picture: view.picture || 'streamlines',
    field: view.field || 'none', net: view.net || 0, grey: false, probes: view.probes || [],
    particles: view.particles || 'none', time: view.time || 0,
  };
}

// The page's first picture: the address's, in the page's language, painted
// as soon as the module and the canvas are here (index.html hands over the
// canvas as soon as it exists), while the page still builds its controls.
// Without the canvas yet, the drawing is only made, so that its code is
// compiled when the page asks.
let first = null; // { request, origin }: the address's drawing, until painted
function firstPicture() {
  if (!first) return;
  if (!screen) {
    call(first.request);
    return;
  }
  const { request, origin } = first;
  first = null;
  const answered = JSON.parse(callText(request));
  if (answered.error || !answered.picture) return;
  screen.show(answered.picture, particlesOf(answered), 1);
  self.postMessage({ firstPainted: pageTime(origin) });
}

// What only this thread knows: the picture on screen (for the page's files
// and snapshots), the canvas's size, the canvas's warming.
function screenRequest(data) {
  if (data.canvas) {
    screen = new Screen(data.canvas);
    if (loaded) firstPicture();
  } else if (data.size && screen) {
    screen.resize(data.size[0], data.size[1]);
  } else if (data.shown) {
    self.postMessage({ id: data.shown, answer: { picture: screen && screen.picture, particles: screen && screen.particles } });
  } else if (data.copyFrames) {
    (screen ? screen.copyFrames() : Promise.resolve()).then(() => self.postMessage({ id: data.copyFrames, answer: {} }));
  } else {
    return false;
  }
  return true;
}

self.onmessage = async ({ data }) => {
  if (!data || typeof data !== 'object' || screenRequest(data)) return;
  if (data.module) {
    const fragment = String(data.fragment || '');
    const lang = addressLanguage(fragment) || browserLanguage();
    let table;
    try {
      [, table] = await Promise.all([loadCore(data.module), languageTable(lang)]);
    } catch {
      failed = true;
      self.postMessage({ lost: true });
      return;
    }
    call({ op: 'language', lang, table });
    const request = addressDrawing(fragment);
    first = request && { request, origin: Number(data.origin) || 0 };
    firstPicture();
    loaded = true;
    for (const r of waiting.splice(0)) answer(r);
  } else if (data.request) {
    // A hand that moves stops the warming: its own drawings warm the code.
    const op = data.request.op;
    if (warming && (op === 'draw' || op === 'particles' || op === 'readout')) warming.stopped = true;
    // Said again: the page may not have listened yet when it was first said.
    if (failed) self.postMessage({ lost: true });
    else if (loaded) answer(data);
    else waiting.push(data);
  } else if (data.warm) {
    if (loaded) warmFlow(data.warm.flow, data.warm.values);
    else self.postMessage({ warmed: data.warm.flow });
  }
};
