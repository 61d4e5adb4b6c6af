// The browser edition's page: controls made from the flows' models, the
// picture painted from the core's description, the address holding the scenario.
import { setLanguage, fill, addressLanguage as languageOf, browserLanguage, languageTable } from './i18n.js';
import './texts.js';
import { loadCore, call, ask, askScreen, useWorker, apart, paintsApart, resizeApart, warmApart, fetchGlue } from './core.js';
import { paint, particlesOf, Screen, toSvg, WIDTH, HEIGHT } from './painter.js';
// The chart's library is loaded when a chart is first shown, after the first
// picture; its style comes with the page's.
import 'uplot/dist/uPlot.min.css';
import { buildControls, syncControls } from './controls.js';

const $ = (id) => document.getElementById(id);
let T = globalThis.vortanPageTexts();

const DEFAULT_VIEW = { picture: 'streamlines', particles: 'none', time: 0, particleSpeed: 1, probes: [], field: 'none', net: 0 };
const FLOW_TIME_PER_SECOND = 40; // the particles' flow time per second at ×1
const FRAME_MS = 16; // the cylinders' animation: a frame every 16 ms at ×1
const MAX_TIME = 10000;

const page = {
  models: [],
  viewInputs: null, // the core's description of the view's choices
  model: null,
  flow: 'ellipse',
  texts: {}, // the inputs as typed, by key
  values: {}, // the last values the core accepted
  ranges: {},
  derived: [],
  view: { ...DEFAULT_VIEW },
  grey: false,
  lineWidth: 1,
  lang: 'en',
  langChosen: false,
  screen: null, // the canvas painted on this thread (painter.js), null where the worker paints it
  drawn: false, // a picture is on screen
  size: [0, 0], // the canvas's pixels
  kept: {}, // each flow's texts and view, as left
  controls: null,
};

let ruTable = null;
let rafId = 0;
let lastFrame = 0;
let needState = false;
let needDraw = false;
let needCp = false;
let needParticles = false;
let pointer = null; // picture point under the pointer, waiting for its readout
let drawing = false; // a drawing or particles asked of the core, not yet answered
let reading = false; // a readout asked, not yet answered
let arrived = null; // the answer to show at the next frame
const particlesRun = { playing: false };
const animation = { playing: false, speed: 1, due: 0 };
let chart = null;
let CpChart = null;
let chartLoading = null;
const loadChart = () => (chartLoading ||= import('./cp_chart.js').then((m) => (CpChart = m.CpChart)));
let addressTimer = 0;
let addressWritten = -Infinity;
let readyResolve;
let started = false; // the page has read its address and asked for its first picture
const hooks = {
  ready: new Promise((resolve) => (readyResolve = resolve)),
  draws: 0,
  firstPictureMs: 0, // the first picture on screen (the worker may paint it before the page is ready)
  readyMs: 0, // the page's controls built and its own first drawing on screen
  warming: false,  // the core is being warmed while the page is idle
  addressDue: false, // the address is yet to be brought up to date
  drawsApart: () => apart(), // whether the drawing core is a worker's
  state: () => ({ flow: page.flow, values: { ...page.values }, view: { ...page.view, probes: page.view.probes.map((p) => [...p]), grey: page.grey, lineWidth: page.lineWidth }, lang: page.lang }),
  snapshot: (width, height) => snapshot(width, height),
  // The texts of the picture on screen, as its description has them.
  pictureTexts: async () => {
    const { picture } = await shownPicture();
    const items = picture && Array.isArray(picture.items) ? picture.items : [];
    return items.filter((i) => i.kind === 'text' && Array.isArray(i.texts)).flatMap((i) => i.texts.map((t) => t.text));
  },
  // The idle copying of the picture onto itself, once more (resolves when done).
  warmCanvas: () => new Promise((resolve) => (paintsApart() ? askScreen('copyFrames', () => resolve()) : warmCanvas(inputs, resolve))),
};
window.vortanPage = hooks;

// ---- notes ----

function showNote(lines, kind = 'info') {
  const note = $('note');
  const body = $('note-text');
  body.replaceChildren();
  for (const l of [].concat(lines)) {
    const p = document.createElement('div');
    p.textContent = l;
    body.append(p);
  }
  note.dataset.kind = kind;
  note.hidden = false;
}

function hideNote() {
  $('note').hidden = true;
}

// ---- texts ----

function applyTexts() {
  T = globalThis.vortanPageTexts();
  document.documentElement.lang = page.lang;
  for (const el of document.querySelectorAll('[data-t]')) {
    const t = T[el.dataset.t];
    if (t) el.textContent = t;
  }
  for (const el of document.querySelectorAll('[data-t-title]')) {
    const t = T[el.dataset.tTitle];
    if (t) {
      el.title = t;
      el.setAttribute('aria-label', t);
    }
  }
  fillChoice($('view-picture'), [['streamlines', T.streamlines], ['pressure', T.pressure]]);
  // The view's choices as the core describes them (vortan-render's options).
  const described = (key) => (page.viewInputs && page.viewInputs[key] && page.viewInputs[key].options) || [];
  fillChoice($('view-field'), described('field').map((o) => [o.key, o.label]));
  fillChoice($('view-grey'), described('colormap').map((o) => [o.key === 'grey' ? '1' : '0', o.label]));
  fillChoice($('view-particles'), [['none', T.none], ['dots', T.dots], ['timelines', T.timelines]]);
  const animationSpeeds = (page.viewInputs && page.viewInputs.animationSpeeds) || [1];
  fillChoice($('anim-speed'), animationSpeeds.map((s) => [String(s), '×' + s.toLocaleString(page.lang)]));
  fillChoice($('view-line-width'), described('line-width').map((o) => [String(Number(o.key)), o.label]));
  const net = page.viewInputs && page.viewInputs.net;
  if (net) $('view-net').max = String(net.max);
  const speeds = (page.viewInputs && page.viewInputs.particleSpeeds) || [1];
  fillChoice($('view-particle-speed'), speeds.map((s) => [String(s), '×' + s.toLocaleString(page.lang)]));
  $('view-particle-speed').value = String(page.view.particleSpeed);
  $('anim-speed').value = String(animation.speed);
  $('view-line-width').value = String(page.lineWidth);
  showPlayButtons();
  if (!$('probe').dataset.filled) $('probe').textContent = T.probeHint;
  if (!$('readout').dataset.filled) $('readout').textContent = T.readoutHint;
}

