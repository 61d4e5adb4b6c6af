// The page in Debian's chromium, headless, from the built site
// (build-web/site) on a local server: every flow draws the native picture,
// the angle slider redraws from the keyboard alone, the probe and readout
// give the native numbers, the address carries the scenario, the language
// switches, nothing is logged as an error, and a visit works offline after
// the first.
//
// Pictures are compared as ink within 2 px both ways against vortan-render's
// smooth picture at twice the size (--scale 2 against snapshot(1600, 1200)).
// The picture's texts are left out of that comparison: the browser sets them
// in its own fonts, Qt in its own.
//
// usage: node page_test.mjs SITE_DIR VORTAN_RENDER   (exit 77: no chromium)

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { chromiumPath, firstPicture, launch, open, root, serve, settled } from './harness.mjs';
import { compareInk, decodeDataUrl, decodePng, inkShare } from './picture.mjs';

const [site, render] = process.argv.slice(2).map((p) => p && path.resolve(p));
if (!fs.existsSync(chromiumPath)) {
    console.log(`skipped: no ${chromiumPath} (scripts/install-deps installs Debian's chromium)`);
    process.exit(77);
}
if (!site || !render) {
    console.error('usage: node page_test.mjs SITE_DIR VORTAN_RENDER');
    process.exit(2);
}
if (!fs.existsSync(path.join(site, 'index.html'))) {
    console.error(`no page at ${site}/index.html: make web builds the site`);
    process.exit(1);
}

// The flows, in the page's order; pictures compared at W × H.
const flows = ['ellipse', 'fixed-cylinder', 'moving-cylinder', 'sphere', 'airfoil'];
const W = 1600, H = 1200;

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'vortan-page-test-'));
let server, browser;
const errors = [];

function watch(page)
{
    page.on('console', (m) => {
        if (m.type() === 'error')
            errors.push(`${page.url()}: console: ${m.text()}${m.location().url ? ` (${m.location().url})` : ''}`);
    });
    page.on('pageerror', (e) => errors.push(`${page.url()}: uncaught: ${e.message}`));
    return page;
}

// `worker: false`: a browser without workers, where the page draws on its
// own thread; `handover: false`: one whose canvas cannot be handed to a
// worker, where the worker draws and the page paints.
async function visit(fragment = '', { worker = true, handover = true } = {})
{
    const url = server.url + (fragment ? '#' + fragment : '');
    let page;
    if (worker && handover) {
        page = await open(browser.context, url);
    } else {
        page = await browser.context.newPage();
        if (!worker)
            await page.addInitScript(() => { window.Worker = undefined; });
        else
            await page.addInitScript(() => { delete HTMLCanvasElement.prototype.transferControlToOffscreen; });
        await page.goto(url);
        await firstPicture(page);
    }
    await settled(page);
    assert.equal(await page.evaluate(() => window.vortanPage.drawsApart()), worker,
        worker ? 'the page draws on its own thread though it can have a worker' : 'the page has a worker though there is none');
    const painter = await page.evaluate(() => {
        try {
            document.getElementById('picture').getContext('2d');
            return 'the page';
        } catch {
            return 'the worker';
        }
    });
    assert.equal(painter, worker && handover ? 'the worker' : 'the page', 'the canvas is painted on the wrong thread');
    return page;
}

before(async () => {
    server = await serve(site);
    browser = await launch();
    browser.context.on('page', watch);
});

after(async () => {
    await browser?.close();
    await server?.close();
    fs.rmSync(work, { recursive: true, force: true });
});

// ---- the native side ----

let serial = 0;
function runNative(args)
{
    try {
        return execFileSync(render, [...args, '--lang', 'en'], {
            encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'],
            env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', LC_ALL: 'C', LANGUAGE: '' },
        });
    } catch (e) {
        throw new Error(`vortan-render ${args.join(' ')} failed: ${e.stderr || e.message}`);
    }
}

// The options each command takes, from its line in vortan-render --help.
let accepted = null;
function takes(command, key)
{
    if (!accepted) {
        accepted = new Map();
        const help = runNative(['--help']);
        for (const m of help.matchAll(/^  ([a-z-]+) .*\n {20,}((?:-{1,2}[a-z0-9-]+ ?)+)$/gm))
            accepted.set(m[1], new Set(m[2].trim().split(' ').map((o) => o.slice(2))));
    }
    return accepted.get(command)?.has(key);
}

