// Paints a picture description (docs/picture-json.md) on a 2D canvas context
// at any scale, and writes the same picture as SVG.

export const WIDTH = 800;
export const HEIGHT = 600;
const FONT = "19px 'Liberation Sans', Arial, Helvetica, sans-serif";
// The classic face's ascent and line height at 19 px.
const ASCENT = 17;
const TEXT_HEIGHT = 22;

// An odd pen covers the middle of the pixels the classic picture gives it.
const penOffset = (width) => (width % 2) * 0.5;

const finite = (v) => typeof v === 'number' && Number.isFinite(v);

// The field's pixels decoded once per answer text: particles redraw the same
// raster every frame.
const rasterCache = { key: null, canvas: null, url: null };

function makeCanvas(w, h) {
  if (typeof OffscreenCanvas !== 'undefined') return new OffscreenCanvas(w, h);
  return pageCanvas(w, h);
}

// The page's own canvas where there is a page (the SVG's raster is written
// with toDataURL, which only it has), else one off screen (a worker's).
function pageCanvas(w, h) {
  if (typeof document === 'undefined') return new OffscreenCanvas(w, h);
  const c = document.createElement('canvas');
  c.width = w;
  c.height = h;
  return c;
}

function rasterCanvas(item) {
  if (rasterCache.key === item.rgba) return rasterCache.canvas;
  const w = item.columns | 0, h = item.rows | 0;
  if (w <= 0 || h <= 0 || typeof item.rgba !== 'string') return null;
  const bytes = Uint8ClampedArray.from(atob(item.rgba), (c) => c.charCodeAt(0));
  if (bytes.length !== w * h * 4) return null;
  const canvas = pageCanvas(w, h);
  canvas.getContext('2d').putImageData(new ImageData(bytes, w, h), 0, 0);
  rasterCache.key = item.rgba;
  rasterCache.canvas = canvas;
  rasterCache.url = null;
  return canvas;
}

function rasterUrl(item) {
  const canvas = rasterCanvas(item);
  if (!canvas) return null;
  if (!rasterCache.url) rasterCache.url = canvas.toDataURL('image/png');
  return rasterCache.url;
}

function boxOf(item) {
  const b = item.box;
  if (!Array.isArray(b) || b.length < 4 || !b.every(finite)) return null;
  return [Math.min(b[0], b[2]), Math.min(b[1], b[3]), Math.max(b[0], b[2]), Math.max(b[1], b[3])];
}

function tracePoints(ctx, p, off) {
  if (!Array.isArray(p) || p.length < 4) return;
  ctx.moveTo(p[0] + off, p[1] + off);
  for (let k = 2; k + 1 < p.length; k += 2) ctx.lineTo(p[k] + off, p[k + 1] + off);
}

function textWidth(ctx, text) {
  return ctx.measureText(text).width;
}

// The picture's face found and its canvas made, ahead of the first picture
// (the first text a canvas draws in a face waits for the face to be found).
function prepare(canvas) {
  const ctx = canvas.getContext('2d');
  ctx.font = FONT;
  ctx.measureText('Vx = 0,5');
}

// A drawing's or particles' answer's particles, a picture of their own.
export const particlesOf = (answer) => (answer.particles && typeof answer.particles === 'object' ? answer.particles : null);

// The canvas on screen, on whichever thread paints it: the picture painted
// at the canvas's size, with the particles over it. Only the particles move
// from one frame to the next, so the picture is kept painted and copied under
// them.
export class Screen {
  constructor(canvas) {
    this.canvas = canvas;
    this.picture = null;
    this.particles = null;
    this.lineWidth = 1;
    this.base = { picture: null, canvas: null, width: 0, height: 0, lineWidth: 0 };
    prepare(canvas);
  }

  show(picture, particles, lineWidth = this.lineWidth) {
    this.picture = picture;
    this.particles = particles;
    this.lineWidth = lineWidth;
    this.paint();
  }

  resize(width, height) {
    if (this.canvas.width === width && this.canvas.height === height) return false;
    this.canvas.width = width;
    this.canvas.height = height;
    this.paint();
    return true;
  }

