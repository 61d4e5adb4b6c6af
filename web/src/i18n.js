// The page's own texts go through the same .ts file as the program's: the
// build turns its finished entries into i18n/ru.json, keyed by context,
// U+0004 and the English source.
let table = {};
let language = 'en';

export function setLanguage(lang, entries) {
  language = lang;
  table = entries && typeof entries === 'object' ? entries : {};
}

export const currentLanguage = () => language;

export function qsTranslate(context, source) {
  const t = table[context + '\u0004' + source];
  return typeof t === 'string' && t ? t : source;
}

// %1 … %9 filled in order, as Qt's arg() does.
export function fill(text, ...args) {
  return text.replace(/%([1-9])/g, (m, n) => (args[n - 1] !== undefined ? String(args[n - 1]) : m));
}

// lupdate's JavaScript parser reads plain scripts only (no modules), so the
// page's texts are written in texts.js, which calls this global.
globalThis.qsTranslate = qsTranslate;

// The page's language: the address's `lang`, else the browser's first
// language. The page and its worker (which paints the first picture) both
// decide so.
export function addressLanguage(fragment) {
  const m = /(?:^|&)lang=([^&]*)/.exec(String(fragment).replace(/^#/, ''));
  return m && (m[1] === 'ru' || m[1] === 'en') ? m[1] : null;
}

export function browserLanguage() {
  const langs = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en'];
  return /^ru\b/i.test(langs[0] || '') ? 'ru' : 'en';
}

// The language's table as the build made it (i18n/ru.json), {} for English
// or when it cannot be had.
export async function languageTable(lang) {
  if (lang !== 'ru') return {};
  try {
    const r = await fetch(new URL('./i18n/ru.json', import.meta.url));
    return r.ok ? await r.json() : {};
  } catch {
    return {};
  }
}
