// The pressure coefficient along the surface (the core's `cp` answer), with
// uPlot; Cp grows downward, as the desktop's chart draws it.
import uPlot from 'uplot';

const COLOURS = ['#1f5fbf', '#c0392b', '#2e8b57', '#8e44ad'];

// Stagnation points have Cp = 1 wherever the core gives only their x.
function stagnationPoints(list) {
  if (!Array.isArray(list)) return [];
  return list
    .map((s) => (typeof s === 'number' ? { x: s, y: 1 } : s && typeof s === 'object' ? { x: Number(s.x), y: s.y === undefined ? 1 : Number(s.y) } : null))
    .filter((s) => s && Number.isFinite(s.x) && Number.isFinite(s.y));
}

// uPlot wants one x array: the series' x values merged, each series null
// where it has no sample (lines span those gaps).
function tableOf(series, stagnation) {
  const xs = new Set();
  for (const s of series) for (const x of s.x) xs.add(x);
  for (const p of stagnation) xs.add(p.x);
  const x = [...xs].sort((a, b) => a - b);
  const index = new Map(x.map((v, i) => [v, i]));
  const columns = series.map((s) => {
    const col = new Array(x.length).fill(null);
    s.x.forEach((v, i) => (col[index.get(v)] = s.y[i]));
    return col;
  });
  if (stagnation.length) {
    const col = new Array(x.length).fill(null);
    for (const p of stagnation) col[index.get(p.x)] = p.y;
    columns.push(col);
  }
  return [x, ...columns];
}

export class CpChart {
  constructor(container) {
    this.container = container;
    this.plot = null;
    this.shape = '';
    this.observer = new ResizeObserver(() => this.fit());
    this.observer.observe(container);
  }

  size() {
    const w = Math.max(200, Math.floor(this.container.clientWidth));
    return { width: w, height: Math.max(160, Math.min(260, Math.round(w * 0.3))) };
  }

  fit() {
    if (this.plot) this.plot.setSize(this.size());
  }

  show(cp, stagnationLabel) {
    const series = (Array.isArray(cp.series) ? cp.series : [])
      .filter((s) => s && Array.isArray(s.x) && Array.isArray(s.y) && s.x.length === s.y.length)
      .map((s) => ({ label: String(s.label || ''), x: s.x.map(Number), y: s.y.map((v) => (Number.isFinite(Number(v)) ? Number(v) : null)) }));
    const stagnation = stagnationPoints(cp.stagnation);
    const data = tableOf(series, stagnation);
    const shape = JSON.stringify([cp.title, cp.xLabel, cp.yLabel, series.map((s) => s.label), stagnation.length > 0, stagnationLabel]);
    if (this.plot && shape === this.shape) {
      this.plot.setData(data);
      return;
    }
    this.destroy(false);
    this.shape = shape;
    const opts = {
      ...this.size(),
      title: cp.title || '',
      scales: { x: { time: false }, y: { dir: -1 } },
      axes: [{ label: cp.xLabel || '' }, { label: cp.yLabel || '' }],
      series: [
        { label: cp.xLabel || 'x' },
        ...series.map((s, i) => ({ label: s.label, stroke: COLOURS[i % COLOURS.length], width: 2, spanGaps: true, points: { show: false } })),
      ],
      legend: { live: true },
      cursor: { drag: { x: false, y: false } },
    };
    if (stagnation.length)
      opts.series.push({ label: stagnationLabel, stroke: '#000000', fill: '#000000', paths: () => null, points: { show: true, size: 9, fill: '#000000' } });
    this.plot = new uPlot(opts, data, this.container);
  }

  destroy(all = true) {
    if (this.plot) this.plot.destroy();
    this.plot = null;
    if (all) this.observer.disconnect();
  }
}