  paint() {
    const { canvas, picture, particles, base } = this;
    if (!picture) return;
    const ctx = canvas.getContext('2d');
    const scale = { sx: canvas.width / WIDTH, sy: canvas.height / HEIGHT, lineWidth: this.lineWidth };
    if (!particles) {
      paint(ctx, picture, scale);
      return;
    }
    if (base.picture !== picture || base.width !== canvas.width || base.height !== canvas.height || base.lineWidth !== this.lineWidth) {
      base.canvas ||= pageCanvas(canvas.width, canvas.height);
      base.canvas.width = canvas.width;
      base.canvas.height = canvas.height;
      paint(base.canvas.getContext('2d'), picture, scale);
      Object.assign(base, { picture, width: canvas.width, height: canvas.height, lineWidth: this.lineWidth });
    }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.drawImage(base.canvas, 0, 0);
    paint(ctx, particles, { ...scale, over: true });
  }

  // The picture copied onto itself on four frames, the same pixels, unless
  // `stopped()`: the browser grows the buffers it shows a canvas through on
  // the first few frames that change it (some 30 ms each at a device pixel
  // ratio of 2 without a GPU), so a drag's first frames find them grown.
  async copyFrames(stopped = () => false) {
    const ctx = this.canvas.getContext('2d');
    for (let frames = 4; frames > 0 && !stopped(); --frames) {
      ctx.save();
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.globalCompositeOperation = 'copy';
      ctx.drawImage(this.canvas, 0, 0);
      ctx.restore();
      await new Promise((resolve) => requestAnimationFrame(resolve));
    }
  }
}

