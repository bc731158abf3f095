#!/usr/bin/env python3
"""The colours of the eight country groups: how far apart they are, and a search for better ones.

    tools/group_colours.py                      measure the colours in src/view/palette.cpp
    tools/group_colours.py measure #RRGGBB ...   measure eight colours given
    tools/group_colours.py search SEED [RUNS]    look for eight colours, from a random seed
    tools/group_colours.py refine SEED #RRGGBB ... nudge eight colours further apart

The game's colours came from `search 9 15`, with the blue made bluer by hand (#B9C8FA), then
`refine 4` on those eight.

Distances are CIEDE2000 between every two groups, in normal vision and in simulated
protanopia, deuteranopia and tritanopia (Machado, Oliveira and Fernandes 2009, severity 1,
applied to linear RGB). Contrast is that of the ring's near-black ink #202020 on each colour,
as WCAG 2 computes it. Pure Python, no packages needed.
"""
import colorsys
import math
import os
import random
import re
import sys

INK = (0x20, 0x20, 0x20)

MACHADO = {
    'normal': None,
    'protan': [[0.152286, 1.052583, -0.204868], [0.114503, 0.786281, 0.099216], [-0.003882, -0.048116, 1.051998]],
    'deutan': [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413], [-0.011820, 0.042940, 0.968881]],
    'tritan': [[1.255528, -0.076749, -0.178779], [-0.078411, 0.930809, 0.147602], [0.004733, 0.691367, 0.303900]],
}

# The groups in the board's order, each kept in its own window of hue (degrees of HLS hue), so
# that every group keeps the colour players expect of it.
GROUPS = ['purple', 'sky blue', 'pink', 'orange', 'red', 'yellow', 'green', 'blue']
HUE_WINDOWS = [(268, 295), (188, 210), (320, 345), (24, 38), (352, 368), (46, 58), (105, 145), (220, 240)]
LIGHTNESS = (0.58, 0.90)   # HLS lightness
SATURATION = (0.40, 0.90)  # HLS saturation
MIN_CONTRAST = 7.0         # the ink on every ground; 4.5 is the least the game allows
MAX_L = 92                 # CIE L*: no ground so pale that it reads as white beside the board
# CIE C*ab: every ground a colour, not a tint of grey, the warm ones clearly so; none so loud
# that it outshouts the flags and tokens.
MIN_CHROMA = [32, 22, 24, 46, 32, 40, 30, 26]
MAX_CHROMA = 60


def linear(c):
    c /= 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def simulate(rgb, model):
    lin = [linear(c) for c in rgb]
    m = MACHADO[model]
    if m is None:
        return lin
    return [min(1, max(0, sum(m[i][j] * lin[j] for j in range(3)))) for i in range(3)]


def lab(lin):
    r, g, b = lin
    x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047
    y = 0.2126 * r + 0.7152 * g + 0.0722 * b
    z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883
    f = lambda t: t ** (1 / 3) if t > 0.008856 else 7.787 * t + 16 / 116
    return (116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z)))


def de2000(p, q):
    l1, a1, b1 = p
    l2, a2, b2 = q
    c1, c2 = math.hypot(a1, b1), math.hypot(a2, b2)
    cm = (c1 + c2) / 2
    g = 0.5 * (1 - math.sqrt(cm ** 7 / (cm ** 7 + 25 ** 7)))
    a1p, a2p = (1 + g) * a1, (1 + g) * a2
    c1p, c2p = math.hypot(a1p, b1), math.hypot(a2p, b2)
    h1p = math.degrees(math.atan2(b1, a1p)) % 360
    h2p = math.degrees(math.atan2(b2, a2p)) % 360
    dlp, dcp = l2 - l1, c2p - c1p
    dh = h2p - h1p
    if c1p * c2p == 0:
        dh = 0
    elif dh > 180:
        dh -= 360
    elif dh < -180:
        dh += 360
    dhp = 2 * math.sqrt(c1p * c2p) * math.sin(math.radians(dh / 2))
    lm, cmp_ = (l1 + l2) / 2, (c1p + c2p) / 2
    if c1p * c2p == 0:
        hm = h1p + h2p
    elif abs(h1p - h2p) <= 180:
        hm = (h1p + h2p) / 2
    elif h1p + h2p < 360:
        hm = (h1p + h2p + 360) / 2
    else:
        hm = (h1p + h2p - 360) / 2
    t = (1 - 0.17 * math.cos(math.radians(hm - 30)) + 0.24 * math.cos(math.radians(2 * hm))
         + 0.32 * math.cos(math.radians(3 * hm + 6)) - 0.20 * math.cos(math.radians(4 * hm - 63)))
    dth = 30 * math.exp(-((hm - 275) / 25) ** 2)
    rc = 2 * math.sqrt(cmp_ ** 7 / (cmp_ ** 7 + 25 ** 7))
    sl = 1 + 0.015 * (lm - 50) ** 2 / math.sqrt(20 + (lm - 50) ** 2)
    sc = 1 + 0.045 * cmp_
    sh = 1 + 0.015 * cmp_ * t
    rt = -math.sin(math.radians(2 * dth)) * rc
    return math.sqrt((dlp / sl) ** 2 + (dcp / sc) ** 2 + (dhp / sh) ** 2 + rt * (dcp / sc) * (dhp / sh))


