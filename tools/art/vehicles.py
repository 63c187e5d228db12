"""Vehicles: two cars and a tank, their wheels and their breakable parts.

Each breakable part covers a dark cavity drawn on the body, so a body that has
shed its door or hood shows the inside. PLACES holds where every wheel and part
sits on its body (px from the body's centre, y down); ART.md lists the same numbers.
"""
import math

import geom as G
import palette as P
from svgkit import Svg

PLACES = {
    "car1": {"wheels": [(-112, 38), (112, 38)], "door": (10, 5), "hood": (111, -9),
             "bumper_front": (177, 28), "bumper_rear": (-177, 28)},
    "car2": {"wheels": [(-128, 44), (132, 44)], "door": (27, 7), "bumper": (205, 30)},
    "tank": {"wheels": [(-156, 54), (-78, 54), (0, 54), (78, 54), (156, 54)], "barrel_hinge": (68, -42),
             "hatch": (-30, -66)},
}

CAR1 = P.RED
CAR1_DARK = P.RED_DARK
CAR2 = P.TEAL
CAR2_DARK = "#1E8279"
# the hood panel of car1, in body coordinates
HOOD1 = G.rounded([(63, -17), (146, -13.5), (160, -7), (160, -1), (63, -1)], [4, 6, 3, 3, 3])
OLIVE = "#6B7B3F"
OLIVE_DARK = "#4E5B2C"
OLIVE_LIGHT = "#8A9A58"


def _glass(s, region):
    s.shape(region, P.GLASS, lw=P.DETAIL)
    x0, y0, x1, y1 = G.bounds(region)
    streak = [(x0 + 14, y1), (x0 + 36, y0), (x0 + 48, y0), (x0 + 26, y1)]
    s.poly(G.clip(streak, G.inset(region, 1)), fill=P.WHITE, opacity=0.55)


def _well(s, body, cx, cy, r):
    s.shape(G.clip(G.circle(cx, cy, r, 40), body), P.CHARCOAL, lw=P.DETAIL)


def _seat(s, x, y):
    s.shape(G.rounded([(x - 10, y - 30), (x + 2, y - 30), (x + 6, y + 2), (x + 30, y + 2), (x + 30, y + 14),
                       (x - 10, y + 14)], 4), P.DARKGREY, lw=P.DETAIL)


def car1_body():
    s = Svg(360, 140)
    lower = G.rounded([(-170, -24), (150, -14), (176, 2), (174, 40), (-172, 40)], [12, 16, 10, 8, 8])
    cabin = G.rounded([(-160, -22), (-140, -64), (18, -66), (72, -18)], [4, 14, 12, 4])
    s.union([lower, cabin], CAR1)
    s.poly(G.clip(G.band(22, 60), lower), fill=CAR1_DARK)
    glass = G.clip(G.inset(cabin, 9), G.band(-100, -26))
    _glass(s, G.clip(glass, G.rect(-200, -200, -46, 200)))
    _glass(s, G.clip(glass, G.rect(-34, -200, 200, 200)))
    # cavities under the door and the hood
    s.shape(G.rrect(-38, -24, 58, 33, 6), P.CHARCOAL, lw=P.DETAIL)
    _seat(s, -14, 12)
    s.shape(G.inset(HOOD1, 3), P.CHARCOAL, lw=P.DETAIL)
    s.shape(G.rrect(84, -13, 130, -3, 3), P.METAL_DARK, lw=1.5)  # the engine
    for wx, wy in PLACES["car1"]["wheels"]:
        _well(s, lower, wx, wy, 45)
    s.shape(G.rrect(164, -6, 178, 6, 3), P.YELLOW, lw=P.DETAIL)       # headlight
    s.shape(G.rrect(-174, -20, -164, -4, 3), "#FF6B6B", lw=P.DETAIL)  # tail light
    s.highlight(G.clip(G.band(-22, -17), G.inset(lower, 3)))
    s.highlight(G.clip(G.band(-63, -58), G.inset(cabin, 3)))
    return s


def car1_door():
    s = Svg(100, 62)
    panel = G.rrect(-47, -28, 47, 28, 6)
    s.shape(panel, CAR1)
    s.poly(G.clip(G.band(17, 40), G.inset(panel, 1.5)), fill=CAR1_DARK)
    s.line([(-40, -18), (40, -18)], P.INK, 1.5, opacity=0.4)
    s.shape(G.rrect(18, -12, 34, -6, 3), P.METAL_LIGHT, lw=1.5)
    s.highlight(G.rrect(-43, -25, 43, -21, 2))
    return s


