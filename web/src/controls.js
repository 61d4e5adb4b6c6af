// One control per model input: ranges, steps, labels and defaults all come
// from the model (web/core-api.md), none from the page.

function element(tag, props = {}, ...children) {
  const el = document.createElement(tag);
  for (const [k, v] of Object.entries(props)) {
    if (v === undefined || v === null) continue;
    if (k in el && k !== 'list') el[k] = v;
    else el.setAttribute(k, v);
  }
  el.append(...children);
  return el;
}

function caption(input) {
  return input.unit ? `${input.label}, ${input.unit}` : input.label;
}

function numberText(value, input) {
  const v = Number(value);
  if (!Number.isFinite(v)) return '';
  if (input.kind === 'whole') return String(Math.round(v));
  // The shortest text of the value at the input's decimals.
  const d = Number.isInteger(input.decimals) && input.decimals >= 0 && input.decimals <= 12 ? input.decimals : 6;
  return String(Number(v.toFixed(d)));
}

function numberControl(input, text, onInput) {
  const id = 'in-' + input.key;
  const step = input.step > 0 ? input.step : input.kind === 'whole' ? 1 : 'any';
  const value = numberText(text !== undefined ? text : input.default, input);
  const range = element('input', { type: 'range', id, min: input.min, max: input.max, step, value });
  const number = element('input', { type: 'number', id: 'num-' + input.key, min: input.min, max: input.max, step: input.kind === 'whole' ? step : 'any', value });
  number.setAttribute('aria-label', input.label);
  number.inputMode = input.kind === 'whole' ? 'numeric' : 'decimal';
  const label = element('label', { htmlFor: id }, caption(input));
  const wrap = element('div', { className: 'control number-control' }, label, element('div', { className: 'pair' }, range, number));
  range.addEventListener('input', () => {
    number.value = range.value;
    onInput(input.key, range.value);
  });
  number.addEventListener('input', () => {
    const t = number.value.trim();
    // Half-typed numbers wait for the rest.
    if (t === '' || !Number.isFinite(Number(t))) return;
    range.value = t;
    onInput(input.key, t);
  });
  return {
    wrap,
    set(text) {
      const t = numberText(text, input);
      if (document.activeElement !== number && number.value !== t) number.value = t;
      if (range.value !== t) range.value = t;
    },
    // Asked at every drawing: an attribute written, even unchanged, has the
    // page laid out again.
    setRange(min, max) {
      const lo = String(min), hi = String(max);
      for (const el of [range, number]) {
        if (el.min !== lo) el.min = lo;
        if (el.max !== hi) el.max = hi;
      }
    },
    setDisabled(off) {
      range.disabled = number.disabled = off;
      wrap.classList.toggle('disabled', off);
    },
    owns: (el) => el === range || el === number,
  };
}

// A control of one form element: what the page asks of it, given how a value is shown.
function oneElement(wrap, el, set) {
  return {
    wrap,
    set,
    setRange() {},
    setDisabled(off) {
      el.disabled = off;
      wrap.classList.toggle('disabled', off);
    },
    owns: (x) => x === el,
  };
}

function boolControl(input, text, onInput) {
  const id = 'in-' + input.key;
  const on = text !== undefined ? text === '1' || text === 'true' : Boolean(Number(input.default));
  const box = element('input', { type: 'checkbox', id, checked: on });
  const wrap = element('div', { className: 'control bool-control' }, box, element('label', { htmlFor: id }, caption(input)));
  box.addEventListener('change', () => onInput(input.key, box.checked ? '1' : '0'));
  return oneElement(wrap, box, (text) => {
    box.checked = text === true || text === 1 || text === '1' || text === 'true';
  });
}

function choiceControl(input, text, onInput) {
  const id = 'in-' + input.key;
  const select = element('select', { id });
  for (const o of input.options || []) select.append(new Option(o.label, o.key));
  select.value = text !== undefined ? String(text) : String(input.default);
  const wrap = element('div', { className: 'control choice-control' }, element('label', { htmlFor: id }, caption(input)), select);
  select.addEventListener('change', () => onInput(input.key, select.value));
  return oneElement(wrap, select, (text) => {
    if (text !== undefined && select.value !== String(text)) select.value = String(text);
  });
}

function textControl(input, text, onInput) {
  const id = 'in-' + input.key;
  const value = text !== undefined ? String(text) : String(input.default ?? input.text ?? '');
  if (input.file) {
    // A file's contents are the input's value; its name is only shown.
    const picker = element('input', { type: 'file', id });
    const name = element('span', { className: 'file-name' }, value ? '✓' : '');
    picker.addEventListener('change', () => {
      const file = picker.files && picker.files[0];
      if (!file) return;
      file.text().then((t) => {
        name.textContent = file.name;
        onInput(input.key, t);
      });
    });
    const wrap = element('div', { className: 'control file-control' }, element('label', { htmlFor: id }, caption(input)), picker, name);
    return oneElement(wrap, picker, () => {});
  }
  const field = element('input', { type: 'text', id, value, spellcheck: false });
  field.addEventListener('input', () => onInput(input.key, field.value));
  const wrap = element('div', { className: 'control text-control' }, element('label', { htmlFor: id }, caption(input)), field);
  return oneElement(wrap, field, (text) => {
    if (document.activeElement !== field && text !== undefined && field.value !== String(text)) field.value = String(text);
  });
}

// Builds the model's controls into `container`; returns them by key.
export function buildControls(container, model, texts, onInput) {
  const controls = new Map();
  container.replaceChildren();
  if (!model || !Array.isArray(model.inputs)) return controls;
  for (const input of model.inputs) {
    const text = texts[input.key];
    let control;
    if (input.kind === 'whole' || input.kind === 'real') control = numberControl(input, text, onInput);
    else if (input.kind === 'bool') control = boolControl(input, text, onInput);
    else if (input.kind === 'choice') control = choiceControl(input, text, onInput);
    else control = textControl(input, text, onInput);
    control.wrap.dataset.key = input.key;
    controls.set(input.key, control);
    container.append(control.wrap);
  }
  return controls;
}

// The controls follow the state the core accepted: ranges that follow other
// inputs, inputs another one excludes (showing the value it gives them).
export function syncControls(controls, values, ranges, excluded, active) {
  if (!controls) return;
  for (const [key, control] of controls) {
    const r = ranges && ranges[key];
    if (Array.isArray(r) && r.length === 2 && Number.isFinite(r[0]) && Number.isFinite(r[1])) control.setRange(r[0], r[1]);
    control.setDisabled(excluded.has(key));
    if (values && key in values && !(active && control.owns(active))) control.set(values[key]);
  }
}