// The page's values as vortan-render's options: those its command takes,
// switches for the booleans, a circulation only where the Kutta condition
// does not set it, no empty texts, a section's digits or points only where
// its shape takes them.
function options(command, values)
{
    const args = [command];
    for (const [key, value] of Object.entries(values)) {
        if (value === '' || value === null || value === undefined || !takes(command, key))
            continue;
        // A section's digits or file only with the shape that reads them.
        if ((key === 'naca' || key === 'coordinates') && values.shape !== key)
            continue;
        if (key === 'coordinates') {
            const file = path.join(work, `section-${++serial}.dat`);
            fs.writeFileSync(file, String(value));
            args.push('--coordinates', file);
            continue;
        }
        if (key === 'kutta') {
            if (Number(value))
                args.push('--kutta');
        } else if (!(key === 'circulation' && Number(values.kutta))) {
            args.push(`--${key}`, String(value));
        }
    }
    return args;
}

// The native smooth picture at W × H, and the boxes of its texts in those
// pixels (from the same picture's description).
function nativePicture(flow, values)
{
    const base = path.join(work, `native-${++serial}`);
    runNative([...options(flow, values), '--scale', String(W / 800), '-o', base + '.png']);
    runNative([...options(flow, values), '-o', base + '.json']);
    const description = JSON.parse(fs.readFileSync(base + '.json', 'utf8'));
    const k = W / 800, margin = 3;
    const masked = description.labels.map(([l, t, w, h]) => [(l - margin) * k, (t - margin) * k, (l + w + margin) * k, (t + h + margin) * k]);
    // Each text at most 13 px a character wide (the face is 19 px high).
    for (const item of description.items)
        if (item.kind === 'text')
            for (const t of item.texts)
                masked.push([(t.left - margin) * k, (item.top - margin) * k, (t.left + 13 * [...t.text].length + margin) * k, (item.top + 19 + 2 * margin) * k]);
    return { image: decodePng(fs.readFileSync(base + '.png')), masked };
}

async function pageState(page)
{
    return page.evaluate(() => JSON.parse(JSON.stringify(window.vortanPage.state())));
}

// The page's current picture against the native one for the same state.
async function matchesNative(page, what)
{
    const { flow, values } = await pageState(page);
    const snapshot = decodeDataUrl(await page.evaluate(([w, h]) => window.vortanPage.snapshot(w, h), [W, H]));
    const { image, masked } = nativePicture(flow, values);
    const problem = compareInk(snapshot, image, { masked, names: ['the page', 'vortan-render'] });
    if (problem) {
        const file = path.join(os.tmpdir(), `vortan-page-${flow}-${Date.now()}.png`);
        fs.writeFileSync(file, Buffer.from((await page.evaluate(([w, h]) => window.vortanPage.snapshot(w, h), [W, H])).split(',')[1], 'base64'));
        assert.fail(`${what}: the picture of ${JSON.stringify(values)} is not the native one within 2 px: ${problem} ` +
            `(the page's picture kept as ${file}; native: vortan-render ${options(flow, values).join(' ')} --scale ${W / 800})`);
    }
}

// A number as the page prints it ('.' or ',', a minus sign or U+2212,
// E exponent), with half a unit of its last printed digit.
function printed(text)
{
    const m = /^([-−]?)(\d+)(?:[.,](\d+))?(?:[eE]([-+−]?\d+))?$/.exec(text.trim());
    if (!m)
        return null;
    const exponent = m[4] ? Number(m[4].replace('−', '-')) : 0;
    const decimals = m[3] ? m[3].length : 0;
    const value = Number(`${m[1] ? '-' : ''}${m[2]}.${m[3] || '0'}e${exponent}`);
    return { value, half: 0.5 * 10 ** (exponent - decimals) };
}

// The number after "NAME =" in a text.
function labelled(text, name)
{
    const m = new RegExp(`(?:^|[^\\w|])${name}\\s*=\\s*([-−]?\\d[\\d.,]*(?:[eE][-+−]?\\d+)?)`).exec(text);
    return m ? printed(m[1].replace(/[.,]$/, '')) : null;
}

