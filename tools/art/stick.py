"""Stick-figure skins for the crash mode: bold round bars on the shared rig.

Their Foot is a bare shin and their Boot is the foot, because the crash
ragdoll carries separate boot limbs.
"""
import math

import geom as G
import palette as P
import rig
from svgkit import Svg

STICK_LINE = 2.5

STYLES = {
    "stickman_black": {"fill": "#2B2B35", "eye": P.WHITE},
    "stickman_red": {"fill": P.RED, "eye": P.INK},
    "stickman_blue": {"fill": P.BLUE, "eye": P.INK},
    "stickman_dummy": {"fill": P.YELLOW, "eye": None, "marks": True},
}


def bars_of(part):
    spec = rig.STICK[part]
    shapes = [G.bar(p, q, w) for p, q, w in spec.get("bars", [])]
    if "circle" in spec:
        cx, cy, r = spec["circle"]
        shapes.append(G.circle(cx, cy, r, 40))
    return shapes


def streaks(svg, part):
    """The highlight: a narrow light bar along the upper-left side of each bar."""
    spec = rig.STICK[part]
    for p, q, w in spec.get("bars", []):
        dx, dy = q[0] - p[0], q[1] - p[1]
        length = math.hypot(dx, dy)
        nx, ny = -dy / length, dx / length
        if nx + ny > 0:
            nx, ny = -nx, -ny
        off = w * 0.22
        ux, uy = dx / length, dy / length
        a = (p[0] + nx * off + ux * 1.5, p[1] + ny * off + uy * 1.5)
        b = (q[0] + nx * off - ux * 1.5, q[1] + ny * off - uy * 1.5)
        svg.highlight(G.bar(a, b, w * 0.22, 6), 0.4)
    if "circle" in spec:
        cx, cy, r = spec["circle"]
        svg.highlight(G.rotate(G.ellipse(cx - r * 0.45, cy - r * 0.45, r * 0.22, r * 0.38, 18), 40,
                               cx - r * 0.45, cy - r * 0.45), 0.4)


def marker(svg, cx, cy, r):
    """The crash-test target: a circle in black and yellow quarters."""
    svg.circle(cx, cy, r, P.YELLOW, P.INK, 1.5)
    svg.poly([(cx, cy)] + G.arc(cx, cy, r, -90, 0, 10), fill=P.INK)
    svg.poly([(cx, cy)] + G.arc(cx, cy, r, 90, 180, 10), fill=P.INK)


def draw(part, style):
    st = STYLES[style] if isinstance(style, str) else style
    P_ = rig.PARTS[part]
    s = Svg(P_.w, P_.h)
    s.union(bars_of(part), st["fill"], STICK_LINE)
    streaks(s, part)
    if part == "head":
        if st.get("eye"):
            for x in (2, 11):
                s.poly(G.ellipse(x, 0, 2.4, 3.4, 14), fill=st["eye"])
        if st.get("marks"):
            marker(s, -6, -2, 6.5)
            for x in (3, 12):
                s.poly(G.ellipse(x, 0, 2, 3, 14), fill=P.INK)
    if st.get("marks") and part == "chest":
        marker(s, 0, -2, 4.8)
    if st.get("marks") and part in ("leg", "hand"):
        s.poly(G.clip(G.band(-2, 2), G.bar((0, -20), (0, 20), 12 if part == "leg" else 10)), fill=P.INK)
    return s


def build(root):
    for style in STYLES:
        for part in rig.ORDER:
            draw(part, style).save(f"{root}/skins/{style}/{part}.svg")