function fillChoice(select, options) {
  const value = select.value;
  select.replaceChildren(...options.map(([v, label]) => new Option(label, v)));
  if (options.some(([v]) => v === value)) select.value = value;
}

async function loadTable(lang) {
  if (lang !== 'ru') return {};
  ruTable ||= languageTable(lang);
  return ruTable;
}

// The models as the build had the core describe them (models.json), fetched
// while the core compiles; without them the core is asked.
let modelsFile = null;
function describedModels() {
  modelsFile ||= fetch(new URL('./models.json', import.meta.url))
    .then((r) => (r.ok ? r.json() : null))
    .catch(() => null);
  return modelsFile;
}

async function useLanguage(lang) {
  page.lang = lang === 'ru' ? 'ru' : 'en';
  const table = await loadTable(page.lang);
  setLanguage(page.lang, table);
  const answer = call({ op: 'language', lang: page.lang, table });
  if (answer.error) showNote(answer.error, 'error');
  // The drawing core's texts (the pictures', probes', readouts') too.
  if (apart()) ask({ op: 'language', lang: page.lang, table }, () => {});
  $('lang').value = page.lang;
  const described = await describedModels();
  const models = (described && described[page.lang]) || call({ op: 'models' });
  performance.mark('vortan:models');
  if (Array.isArray(models.models) && models.models.length) page.models = models.models;
  if (models.view) page.viewInputs = models.view;
  else showNote(models.error || fill(T.noModule, 'models'), 'error');
  applyTexts();
  fillChoice($('flow'), page.models.map((m) => [m.key, m.title]));
  $('flow').value = page.flow;
}

// ---- the flow and its inputs ----

const modelOf = (key) => page.models.find((m) => m.key === key) || null;

function chooseFlow(key) {
  if (page.model) page.kept[page.flow] = { texts: { ...page.texts }, view: { ...page.view, probes: [] } };
  const model = modelOf(key) || page.models[0];
  if (!model) return;
  page.flow = model.key;
  page.model = model;
  const kept = page.kept[model.key];
  page.texts = kept ? { ...kept.texts } : {};
  page.view = kept ? { ...kept.view } : { ...DEFAULT_VIEW, probes: [] };
  stopAnimation();
  particlesRun.playing = false;
  clearProbeText();
  rebuildControls();
}

function rebuildControls() {
  // The models are made again in each language: the flow's own in the one chosen.
  page.model = modelOf(page.flow) || page.model;
  $('flow').value = page.flow;
  page.controls = buildControls($('inputs'), page.model, page.texts, onInput, page.lang);
  page.ranges = {};
  showViewControls();
}

// A typed or dragged value: the picture follows at the next display frame.
function onInput(key, text) {
  inputs += 1;
  if (text === undefined) delete page.texts[key];
  else page.texts[key] = text;
  // A switch turned off frees its partner at its default.
  const excluding = page.model && page.model.inputs.find((i) => i.key === key && i.kind === 'bool' && i.excludes);
  if (excluding && text === '0') delete page.texts[excluding.excludes];
  // An input that sets another (the NACA digits the section's shape) moves it too.
  const input = page.model && page.model.inputs.find((i) => i.key === key);
  if (input && input.sets && input.setsTo && text !== undefined) {
    page.texts[input.sets] = input.setsTo;
    const other = page.controls && page.controls.get(input.sets);
    if (other) other.set(input.setsTo);
  }
  if (key === 'frame' && animation.playing && !animation.stepping) stopAnimation();
  page.view.probes = [];
  clearProbeText();
  needState = true;
  schedule();
}

// An excluded pair (circulation and Kutta's rule) disables each other: a
// switch that is on rules its partner out whatever that holds; a number rules
// out its partner while it differs from its default.
function excludedKeys() {
  const out = new Set();
  if (!page.model) return out;
  const inputs = page.model.inputs.filter((i) => i.excludes);
  for (const input of inputs) {
    const text = page.texts[input.key];
    if (input.kind === 'bool' && (text === '1' || text === 'true')) out.add(input.excludes);
  }
  for (const input of inputs) {
    const text = page.texts[input.key];
    if (input.kind !== 'bool' && !out.has(input.key) && text !== undefined && Number(text) !== Number(input.default)) out.add(input.excludes);
  }
  return out;
}