// `slack`: a relative error allowed beyond the printed digits.
function sameAsPrinted(text, name, expected, what, slack = 0)
{
    const shown = labelled(text, name);
    assert.ok(shown, `${what}: no number for ${name} in "${text}"`);
    assert.ok(Math.abs(shown.value - expected) <= shown.half * 1.000001 + 1e-12 + slack * Math.max(1, Math.abs(expected)),
        `${what}: ${name} shows ${shown.value}, the native number is ${expected} (to the ${shown.half * 2} printed)`);
}

// The viewport point (CSS pixels) over picture point (x, y), as a pointer
// move gives it (a click gives whole CSS pixels).
async function canvasPoint(page, x, y)
{
    const box = await page.locator('#picture').boundingBox();
    return { x: box.x + x * box.width / 800, y: box.y + y * box.height / 600 };
}

// ---- the checks ----

for (const flow of flows) {
    test(`${flow} draws its defaults, the native picture`, { timeout: 90000 }, async () => {
        const page = await visit(`flow=${flow}`);
        try {
            const state = await pageState(page);
            assert.equal(state.flow, flow, `#flow=${flow} opened ${state.flow}`);
            const draws = await page.evaluate(() => window.vortanPage.draws);
            assert.ok(draws > 0, `${flow}: vortanPage.draws is ${draws} after the page was ready`);
            const shown = decodePng(await page.locator('#picture').screenshot());
            const { share, colours } = inkShare(shown);
            assert.ok(colours > 1 && share > 0.002, `${flow}: the canvas on screen is blank (${(share * 100).toFixed(2)} % ink, ${colours} colour)`);
            await matchesNative(page, `${flow}'s defaults`);
        } finally {
            await page.close();
        }
    });
}

test('the canvas has a pixel for each device pixel, at ratios 1 and 2, and warming it while idle changes none', { timeout: 90000 }, async () => {
    for (const ratio of [1, 2]) {
        const other = ratio === 1 ? null : await launch({ deviceScaleFactor: ratio });
        const context = other ? other.context : browser.context;
        if (other)
            context.on('page', watch);
        const page = await open(context, server.url + '#flow=ellipse');
        try {
            await settled(page);
            const [css, backing] = await page.evaluate(() => {
                const c = document.getElementById('picture'), r = c.getBoundingClientRect();
                return [[r.width, r.height], [c.width, c.height]];
            });
            for (const k of [0, 1])
                assert.ok(Math.abs(backing[k] - css[k] * ratio) <= 1,
                    `at a device pixel ratio of ${ratio} the canvas of ${css.join(' × ')} CSS pixels has ${backing.join(' × ')} pixels`);
            // The page copies its picture onto itself on idle frames (the
            // browser's buffers grown before a drag): the same pixels. Held to
            // the canvas before the copying, not to a fresh painting: in
            // Chromium that may differ from it in its texts' pixels.
            await page.waitForFunction(() => !window.vortanPage.warming, null, { timeout: 30000 });
            const [before, after] = await page.evaluate(async () => {
                const c = document.getElementById('picture');
                const before = c.toDataURL('image/png');
                await window.vortanPage.warmCanvas();
                return [before, c.toDataURL('image/png')];
            });
            assert.ok(before === after, `at a device pixel ratio of ${ratio} warming the canvas changed its pixels`);
        } finally {
            await page.close();
            await other?.close();
        }
    }
});

test('the angle slider redraws from the keyboard alone, the native picture', { timeout: 90000 }, async () => {
    const page = await visit('flow=ellipse');
    try {
        const start = (await pageState(page)).values.angle;
        const draws = await page.evaluate(() => window.vortanPage.draws);
        await page.focus('#in-angle');
        for (let i = 0; i < 5; ++i)
            await page.keyboard.press('ArrowRight');
        const expected = Number(start) + 5;
        await page.waitForFunction(([d, a]) => window.vortanPage.draws > d && Number(window.vortanPage.state().values.angle) === a,
            [draws, expected], { timeout: 10000 }).catch(async () => {
            const now = await page.evaluate(() => [window.vortanPage.draws, window.vortanPage.state().values.angle]);
            assert.fail(`five presses of → on #in-angle from ${start}: angle ${now[1]}, draws ${draws} → ${now[0]}; expected angle ${expected} and a redraw`);
        });
        await settled(page);
        assert.equal(Number(await page.inputValue('#num-angle')), expected, '#num-angle does not follow the slider');
        // Written once the keys rest, so that a copied link opens this angle.
        const hash = await page.evaluate(() => location.hash);
        assert.equal(new URLSearchParams(hash.slice(1)).get('angle'), String(expected), `the address ${hash} does not hold the angle`);
        await matchesNative(page, `the ellipse at angle ${expected}`);
    } finally {
        await page.close();
    }
});

