// What the page's browser tests and its benchmark share: Debian's chromium
// driven by playwright-core (no browser of its own), a fresh profile each
// time, and a static server on a free port of localhost (a service worker
// and WebAssembly need http, and localhost counts as a secure origin).

import { createRequire } from 'node:module';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const chromiumPath = '/usr/bin/chromium';
const launchArgs = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'];

// playwright-core lives with the page's other npm packages (npm ci in web/).
export function playwright()
{
    const require = createRequire(path.join(root, 'web', 'package.json'));
    try {
        return require('playwright-core');
    } catch (e) {
        throw new Error(`playwright-core is not in ${path.join(root, 'web', 'node_modules')} ` +
            `(scripts/install-deps runs npm ci there): ${e.message}`);
    }
}

const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
    '.json': 'application/json', '.webmanifest': 'application/manifest+json',
    '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.png': 'image/png',
    '.ico': 'image/x-icon', '.txt': 'text/plain; charset=utf-8',
};

// Serves the folder as any static host would; resolves to { url, close }.
export function serve(dir)
{
    dir = path.resolve(dir);
    const sockets = new Set();
    const server = http.createServer((req, res) => {
        let name;
        try {
            name = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
        } catch {
            res.writeHead(400).end();
            return;
        }
        if (name.endsWith('/'))
            name += 'index.html';
        const file = path.join(dir, path.normalize(name));
        if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
            res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
            return;
        }
        res.writeHead(200, {
            'Content-Type': types[path.extname(file).toLowerCase()] || 'application/octet-stream',
            'Cache-Control': 'no-cache',
        });
        fs.createReadStream(file).pipe(res);
    });
    server.on('connection', (s) => {
        sockets.add(s);
        s.on('close', () => sockets.delete(s));
    });
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(0, '127.0.0.1', () => {
            const url = `http://localhost:${server.address().port}/`;
            // Gone at once, kept-alive connections included: the offline
            // check must find nobody answering.
            const close = () => new Promise((done) => {
                server.close(() => done());
                for (const s of sockets)
                    s.destroy();
            });
            resolve({ url, close });
        });
    });
}

// A browser with a profile of its own, removed again by close().
export async function launch(options = {})
{
    const { chromium } = playwright();
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vortan-chromium-'));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: chromiumPath, headless: true, args: launchArgs, locale: 'en-US',
        viewport: { width: 1280, height: 900 }, ...options,
    });
    return {
        context,
        async close()
        {
            await context.close().catch(() => {});
            fs.rmSync(profile, { recursive: true, force: true });
        },
    };
}

// Opens the page at the address and waits for its first picture.
export async function open(context, url, timeout = 30000)
{
    const page = await context.newPage();
    await page.goto(url, { timeout });
    await firstPicture(page, timeout);
    return page;
}

// Waits for vortanPage.ready, failing with a message after `timeout` ms.
export async function firstPicture(page, timeout = 30000)
{
    const ready = await page.evaluate((timeout) => new Promise((resolve) => {
        const start = performance.now();
        const poll = () => {
            if (window.vortanPage && window.vortanPage.ready)
                window.vortanPage.ready.then(() => resolve(true));
            else if (performance.now() - start > timeout)
                resolve(false);
            else
                setTimeout(poll, 20);
        };
        setTimeout(() => resolve(false), timeout);
        poll();
    }), timeout);
    if (!ready)
        throw new Error(`${page.url()}: no first picture (vortanPage.ready) within ${timeout / 1000} s`);
}

// Waits until no drawing has come for a while (a drawing is coalesced and
// may land a few frames after the change that asked for it) and the address
// is written (once things rest).
export async function settled(page, quietMs = 250, timeout = 15000)
{
    await page.evaluate(async ([quietMs, timeout]) => {
        const start = performance.now();
        let last = window.vortanPage.draws, since = performance.now();
        while (performance.now() - start < timeout) {
            await new Promise((r) => setTimeout(r, 25));
            if (window.vortanPage.draws !== last) {
                last = window.vortanPage.draws;
                since = performance.now();
            } else if (performance.now() - since >= quietMs && !window.vortanPage.addressDue) {
                return;
            }
        }
    }, [quietMs, timeout]);
}
