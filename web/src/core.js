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
// made, so drawings, particles, readouts and Cp all go to it.
let worker = null;
let nextId = 1;
const waiting = new Map();
let warming = null; // { flow, done }: the flow the worker warms

// `onLost`: the worker is gone, its unanswered calls answered with
// `{lost: true}`; the page's own instance takes over.
export function useWorker(w, onLost) {
  const lose = () => {
    if (worker !== w) return;
    worker = null;
    const pending = [...waiting.values()];
    waiting.clear();
    for (const done of pending) done({ error: 'lost', lost: true });
    stopWarming();
    onLost();
  };
  w.addEventListener('message', ({ data }) => {
    if (data && data.lost) return lose();
    if (data && warming && data.warmed === warming.flow) return stopWarming();
    if (!data || !data.id || !waiting.has(data.id)) return;
    const done = waiting.get(data.id);
    waiting.delete(data.id);
    done(parse(data.text));
  });
  w.addEventListener('error', lose);
  worker = w;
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

// Whether the drawing core is a worker's.
export const apart = () => worker !== null;

// Calls `done(answer)`: at once without a worker, else when it answers.
export function ask(request, done) {
  if (!worker) return done(call(request));
  const id = nextId++;
  waiting.set(id, done);
  worker.postMessage({ id, request });
}