// Inputs excluded by another that is on are left out, and so are those that
// set another input to what it does not hold now.
function requestInputs(texts) {
  const excluded = excludedKeys();
  const inputs = {};
  for (const [k, v] of Object.entries(texts)) if (!excluded.has(k)) inputs[k] = v;
  // Given together, a pair is refused even with the switch off: it goes then.
  for (const i of page.model ? page.model.inputs : [])
    if (i.kind === 'bool' && i.excludes && i.key in inputs && i.excludes in inputs) delete inputs[i.key];
  for (const i of page.model ? page.model.inputs : []) {
    if (!i.sets || !(i.key in inputs)) continue;
    const target = page.model.inputs.find((t) => t.key === i.sets);
    const now = i.sets in texts ? texts[i.sets] : target && target.default;
    if (String(now) !== String(i.setsTo)) delete inputs[i.key];
  }
  return inputs;
}

// The core takes a state's values back only as a command line would give
// them: one of an excluded pair (the switch when on, else the number), and an
// input that sets another only where that holds what it sets.
function coreValues(values) {
  const out = { ...values };
  const inputs = page.model ? page.model.inputs : [];
  const on = (v) => v === true || v === 1 || v === '1' || v === 'true';
  for (const i of inputs) {
    if (i.kind !== 'bool' || !i.excludes || !(i.key in out) || !(i.excludes in out)) continue;
    if (on(out[i.key])) delete out[i.excludes];
    else delete out[i.key];
  }
  for (const i of inputs)
    if (i.sets && i.key in out && String(out[i.sets]) !== String(i.setsTo)) delete out[i.key];
  return out;
}

// Asks the core for the state of the typed inputs; a value a following range
// has moved away from is brought inside it first.
function settleState() {
  let answer = call({ op: 'state', flow: page.flow, inputs: requestInputs(page.texts) });
  if (!answer.ok && page.model) {
    const following = page.model.inputs.filter((i) => i.follows && page.texts[i.key] !== undefined);
    if (following.length) {
      const rest = { ...page.texts };
      for (const i of following) delete rest[i.key];
      const probe = call({ op: 'state', flow: page.flow, inputs: requestInputs(rest) });
      if (probe.ok && probe.ranges) {
        for (const i of following) {
          const r = probe.ranges[i.key];
          const v = Number(page.texts[i.key]);
          if (Array.isArray(r) && Number.isFinite(v)) page.texts[i.key] = String(Math.min(r[1], Math.max(r[0], v)));
        }
        answer = call({ op: 'state', flow: page.flow, inputs: requestInputs(page.texts) });
      }
    }
  }
  if (answer.error) {
    showNote(answer.error, 'error');
    return false;
  }
  if (!answer.ok) {
    const refusals = Array.isArray(answer.refusals) ? answer.refusals : [];
    showNote(refusals.map((r) => fill(T.refused, r.message || r.key)), 'refusal');
    return false;
  }
  if ($('note').dataset.kind === 'refusal' && !$('note').hidden) hideNote();
  page.values = answer.values || {};
  page.ranges = answer.ranges || {};
  // A number another input rules out shows what that gives it (Kutta's Γ).
  const shown = { ...page.values };
  const excluded = excludedKeys();
  for (const d of Array.isArray(answer.derived) ? answer.derived : [])
    if (d && excluded.has(d.key) && Number.isFinite(d.value)) shown[d.key] = d.value;
  syncControls(page.controls, shown, page.ranges, excluded, document.activeElement);
  return true;
}

// ---- view controls ----

function showViewControls() {
  const m = page.model;
  if (!m) return;
  const pictures = Array.isArray(m.pictures) ? m.pictures : ['streamlines'];
  if (!pictures.includes(page.view.picture)) page.view.picture = pictures[0] || 'streamlines';
  const pressure = page.view.picture === 'pressure';
  $('row-picture').hidden = pictures.length < 2;
  $('view-picture').value = page.view.picture;
  $('row-field').hidden = !m.fields;
  $('row-net').hidden = !m.fields;
  $('row-grey').hidden = !m.fields;
  $('view-field').disabled = pressure;
  $('view-net').disabled = pressure;
  $('view-field').value = page.view.field;
  $('view-net').value = String(page.view.net || 0);
  $('view-grey').value = page.grey ? '1' : '0';
  $('row-particles').hidden = !m.particles;
  $('view-particles').disabled = pressure;
  $('view-particles').value = page.view.particles;
  $('view-particle-speed').value = String(page.view.particleSpeed);
  $('view-play').disabled = pressure || page.view.particles === 'none';
  $('view-particle-speed').disabled = $('view-play').disabled;
  $('row-animation').hidden = !m.animated;
  $('probe-row').hidden = !m.probes || pressure;
  $('anim-speed').value = String(animation.speed);
  $('view-line-width').value = String(page.lineWidth);
  $('save-csv').hidden = true;
  showPlayButtons();
}

function showPlayButtons() {
  const set = (button, playing) => {
    button.textContent = playing ? '⏸ ' + T.pause : '▶ ' + T.play;
    button.setAttribute('aria-pressed', playing ? 'true' : 'false');
  };
  set($('view-play'), particlesRun.playing);
  set($('anim-play'), animation.playing);
}

function particlesShown() {
  return page.model && page.model.particles && page.view.particles !== 'none' && page.view.picture !== 'pressure';
}