// Paints `picture` with its 800 × 600 pixels scaled by sx, sy onto ctx
// (whose transform is reset), lines widened by `lineWidth`; `over` paints it
// over what the canvas holds (the particles over the flow).
export function paint(ctx, picture, { sx = 1, sy = sx, lineWidth = 1, over = false } = {}) {
  ctx.save();
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  if (!over) {
    ctx.fillStyle = '#ffffff';
    ctx.fillRect(0, 0, ctx.canvas.width, ctx.canvas.height);
  }
  ctx.setTransform(sx, 0, 0, sy, 0, 0);
  ctx.beginPath();
  ctx.rect(0, 0, WIDTH, HEIGHT);
  ctx.clip();
  ctx.lineCap = 'butt';
  ctx.lineJoin = 'bevel';
  ctx.font = FONT;
  ctx.textBaseline = 'alphabetic';
  const items = picture && Array.isArray(picture.items) ? picture.items : [];
  for (const it of items) {
    if (!it || typeof it !== 'object') continue;
    const width = finite(it.width) && it.width > 0 ? it.width : 1;
    const off = penOffset(width);
    const colour = typeof it.colour === 'string' ? it.colour : '#000000';
    ctx.strokeStyle = colour;
    ctx.lineWidth = width * lineWidth;
    switch (it.kind) {
      case 'polyline':
        ctx.beginPath();
        tracePoints(ctx, it.points, off);
        ctx.stroke();
        break;
      case 'lines':
        if (!Array.isArray(it.lines)) break;
        ctx.beginPath();
        for (const l of it.lines) tracePoints(ctx, l, off);
        ctx.stroke();
        break;
      case 'segments':
        if (!Array.isArray(it.segments)) break;
        ctx.beginPath();
        for (const s of it.segments) tracePoints(ctx, s, off);
        ctx.stroke();
        break;
      case 'rectangle': {
        const b = boxOf(it);
        if (!b) break;
        ctx.fillStyle = '#ffffff';
        ctx.fillRect(b[0], b[1], b[2] - b[0], b[3] - b[1]);
        if (b[0] === b[2] || b[1] === b[3]) break;
        ctx.lineJoin = 'miter';
        ctx.strokeRect(b[0] + off, b[1] + off, b[2] - 1 - b[0], b[3] - 1 - b[1]);
        ctx.lineJoin = 'bevel';
        break;
      }
      case 'ellipse': {
        const b = boxOf(it);
        if (!b || b[2] - b[0] < 2 || b[3] - b[1] < 2) break;
        const rx = (b[2] - 1 - b[0]) / 2, ry = (b[3] - 1 - b[1]) / 2;
        ctx.beginPath();
        ctx.ellipse(b[0] + off + rx, b[1] + off + ry, rx, ry, 0, 0, 2 * Math.PI);
        ctx.fillStyle = '#ffffff';
        ctx.fill();
        ctx.stroke();
        break;
      }
      case 'fill': {
        const b = boxOf(it);
        if (!b) break;
        ctx.fillStyle = colour;
        ctx.fillRect(b[0], b[1], b[2] - b[0], b[3] - b[1]);
        break;
      }
      case 'pixel':
        if (!Array.isArray(it.at) || !finite(it.at[0]) || !finite(it.at[1])) break;
        ctx.fillStyle = colour;
        ctx.fillRect(it.at[0], it.at[1], 1, 1);
        break;
      case 'dots': {
        const c = it.centres;
        if (!Array.isArray(c)) break;
        const r = (finite(it.diameter) ? it.diameter : 4) / 2;
        ctx.fillStyle = colour;
        ctx.beginPath();
        for (let k = 0; k + 1 < c.length; k += 2) {
          ctx.moveTo(c[k] + 0.5 + r, c[k + 1] + 0.5);
          ctx.arc(c[k] + 0.5, c[k + 1] + 0.5, r, 0, 2 * Math.PI);
        }
        ctx.fill();
        break;
      }
      case 'text': {
        if (!Array.isArray(it.texts) || !finite(it.top)) break;
        for (const t of it.texts) {
          if (!t || typeof t.text !== 'string' || !t.text || !finite(t.left)) continue;
          ctx.fillStyle = '#ffffff';
          ctx.fillRect(t.left, it.top, Math.ceil(textWidth(ctx, t.text)), TEXT_HEIGHT);
          ctx.fillStyle = '#000000';
          ctx.fillText(t.text, t.left, it.top + ASCENT);
        }
        break;
      }
      case 'raster': {
        const canvas = rasterCanvas(it);
        if (!canvas) break;
        ctx.imageSmoothingEnabled = sx > 1.5;
        ctx.drawImage(canvas, 0, 0, WIDTH, HEIGHT);
        break;
      }
      default:
        break; // a kind this page does not know yet
    }
  }
  ctx.restore();
}

const esc = (s) => String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
const num = (v) => (Math.round(v * 1000) / 1000).toString();

function pointsAttr(p, off) {
  if (!Array.isArray(p) || p.length < 4) return null;
  const out = [];
  for (let k = 0; k + 1 < p.length; k += 2) out.push(num(p[k] + off) + ',' + num(p[k + 1] + off));
  return out.join(' ');
}

function pathData(lists, off) {
  let d = '';
  for (const p of lists) {
    if (!Array.isArray(p) || p.length < 4) continue;
    d += 'M' + num(p[0] + off) + ' ' + num(p[1] + off);
    for (let k = 2; k + 1 < p.length; k += 2) d += 'L' + num(p[k] + off) + ' ' + num(p[k + 1] + off);
  }
  return d;
}

