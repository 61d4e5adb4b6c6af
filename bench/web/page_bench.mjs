// The page's speed and size in headless Debian chromium, reported, not
// asserted (make bench-web):
//  - a slider drag at 60 frames a second: #in-angle driven through its range,
//    one input event per animation frame, for the ellipse's defaults; each
//    frame's interval and the page's own work in it (it settles the input
//    and takes the last answer in the animation frame after the input, ahead
//    of ours: the time from the frame's start to our callback), how many
//    frames showed a new picture, and the time between two pictures painted
//    (by the worker, which has the canvas, or by the page); the drag starts
//    once the page has done warming the core (vortanPage.warming), as a hand
//    that reaches for the slider finds it;
//  - the first picture on screen after navigation start (vortanPage.firstPictureMs:
//    the worker paints the address's picture while the page builds its
//    controls; the site's own address, opened here, as the build drew it)
//    and the page ready (vortanPage.readyMs), a first visit with a fresh
//    profile, and a reload with the service worker;
//    the page is left alone until it has drawn (the driver's own script,
//    evaluated in a page, takes its thread for some 40 ms while it starts);
//  - the site's size: gzip -9 of every .wasm, .js, .mjs, .html and .css file.
//
// usage: node page_bench.mjs SITE_DIR [--seconds S] [--loads N]

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { chromiumPath, firstPicture, launch, open, serve, settled } from '../../tests/web/harness.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 ? Number(args[i + 1]) : fallback;
};
const site = path.resolve(args[0] || 'build-web/site');
const seconds = option('--seconds', 4), loads = option('--loads', 5);
if (!fs.existsSync(path.join(site, 'index.html'))) {
    console.error(`no page at ${site}/index.html: make web builds the site`);
    process.exit(1);
}
if (!fs.existsSync(chromiumPath)) {
    console.error(`no ${chromiumPath}: scripts/install-deps installs Debian's chromium`);
    process.exit(1);
}

const ms = (v) => `${v.toFixed(1)} ms`;
function summary(values)
{
    const s = [...values].sort((a, b) => a - b);
    const at = (q) => s[Math.min(s.length - 1, Math.floor(q * s.length))];
    return `median ${ms(at(0.5))}, 95th percentile ${ms(at(0.95))}, slowest ${ms(s[s.length - 1])}`;
}

function cpu()
{
    const m = /^model name\s*:\s*(.*)$/m.exec(fs.readFileSync('/proc/cpuinfo', 'utf8'));
    return m ? m[1] : 'unknown CPU';
}

