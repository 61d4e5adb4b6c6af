// The page's drawing core. The module the page compiled (index.html) runs
// here too: the page asks this instance for its drawings, particles, readouts
// and Cp, and paints while the next drawing is made. The code a call runs is
// compiled, and made fast, in whichever instance runs it first, so the page's
// first drawing and a flow's drag are also run here ahead of time.
import { loadCore, call, callText, fetchGlue } from './core.js';

// Its script while the page compiles the module.
fetchGlue();

let loaded = false;
let failed = false; // the module would not load: the page draws on its own thread
const waiting = []; // requests that came before the module
let warming = null; // { stopped } while a flow is being warmed

const answer = ({ id, request }) => self.postMessage({ id, text: callText(request) });

// Each part is its own task, so that the page's requests come between parts.
const nextTask = () => new Promise((resolve) => setTimeout(resolve, 0));

async function warmFlow(flow, values) {
  if (warming) warming.stopped = true;
  const run = (warming = { stopped: false });
  for (let part = 0; !run.stopped; ++part) {
    if (!call({ op: 'warm', flow, values, part }).more) break;
    await nextTask();
  }
  if (warming === run) warming = null;
  self.postMessage({ warmed: flow });
}

// The page's first drawing as the address asks, made while the page is
// still busy with itself (in English: only the code matters here).
function firstDrawing(fragment) {
  const scene = call({ op: 'address', fragment });
  if (!scene.flow) return;
  const view = scene.view || {};
  call({
    op: 'draw', flow: scene.flow, values: scene.inputs || {}, picture: view.picture || 'streamlines',
    field: view.field || 'none', net: view.net || 0, grey: false, probes: view.probes || [],
    particles: view.particles || 'none', time: view.time || 0,
  });
}

self.onmessage = async ({ data }) => {
  if (!data || typeof data !== 'object') return;
  if (data.module) {
    try {
      await loadCore(data.module);
    } catch {
      failed = true;
      self.postMessage({ lost: true });
      return;
    }
    firstDrawing(String(data.fragment || ''));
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
