"""Particle sprites. Smoke, dust, sparks, rain and snow are white or nearly so,
because the particle system tints them; blood, flame and the blast keep their colours."""
import math

import geom as G
import palette as P
from svgkit import Svg


def _drop(cx, cy, r, tip):
    """A teardrop: a circle of radius r with its point `tip` px above the centre."""
    half = math.degrees(math.asin(r / tip))
    return [(cx, cy - tip)] + G.arc(cx, cy, r, -90 + (90 - half), 270 - (90 - half), 30)


def blood_drop():
    s = Svg(30, 40)
    d = _drop(0, 6, 11, 22)
    s.poly(d, fill=P.BLOOD, stroke="#6E0A10", sw=2)
    s.poly(G.ellipse(-4, 6, 3, 4.5, 14), fill=P.WHITE, opacity=0.45)
    return s


def blood_splat():
    s = Svg(90, 60)
    blobs = [G.ellipse(0, 4, 30, 18, 32)] + [G.circle(x, y, r, 16) for x, y, r in
                                             ((-34, -8, 6), (30, -14, 5), (36, 10, 7), (-28, 18, 5), (8, -20, 4))]
    for b in blobs:
        s.poly(b, fill="#6E0A10", stroke="#6E0A10", sw=3)
    for b in blobs:
        s.poly(b, fill=P.BLOOD)
    s.poly(G.ellipse(-10, -2, 10, 5, 20), fill=P.WHITE, opacity=0.25)
    return s


def spark():
    s = Svg(40, 40)
    s.poly(G.rounded(G.star(0, 0, 19, 4.5, 4, -90), 1), fill=P.WHITE)
    s.poly(G.circle(0, 0, 5, 16), fill="#FFF3B0")
    return s


def _puff(s, blobs, light, shade):
    for b in blobs:
        s.poly(b, fill=shade)
    for b in blobs:
        s.poly(G.clip(G.translate(b, -3, -4), G.inset(b, 0.5)), fill=light)


def smoke():
    s = Svg(100, 100)
    blobs = [G.circle(x, y, r, 32) for x, y, r in ((-16, 8, 26), (14, 10, 24), (0, -12, 28), (-4, 20, 22))]
    _puff(s, blobs, P.WHITE, "#D9DDE3")
    return s


def dust():
    s = Svg(80, 80)
    blobs = [G.circle(x, y, r, 28) for x, y, r in ((-12, 6, 18), (12, 8, 16), (0, -8, 20))]
    _puff(s, blobs, "#F4EEE4", "#D8CDBD")
    return s


def flame():
    s = Svg(60, 90)
    for tip, r, dy, color in ((56, 24, 16, P.RED), (44, 18, 21, P.ORANGE), (30, 12, 26, P.YELLOW), (18, 7, 30, "#FFF6D0")):
        s.poly(_drop(0, dy, r, tip), fill=color)
    return s


def rain_drop():
    s = Svg(12, 40)
    s.poly(G.rounded([(0, -18), (4, 10), (0, 18), (-4, 10)], 3), fill=P.WHITE, opacity=0.85)
    return s


def snowflake():
    s = Svg(30, 30)
    for i in range(3):
        s.line(G.rotate([(-12, 0), (12, 0)], 60 * i), P.WHITE, 3)
        for side in (-1, 1):
            x, y = 8 * math.cos(math.radians(60 * i)), 8 * math.sin(math.radians(60 * i))
            for end in (1, -1):
                s.line([(x * end, y * end), (x * end + 3.5 * math.cos(math.radians(60 * i + 40 * side)) * end,
                                            y * end + 3.5 * math.sin(math.radians(60 * i + 40 * side)) * end)],
                       P.WHITE, 2)
    s.circle(0, 0, 3, P.WHITE)
    return s


def explosion():
    s = Svg(200, 200)
    for ro, ri, color, rot in ((94, 62, P.RED, -90), (78, 52, P.ORANGE, -78), (58, 38, P.YELLOW, -90)):
        s.poly(G.rounded(G.star(0, 0, ro, ri, 12, rot), 6), fill=color, stroke=P.RED_DARK if color == P.RED else None,
               sw=4 if color == P.RED else None)
    s.poly(G.circle(0, 0, 24, 32), fill="#FFF6D0")
    for x, y, r in ((-44, -38, 9), (52, 30, 7), (30, -54, 6)):
        s.poly(G.circle(x, y, r, 16), fill="#FFF6D0", opacity=0.8)
    return s


def muzzle_flash():
    s = Svg(70, 40)
    s.poly(G.rounded([(-30, 0), (-8, -16), (0, -6), (30, 0), (0, 6), (-8, 16)], 2), fill=P.YELLOW)
    s.poly(G.rounded([(-24, 0), (-6, -8), (14, 0), (-6, 8)], 2), fill="#FFF6D0")
    return s


def build(root):
    for name, fn in (("blood_drop", blood_drop), ("blood_splat", blood_splat), ("spark", spark),
                     ("smoke", smoke), ("dust", dust), ("flame", flame), ("rain_drop", rain_drop),
                     ("snowflake", snowflake), ("explosion", explosion), ("muzzle_flash", muzzle_flash)):
        fn().save(f"{root}/effects/{name}.svg")