function onViewChange(redraw = true) {
  const v = page.view;
  v.picture = $('view-picture').value || 'streamlines';
  v.field = $('view-field').value || 'none';
  let net = Math.round(Number($('view-net').value));
  if (!Number.isFinite(net) || net < 2) net = net === 1 && v.net === 0 ? 2 : net === 1 ? 0 : Math.max(0, net || 0);
  v.net = Math.min(100, net);
  page.grey = $('view-grey').value === '1';
  const particles = $('view-particles').value || 'none';
  if (particles !== v.particles) {
    v.particles = particles;
    v.time = 0;
    particlesRun.playing = particles !== 'none';
  }
  v.particleSpeed = Number($('view-particle-speed').value) || 1;
  animation.speed = Number($('anim-speed').value) || 1;
  page.lineWidth = Number($('view-line-width').value) || 1;
  if (!particlesShown()) particlesRun.playing = false;
  showViewControls();
  if (redraw) {
    needDraw = true;
    schedule();
  }
}

// ---- drawing ----

function schedule() {
  if (!rafId) rafId = requestAnimationFrame(onFrame);
}

function onFrame(now) {
  rafId = 0;
  guarded(() => frame(now));
}

// A fault stops what moves by itself and is shown.
function guarded(work) {
  try {
    work();
  } catch (e) {
    animation.playing = particlesRun.playing = false;
    showNote(String((e && e.message) || e), 'error');
  }
}

function frame(now) {
  const dt = lastFrame ? Math.min(100, now - lastFrame) : FRAME_MS;
  lastFrame = now;
  let again = false;
  if (animation.playing) {
    stepAnimation(dt);
    again = animation.playing;
  }
  if (particlesRun.playing && particlesShown()) {
    page.view.time = Math.min(MAX_TIME, page.view.time + (dt / 1000) * FLOW_TIME_PER_SECOND * page.view.particleSpeed);
    if (page.view.time >= MAX_TIME) {
      particlesRun.playing = false;
      showPlayButtons();
    }
    needParticles = true;
    again = particlesRun.playing;
  }
  const due = arrived;
  arrived = null;
  if (due) due();
  if (apart()) {
    askSoon();
  } else {
    // This thread's core answers at once.
    askDue();
    if (arrived) {
      const answered = arrived;
      arrived = null;
      answered();
    }
  }
  if (again) schedule();
  else lastFrame = 0;
}

// A worker is asked once this thread's frame is done: waking it while the
// frame runs may have it take the processor the frame was using. It is
// asked again as soon as it answers, for what has come since.
let askTimer = 0;
function askSoon() {
  if (!askTimer) askTimer = setTimeout(() => {
    askTimer = 0;
    guarded(askDue);
  }, 0);
}

// The typed inputs settled, then the drawing or the particles due (one at a
// time), and the readout under the pointer.
function askDue() {
  if (needState) {
    needState = false;
    needCp = true;
    if (settleState()) needDraw = true;
  }
  if (needDraw && !drawing) {
    needDraw = false;
    needParticles = false;
    askDrawing();
  } else if (needParticles && !drawing) {
    needParticles = false;
    askParticles();
  }
  if (pointer && !reading) {
    const p = pointer;
    pointer = null;
    reading = true;
    ask({ op: 'readout', x: p.x, y: p.y }, (r) => {
      reading = false;
      if (typeof r.text === 'string') {
        $('readout').textContent = r.text;
        $('readout').dataset.filled = '1';
      }
      if (pointer) schedule();
    });
  }
}

function drawRequest() {
  const v = page.view;
  const shown = particlesShown();
  return {
    op: 'draw',
    flow: page.flow,
    values: coreValues(page.values),
    picture: v.picture,
    field: page.model && page.model.fields && v.picture !== 'pressure' ? v.field : 'none',
    net: page.model && page.model.fields && v.picture !== 'pressure' ? v.net : 0,
    grey: page.grey,
    probes: page.model && page.model.probes ? v.probes : [],
    particles: shown ? v.particles : 'none',
    time: shown ? v.time : 0,
  };
}

let lastRequestKey = '';

function askDrawing() {
  const request = drawRequest();
  drawing = true;
  performance.mark('vortan:draw');
  ask(request, (answer) => {
    performance.mark('vortan:drawn');
    drawing = false;
    if (answer.lost) return;
    arrived = () => showDrawing(request, answer);
    schedule();
    if (apart()) askSoon();
  }, { lineWidth: page.lineWidth });
}

function showDrawing(request, answer) {
  if (answer.error || !(answer.picture || answer.painted)) {
    showNote(answer.error || 'No picture', 'error');
    return;
  }
  // Painted here, or already by the worker.
  if (answer.picture && page.screen)
    page.screen.show(answer.picture, particlesOf(answer), page.lineWidth);
  shown(answer);
  const { time, ...rest } = request;
  const key = JSON.stringify(rest);
  const onlyTime = key === lastRequestKey;
  lastRequestKey = key;
  if (!onlyTime) {
    // A click since this drawing was asked for is in the next one.
    if (JSON.stringify(request.probes) === JSON.stringify(page.view.probes)) showProbes(answer.probes);
    showDerived(answer.derived);
    showFormulas(answer.formulas, answer.formulaNote);
    scheduleCp();
  }
  writeAddress(particlesRun.playing || animation.playing);
  warmSoon();
}

// A picture painted: when, on the page's clock (a worker tells when it
// painted it); the first is the page's first picture on screen.
function painted(at) {
  performance.mark('vortan:painted', { startTime: at });
  if (!hooks.firstPictureMs) {
    hooks.firstPictureMs = at;
    document.body.classList.remove('loading');
  }
}