const server = await serve(site);
console.log(`== ${cpu()}, ${execFileSync(chromiumPath, ['--version'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim()}`);
try {
    // ---- the drag ----
    for (const ratio of [1, 2]) {
        const browser = await launch({ deviceScaleFactor: ratio });
        try {
            const page = await open(browser.context, server.url + '#flow=ellipse');
            await settled(page);
            // As a hand would find it: the page done with warming the core while idle.
            await page.waitForFunction(() => !window.vortanPage.warming);
            const r = await page.evaluate(async (seconds) => {
                const input = document.getElementById('in-angle');
                const min = Number(input.min), max = Number(input.max), step = Number(input.step) || 1;
                let value = Number(input.value), direction = 1;
                const intervals = [], work = [];
                let last = 0, draws = window.vortanPage.draws, drawn = 0;
                const start = performance.now(), end = start + seconds * 1000;
                await new Promise((done) => {
                    const frame = (t) => {
                        const now = performance.now();
                        if (last) {
                            intervals.push(t - last);
                            work.push(now - t);
                        }
                        last = t;
                        if (window.vortanPage.draws !== draws) {
                            ++drawn;
                            draws = window.vortanPage.draws;
                        }
                        if (now > end)
                            return done();
                        if (value + direction * step > max || value + direction * step < min)
                            direction = -direction;
                        value += direction * step;
                        input.value = String(value);
                        input.dispatchEvent(new Event('input', { bubbles: true }));
                        requestAnimationFrame(frame);
                    };
                    requestAnimationFrame(frame);
                });
                // From a drawing asked of the core to its answer, where the page marks them.
                const marks = (name) => performance.getEntriesByName(name, 'mark').filter((m) => m.startTime >= start);
                const begun = marks('vortan:draw'), ended = marks('vortan:drawn');
                const core = begun.slice(0, ended.length).map((m, i) => ended[i].startTime - m.startTime);
                // When each picture was painted, by the worker or the page, on the page's clock.
                const painted = marks('vortan:painted').map((m) => m.startTime);
                const pictures = painted.slice(1).map((t, i) => t - painted[i]);
                return { intervals, work, core, drawn, pictures, canvas: [document.getElementById('picture').width, document.getElementById('picture').height] };
            }, seconds);
            console.log(`== slider drag, device pixel ratio ${ratio} (canvas ${r.canvas.join(' × ')}): ${r.intervals.length} frames in ${seconds} s, ${r.drawn} with a new picture`);
            console.log(`   frame interval: ${summary(r.intervals)}`);
            console.log(`   the page's work in a frame: ${summary(r.work)}`);
            if (r.core.length)
                console.log(`   a drawing from asking the core to its answer (marks vortan:draw to vortan:drawn): ${summary(r.core)}`);
            if (r.pictures.length)
                console.log(`   ${r.pictures.length + 1} pictures painted, the time between two (marks vortan:painted): ${summary(r.pictures)}`);
            await page.close();
        } finally {
            await browser.close();
        }
    }

    // ---- the first picture ----
    const first = [], ready = [], again = [], marks = {};
    for (let i = 0; i < loads; ++i) {
        const browser = await launch();
        try {
            const page = await browser.context.newPage();
            await page.goto(server.url);
            await new Promise((done) => setTimeout(done, 2500));
            await firstPicture(page);
            const [ms, readyMs, steps] = await page.evaluate(() => [window.vortanPage.firstPictureMs, window.vortanPage.readyMs,
                Object.fromEntries(['vortan:core', 'vortan:models'].map((n) => [n, performance.getEntriesByName(n, 'mark')[0]?.startTime]))]);
            first.push(ms);
            ready.push(readyMs);
            for (const [n, t] of Object.entries(steps))
                if (t !== undefined)
                    (marks[n] ||= []).push(t);
            if (i === 0) {
                await page.evaluate(() => navigator.serviceWorker.ready);
                for (let k = 0; k < loads; ++k) {
                    await page.reload();
                    await page.waitForFunction(() => window.vortanPage && window.vortanPage.firstPictureMs > 0);
                    again.push(await page.evaluate(() => window.vortanPage.firstPictureMs));
                }
            }
        } finally {
            await browser.close();
        }
    }
    const list = (v) => v.map((x) => x.toFixed(0)).join(', ');
    console.log(`== first picture from navigation start, localhost`);
    console.log(`   first visit (fresh profile), ${loads} loads: ${list(first)} ms; ${summary(first)}`);
    console.log(`   of a first visit, the page ready (its controls built, its own first drawing on screen): ${list(ready)} ms; ${summary(ready)}`);
    for (const [n, t] of Object.entries(marks))
        console.log(`   of a first visit, up to the page's mark ${n}: ${list(t)} ms`);
    console.log(`   reload (service worker), ${loads} loads: ${list(again)} ms; ${summary(again)}`);
} finally {
    await server.close();
}

// ---- the size ----
// The site's files whose names match `pattern`, sorted.
const filesMatching = (pattern, dir = site) =>
    fs.readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
        const p = path.join(dir, e.name);
        return e.isDirectory() ? filesMatching(pattern, p) : pattern.test(e.name) ? [p] : [];
    }).sort();
const gzipped = (f) => execFileSync('gzip', ['-9', '-c', f], { maxBuffer: 1 << 30 }).length;
let total = 0;
console.log('== the site, gzip -9 (.wasm .js .mjs .html .css; formulas, images and the manifest not counted)');
for (const f of filesMatching(/\.(wasm|js|mjs|html|css)$/i)) {
    const size = gzipped(f);
    total += size;
    console.log(`   ${String(size).padStart(9)}  ${path.relative(site, f)}  (${fs.statSync(f).size} bytes as served)`);
}
console.log(`   ${String(total).padStart(9)}  in all: ${(total / 1e6).toFixed(3)} MB of 1.5 MB`);
// Not counted, but said: the data the core wrote for the page at the build.
const data = filesMatching(/\.json$/i);
const dataSize = data.reduce((sum, f) => sum + gzipped(f), 0);
console.log(`   not counted: ${data.length} .json files (models, translations, the defaults' first pictures), ${dataSize} bytes gzip -9`);
