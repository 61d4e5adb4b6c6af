// The core module (web/core-api.md): one JSON call, which never throws here.
let module = null;

// `compiled`: the module as the page compiled it already (index.html), or
// null for the core's own loading.
let glue = null;
// The module's script, fetched and parsed ahead of the module when a caller
// knows it will want it.
export function fetchGlue() {
  // Beside the page's own script, wherever the site is put.
  glue ||= import(/* @vite-ignore */ new URL('./vortan-core.mjs', import.meta.url).href);
  return glue;
}

export async function loadCore(compiled = null) {
  const createVortan = (await fetchGlue()).default;
  const options = { locateFile: (name) => new URL('./' + name, import.meta.url).href };
  let failure = new Promise(() => {});
  if (compiled) {
    let failed;
    failure = new Promise((_, reject) => (failed = reject));
    options.instantiateWasm = (imports, ready) => {
      WebAssembly.instantiate(compiled, imports).then((instance) => ready(instance, compiled), failed);
      return {};
    };
  }
  module = await Promise.race([createVortan(options), failure]);
}

// The answer as the module gives it, JSON text.
export function callText(request) {
  if (!module) return JSON.stringify({ error: 'The core module is not loaded' });
  try {
    return module.ccall('vortan_call', 'string', ['string'], [JSON.stringify(request)]);
  } catch (e) {
    return JSON.stringify({ error: String((e && e.message) || e) });
  }
}

function parse(text) {
  try {
    const parsed = JSON.parse(text);
    return parsed && typeof parsed === 'object' ? parsed : { error: 'Bad answer' };
  } catch (e) {
    return { error: String((e && e.message) || e) };
  }
}

export function call(request) {
  return parse(callText(request));
}

// The drawing core: a worker's instance (core_worker.js) when the page has
// one, else this thread's. What it answers depends on the last drawing it
// made, so drawings, particles, readouts and Cp all go to it. Where the
// page's canvas can be handed over, the worker paints the drawings too.
let worker = null;
let painting = false; // the worker has the page's canvas
let nextId = 1;
const waiting = new Map();
let warming = null; // { flow, done }: the flow the worker warms

// `onLost(painted)`: the worker is gone, its unanswered calls answered with
// `{lost: true}`; the page's own instance takes over, and where the worker
// had the canvas (`painted`), the page needs a canvas of its own again.
// `canvas`: the page's canvas, handed to the worker where the browser can
// (`handed`: index.html has done so already); `onFirstPainted(at)`: the
// worker has painted the address's picture, on this page's clock.
export function useWorker(w, { canvas = null, handed = false, onLost = () => {}, onFirstPainted = () => {} } = {}) {
  const lose = () => {
    if (worker !== w) return;
    worker = null;
    const painted = painting;
    painting = false;
    const pending = [...waiting.values()];
    waiting.clear();
    for (const done of pending) done({ error: 'lost', lost: true });
    stopWarming();
    onLost(painted);
  };
  w.addEventListener('message', ({ data }) => {
    if (data && data.lost) return lose();
    if (data && data.firstPainted !== undefined) return Number.isFinite(data.firstPainted) && onFirstPainted(data.firstPainted);
    if (data && warming && data.warmed === warming.flow) return stopWarming();
    if (!data || !data.id || !waiting.has(data.id)) return;
    const done = waiting.get(data.id);
    waiting.delete(data.id);
    done(data.answer && typeof data.answer === 'object' ? data.answer : parse(data.text));
  });
  w.addEventListener('error', lose);
  worker = w;
  painting = handed;
  if (!handed && canvas && typeof canvas.transferControlToOffscreen === 'function') {
    try {
      const offscreen = canvas.transferControlToOffscreen();
      w.postMessage({ canvas: offscreen }, [offscreen]);
      painting = true;
    } catch {
      painting = false; // the page keeps its canvas and paints what comes
    }
  }
}

function stopWarming() {
  const w = warming;
  warming = null;
  if (w) w.done();
}

// Has the worker warm a flow (the core's `warm`, part by part), `done` called
// when it has, or has stopped; false without a worker.
export function warmApart(flow, values, done) {
  if (!worker) return false;
  warming = { flow, done };
  worker.postMessage({ warm: { flow, values } });
  return true;
}

// Whether the drawing core is a worker's, and whether it paints the canvas.
export const apart = () => worker !== null;
export const paintsApart = () => worker !== null && painting;

// The canvas's size in pixels, where the worker has it.
export function resizeApart(width, height) {
  if (paintsApart()) worker.postMessage({ size: [width, height] });
}

// Calls `done(answer)`: at once without a worker, else when it answers. A
// worker that paints paints a drawing's picture at `lineWidth` and answers
// without it, with the time it was painted (`painted`, this page's clock).
export function ask(request, done, { lineWidth = 1 } = {}) {
  if (!worker) return done(call(request));
  const id = nextId++;
  waiting.set(id, done);
  worker.postMessage({ id, request, lineWidth, origin: performance.timeOrigin });
}

// What only a painting worker knows or does: `shown`, the picture on screen
// and its particles; `copyFrames`, the canvas copied onto itself on a few
// frames. `done` as for `ask`.
export function askScreen(what, done) {
  if (!paintsApart()) return done({ error: 'no worker paints' });
  const id = nextId++;
  waiting.set(id, done);
  worker.postMessage({ [what]: id });
}