for (const [how, worker, handover] of [['in a worker, which paints', true, true], ['in a worker, painted by the page', true, false], ['without a worker', false, false]])
test(`the probe and the readout give the native numbers, drawn ${how}`, { timeout: 90000 }, async () => {
    const page = await visit('flow=ellipse', { worker, handover });
    try {
        const { share, colours } = inkShare(decodePng(await page.locator('#picture').screenshot()));
        assert.ok(colours > 1 && share > 0.002, `drawn ${how}, the canvas on screen is blank`);
        const { values } = await pageState(page);
        // Pixels on a streamline of the classic picture, as vortan-render's
        // probe finds them (right of the body, clear of the texts).
        const base = path.join(work, `probe-${++serial}`);
        runNative([...options('ellipse', values), '-o', base + '.png']);
        const classic = decodePng(fs.readFileSync(base + '.png'));
        const hits = [];
        for (let y = 60; y < 540; ++y) {
            const x = 700, i = (y * classic.width + x) * 4;
            const [r, g, b] = classic.rgba.subarray(i, i + 3);
            if (r > 200 && g < 60 && b < 60) {
                const line = runNative([...options('ellipse', values), '--probe', `${x},${y}`, '-o', base + '.json']);
                const m = /^probe (\d+) (\d+) (\S+) (\S+)$/m.exec(line);
                if (m && m[3] !== 'none')
                    hits.push({ x, y, vx: Number(m[3]), vy: Number(m[4]) });
            }
            if (hits.length >= 3)
                break;
        }
        assert.ok(hits.length, 'no streamline pixel in column 700 of the native picture that its probe hits');
        // A click comes in whole CSS pixels: one whose middle falls in the
        // picture pixel (the canvas may be scaled).
        const box = await page.locator('#picture').boundingBox();
        const whole = (start, size, span, target) => {
            let best = null;
            for (let c = Math.floor(start + target * size / span) - 2; c <= Math.ceil(start + (target + 1) * size / span) + 2; ++c) {
                const p = (c - start) / size * span;
                if (Math.floor(p) === target && (best === null || Math.abs(p - target - 0.5) < Math.abs((best - start) / size * span - target - 0.5)))
                    best = c;
            }
            return best;
        };
        const hit = hits.find((h) => whole(box.x, box.width, 800, h.x) !== null && whole(box.y, box.height, 600, h.y) !== null);
        assert.ok(hit, `no CSS pixel of the ${box.width} × ${box.height} canvas falls in picture pixels ${hits.map((h) => `(${h.x}, ${h.y})`).join(', ')}`);
        const before = await page.textContent('#probe');
        await page.mouse.click(whole(box.x, box.width, 800, hit.x), whole(box.y, box.height, 600, hit.y));
        await page.waitForFunction((b) => document.getElementById('probe').textContent !== b && /\d/.test(document.getElementById('probe').textContent),
            before, { timeout: 10000 }).catch(() => assert.fail(`a click at picture pixel (${hit.x}, ${hit.y}) left #probe as "${before}"`));
        const probes = (await pageState(page)).view.probes;
        if (Array.isArray(probes))
            assert.deepEqual(probes[probes.length - 1], [hit.x, hit.y], `a click in picture pixel (${hit.x}, ${hit.y}) probed another`);
        const probe = await page.textContent('#probe');
        sameAsPrinted(probe, 'Vx', hit.vx, `the probe at (${hit.x}, ${hit.y})`);
        sameAsPrinted(probe, 'Vy', hit.vy, `the probe at (${hit.x}, ${hit.y})`);

        // The readout over the stream above and right of the body; its point
        // found in a grid of vortan-render's field file.
        const over = await canvasPoint(page, 625, 175);
        await page.mouse.move(over.x, over.y);
        await page.waitForFunction(() => /Vx\s*=/.test(document.getElementById('readout').textContent), null, { timeout: 10000 })
            .catch(async () => assert.fail(`the pointer over picture pixel (625, 175) shows "${await page.textContent('#readout')}" in #readout`));
        const readout = await page.textContent('#readout');
        const px = labelled(readout, 'x'), py = labelled(readout, 'y');
        assert.ok(px && py, `no point in the readout "${readout}"`);
        assert.ok(Math.abs(px.value - 225) <= 1 && Math.abs(py.value - 125) <= 1,
            `the readout over picture pixel (625, 175) is at (${px.value}, ${py.value}), not near plot point (225, 125)`);
        // The coarsest grid of vortan-render's field file (its points at
        // -400 + 800 (i + 1/2) / nx, 300 - 600 (j + 1/2) / ny) through the
        // point shown, or within 1e-6 of it: the pointer's CSS pixels come
        // back as picture pixels through a division. Off the grid by that
        // much, the numbers may differ by as little in their sixth digit.
        const grid = (u, span) => {
            for (let n = 1; n <= 1000; ++n) {
                const i = u * n / span - 0.5;
                if (Math.abs(i - Math.round(i)) < 1e-6 * n / span)
                    return { n, i: Math.round(i) };
            }
            return null;
        };
        const gx = grid(px.value + 400, 800), gy = grid(300 - py.value, 600);
        assert.ok(gx && gy, `the readout's point (${px.value}, ${py.value}) is on no field grid of vortan-render`);
        const x = -400 + 800 * (gx.i + 0.5) / gx.n, y = 300 - 600 * (gy.i + 0.5) / gy.n;
        const csv = path.join(work, `field-${serial}.csv`);
        runNative([...options('ellipse-field', values), '--nx', String(gx.n), '--ny', String(gy.n), '-o', csv]);
        const row = fs.readFileSync(csv, 'utf8').split('\n').map((l) => l.split(',').map(Number))
            .find((r) => Math.abs(r[0] - x) < 1e-9 && Math.abs(r[1] - y) < 1e-9);
        assert.ok(row, `vortan-render ellipse-field has no row for (${x}, ${y})`);
        const slack = x === px.value && y === py.value ? 0 : 1e-6;
        for (const [name, column] of [['Vx', 2], ['Vy', 3], ['Cp', 5]])
            sameAsPrinted(readout, name, row[column], `the readout at (${px.value}, ${py.value})`, slack);
    } finally {
        await page.close();
    }
});