def car1_hood():
    """The front panel over the engine (HOOD1, moved to the sprite's own centre)."""
    s = Svg(104, 22)
    hx, hy = PLACES["car1"]["hood"]
    hood = G.translate(HOOD1, -hx, -hy)
    s.shape(hood, CAR1)
    s.line([(-40, 1), (40, 3)], P.INK, 1.5, opacity=0.35)
    s.highlight(G.clip(G.band(-12, -4), G.inset(hood, 2.5)))
    return s


def bumper(w, h, front):
    s = Svg(w, h)
    body = G.rrect(-w / 2 + 2, -h / 2 + 2, w / 2 - 2, h / 2 - 2, min(w, h) / 3)
    s.shape(body, P.METAL_LIGHT)
    s.line([(-w / 2 + 6, 0), (w / 2 - 6, 0)], P.METAL_DARK, 2)
    lamp = P.YELLOW if front else "#FF6B6B"
    s.shape(G.rrect(-3, 2, 3, h / 2 - 5, 1.5), lamp, lw=1.2)
    s.highlight(G.rrect(-w / 2 + 5, -h / 2 + 5, w / 2 - 5, -h / 2 + 8, 1.5), 0.6)
    return s


def wheel(size, tread):
    s = Svg(size, size)
    r = size / 2 - 2
    if tread:
        lugs = []
        for i in range(16):
            a = 360.0 * i / 16
            lugs.append(G.rotate(G.rrect(-5, -r, 5, -r + 8, 2), a))
        s.union(lugs + [G.circle(0, 0, r - 4, 48)], P.CHARCOAL, lw=1.5)
    else:
        s.shape(G.circle(0, 0, r, 48), P.CHARCOAL)
    s.poly(G.circle(0, 0, r * 0.82, 40), fill="none", stroke="#3C414B", sw=2)
    rim = r * 0.58
    s.shape(G.circle(0, 0, rim, 40), P.METAL_LIGHT, lw=P.DETAIL)
    for i in range(5):
        a = 72 * i - 90
        spoke = G.rotate(G.rrect(-3, -rim + 3, 3, -rim * 0.3, 2), a + 90)
        s.poly(spoke, fill=P.METAL)
    s.shape(G.circle(0, 0, rim * 0.35, 20), P.METAL_DARK, lw=1.5)
    for i in range(5):
        x, y = _polar(rim * 0.55, 72 * i - 54)
        s.circle(x, y, 1.8, P.METAL_DARK)
    s.highlight(G.arc(0, 0, r - 3, 200, 250, 10) + list(reversed(G.arc(0, 0, r * 0.78, 200, 250, 10))), 0.3)
    return s


def car2_body():
    s = Svg(420, 170)
    lower = G.rounded([(-205, -24), (140, -24), (206, -6), (204, 44), (-204, 44)], [6, 20, 10, 8, 8])
    cab = G.rounded([(-46, -22), (-40, -80), (46, -80), (96, -22)], [3, 10, 14, 3])
    s.union([lower, cab], CAR2)
    s.poly(G.clip(G.band(26, 60), lower), fill=CAR2_DARK)
    _glass(s, G.clip(G.inset(cab, 10), G.band(-100, -30)))
    s.shape(G.rrect(-198, -20, -56, -8, 3), CAR2_DARK, lw=P.DETAIL)  # inside the load bed
    s.shape(G.rrect(-34, -24, 88, 36, 6), P.CHARCOAL, lw=P.DETAIL)
    _seat(s, -12, 14)
    for wx, wy in PLACES["car2"]["wheels"]:
        _well(s, lower, wx, wy, 54)
    s.shape(G.rrect(190, -8, 204, 6, 3), P.YELLOW, lw=P.DETAIL)
    s.shape(G.rrect(-206, -16, -196, 4, 3), "#FF6B6B", lw=P.DETAIL)
    s.line([(-190, 8), (-60, 8)], CAR2_DARK, 2)
    s.highlight(G.clip(G.band(-22, -17), G.inset(lower, 3)))
    s.highlight(G.clip(G.band(-78, -73), G.inset(cab, 3)))
    return s


def car2_door():
    s = Svg(126, 64)
    panel = G.rrect(-60, -29, 60, 29, 6)
    s.shape(panel, CAR2)
    s.poly(G.clip(G.band(19, 40), G.inset(panel, 1.5)), fill=CAR2_DARK)
    s.shape(G.rrect(22, -14, 40, -8, 3), P.METAL_LIGHT, lw=1.5)
    s.line([(-52, -20), (52, -20)], P.INK, 1.5, opacity=0.4)
    s.highlight(G.rrect(-56, -26, 56, -22, 2))
    return s


