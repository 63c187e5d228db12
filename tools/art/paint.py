"""Small painting helpers shared by the generators: patterns, highlights, faces."""
import math
import random

import geom as G
import palette as P


def pattern(svg, sil, kind, color, seed=0):
    """Fill the inside of the convex outline `sil` with a pattern of `color`."""
    x0, y0, x1, y1 = G.bounds(sil)
    if kind == "stripes":
        y = y0 + 3
        while y < y1:
            svg.poly(G.clip(G.band(y, y + 4.5), sil), fill=color)
            y += 10
    elif kind == "vstripes":
        x = x0 + 3
        while x < x1:
            svg.poly(G.clip(G.rect(x, -1000, x + 4.5, 1000), sil), fill=color)
            x += 10
    elif kind == "camo":
        rng = random.Random(seed)
        area = (x1 - x0) * (y1 - y0)
        for _ in range(max(3, int(area / 180))):
            cx, cy = rng.uniform(x0, x1), rng.uniform(y0, y1)
            blob = G.rotate(G.ellipse(cx, cy, rng.uniform(3, 6), rng.uniform(2, 3.5), 16), rng.uniform(0, 180), cx, cy)
            svg.poly(G.clip(blob, sil), fill=color[_ % len(color)] if isinstance(color, list) else color)
    elif kind == "dots":
        row = 0
        y = y0 + 5
        while y < y1:
            x = x0 + (4 if row % 2 else 9)
            while x < x1:
                svg.poly(G.clip(G.circle(x, y, 2.6, 12), G.inset(sil, 1)), fill=color)
                x += 11
            y += 9
            row += 1


def limb_highlight(svg, sil, opacity=P.HIGHLIGHT_OPACITY):
    """A thin light streak down the left side of a limb (light comes from the upper left)."""
    x0, y0, x1, y1 = G.bounds(sil)
    w = x1 - x0
    streak = G.capsule(x0 + w * 0.3, y0 + 4, y1 - 6, max(1.5, w * 0.13))
    svg.highlight(G.clip(streak, G.inset(sil, 2)), opacity)


def body_highlight(svg, sil, opacity=P.HIGHLIGHT_OPACITY):
    """A soft oval on the upper left of a torso piece."""
    x0, y0, x1, y1 = G.bounds(sil)
    w, h = x1 - x0, y1 - y0
    oval = G.rotate(G.ellipse(x0 + w * 0.27, y0 + h * 0.33, w * 0.13, h * 0.28, 24), 15, x0 + w * 0.27, y0 + h * 0.33)
    svg.highlight(G.clip(oval, G.inset(sil, 2.5)), opacity)


def head_highlight(svg, sil, opacity=P.HIGHLIGHT_OPACITY):
    oval = G.rotate(G.ellipse(-9, -9, 5, 8, 20), 30, -9, -9)
    svg.highlight(G.clip(oval, G.inset(sil, 2.5)), opacity)


# faces -----------------------------------------------------------------------
BACK_EYE = 1.0     # x of the eye further from the viewer
FRONT_EYE = 12.0   # x of the nearer eye
EYE_Y = -1.0


def eye(svg, x, y=EYE_Y, look=1.2, rx=3.6, ry=4.6, pupil=2.2):
    svg.poly(G.ellipse(x, y, rx, ry, 18), fill=P.WHITE, stroke=P.INK, sw=1.5)
    svg.circle(x + look, y + 0.5, pupil, P.INK)
    svg.circle(x + look - 0.8, y - 0.6, 0.7, P.WHITE)


def eyes(svg, y=EYE_Y):
    eye(svg, BACK_EYE, y)
    eye(svg, FRONT_EYE, y)


def brows(svg, y=-8.5, tilt=0.0, color=P.INK, w=2.2):
    """tilt > 0 frowns (the inner ends go down)."""
    for x in (BACK_EYE, FRONT_EYE):
        inner = 1 if x == BACK_EYE else -1
        svg.line([(x - 3, y - tilt * inner), (x + 3, y + tilt * inner)], color, w)


def smile(svg, x0=4.0, x1=15.0, y=11.0, depth=3.0, w=2.2):
    pts = [(x0 + (x1 - x0) * t, y + depth * math.sin(math.pi * t)) for t in [i / 8 for i in range(9)]]
    svg.line(pts, P.INK, w)


def flat_mouth(svg, x0=5.0, x1=14.0, y=12.0):
    svg.line([(x0, y), (x1, y - 0.5)], P.INK, 2.2)


def cap_above(fringe, outline_poly):
    """The region above the polyline `fringe` (left to right) that lies inside the convex outline."""
    region = [(-1000, -1000), (1000, -1000), (1000, fringe[-1][1])] + list(reversed(fringe)) + [(-1000, fringe[0][1])]
    return G.clip(region, outline_poly)