// What the controls show: each input's slider or box and its number field.
async function controls(page, keys)
{
    return page.evaluate((keys) => Object.fromEntries(keys.map((k) => {
        const input = document.getElementById(`in-${k}`), number = document.getElementById(`num-${k}`);
        const value = !input ? null : input.type === 'checkbox' ? (input.checked ? '1' : '0') : input.value;
        return [k, { input: value, number: number ? number.value : null }];
    })), keys);
}

test('the address carries the scenario, and a bad one opens the defaults with a note', { timeout: 90000 }, async () => {
    const fragment = 'flow=sphere&radius=120&speed=40&fluid=2&view.field=pressure&lang=ru';
    const page = await visit(fragment);
    const copy = await browser.context.newPage();
    try {
        const state = await pageState(page);
        assert.equal(state.flow, 'sphere', `#${fragment} opened ${state.flow}`);
        assert.equal(state.lang, 'ru', `#${fragment}: the language is ${state.lang}`);
        assert.equal(state.view.field, 'pressure', `#${fragment}: the view's field is ${state.view.field}`);
        for (const [k, v] of [['radius', 120], ['speed', 40], ['fluid', 2]])
            assert.equal(Number(state.values[k]), v, `#${fragment}: ${k} is ${state.values[k]}`);
        const shown = await controls(page, ['radius', 'speed', 'fluid']);
        for (const [k, v] of [['radius', '120'], ['speed', '40'], ['fluid', '2']])
            assert.equal(shown[k].input, v, `#${fragment}: #in-${k} shows ${shown[k].input}`);
        for (const k of ['radius', 'speed'])
            assert.equal(Number(shown[k].number), Number(state.values[k]), `#${fragment}: #num-${k} shows ${shown[k].number}`);
        assert.equal(await page.inputValue('#flow'), 'sphere', '#flow does not show the sphere');
        assert.equal(await page.inputValue('#lang'), 'ru', '#lang does not show ru');

        // The address as the page keeps it, in a new tab: the same state and
        // the same picture, byte for byte.
        const href = await page.evaluate(() => location.href);
        await copy.goto(href);
        await firstPicture(copy);
        await settled(copy);
        assert.deepEqual(await pageState(copy), state, `${href} in a new tab opens another state`);
        const [a, b] = await Promise.all([page, copy].map((p) => p.evaluate(() => window.vortanPage.snapshot(800, 600))));
        assert.ok(a === b, `${href} in a new tab draws another picture`);
    } finally {
        await page.close();
        await copy.close();
    }

    const defaults = await visit('flow=ellipse');
    const expected = await pageState(defaults);
    await defaults.close();
    // The site's own address, and with the language only: the defaults, without a note.
    for (const plain of ['', 'lang=ru']) {
        const p = await visit(plain);
        try {
            assert.deepEqual((await pageState(p)).values, expected.values, `#${plain} does not open the ellipse's defaults`);
            assert.ok(!(await p.locator('#note').isVisible()), `#${plain} shows the note "${await p.locator('#note').innerText()}"`);
        } finally {
            await p.close();
        }
    }
    for (const [bad, named] of [['flow=ellipse&a=9999&bogus=1', ['a', 'bogus']], ['flow=nosuch&a=150', ['flow']]]) {
        const p = await visit(bad);
        try {
            const state = await pageState(p);
            assert.equal(state.flow, 'ellipse', `#${bad} opened ${state.flow}`);
            assert.deepEqual(state.values, expected.values, `#${bad} does not open the ellipse's defaults`);
            const note = p.locator('#note');
            assert.ok(await note.isVisible(), `#${bad}: #note is not visible`);
            const text = await note.innerText();
            for (const key of named)
                assert.ok(new RegExp(`(^|[^\\w.])${key}([^\\w]|$)`).test(text), `#${bad}: #note "${text}" does not name ${key}`);
        } finally {
            await p.close();
        }
    }
});

