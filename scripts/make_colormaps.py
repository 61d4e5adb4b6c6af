#!/usr/bin/env python3
"""Writes src/core/field/colormap_tables.inc: the field's three colour maps as
256 entries each (0x00BBGGRR, as the canvas reads a pixel back).

- viridis: matplotlib's published table (colormaps/viridis.txt);
- cool-warm: Moreland's diverging map ("Diverging Color Maps for Scientific
  Visualization", 2009), interpolated in his Msh space between the blue
  (59, 76, 192) and the red (180, 4, 38) through a white of M = 88;
- grey: linear in CIE L* from 10 to 95, for printing.

Run from the repository's top: python3 scripts/make_colormaps.py
"""
import math
import os

N = 256
WHITE = (0.95047, 1.0, 1.08883)  # D65


def to_linear(c):
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def from_linear(c):
    c = min(max(c, 0.0), 1.0)
    return 12.92 * c if c <= 0.0031308 else 1.055 * c ** (1 / 2.4) - 0.055


def f_lab(t):
    return t ** (1 / 3) if t > (6 / 29) ** 3 else t / (3 * (6 / 29) ** 2) + 4 / 29


def f_lab_inv(t):
    return t ** 3 if t > 6 / 29 else 3 * (6 / 29) ** 2 * (t - 4 / 29)


def rgb_to_lab(rgb):
    r, g, b = (to_linear(c) for c in rgb)
    x = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b
    y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b
    z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b
    fx, fy, fz = f_lab(x / WHITE[0]), f_lab(y / WHITE[1]), f_lab(z / WHITE[2])
    return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)


def lab_to_rgb(lab):
    L, a, b = lab
    fy = (L + 16) / 116
    x = WHITE[0] * f_lab_inv(fy + a / 500)
    y = WHITE[1] * f_lab_inv(fy)
    z = WHITE[2] * f_lab_inv(fy - b / 200)
    r = 3.2404542 * x - 1.5371385 * y - 0.4985314 * z
    g = -0.9692660 * x + 1.8760108 * y + 0.0415560 * z
    bl = 0.0556434 * x - 0.2040259 * y + 1.0572252 * z
    return tuple(from_linear(c) for c in (r, g, bl))


def lab_to_msh(lab):
    L, a, b = lab
    M = math.sqrt(L * L + a * a + b * b)
    return M, math.acos(L / M), math.atan2(b, a)


def msh_to_lab(msh):
    M, s, h = msh
    return M * math.cos(s), M * math.sin(s) * math.cos(h), M * math.sin(s) * math.sin(h)


def adjust_hue(msh, m_unsat):
    M, s, h = msh
    if M >= m_unsat:
        return h
    spin = s * math.sqrt(m_unsat ** 2 - M ** 2) / (M * math.sin(s))
    return h + spin if h > -math.pi / 3 else h - spin


def diverging(rgb1, rgb2, t):
    M1, s1, h1 = lab_to_msh(rgb_to_lab(rgb1))
    M2, s2, h2 = lab_to_msh(rgb_to_lab(rgb2))
    if s1 > 0.05 and s2 > 0.05 and abs(h1 - h2) > math.pi / 3:
        mid = max(M1, M2, 88.0)
        if t < 0.5:
            M2, s2, h2, t = mid, 0.0, 0.0, 2 * t
        else:
            M1, s1, h1, t = mid, 0.0, 0.0, 2 * t - 1
    if s1 < 0.05 and s2 > 0.05:
        h1 = adjust_hue((M2, s2, h2), M1)
    elif s2 < 0.05 and s1 > 0.05:
        h2 = adjust_hue((M1, s1, h1), M2)
    msh = ((1 - t) * M1 + t * M2, (1 - t) * s1 + t * s2, (1 - t) * h1 + t * h2)
    return lab_to_rgb(msh_to_lab(msh))


def colour(rgb):
    r, g, b = (int(round(c * 255)) for c in rgb)
    return (b << 16) | (g << 8) | r


def table(name, rows):
    assert len(rows) == N
    out = ["constexpr TColor %s[%d] = {" % (name, N)]
    for i in range(0, N, 8):
        out.append("    " + ", ".join("0x%06X" % colour(c) for c in rows[i:i + 8]) + ",")
    out.append("};")
    return "\n".join(out)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "colormaps", "viridis.txt")) as f:
        viridis = [tuple(float(v) for v in line.split()) for line in f if line.strip() and not line.startswith("#")]
    cool, warm = (59 / 255, 76 / 255, 192 / 255), (180 / 255, 4 / 255, 38 / 255)
    coolwarm = [diverging(cool, warm, (i + 0.5) / N) for i in range(N)]
    grey = [lab_to_rgb((10 + 85 * (i + 0.5) / N, 0, 0)) for i in range(N)]
    text = ["// Written by scripts/make_colormaps.py; do not edit.", "",
            table("ViridisTable", viridis), "", table("CoolWarmTable", coolwarm), "", table("GreyTable", grey), ""]
    path = os.path.join(here, "..", "src", "core", "field", "colormap_tables.inc")
    with open(path, "w") as f:
        f.write("\n".join(text))


if __name__ == "__main__":
    main()
