// The core module (web/core-api.md): one JSON call, which never throws here.
let module = null;

export async function loadCore() {
  // Beside the page's own script, wherever the site is put.
  const url = new URL('./vortan-core.mjs', import.meta.url).href;
  const createVortan = (await import(/* @vite-ignore */ url)).default;
  module = await createVortan({ locateFile: (name) => new URL('./' + name, import.meta.url).href });
}

export function call(request) {
  if (!module) return { error: 'The core module is not loaded' };
  try {
    const answer = module.ccall('vortan_call', 'string', ['string'], [JSON.stringify(request)]);
    const parsed = JSON.parse(answer);
    return parsed && typeof parsed === 'object' ? parsed : { error: 'Bad answer' };
  } catch (e) {
    return { error: String((e && e.message) || e) };
  }
}