// The angle's label in the translations.
function russian(source)
{
    const ts = fs.readFileSync(path.join(root, 'translations', 'vortan_ru.ts'), 'utf8');
    const m = new RegExp(`<source>${source}</source>\\s*<translation>([^<]+)</translation>`).exec(ts);
    assert.ok(m, `no Russian for "${source}" in translations/vortan_ru.ts`);
    return m[1];
}

test('the language switch changes the labels and back', { timeout: 60000 }, async () => {
    const page = await visit('flow=ellipse&lang=en');
    try {
        const label = () => page.evaluate(() => [...document.getElementById('in-angle').labels].map((l) => l.textContent).join(' '));
        const english = await label();
        assert.ok(english.includes('Angle of attack'), `the angle's label in English is "${english}"`);
        await page.selectOption('#lang', 'ru');
        const ru = russian('Angle of attack');
        await page.waitForFunction((ru) => [...document.getElementById('in-angle').labels].some((l) => l.textContent.includes(ru)), ru, { timeout: 10000 })
            .catch(async () => assert.fail(`after choosing ru in #lang the angle's label is "${await label()}", not "${ru}"`));
        assert.equal((await pageState(page)).lang, 'ru', 'vortanPage.state().lang after choosing ru');
        // The picture is drawn again in the language, the same drawing as before.
        const cyrillic = async () => /[А-Яа-яЁё]/.test((await page.evaluate(() => window.vortanPage.pictureTexts())).join(' '));
        const inRussian = async (wanted) => {
            const start = Date.now();
            while (await cyrillic() !== wanted && Date.now() - start < 10000)
                await new Promise((r) => setTimeout(r, 100));
            return cyrillic();
        };
        assert.equal(await inRussian(true), true, `after choosing ru the picture's texts are ${JSON.stringify(await page.evaluate(() => window.vortanPage.pictureTexts()))}`);
        // The readout comes from the drawing core, in a worker of its own: in
        // Russian too, with its decimal comma.
        const over = await canvasPoint(page, 625, 175);
        await page.mouse.move(over.x, over.y);
        await page.waitForFunction(() => /Vx\s*=\s*-?\d+,\d/.test(document.getElementById('readout').textContent), null, { timeout: 10000 })
            .catch(async () => assert.fail(`in Russian the readout is "${await page.textContent('#readout')}"`));
        await page.selectOption('#lang', 'en');
        await page.waitForFunction((en) => [...document.getElementById('in-angle').labels].map((l) => l.textContent).join(' ') === en, english, { timeout: 10000 })
            .catch(async () => assert.fail(`back in English the angle's label is "${await label()}", it was "${english}"`));
        assert.equal(await inRussian(false), false, `back in English the picture's texts are ${JSON.stringify(await page.evaluate(() => window.vortanPage.pictureTexts()))}`);
    } finally {
        await page.close();
    }
});