def luminance(rgb):
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(rgb, ink=INK):
    a, b = luminance(rgb), luminance(ink)
    return (max(a, b) + 0.05) / (min(a, b) + 0.05)


def smallest_distances(colours):
    """The smallest CIEDE2000 between two groups, per vision model, with the pair."""
    out = {}
    for model in MACHADO:
        labs = [lab(simulate(c, model)) for c in colours]
        best = None
        for i in range(len(colours)):
            for j in range(i + 1, len(colours)):
                d = de2000(labs[i], labs[j])
                if best is None or d < best[0]:
                    best = (d, i, j)
        out[model] = best
    return out


def hexa(rgb):
    return '#%02X%02X%02X' % tuple(int(round(x)) for x in rgb)


def parse(text):
    text = text.lstrip('#')
    return tuple(int(text[k:k + 2], 16) for k in (0, 2, 4))


def from_palette():
    """The eight group colours as the game has them."""
    here = os.path.dirname(os.path.abspath(__file__))
    source = open(os.path.join(here, '..', 'src', 'view', 'palette.cpp'), encoding='utf-8').read()
    body = re.search(r'GroupColour\(int group\).*?\{(.*?)\};', source, re.S).group(1)
    values = re.findall(r'0x([0-9A-Fa-f]{6})', body)
    return [parse(v) for v in values[1:9]]


def report(colours):
    for name, c in zip(GROUPS, colours):
        l, a, b = lab([linear(x) for x in c])
        print('%-9s %s  L* %4.1f  C* %4.1f  contrast %4.1f : 1' % (name, hexa(c), l, math.hypot(a, b), contrast(c)))
    for model, (d, i, j) in smallest_distances(colours).items():
        print('smallest CIEDE2000, %-6s %5.1f  (%s and %s)' % (model, d, GROUPS[i], GROUPS[j]))
    print('least contrast %.2f : 1' % min(contrast(c) for c in colours))


def make(h, l, s):
    return tuple(255 * x for x in colorsys.hls_to_rgb((h % 360) / 360, l, s))


def acceptable(rgb, group):
    l, a, b = lab([linear(x) for x in rgb])
    chroma = math.hypot(a, b)
    return contrast(rgb) >= MIN_CONTRAST and l <= MAX_L and MIN_CHROMA[group] <= chroma <= MAX_CHROMA


def in_window(rgb, group):
    h = colorsys.rgb_to_hls(*[x / 255 for x in rgb])[0] * 360
    lo, hi = HUE_WINDOWS[group]
    return lo <= h <= hi or lo <= h + 360 <= hi


def refine(seed, colours):
    """Small steps of each colour, kept while no vision loses: the colour-blind ones first,
    normal vision weighed at 1 / 1.6 against them."""
    rng = random.Random(seed)
    colours = list(colours)

    def score(cs):
        d = smallest_distances(cs)
        blind = min(d[k][0] for k in ('protan', 'deutan', 'tritan'))
        return (min(blind, d['normal'][0] / 1.6), d['normal'][0])

    s = score(colours)
    for _ in range(4000):
        i = rng.randrange(8)
        old = colours[i]
        new = tuple(min(255, max(0, v + rng.randint(-4, 4))) for v in old)
        if not (acceptable(new, i) and in_window(new, i)):
            continue
        colours[i] = new
        s2 = score(colours)
        if s2 >= s:
            s = s2
        else:
            colours[i] = old
    report(colours)
    print(' '.join(hexa(c) for c in colours))


def search(seed, runs):
    rng = random.Random(seed)

    def fresh(i):
        while True:
            p = [rng.uniform(*HUE_WINDOWS[i]), rng.uniform(*LIGHTNESS), rng.uniform(*SATURATION)]
            if acceptable(make(*p), i):
                return p

    def score(params):
        return min(d for d, _, _ in smallest_distances([make(*p) for p in params]).values())

    best = None
    for _ in range(runs):
        params = [fresh(i) for i in range(8)]
        s = score(params)
        for _ in range(1500):
            i = rng.randrange(8)
            old = list(params[i])
            h = min(HUE_WINDOWS[i][1], max(HUE_WINDOWS[i][0], old[0] + rng.gauss(0, 3)))
            l = min(LIGHTNESS[1], max(LIGHTNESS[0], old[1] + rng.gauss(0, 0.03)))
            sa = min(SATURATION[1], max(SATURATION[0], old[2] + rng.gauss(0, 0.05)))
            if not acceptable(make(h, l, sa), i):
                continue
            params[i] = [h, l, sa]
            s2 = score(params)
            if s2 >= s:
                s = s2
            else:
                params[i] = old
        if best is None or s > best[0]:
            best = (s, [list(p) for p in params])
    colours = [tuple(round(x) for x in make(*p)) for p in best[1]]
    report(colours)
    print(' '.join(hexa(c) for c in colours))


def main(argv):
    if len(argv) >= 2 and argv[1] == 'search':
        search(int(argv[2]) if len(argv) > 2 else 1, int(argv[3]) if len(argv) > 3 else 5)
    elif len(argv) >= 11 and argv[1] == 'refine':
        refine(int(argv[2]), [parse(c) for c in argv[3:11]])
    elif len(argv) >= 2 and argv[1] == 'measure':
        report([parse(c) for c in argv[2:10]])
    else:
        report(from_palette())


if __name__ == '__main__':
    main(sys.argv)
