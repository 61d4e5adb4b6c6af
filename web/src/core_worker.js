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
import { addressDrawing, builtPicture, plainAddress } from './first_picture.js';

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
    painted = true;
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

// The page's first picture: the address's, in the page's language, painted
// as soon as the module and the canvas are here (index.html hands over the
// canvas as soon as it exists), while the page still builds its controls.
// The plain address's comes sooner: as the build drew it, painted as soon as
// it and the canvas are here, the module's drawing then only made. A drawing
// made before the canvas is only made too: either way its code is compiled
// when the page asks for it.
let address = { fragment: '', origin: 0 }; // the page's, as index.html says it first
let first = null; // the address's drawing request, until painted
let made = false; // it was made, not painted: its code is compiled
let built = null; // the plain address's picture, as built
let builtCome = Promise.resolve(); // its fetch, done
let painted = false; // a picture is on the canvas: the built one comes too late
function firstPicture() {
  if (painted || !screen) {
    if (first && !made) {
      call(first);
      made = true;
    }
    return;
  }
  let picture = built, particles = null;
  if (first) {
    const answered = JSON.parse(callText(first));
    first = null;
    if (answered.error) return;
    picture = answered.picture;
    particles = particlesOf(answered);
  }
  if (!picture) return;
  painted = true;
  screen.show(picture, particles, 1);
  self.postMessage({ firstPainted: pageTime(address.origin) });
}

// What only this thread knows: the picture on screen (for the page's files
// and snapshots), the canvas's size, the canvas's warming.
function screenRequest(data) {
  if (data.canvas) {
    screen = new Screen(data.canvas);
    firstPicture();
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
  if (data.address !== undefined) {
    // Said by index.html as the page starts, long before the module.
    address = { fragment: String(data.address), origin: Number(data.origin) || 0 };
    if (!plainAddress(address.fragment)) return;
    builtCome = builtPicture(addressLanguage(address.fragment) || browserLanguage()).then((picture) => {
      built = picture;
      firstPicture();
    });
  } else if (data.module) {
    const lang = addressLanguage(address.fragment) || browserLanguage();
    let table;
    try {
      // The built picture first: its fetch goes out only while this thread
      // is free, and the module's first drawing would keep it busy.
      [, table] = await Promise.all([loadCore(data.module), languageTable(lang), builtCome]);
    } catch {
      failed = true;
      self.postMessage({ lost: true });
      return;
    }
    call({ op: 'language', lang, table });
    first = addressDrawing(call({ op: 'address', fragment: address.fragment }));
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