// The worker's first picture before the page's script has run: the core's
// drawing of an address, or before the module too, the build's picture of
// the plain address's defaults; either the picture the page's own drawing
// then shows.
for (const [fragment, held, what] of [
    ['flow=ellipse&angle=7&lang=ru', ['app.js'], 'the core\'s drawing of the address'],
    ['lang=ru', ['app.js', 'vortan-core.wasm'], 'the build\'s picture of the defaults, in Russian'],
    ['', ['app.js', 'vortan-core.wasm'], 'the build\'s picture of the defaults, in the browser\'s English'],
])
test(`the worker paints the first picture before the page's script has run (${held.join(' and ')} held back): ${what}, the picture the page then shows`, { timeout: 60000 }, async () => {
    // A browser of its own: in the shared one the service worker would serve the files.
    const own = await launch();
    own.context.on('page', watch);
    const page = await own.context.newPage();
    let release;
    const releasing = new Promise((resolve) => (release = resolve));
    for (const name of held)
        await page.route(new RegExp(`/${name.replace('.', '\\.')}$`), async (route) => {
            await releasing;
            await route.continue();
        });
    try {
        await page.goto(server.url + (fragment ? '#' + fragment : ''), { waitUntil: 'commit' });
        await page.waitForFunction(() => typeof self.vortanFirstPainted === 'number', null, { timeout: 30000 })
            .catch(() => assert.fail(`the worker painted no picture of #${fragment} while ${held.join(' and ')} were held back`));
        assert.equal(await page.evaluate(() => typeof window.vortanPage), 'undefined', 'the page\'s script ran though it was held back');
        const early = await page.locator('#picture').screenshot();
        const { share, colours } = inkShare(decodePng(early));
        assert.ok(colours > 1 && share > 0.002, `the worker's first picture is blank (${(share * 100).toFixed(2)} % ink)`);
        release();
        await firstPicture(page);
        await settled(page);
        const [first, painted, ready] = await page.evaluate(() => [window.vortanPage.firstPictureMs, self.vortanFirstPainted, window.vortanPage.readyMs]);
        assert.ok(first === painted && first <= ready, `the first picture counted at ${first} ms, the worker painted it at ${painted} ms, the page was ready at ${ready} ms`);
        // In the address's language and at the canvas's size: the page's own
        // drawing of the same state is the same picture (but for a few edge
        // pixels of the screenshots; a word in another language is hundreds).
        const [a, b] = [early, await page.locator('#picture').screenshot()].map(decodePng);
        assert.deepEqual([a.width, a.height], [b.width, b.height], 'the worker\'s first picture has another size');
        let differing = 0;
        for (let i = 0; i < a.rgba.length; i += 4)
            differing += a.rgba[i] !== b.rgba[i] || a.rgba[i + 1] !== b.rgba[i + 1] || a.rgba[i + 2] !== b.rgba[i + 2];
        assert.ok(differing < 200, `the worker's first picture differs from the page's own drawing of #${fragment} in ${differing} pixels`);
    } finally {
        release();
        await own.close();
    }
});

test('a worker that fails to load leaves the drawing to the page', { timeout: 60000 }, async () => {
    // A browser of its own: the failed load is a console error there, on purpose.
    const own = await launch();
    try {
        const page = await own.context.newPage();
        await page.route(/core-worker\.js$/, (route) => route.fulfill({ status: 404, body: 'not found' }));
        await page.goto(server.url + '#flow=ellipse');
        await firstPicture(page);
        await settled(page);
        assert.equal(await page.evaluate(() => window.vortanPage.drawsApart()), false, 'the page waits on a worker that never loaded');
        const over = await canvasPoint(page, 625, 175);
        await page.mouse.move(over.x, over.y);
        await page.waitForFunction(() => /Vx\s*=/.test(document.getElementById('readout').textContent), null, { timeout: 10000 })
            .catch(async () => assert.fail(`without its worker the readout is "${await page.textContent('#readout')}"`));
    } finally {
        await own.close();
    }
});

