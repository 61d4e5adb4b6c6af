// Typesets the formula and symbol pictures of the theory strip and the
// parameter panel from their TeX sources into SVG files that Qt's SVG
// renderer can draw without fonts.
//
//   node typeset.mjs [resources-dir]
//
// Each picture gets width and height in pixels equal to the size of the
// bitmap it replaces and a viewBox of the same aspect ratio, so it can be
// drawn unscaled (formulas) or stretched (symbols) without surprises.

import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {mathjax} from 'mathjax-full/js/mathjax.js';
import {TeX} from 'mathjax-full/js/input/tex.js';
import {SVG} from 'mathjax-full/js/output/svg.js';
import {liteAdaptor} from 'mathjax-full/js/adaptors/liteAdaptor.js';
import {RegisterHTMLHandler} from 'mathjax-full/js/handlers/html.js';
import {AllPackages} from 'mathjax-full/js/input/tex/AllPackages.js';

const here = path.dirname(fileURLToPath(import.meta.url));
const resources = path.resolve(process.argv[2] ?? path.join(here, '..', '..', 'resources'));

// Picture sizes in pixels. Formulas are drawn unscaled from the top left
// corner and cut off by their component, so they sit at the left edge and
// are fitted into the part that shows (shown = component height, top = the
// component's y in the window). The sphere's two formulas stand side by side:
// the pressure takes the velocity's size and baseline. Symbols are
// stretched, so they are centred.
const pictures = [
  {name: 'formulas/ellipse_potential', width: 335, height: 45, shown: 57, top: 604, align: 'left'},
  {name: 'formulas/ellipse_circulation', width: 560, height: 45, shown: 57, top: 604, align: 'left'},
  {name: 'formulas/fixed_pressure', width: 255, height: 45, shown: 49, top: 604, align: 'left'},
  {name: 'formulas/moving_pressure', width: 256, height: 61, shown: 49, top: 602, align: 'left'},
  {name: 'formulas/sphere_velocity', width: 439, height: 57, shown: 49, top: 600, align: 'left'},
  {name: 'formulas/sphere_pressure', width: 160, height: 46, shown: 49, top: 608, align: 'left',
   like: 'formulas/sphere_velocity'},
  {name: 'symbols/p_inf', width: 49, height: 37, align: 'centre'},
  {name: 'symbols/upsilon', width: 29, height: 34, align: 'centre'},
  {name: 'symbols/eta', width: 29, height: 40, align: 'centre'},
];

// Scale and baseline (window y) of each typeset picture, for `like`.
const placed = new Map();

// Free space around the ink, in pixels of the final picture.
const marginPx = 1;

const adaptor = liteAdaptor();
RegisterHTMLHandler(adaptor);
const doc = mathjax.document('', {
  InputJax: new TeX({packages: AllPackages}),
  // No glyph cache: every glyph becomes an inline path, no <use>/<defs>.
  OutputJax: new SVG({fontCache: 'none'}),
});

function texSource(file) {
  // Whole-line comments describe the picture; they are not part of the math.
  return fs.readFileSync(file, 'utf8')
    .split('\n')
    .filter((line) => !/^\s*%/.test(line))
    .join('\n')
    .trim();
}

function fmt(x) {
  return Number(x.toFixed(3)).toString();
}

function typeset(picture) {
  const tex = texSource(path.join(resources, picture.name + '.tex'));
  const node = doc.convert(tex, {display: true});
  const svg = adaptor.firstChild(node);

  const errors = adaptor.tags(svg, 'g').filter((g) => adaptor.getAttribute(g, 'data-mml-node') === 'merror');
  if (errors.length > 0) {
    throw new Error(`${picture.name}: TeX error: ${adaptor.textContent(errors[0])}`);
  }
  // Qt's renderer (SVG Tiny) ignores nested <svg> viewports.
  if (adaptor.tags(svg, 'svg').some((s) => s !== svg)) {
    throw new Error(`${picture.name}: nested <svg> element, Qt cannot draw it`);
  }

  const [minX, minY, vbWidth, vbHeight] = adaptor.getAttribute(svg, 'viewBox').split(/\s+/).map(Number);
  const inner = adaptor.innerHTML(svg);

  // One uniform scale (user units per pixel) that fits the ink with the margin
  // into the part of the picture that shows.
  const shownHeight = Math.min(picture.height, picture.shown ?? picture.height);
  const partner = picture.like ? placed.get(picture.like) : undefined;
  if (picture.like && !partner) {
    throw new Error(`${picture.name}: ${picture.like} must come first`);
  }
  const unitsPerPx = partner ? partner.unitsPerPx
    : Math.max(vbWidth / (picture.width - 2 * marginPx), vbHeight / (shownHeight - 2 * marginPx));
  const boxWidth = picture.width * unitsPerPx;
  const boxHeight = picture.height * unitsPerPx;
  const left = picture.align === 'left'
    ? minX - marginPx * unitsPerPx
    : minX - (boxWidth - vbWidth) / 2;
  // y = 0 is the baseline in MathJax's coordinates.
  const top = partner ? -(partner.baseline - picture.top) * unitsPerPx
    : minY - (shownHeight * unitsPerPx - vbHeight) / 2;
  if (vbWidth > boxWidth || top > minY || top + shownHeight * unitsPerPx < minY + vbHeight) {
    throw new Error(`${picture.name}: the formula does not fit its picture`);
  }
  placed.set(picture.name, {unitsPerPx, baseline: (picture.top ?? 0) - top / unitsPerPx});

  // Qt does not know currentColor without a color property: use plain black.
  const body = inner.replace(/currentColor/g, '#000000');
  const out =
    '<?xml version="1.0" encoding="UTF-8"?>\n' +
    `<!-- Generated by scripts/typeset-formulas from ${path.basename(picture.name)}.tex; do not edit. -->\n` +
    `<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny"` +
    ` width="${picture.width}" height="${picture.height}"` +
    ` viewBox="${fmt(left)} ${fmt(top)} ${fmt(boxWidth)} ${fmt(boxHeight)}">\n` +
    body + '\n</svg>\n';

  fs.writeFileSync(path.join(resources, picture.name + '.svg'), out);
  const pxPerEm = 1000 / unitsPerPx;
  console.log(`${picture.name}.svg: ${picture.width} x ${picture.height} px, ` +
              `ink ${fmt(vbWidth / unitsPerPx)} x ${fmt(vbHeight / unitsPerPx)} px, ${fmt(pxPerEm)} px per em`);
}

let failed = false;
for (const picture of pictures) {
  try {
    typeset(picture);
  } catch (e) {
    console.error(e.message);
    failed = true;
  }
}
process.exit(failed ? 1 : 0);