// The same picture as an SVG document of 800 × 600 units.
export function toSvg(picture, { lineWidth = 1 } = {}) {
  const out = [
    `<svg xmlns="http://www.w3.org/2000/svg" width="${WIDTH}" height="${HEIGHT}" viewBox="0 0 ${WIDTH} ${HEIGHT}">`,
    `<defs><clipPath id="p"><rect width="${WIDTH}" height="${HEIGHT}"/></clipPath></defs>`,
    `<rect width="${WIDTH}" height="${HEIGHT}" fill="#ffffff"/>`,
    `<g clip-path="url(#p)" stroke-linecap="butt" stroke-linejoin="bevel" font-family="'Liberation Sans', Arial, Helvetica, sans-serif" font-size="19">`,
  ];
  const measure = makeCanvas(1, 1).getContext('2d');
  measure.font = FONT;
  const items = picture && Array.isArray(picture.items) ? picture.items : [];
  for (const it of items) {
    if (!it || typeof it !== 'object') continue;
    const width = finite(it.width) && it.width > 0 ? it.width : 1;
    const off = penOffset(width);
    const colour = esc(typeof it.colour === 'string' ? it.colour : '#000000');
    const pen = `fill="none" stroke="${colour}" stroke-width="${num(width * lineWidth)}"`;
    switch (it.kind) {
      case 'polyline': {
        const pts = pointsAttr(it.points, off);
        if (pts) out.push(`<polyline ${pen} points="${pts}"/>`);
        break;
      }
      case 'lines':
      case 'segments': {
        const lists = it.kind === 'lines' ? it.lines : it.segments;
        const d = Array.isArray(lists) ? pathData(lists, off) : '';
        if (d) out.push(`<path ${pen} d="${d}"/>`);
        break;
      }
      case 'rectangle': {
        const b = boxOf(it);
        if (!b) break;
        out.push(`<rect x="${b[0]}" y="${b[1]}" width="${b[2] - b[0]}" height="${b[3] - b[1]}" fill="#ffffff"/>`);
        if (b[0] !== b[2] && b[1] !== b[3])
          out.push(`<rect x="${b[0] + off}" y="${b[1] + off}" width="${b[2] - 1 - b[0]}" height="${b[3] - 1 - b[1]}" ${pen} stroke-linejoin="miter"/>`);
        break;
      }
      case 'ellipse': {
        const b = boxOf(it);
        if (!b || b[2] - b[0] < 2 || b[3] - b[1] < 2) break;
        const rx = (b[2] - 1 - b[0]) / 2, ry = (b[3] - 1 - b[1]) / 2;
        out.push(`<ellipse cx="${num(b[0] + off + rx)}" cy="${num(b[1] + off + ry)}" rx="${num(rx)}" ry="${num(ry)}" fill="#ffffff" stroke="${colour}" stroke-width="${num(width * lineWidth)}"/>`);
        break;
      }
      case 'fill': {
        const b = boxOf(it);
        if (b) out.push(`<rect x="${b[0]}" y="${b[1]}" width="${b[2] - b[0]}" height="${b[3] - b[1]}" fill="${colour}"/>`);
        break;
      }
      case 'pixel':
        if (Array.isArray(it.at) && finite(it.at[0]) && finite(it.at[1]))
          out.push(`<rect x="${it.at[0]}" y="${it.at[1]}" width="1" height="1" fill="${colour}"/>`);
        break;
      case 'dots': {
        const c = it.centres;
        if (!Array.isArray(c)) break;
        const r = num((finite(it.diameter) ? it.diameter : 4) / 2);
        const dots = [];
        for (let k = 0; k + 1 < c.length; k += 2) dots.push(`<circle cx="${num(c[k] + 0.5)}" cy="${num(c[k + 1] + 0.5)}" r="${r}"/>`);
        out.push(`<g fill="${colour}">${dots.join('')}</g>`);
        break;
      }
      case 'text':
        if (!Array.isArray(it.texts) || !finite(it.top)) break;
        for (const t of it.texts) {
          if (!t || typeof t.text !== 'string' || !t.text || !finite(t.left)) continue;
          out.push(`<rect x="${t.left}" y="${it.top}" width="${Math.ceil(measure.measureText(t.text).width)}" height="${TEXT_HEIGHT}" fill="#ffffff"/>`);
          out.push(`<text x="${t.left}" y="${it.top + ASCENT}" fill="#000000" xml:space="preserve">${esc(t.text)}</text>`);
        }
        break;
      case 'raster': {
        const url = rasterUrl(it);
        if (url) out.push(`<image x="0" y="0" width="${WIDTH}" height="${HEIGHT}" preserveAspectRatio="none" href="${url}"/>`);
        break;
      }
      default:
        break;
    }
  }
  out.push('</g></svg>');
  return out.join('\n');
}