// One of the page's own drawings on screen, and counted: the first makes
// the page ready.
function shown(answer) {
  const at = Number.isFinite(answer.painted) ? answer.painted : performance.now();
  painted(at);
  page.drawn = true;
  if (!hooks.readyMs) {
    hooks.readyMs = performance.now();
    readyResolve();
  }
  hooks.draws += 1;
}

// Once per flow, after the flow's first picture: the core draws it a step or
// two away in each of its numbers, one number at a time, so that the code a
// drag runs is compiled (and made fast) before the hand moves. The drawing
// core's worker (core-worker.js, started by index.html) does it off the
// page's thread; without one, the page does it while idle. A hand that moves
// first stops it: its own drawings warm the code, and the rest would only
// get in their way.
const warmed = new Set();
let inputs = 0;
function warmSoon() {
  if (warmed.has(page.flow)) return;
  warmed.add(page.flow);
  const request = { op: 'warm', flow: page.flow, values: coreValues(page.values) };
  const before = inputs;
  hooks.warming = true;
  // A worker that paints grows the canvas's buffers itself.
  const then = () => warmPage(before, () => (paintsApart() ? (hooks.warming = false) : warmCanvas(before)));
  if (warmApart(request.flow, request.values, then)) return;
  const warm = (part) =>
    whenIdle(() => {
      if (inputs === before && call({ ...request, part }).more) warm(part + 1);
      else then();
    });
  warm(0);
}

const whenIdle = (work) => (window.requestIdleCallback ? requestIdleCallback(work, { timeout: 1000 }) : setTimeout(work, 50));

// This thread's own part of a drag, settling the inputs and writing the
// address, rehearsed while idle until its code is compiled and made fast:
// a drag's first frames were missed while it was (some 10-30 ms a frame).
// The state settled is the one just drawn, so nothing on screen changes.
const PAGE_WARM_ROUNDS = 40;
function warmPage(before, done, round = 0) {
  if (round >= PAGE_WARM_ROUNDS || inputs !== before) return done();
  whenIdle(() => {
    if (inputs === before) {
      settleState();
      addressFragment();
    }
    warmPage(before, done, round + 1);
  });
}

// The canvas's buffers grown on idle frames, until a hand moves.
function warmCanvas(before, done = () => {}) {
  const copied = page.screen ? page.screen.copyFrames(() => inputs !== before) : Promise.resolve();
  copied.then(() => {
    hooks.warming = false;
    done();
  });
}

// The Cp chart after the picture, a few times a second while a control is
// dragged and always once it stands still: the picture is what the hand follows.
let cpTimer = 0;
let cpShownAt = -Infinity;
function scheduleCp() {
  clearTimeout(cpTimer);
  const wait = Math.max(0, 150 - (performance.now() - cpShownAt));
  cpTimer = setTimeout(() => {
    cpShownAt = performance.now();
    showCp();
  }, wait);
}

// The particles at the view's time, over the picture already drawn.
function askParticles() {
  if (!page.drawn) return;
  drawing = true;
  ask({ op: 'particles', time: page.view.time }, (answer) => {
    drawing = false;
    if (answer.lost) return;
    arrived = () => showParticles(answer);
    schedule();
    if (apart()) askSoon();
  }, { lineWidth: page.lineWidth });
}

function showParticles(answer) {
  if (answer.error) {
    needDraw = true;
    schedule();
    return;
  }
  if (page.screen) page.screen.show(page.screen.picture, particlesOf(answer));
  hooks.draws += 1;
  writeAddress(true);
}

function fitCanvas() {
  const canvas = $('picture');
  const rect = canvas.getBoundingClientRect();
  const ratio = window.devicePixelRatio || 1;
  const w = Math.max(1, Math.round(rect.width * ratio));
  const h = Math.max(1, Math.round((rect.width * ratio * HEIGHT) / WIDTH));
  if (page.size[0] === w && page.size[1] === h) return;
  page.size = [w, h];
  if (page.screen) page.screen.resize(w, h);
  else if (paintsApart()) resizeApart(w, h);
  else Object.assign(canvas, { width: w, height: h }); // not yet handed over nor painted
}

function showProbes(probes) {
  const el = $('probe');
  if (!Array.isArray(probes)) return;
  const hits = probes.filter((p) => p && p.hit);
  const missed = probes.length > hits.length;
  page.view.probes = hits.map((p) => [p.x, p.y]);
  if (!probes.length) return;
  const lines = hits.map((p) => p.text).filter((t) => typeof t === 'string');
  if (missed) lines.push(T.probeMissed);
  const text = lines.join('\n');
  if (el.textContent !== text) el.textContent = text;
  el.dataset.filled = '1';
}

function clearProbeText() {
  const el = $('probe');
  delete el.dataset.filled;
  // Each input of a drag clears it: an unchanged text is not laid out again.
  if (el.textContent !== T.probeHint) el.textContent = T.probeHint;
}

function showDerived(derived) {
  if (!Array.isArray(derived)) return;
  page.derived = derived;
  const list = $('derived');
  const texts = derived.map((d) => d.text || `${d.label} = ${d.value}${d.unit ? ' ' + d.unit : ''}`);
  // At every drawing of a drag: the items kept, only their texts changed.
  if (list.children.length !== texts.length)
    list.replaceChildren(...texts.map(() => document.createElement('li')));
  texts.forEach((t, i) => {
    if (list.children[i].textContent !== t) list.children[i].textContent = t;
  });
}

