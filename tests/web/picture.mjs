// Pictures compared as sets of ink: a PNG read back, its dark pixels, and
// how far each lies from the other picture's nearest dark pixel.

import zlib from 'node:zlib';

// The PNGs both painters write: 8 bits a sample, not interlaced.
export function decodePng(buffer)
{
    if (buffer.readUInt32BE(0) !== 0x89504e47)
        throw new Error('not a PNG');
    let width = 0, height = 0, depth = 0, type = 0, interlace = 0, palette = null;
    const data = [];
    for (let at = 8; at < buffer.length;) {
        const length = buffer.readUInt32BE(at);
        const name = buffer.toString('latin1', at + 4, at + 8);
        const body = buffer.subarray(at + 8, at + 8 + length);
        if (name === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            depth = body[8];
            type = body[9];
            interlace = body[12];
        } else if (name === 'PLTE') {
            palette = body;
        } else if (name === 'IDAT') {
            data.push(body);
        }
        at += 12 + length;
    }
    const channels = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 }[type];
    if (depth !== 8 || interlace !== 0 || !channels)
        throw new Error(`PNG of bit depth ${depth}, colour type ${type}, interlace ${interlace} not read here`);
    const raw = zlib.inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const pixels = Buffer.alloc(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        const out = pixels.subarray(y * stride, (y + 1) * stride);
        const up = y > 0 ? pixels.subarray((y - 1) * stride, y * stride) : null;
        for (let i = 0; i < stride; ++i) {
            const a = i >= channels ? out[i - channels] : 0;
            const b = up ? up[i] : 0;
            const c = up && i >= channels ? up[i - channels] : 0;
            let v = line[i];
            if (filter === 1) v += a;
            else if (filter === 2) v += b;
            else if (filter === 3) v += (a + b) >> 1;
            else if (filter === 4) {
                const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
                v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            }
            out[i] = v & 255;
        }
    }
    const rgba = Buffer.alloc(width * height * 4);
    for (let i = 0; i < width * height; ++i) {
        let r, g, b, alpha = 255;
        const p = pixels.subarray(i * channels, (i + 1) * channels);
        if (type === 0 || type === 4) {
            r = g = b = p[0];
            if (type === 4) alpha = p[1];
        } else if (type === 3) {
            [r, g, b] = palette.subarray(p[0] * 3, p[0] * 3 + 3);
        } else {
            [r, g, b] = p;
            if (type === 6) alpha = p[3];
        }
        rgba.set([r, g, b, alpha], i * 4);
    }
    return { width, height, rgba };
}

export function decodeDataUrl(url)
{
    const m = /^data:image\/png;base64,(.*)$/s.exec(url || '');
    if (!m)
        throw new Error(`not a PNG data URL: ${String(url).slice(0, 40)}…`);
    return decodePng(Buffer.from(m[1], 'base64'));
}

// Ink: a pixel at least half as dark as the line's colour over white in some
// channel (red, blue, black and grey lines all count; anti-aliased edges with
// less than half the coverage do not, in either picture).
export function ink(image)
{
    const out = new Uint8Array(image.width * image.height);
    for (let i = 0; i < out.length; ++i) {
        const a = image.rgba[i * 4 + 3] / 255;
        const lowest = Math.min(image.rgba[i * 4], image.rgba[i * 4 + 1], image.rgba[i * 4 + 2]) * a + 255 * (1 - a);
        out[i] = lowest < 128 ? 1 : 0;
    }
    return out;
}

// Squared distance of every pixel to the nearest set one (exact, by rows then
// columns with lower envelopes of parabolas).
function distances(set, width, height)
{
    const big = 1e20;
    const d = new Float64Array(width * height);
    for (let i = 0; i < d.length; ++i)
        d[i] = set[i] ? 0 : big;
    const n = Math.max(width, height);
    const f = new Float64Array(n), out = new Float64Array(n), z = new Float64Array(n + 1);
    const v = new Int32Array(n);
    const pass = (count) => {
        let k = 0;
        v[0] = 0;
        z[0] = -Infinity;
        z[1] = Infinity;
        for (let q = 1; q < count; ++q) {
            let s;
            while ((s = (f[q] + q * q - (f[v[k]] + v[k] * v[k])) / (2 * q - 2 * v[k])) <= z[k])
                --k;
            ++k;
            v[k] = q;
            z[k] = s;
            z[k + 1] = Infinity;
        }
        k = 0;
        for (let q = 0; q < count; ++q) {
            while (z[k + 1] < q)
                ++k;
            out[q] = (q - v[k]) * (q - v[k]) + f[v[k]];
        }
    };
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) f[x] = d[y * width + x];
        pass(width);
        for (let x = 0; x < width; ++x) d[y * width + x] = out[x];
    }
    for (let x = 0; x < width; ++x) {
        for (let y = 0; y < height; ++y) f[y] = d[y * width + x];
        pass(height);
        for (let y = 0; y < height; ++y) d[y * width + x] = out[y];
    }
    return d;
}

// Every ink pixel of each picture, outside the masked boxes ([x1, y1, x2, y2]
// in these pixels), within `tolerance` px of ink in the other. Returns a
// message naming the worst places, or '' when they agree.
export function compareInk(a, b, { tolerance = 2, masked = [], names = ['page', 'native'] } = {})
{
    if (a.width !== b.width || a.height !== b.height)
        return `${names[0]} is ${a.width}×${a.height}, ${names[1]} ${b.width}×${b.height}`;
    const { width, height } = a;
    const keep = new Uint8Array(width * height).fill(1);
    for (const [x1, y1, x2, y2] of masked)
        for (let y = Math.max(0, Math.floor(y1)); y < Math.min(height, Math.ceil(y2)); ++y)
            for (let x = Math.max(0, Math.floor(x1)); x < Math.min(width, Math.ceil(x2)); ++x)
                keep[y * width + x] = 0;
    const sets = [ink(a), ink(b)];
    const problems = [];
    for (const [from, to] of [[0, 1], [1, 0]]) {
        const d = distances(sets[to], width, height);
        let count = 0, total = 0, worst = 0, where = [];
        for (let i = 0; i < d.length; ++i) {
            if (!sets[from][i] || !keep[i])
                continue;
            ++total;
            if (d[i] > tolerance * tolerance) {
                ++count;
                if (d[i] > worst)
                    worst = d[i];
                if (where.length < 5)
                    where.push(`(${i % width}, ${Math.floor(i / width)})`);
            }
        }
        if (total === 0)
            problems.push(`${names[from]} has no ink outside the masked texts`);
        else if (count > 0)
            problems.push(`${count} of ${names[from]}'s ${total} ink pixels lie farther than ${tolerance} px from ` +
                `${names[to]}'s (the farthest ${worst >= 1e20 ? 'with none at all' : Math.sqrt(worst).toFixed(1) + ' px'}; ` +
                `first at ${where.join(', ')})`);
    }
    return problems.join('; ');
}

// How much of an image is ink, and how many colours it has: a blank canvas
// has one colour and no ink.
export function inkShare(image)
{
    const set = ink(image);
    let n = 0;
    for (const v of set) n += v;
    const colours = new Set();
    for (let i = 0; i < image.width * image.height && colours.size < 3; ++i)
        colours.add(image.rgba.readUInt32BE(i * 4));
    return { share: n / set.length, colours: colours.size };
}