test('a worker lost after it took the canvas leaves the page a canvas of its own, drawn', { timeout: 60000 }, async () => {
    const page = await visit('flow=ellipse');
    try {
        const draws = await page.evaluate(() => window.vortanPage.draws);
        // As a worker that crashed: gone, with an error event.
        await page.evaluate(() => {
            self.vortanWorker.terminate();
            self.vortanWorker.dispatchEvent(new Event('error'));
        });
        await page.waitForFunction((d) => window.vortanPage.draws > d, draws, { timeout: 10000 })
            .catch(() => assert.fail('no drawing after the worker was lost'));
        await settled(page);
        assert.equal(await page.evaluate(() => window.vortanPage.drawsApart()), false, 'the page still waits on a lost worker');
        const { share, colours } = inkShare(decodePng(await page.locator('#picture').screenshot()));
        assert.ok(colours > 1 && share > 0.002, `after the worker was lost the canvas is blank (${(share * 100).toFixed(2)} % ink)`);
        await matchesNative(page, 'the ellipse drawn by the page after its worker was lost');
        const over = await canvasPoint(page, 625, 175);
        await page.mouse.move(over.x, over.y);
        await page.waitForFunction(() => /Vx\s*=/.test(document.getElementById('readout').textContent), null, { timeout: 10000 })
            .catch(async () => assert.fail(`after the worker was lost the readout is "${await page.textContent('#readout')}"`));
    } finally {
        await page.close();
    }
});

test('Save as PNG and SVG give the picture on screen, asked of the worker that paints it', { timeout: 60000 }, async () => {
    const page = await visit('flow=ellipse');
    try {
        const saved = async (id) => {
            const [download] = await Promise.all([page.waitForEvent('download', { timeout: 10000 }), page.click(`#${id}`)])
                .catch(() => assert.fail(`#${id} saved nothing`));
            const file = path.join(work, `saved-${++serial}-${download.suggestedFilename()}`);
            await download.saveAs(file);
            return fs.readFileSync(file);
        };
        const png = decodePng(await saved('save-png'));
        assert.deepEqual([png.width, png.height], [1600, 1200], 'the saved PNG is not 1600 × 1200');
        const { share } = inkShare(png);
        assert.ok(share > 0.002, `the saved PNG is blank (${(share * 100).toFixed(2)} % ink)`);
        const svg = (await saved('save-svg')).toString('utf8');
        assert.match(svg, /^<svg [^>]*width="800" height="600"/, 'the saved SVG is no 800 × 600 picture');
        assert.ok((svg.match(/<path |<polyline /g) || []).length >= 3, 'the saved SVG has no lines');
    } finally {
        await page.close();
    }
});

test('the Cp chart comes where the flow has one, and goes where it has none', { timeout: 60000 }, async () => {
    const page = await visit('flow=ellipse');
    try {
        await page.waitForSelector('#cp-chart canvas', { timeout: 10000 })
            .catch(() => assert.fail('no Cp chart for the ellipse'));
        const inked = () => page.evaluate(() => {
            const c = document.querySelector('#cp-chart canvas');
            const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
            let n = 0;
            for (let i = 3; i < d.length; i += 4) n += d[i] > 0;
            return n;
        });
        await page.waitForFunction(() => !document.getElementById('cp').hidden, null, { timeout: 10000 });
        assert.ok(await inked() > 500, 'the ellipse\'s Cp chart is blank');
        await page.selectOption('#flow', 'sphere');
        await page.waitForFunction(() => document.getElementById('cp').hidden, null, { timeout: 10000 })
            .catch(() => assert.fail('the sphere shows a Cp chart'));
    } finally {
        await page.close();
    }
});

test('a reload offline after the first visit draws', { timeout: 90000 }, async () => {
    const page = await visit('flow=ellipse');
    try {
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.reload();
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 15000 })
            .catch(() => assert.fail('no service worker controls the page after a reload'));
        await firstPicture(page);
        await settled(page);
        await browser.context.setOffline(true);
        await server.close();
        await page.reload();
        await firstPicture(page, 15000).catch((e) => assert.fail(`offline: ${e.message}`));
        const draws = await page.evaluate(() => window.vortanPage.draws);
        assert.ok(draws > 0, `offline, vortanPage.draws is ${draws}`);
        const { share, colours } = inkShare(decodePng(await page.locator('#picture').screenshot()));
        assert.ok(colours > 1 && share > 0.002, 'offline, the canvas is blank');
    } finally {
        await page.close();
    }
});

test('no console errors nor uncaught errors on any page', () => {
    assert.deepEqual(errors, [], `errors:\n${errors.join('\n')}`);
});