function showFormulas(formulas, note) {
  if (!Array.isArray(formulas)) return;
  const strip = $('formula-images');
  const names = formulas.filter((f) => typeof f === 'string' && /^[\w.-]+$/.test(f));
  const now = [...strip.children].map((img) => img.dataset.name).join('|');
  if (now !== names.join('|'))
    strip.replaceChildren(
      ...names.map((name) => {
        const img = document.createElement('img');
        img.src = 'formulas/' + name;
        img.alt = name.replace(/\.svg$/, '').replace(/_/g, ' ');
        img.dataset.name = name;
        return img;
      }),
    );
  $('formula-note').textContent = typeof note === 'string' ? note : '';
  $('formulas').hidden = !names.length && !note;
}

function showCp() {
  if (!needCp && chart) return;
  needCp = false;
  ask({ op: 'cp' }, showCpAnswer);
}

function showCpAnswer(cp) {
  if (cp.lost) return;
  const box = $('cp');
  if (!cp.shown) {
    box.hidden = true;
    $('save-csv').hidden = true;
    if (chart) chart.destroy();
    chart = null;
    return;
  }
  box.hidden = false;
  $('save-csv').hidden = false;
  if (!chart) {
    if (!CpChart) {
      loadChart().then(() => showCpAnswer(cp), (e) => showNote(String((e && e.message) || e), 'error'));
      return;
    }
    chart = new CpChart($('cp-chart'));
  }
  chart.show(cp, typeof cp.stagnationLabel === 'string' ? cp.stagnationLabel : T.stagnation);
}

// ---- pictures to files ----

function download(name, blob) {
  const a = document.createElement('a');
  a.href = URL.createObjectURL(blob);
  a.download = name;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 10000);
}

// The picture on screen and its particles: this thread's, or asked of the
// worker that paints them.
function shownPicture() {
  if (page.screen) return Promise.resolve({ picture: page.screen.picture, particles: page.screen.particles });
  return new Promise((resolve) => askScreen('shown', (answer) => resolve(answer.lost || answer.error ? {} : answer)));
}

// Saved pictures leave the particles out, as the desktop's do; the test
// hook's snapshot is the picture as shown.
async function paintedCanvas(width, height, withParticles = false) {
  const { picture, particles } = await shownPicture();
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const scale = { sx: width / WIDTH, sy: height / HEIGHT, lineWidth: page.lineWidth };
  const ctx = canvas.getContext('2d');
  if (picture) paint(ctx, picture, scale);
  if (withParticles && particles) paint(ctx, particles, { ...scale, over: true });
  return canvas;
}

async function snapshot(width, height) {
  const w = Math.max(1, Math.round(Number(width) || WIDTH));
  const h = Math.max(1, Math.round(Number(height) || HEIGHT));
  return (await paintedCanvas(w, h, true)).toDataURL('image/png');
}

async function savePng() {
  const canvas = await paintedCanvas(WIDTH * 2, HEIGHT * 2);
  canvas.toBlob((blob) => blob && download(page.flow + '.png', blob), 'image/png');
}

async function saveSvg() {
  const { picture } = await shownPicture();
  if (picture) download(page.flow + '.svg', new Blob([toSvg(picture, { lineWidth: page.lineWidth })], { type: 'image/svg+xml' }));
}

function saveCsv() {
  ask({ op: 'cp-csv' }, (answer) => {
    if (answer.lost) return;
    if (typeof answer.text === 'string') download(page.flow + '-cp.csv', new Blob([answer.text], { type: 'text/csv' }));
    else showNote(answer.error || '', 'error');
  });
}

function saveScenario() {
  const answer = call({ op: 'write-scenario', flow: page.flow, values: coreValues(page.values), view: scenarioView() });
  if (typeof answer.text === 'string') download(page.flow + '.vortan', new Blob([answer.text], { type: 'application/json' }));
  else showNote(answer.error || '', 'error');
}

function scenarioView() {
  const v = page.view;
  const shown = particlesShown();
  const view = {
    picture: v.picture,
    particles: shown ? v.particles : 'none',
    time: shown ? Math.round(v.time * 1000) / 1000 : 0,
    particleSpeed: v.particleSpeed,
    probes: page.model && page.model.probes && v.picture !== 'pressure' ? v.probes : [],
    field: page.model && page.model.fields && v.picture !== 'pressure' ? v.field : 'none',
  };
  // No net is no key: a scenario's net counts its lines, 2 to 100.
  if (page.model && page.model.fields && v.picture !== 'pressure' && v.net >= 2) view.net = v.net;
  return view;
}

// ---- the address ----

function writeAddress(running) {
  clearTimeout(addressTimer);
  // Writing the address takes this thread some 5-20 ms (the browser records
  // a navigation), a missed frame or two: a dragged control's value is
  // written once the hand rests, what moves by itself once a second; either
  // at an idle moment.
  const wait = running ? Math.max(0, 1000 - (performance.now() - addressWritten)) : 300;
  hooks.addressDue = true;
  addressTimer = setTimeout(() =>
    whenIdle(() => {
      if (!hooks.addressDue) return;
      hooks.addressDue = false;
      addressWritten = performance.now();
      const hash = addressFragment();
      if (hash !== null && location.hash !== hash) history.replaceState(null, '', hash);
    }), wait);
}

