// Builds the browser edition into build-web/site (or $WEB_BUILD/site): the
// page's script bundled by esbuild, the core module, the formulas, the icons,
// the Russian table from translations/vortan_ru.ts, what the core says ahead
// of the page (the models, the defaults' picture), and the service worker
// with the list of files it keeps offline.
import { build } from 'esbuild';
import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import { copyFileSync, existsSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { createRequire } from 'node:module';
import { addressDrawing } from './src/first_picture.js';

const web = dirname(fileURLToPath(import.meta.url));
const root = resolve(web, '..');
const webBuild = resolve(root, process.env.WEB_BUILD || 'build-web');
const site = join(webBuild, 'site');
// The core module `make wasm` builds; another folder may stand in for it.
const core = resolve(process.env.VORTAN_WEB_CORE || join(webBuild, 'module'));

function fail(message) {
  console.error('web/build.mjs: ' + message);
  process.exit(1);
}

const entities = { lt: '<', gt: '>', amp: '&', quot: '"', apos: "'" };
function decode(text) {
  return text.replace(/&(#x[0-9a-fA-F]+|#[0-9]+|[a-z]+);/g, (m, e) => {
    if (e[0] === '#') {
      const code = e[1] === 'x' ? parseInt(e.slice(2), 16) : parseInt(e.slice(1), 10);
      return Number.isFinite(code) ? String.fromCodePoint(code) : m;
    }
    return e in entities ? entities[e] : m;
  });
}

// Every finished translation of the .ts file, keyed by context, U+0004 and
// source (numerus forms are left out: the page and the module use none).
export function translationTable(ts) {
  const table = {};
  const contexts = ts.matchAll(/<context>([\s\S]*?)<\/context>/g);
  for (const [, context] of contexts) {
    const name = /<name>([\s\S]*?)<\/name>/.exec(context);
    if (!name) continue;
    const contextName = decode(name[1]);
    for (const [, attributes, body] of context.matchAll(/<message\b([^>]*)>([\s\S]*?)<\/message>/g)) {
      if (/numerus\s*=\s*"yes"/.test(attributes)) continue;
      const source = /<source>([\s\S]*?)<\/source>/.exec(body);
      const translation = /<translation\b([^>]*?)(?:\/>|>([\s\S]*?)<\/translation>)/.exec(body);
      if (!source || !translation || /\btype\s*=/.test(translation[1]) || !translation[2]) continue;
      const key = contextName + '\u0004' + decode(source[1]);
      // A disambiguated entry stands in only where the plain one is missing.
      if (/<comment>/.test(body) && key in table) continue;
      table[key] = decode(translation[2]);
    }
  }
  return table;
}

function filesUnder(dir) {
  const out = [];
  for (const name of readdirSync(dir).sort()) {
    const path = join(dir, name);
    if (statSync(path).isDirectory()) out.push(...filesUnder(path));
    else out.push(path);
  }
  return out;
}

// What the core module says in each language and the page would otherwise
// first ask of it: the flows' models (its `models` answer), so that the
// page's own thread does not first compile the code that describes them
// (some 100 ms); and the plain address's picture (its drawing of the
// defaults), which the page's worker paints before the module is compiled.
async function fromCore(tables) {
  // Under node, emscripten's ES module looks for CommonJS's require and __dirname.
  globalThis.require ??= createRequire(import.meta.url);
  globalThis.__dirname ??= core;
  const createVortan = (await import(pathToFileURL(join(core, 'vortan-core.mjs')).href)).default;
  const module = await createVortan({ wasmBinary: readFileSync(join(core, 'vortan-core.wasm')) });
  const call = (request) => JSON.parse(module.ccall('vortan_call', 'string', ['string'], [JSON.stringify(request)]));
  const models = {}, pictures = {};
  for (const [lang, table] of Object.entries(tables)) {
    const set = call({ op: 'language', lang, table });
    const described = call({ op: 'models' });
    if (set.error || described.error || !Array.isArray(described.models)) fail(`the core module describes no models in ${lang}: ${set.error || described.error}`);
    models[lang] = described;
    const request = addressDrawing(call({ op: 'address', fragment: '' }));
    const drawn = request && call(request);
    if (!drawn || drawn.error || !drawn.picture) fail(`the core module draws no picture of the defaults in ${lang}: ${drawn && drawn.error}`);
    pictures[lang] = { picture: drawn.picture };
  }
  return { models, pictures };
}

async function main() {
  for (const name of ['vortan-core.mjs', 'vortan-core.wasm'])
    if (!existsSync(join(core, name))) fail(`${join(core, name)} is missing: run \`make wasm\` first`);

  rmSync(site, { recursive: true, force: true });
  mkdirSync(join(site, 'formulas'), { recursive: true });
  mkdirSync(join(site, 'icons'), { recursive: true });
  mkdirSync(join(site, 'i18n'), { recursive: true });

  await build({
    entryPoints: { app: join(web, 'src', 'main.js'), 'core-worker': join(web, 'src', 'core_worker.js') },
    bundle: true,
    splitting: true,
    minify: true,
    format: 'esm',
    target: ['es2020'],
    outdir: site,
    loader: { '.css': 'css' },
    legalComments: 'none',
    logLevel: 'warning',
  });

  for (const name of ['index.html', 'style.css', 'manifest.webmanifest']) copyFileSync(join(web, name), join(site, name));
  for (const name of ['vortan-core.mjs', 'vortan-core.wasm']) copyFileSync(join(core, name), join(site, name));
  const formulas = join(root, 'resources', 'formulas');
  for (const name of readdirSync(formulas)) if (name.endsWith('.svg')) copyFileSync(join(formulas, name), join(site, 'formulas', name));

  const icon = join(root, 'packaging', 'vortan.svg');
  copyFileSync(icon, join(site, 'icons', 'vortan.svg'));
  // 72: the page's own header, 36 px at twice the pixels (a picture the page
  // decodes off its thread, where an SVG makes a document on it).
  for (const size of [72, 192, 512]) {
    try {
      execFileSync('rsvg-convert', ['-w', String(size), '-h', String(size), '-o', join(site, 'icons', `vortan-${size}.png`), icon]);
    } catch (e) {
      fail(`rsvg-convert could not make the ${size} px icon (${e.message}); it comes with librsvg2-bin`);
    }
  }

  const table = translationTable(readFileSync(join(root, 'translations', 'vortan_ru.ts'), 'utf8'));
  writeFileSync(join(site, 'i18n', 'ru.json'), JSON.stringify(table));
  const { models, pictures } = await fromCore({ en: {}, ru: table });
  writeFileSync(join(site, 'models.json'), JSON.stringify(models));
  mkdirSync(join(site, 'first'));
  for (const [lang, picture] of Object.entries(pictures)) writeFileSync(join(site, 'first', `${lang}.json`), JSON.stringify(picture));

  // The service worker keeps every file; its version follows their contents.
  const files = filesUnder(site).map((f) => relative(site, f).split('\\').join('/'));
  const hash = createHash('sha256');
  for (const f of files) hash.update(f).update(readFileSync(join(site, f)));
  const version = hash.digest('hex').slice(0, 16);
  const list = ['./', ...files.map((f) => './' + f)];
  let sw = readFileSync(join(web, 'sw.js'), 'utf8');
  sw = sw.replace("const VERSION = 'dev';", `const VERSION = '${version}';`).replace("const FILES = ['./'];", `const FILES = ${JSON.stringify(list)};`);
  if (!sw.includes(version)) fail('sw.js has lost its VERSION line');
  writeFileSync(join(site, 'sw.js'), sw);
  console.log(`site: ${relative(process.cwd(), site) || '.'} (${files.length + 1} files, version ${version}, ${Object.keys(table).length} translations)`);
}

main().catch((e) => fail(e.stack || String(e)));
