// The page's first picture, which its worker paints before the page has
// built anything: the drawing an address asks for, as the page asks for it,
// and for the plain address (no keys but the language), the picture the
// build had the core draw (first/LANG.json), painted before the core is
// even compiled.

// The drawing request for an address the core has read (its `address`
// answer), or null.
export function addressDrawing(scene) {
  if (!scene || !scene.flow) return null;
  const view = scene.view || {};
  return {
    op: 'draw', flow: scene.flow, values: scene.inputs || {}, picture: view.picture || 'streamlines',
    field: view.field || 'none', net: view.net || 0, grey: false, probes: view.probes || [],
    particles: view.particles || 'none', time: view.time || 0,
  };
}

// Whether an address opens the defaults: nothing in it but the language.
export function plainAddress(fragment) {
  const keys = String(fragment).replace(/^#/, '').split('&').filter(Boolean).map((kv) => kv.split('=')[0]);
  return keys.every((k) => k === 'lang');
}

// The built picture of the plain address in `lang`, or null.
export async function builtPicture(lang) {
  try {
    const r = await fetch(new URL(`./first/${lang === 'ru' ? 'ru' : 'en'}.json`, import.meta.url));
    const built = r.ok ? await r.json() : null;
    return built && built.picture && Array.isArray(built.picture.items) ? built.picture : null;
  } catch {
    return null;
  }
}