// The address of what is shown, '#flow=…', or null.
function addressFragment() {
  // The language goes into the address once chosen, by the address or the
  // list; else the browser's languages decide for whoever opens the link.
  const request = { op: 'fragment', flow: page.flow, values: coreValues(page.values), view: scenarioView() };
  if (page.langChosen) request.lang = page.lang;
  const answer = call(request);
  return typeof answer.fragment === 'string' ? '#' + answer.fragment : null;
}

// Values from the core as the texts the inputs take. Those at their defaults
// are left to the core, which then chooses what goes with the rest (the
// panel method for a NACA section).
function textsOf(values, model) {
  const texts = {};
  for (const [k, v] of Object.entries(values || {})) {
    if (v === null || v === undefined) continue;
    const text = typeof v === 'boolean' ? (v ? '1' : '0') : String(v);
    const input = model && model.inputs.find((i) => i.key === k);
    if (input) {
      const def = input.default;
      const same = input.kind === 'choice' || input.kind === 'text' ? text === String(def) : Number(text) === Number(def);
      if (same) continue;
    }
    texts[k] = text;
  }
  return texts;
}

function applyScene(flow, values, view) {
  page.kept = {};
  page.model = null;
  chooseFlow(flow);
  page.texts = textsOf(values, page.model);
  for (const i of page.model ? page.model.inputs : [])
    if (i.kind === 'bool' && i.excludes && (page.texts[i.key] === '1' || page.texts[i.key] === 'true')) delete page.texts[i.excludes];
  page.view = { ...DEFAULT_VIEW, ...(view || {}) };
  if (!Array.isArray(page.view.probes)) page.view.probes = [];
  rebuildControls();
  particlesRun.playing = particlesShown() && !(page.view.time > 0);
  showViewControls();
  // Drawn once the core has taken the inputs.
  needState = true;
  schedule();
}