def tank_body():
    s = Svg(460, 190)
    track = G.rounded([(-218, 24), (218, 24), (196, 82), (-196, 82)], 30)
    s.shape(track, P.CHARCOAL)
    s.poly(G.inset(track, 8), fill=P.DARKGREY)
    for i in range(22):
        x = -200 + i * 19
        s.line([(x, 25), (x + 4, 31)], P.INK, 3)
    for cx in (-198, 198):
        s.shape(G.circle(cx, 48, 20, 28), P.METAL_DARK, lw=P.DETAIL)
        s.shape(G.star(cx, 48, 14, 9, 8), P.METAL, lw=1.5)
    hull = G.rounded([(-222, 26), (-200, -20), (192, -20), (226, 26)], [6, 6, 6, 6])
    turret = G.rounded([(-104, -18), (-84, -62), (44, -64), (78, -18)], [4, 16, 16, 4])
    s.union([hull, turret], OLIVE)
    s.poly(G.clip(G.band(6, 30), hull), fill=OLIVE_DARK)
    s.poly(G.clip(G.band(-64, -52), G.inset(turret, 1.5)), fill=OLIVE_LIGHT)
    s.poly(G.ellipse(-30, -62, 17, 4, 24), fill=P.INK)  # the hatch opening
    s.shape(G.star(-14, -38, 11, 4.5), P.OFFWHITE, lw=1.5)
    s.shape(G.rrect(60, -54, 86, -30, 5), OLIVE_DARK, lw=P.DETAIL)  # the mantlet
    s.shape(G.rrect(-196, -34, -160, -20, 3), OLIVE_DARK, lw=P.DETAIL)  # toolbox
    for x in range(-180, 200, 40):
        s.circle(x, -8, 2, OLIVE_DARK)
    s.highlight(G.clip(G.band(-18, -13), G.inset(hull, 3)))
    s.highlight(G.clip(G.band(-58, -54), G.inset(turret, 5)), 0.25)
    return s


def tank_barrel():
    """The hinge is at the left end: (-95, 0) px from the sprite's centre."""
    s = Svg(200, 30)
    s.shape(G.rrect(-90, -7, 80, 7, 3), OLIVE)
    s.highlight(G.rrect(-86, -5, 76, -2.5, 1.2))
    s.shape(G.rrect(74, -12, 97, 12, 3), OLIVE_DARK)
    s.line([(86, -12), (86, 12)], P.INK, 2)
    s.shape(G.rrect(-97, -12, -80, 12, 4), OLIVE_DARK)
    return s


def tank_wheel():
    s = Svg(52, 52)
    s.shape(G.circle(0, 0, 24, 40), P.METAL_DARK)
    s.shape(G.circle(0, 0, 16, 32), OLIVE, lw=P.DETAIL)
    s.shape(G.circle(0, 0, 6, 20), P.METAL_DARK, lw=1.5)
    for i in range(6):
        x, y = _polar(11, 60 * i)
        s.circle(x, y, 1.6, OLIVE_DARK)
    s.highlight(G.arc(0, 0, 22, 200, 250, 10) + list(reversed(G.arc(0, 0, 18, 200, 250, 10))), 0.35)
    return s


def tank_hatch():
    s = Svg(44, 16)
    lid = G.rounded([(-19, 5), (-14, -4), (14, -4), (19, 5)], 3)
    s.shape(lid, OLIVE)
    s.shape(G.rrect(-5, -7, 5, -3, 1.5), OLIVE_DARK, lw=1.5)
    return s


def _polar(r, deg):
    return (r * math.cos(math.radians(deg)), r * math.sin(math.radians(deg)))


def build(root):
    d = f"{root}/vehicles"
    for name, fn in (("car1_body", car1_body), ("car1_door", car1_door), ("car1_hood", car1_hood),
                     ("car2_body", car2_body), ("car2_door", car2_door),
                     ("tank_body", tank_body), ("tank_barrel", tank_barrel), ("tank_wheel", tank_wheel),
                     ("tank_hatch", tank_hatch)):
        fn().save(f"{d}/{name}.svg")
    wheel(80, False).save(f"{d}/car1_wheel.svg")
    wheel(100, True).save(f"{d}/car2_wheel.svg")
    bumper(24, 22, True).save(f"{d}/car1_bumper_front.svg")
    bumper(24, 22, False).save(f"{d}/car1_bumper_rear.svg")
    bumper(30, 26, True).save(f"{d}/car2_bumper.svg")