function readAddress() {
  const fragment = location.hash.replace(/^#/, '');
  const answer = call({ op: 'address', fragment });
  if (answer.error) {
    showNote(answer.error, 'error');
    return;
  }
  applyScene(answer.flow, answer.inputs, answer.view);
  const ignored = Array.isArray(answer.ignored) ? answer.ignored : [];
  if (ignored.length) showNote([T.ignored, ...ignored.map((i) => fill(T.ignoredKey, i.key, i.why))], 'warning');
}

const addressLanguage = () => languageOf(location.hash);

// ---- scenario files ----

function openScenarioFile(file) {
  if (!file) return;
  file.text().then(
    (text) => {
      const answer = call({ op: 'scenario', text, name: file.name });
      if (answer.error) return showNote(answer.error, 'error');
      if (!answer.ok) return showNote(answer.message || fill(T.unreadable, file.name), 'error');
      applyScene(answer.flow, answer.values, answer.view);
      const lines = [];
      if (answer.title) lines.push(answer.steps > 0 ? fill(T.lesson, answer.title, answer.steps) : answer.title);
      else lines.push(fill(T.opened, file.name));
      if (Array.isArray(answer.warnings) && answer.warnings.length) lines.push(T.warnings, ...answer.warnings);
      showNote(lines, 'info');
    },
    () => showNote(fill(T.unreadable, file.name), 'error'),
  );
}

// ---- animation ----

function stopAnimation() {
  animation.playing = false;
  showPlayButtons();
}

function stepAnimation(dt) {
  const range = page.ranges.frame;
  if (!Array.isArray(range)) return stopAnimation();
  animation.due += (dt / FRAME_MS) * animation.speed;
  const steps = Math.floor(animation.due);
  if (steps < 1) return;
  animation.due -= steps;
  const shown = Number(page.values.frame) || range[0];
  const frame = Math.min(range[1], shown + steps);
  if (frame !== shown) {
    animation.stepping = true;
    onInput('frame', String(frame));
    animation.stepping = false;
    const el = page.controls && page.controls.get('frame');
    if (el) el.set(String(frame));
  }
  if (frame >= range[1]) stopAnimation();
}

// ---- pointer ----

function picturePoint(event) {
  const rect = $('picture').getBoundingClientRect();
  if (!rect.width || !rect.height) return null;
  return { x: ((event.clientX - rect.left) / rect.width) * WIDTH, y: ((event.clientY - rect.top) / rect.height) * HEIGHT };
}

function onClick(event) {
  const p = picturePoint(event);
  if (!p || !page.model || !page.model.probes || page.view.picture === 'pressure') return;
  const X = Math.min(WIDTH - 1, Math.max(0, Math.floor(p.x)));
  const Y = Math.min(HEIGHT - 1, Math.max(0, Math.floor(p.y)));
  page.view.probes = [...page.view.probes, [X, Y]];
  needDraw = true;
  schedule();
}

function onPointerMove(event) {
  const p = picturePoint(event);
  if (!p || !page.drawn) return;
  pointer = { x: Math.min(WIDTH, Math.max(0, p.x)), y: Math.min(HEIGHT, Math.max(0, p.y)) };
  schedule();
}

// ---- start ----

function wire() {
  $('flow').addEventListener('change', () => {
    chooseFlow($('flow').value);
    needState = true;
    schedule();
  });
  $('lang').addEventListener('change', async () => {
    page.langChosen = true;
    await useLanguage($('lang').value);
    rebuildControls();
    needState = true;
    needCp = true;
    lastRequestKey = '';
    schedule();
  });
  for (const id of ['view-picture', 'view-field', 'view-grey', 'view-particles', 'view-particle-speed', 'anim-speed', 'view-line-width']) {
    $(id).addEventListener('change', () => onViewChange());
    $(id).addEventListener('input', () => onViewChange());
  }
  $('view-net').addEventListener('input', () => onViewChange());
  $('view-play').addEventListener('click', () => {
    particlesRun.playing = !particlesRun.playing && particlesShown();
    if (particlesRun.playing && page.view.time >= MAX_TIME) page.view.time = 0;
    showPlayButtons();
    needDraw = true;
    schedule();
  });
  $('anim-play').addEventListener('click', () => {
    if (animation.playing) return stopAnimation();
    const range = page.ranges.frame;
    // At the last frame, play starts over from the first.
    if (Array.isArray(range) && Number(page.values.frame) >= range[1]) {
      onInput('frame', String(range[0]));
      const el = page.controls && page.controls.get('frame');
      if (el) el.set(String(range[0]));
    }
    animation.playing = true;
    animation.due = 0;
    showPlayButtons();
    schedule();
  });
  $('note-close').addEventListener('click', hideNote);
  $('save-png').addEventListener('click', (e) => (e.preventDefault(), savePng()));
  $('save-svg').addEventListener('click', (e) => (e.preventDefault(), saveSvg()));
  $('save-csv').addEventListener('click', (e) => (e.preventDefault(), saveCsv()));
  $('save-scenario').addEventListener('click', (e) => (e.preventDefault(), saveScenario()));
  $('clear-probes').addEventListener('click', () => {
    page.view.probes = [];
    clearProbeText();
    needDraw = true;
    schedule();
  });
  $('open-file').addEventListener('change', (e) => {
    openScenarioFile(e.target.files && e.target.files[0]);
    e.target.value = '';
  });
  document.addEventListener('dragover', (e) => {
    if (e.dataTransfer && [...e.dataTransfer.types].includes('Files')) {
      e.preventDefault();
      document.body.classList.add('dropping');
    }
  });
  document.addEventListener('dragleave', (e) => {
    if (!e.relatedTarget) document.body.classList.remove('dropping');
  });
  document.addEventListener('drop', (e) => {
    document.body.classList.remove('dropping');
    const file = e.dataTransfer && e.dataTransfer.files && e.dataTransfer.files[0];
    if (!file) return;
    e.preventDefault();
    openScenarioFile(file);
  });
  wireCanvas($('picture'));
  window.addEventListener('resize', fitCanvas);
  window.addEventListener('hashchange', async () => {
    const lang = addressLanguage();
    if (lang) page.langChosen = true;
    if (lang && lang !== page.lang) await useLanguage(lang);
    readAddress();
  });
}

// The worker is gone: this thread draws from now on, what was asked of the
// worker asked again; where the worker had the canvas, on a new one in its
// place.
function workerLost(painted) {
  if (painted) {
    const old = $('picture');
    const canvas = old.cloneNode(false);
    old.replaceWith(canvas);
    wireCanvas(canvas);
    page.screen = new Screen(canvas);
    page.size = [0, 0];
    fitCanvas();
  }
  drawing = reading = false;
  if (!started) return;
  needDraw = needCp = true;
  schedule();
}

// The picture's canvas answers the pointer; its size follows its box.
const canvasBox = new ResizeObserver(() => fitCanvas());
function wireCanvas(canvas) {
  canvas.addEventListener('click', onClick);
  canvas.addEventListener('pointermove', onPointerMove);
  canvas.addEventListener('pointerleave', onPointerLeave);
  canvasBox.disconnect();
  canvasBox.observe(canvas);
}

function onPointerLeave() {
  pointer = null;
  delete $('readout').dataset.filled;
  $('readout').textContent = T.readoutHint;
}

async function start() {
  applyTexts();
  if (location.protocol === 'file:') {
    showNote(T.needsHttp, 'error');
    return;
  }
  // The language's table, the models and the module's script come while the
  // core compiles, and the canvas is made ready: handed to the worker, which
  // paints it where the browser lets it, or else this thread's with its face
  // found.
  const lang = addressLanguage() || browserLanguage();
  const table = loadTable(lang);
  describedModels();
  fetchGlue();
  // index.html hands the canvas to the worker as soon as it exists, and the
  // worker paints the address's picture while this thread builds the page;
  // one handed to a worker that failed before this script ran is lost.
  const worker = self.vortanWorker, handed = Boolean(self.vortanCanvasHanded);
  if (handed && !worker) workerLost(true);
  // Sized first: a canvas handed over at its size is not made again.
  if (!handed) fitCanvas();
  if (worker) useWorker(worker, { canvas: $('picture'), handed, onLost: workerLost, onFirstPainted: painted });
  if (self.vortanFirstPainted) painted(self.vortanFirstPainted);
  fitCanvas();
  if (!paintsApart() && !page.screen) page.screen = new Screen($('picture'));
  try {
    await loadCore(await (self.vortanCompiled || null));
    performance.mark('vortan:core');
    await table;
  } catch (e) {
    showNote(fill(T.noModule, (e && e.message) || e), 'error');
    return;
  }
  wire();
  page.langChosen = Boolean(addressLanguage());
  await useLanguage(lang);
  fitCanvas();
  readAddress();
  started = true;
  document.body.classList.remove('loading');
  // The service worker fetches and keeps every file as it installs: after the
  // first picture, not in its way.
  if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol))
    hooks.ready.then(() => navigator.serviceWorker.register('./sw.js')).catch(() => {});
}

start().catch((e) => showNote(String((e && e.message) || e), 'error'));
