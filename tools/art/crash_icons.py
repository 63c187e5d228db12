"""Pictures of the crash vehicles for the crash menu's vehicle buttons (240 x 120 px, facing right).

The starter car, the pickup and the tank use their own body sprites; these are the others.
"""
import geom as G
import palette as P
from svgkit import Svg


def _wheel(s, x, y, r):
    s.shape(G.circle(x, y, r, 32), P.CHARCOAL)
    s.shape(G.circle(x, y, r * 0.5, 24), P.METAL_LIGHT, lw=P.DETAIL)
    s.circle(x, y, r * 0.18, P.METAL_DARK)


def _window(s, pts):
    s.shape(pts, P.GLASS, lw=P.DETAIL)


def scooter():
    s = Svg(240, 120)
    s.shape(G.rounded([(-70, 20), (30, 20), (60, -10), (75, -10), (70, 30), (-80, 30)], [6, 8, 4, 4, 6, 6]), P.BLUE_LIGHT)
    s.line([(62, -10), (48, -48)], P.CHARCOAL, 6)
    s.line([(38, -50), (62, -46)], P.CHARCOAL, 6)
    s.shape(G.rrect(-62, 4, -8, 16, 5), P.CHARCOAL, lw=P.DETAIL)
    s.highlight(G.rrect(-60, 22, 20, 26, 2))
    _wheel(s, -60, 38, 18)
    _wheel(s, 66, 38, 18)
    return s


def monster():
    s = Svg(240, 120)
    s.shape(G.rrect(-30, 6, 40, 18, 3), P.CHARCOAL)
    s.shape(G.rounded([(-80, -10), (-20, -10), (0, -40), (50, -40), (80, -10), (86, 10), (-86, 10)], [6, 6, 6, 6, 6, 6, 6]), P.ORANGE)
    _window(s, [(-4, -14), (6, -34), (44, -34), (62, -14)])
    s.highlight(G.rrect(-76, -6, 70, 0, 3))
    _wheel(s, -62, 26, 30)
    _wheel(s, 62, 26, 30)
    return s


def bus():
    s = Svg(240, 120)
    s.shape(G.rrect(-110, -44, 110, 30, 12), P.YELLOW)
    for x in range(-96, 80, 40):
        _window(s, G.rrect(x, -34, x + 30, -10, 4))
    _window(s, G.rrect(84, -34, 104, 0, 4))
    s.shape(G.rrect(-110, 6, 110, 14, 2), P.CHARCOAL, lw=P.DETAIL)
    s.highlight(G.rrect(-100, -42, 100, -38, 2))
    _wheel(s, -70, 32, 18)
    _wheel(s, 70, 32, 18)
    return s


def bathtub():
    s = Svg(240, 120)
    tub = G.rounded([(-96, -30), (96, -30), (84, 20), (-84, 20)], [10, 10, 18, 18])
    s.shape(tub, P.WHITE)
    s.shape(G.rrect(-90, -36, 90, -26, 5), P.LIGHTGREY)
    s.shape(G.rrect(60, -56, 68, -32, 3), P.METAL)
    s.shape(G.rrect(60, -58, 84, -50, 3), P.METAL)
    for x in (-70, 70):
        s.shape(G.rrect(x - 6, 18, x + 6, 26, 2), P.YELLOW, lw=P.DETAIL)
    s.highlight(G.rrect(-80, -22, -20, -14, 3))
    _wheel(s, -66, 36, 16)
    _wheel(s, 66, 36, 16)
    return s


def nitro():
    s = Svg(240, 120)
    s.poly([(-118, 0), (-96, -10), (-96, 14)], fill=P.ORANGE)
    s.poly([(-112, 2), (-96, -4), (-96, 8)], fill=P.YELLOW)
    body = G.rounded([(-96, -8), (-40, -14), (-10, -36), (40, -36), (70, -12), (104, -4), (108, 14), (-96, 14)], [6, 6, 8, 8, 6, 6, 4, 4])
    s.shape(body, P.PURPLE)
    _window(s, [(-24, -14), (-4, -30), (34, -30), (54, -14)])
    s.shape(G.rrect(-80, -22, -64, -12, 3), P.METAL_DARK, lw=P.DETAIL)
    s.highlight(G.rrect(-80, -4, 90, 2, 3))
    _wheel(s, -60, 18, 18)
    _wheel(s, 70, 18, 18)
    return s


def tnt_truck():
    s = Svg(240, 120)
    s.shape(G.rrect(-104, 0, 100, 14, 3), P.CHARCOAL)
    s.shape(G.rounded([(40, 0), (40, -44), (80, -44), (104, -16), (104, 8), (40, 8)], [4, 6, 6, 4, 4, 4]), P.GREEN)
    _window(s, [(52, -36), (76, -36), (94, -16), (52, -16)])
    s.shape(G.rrect(-100, -40, 30, 0, 4), P.WOOD)
    for x in (-88, -54, -20):
        s.shape(G.rrect(x, -34, x + 30, -6, 4), P.RED, lw=P.DETAIL)
        s.line([(x + 15, -34), (x + 18, -46)], P.INK, 2)
    s.highlight(G.rrect(-96, -38, 26, -34, 2))
    _wheel(s, -64, 22, 18)
    _wheel(s, 70, 22, 18)
    return s


def build(root):
    d = f"{root}/ui/crash"
    for name, fn in (("scooter", scooter), ("monster", monster), ("bus", bus), ("bathtub", bathtub),
                     ("nitro", nitro), ("tnt_truck", tnt_truck)):
        fn().save(f"{d}/vehicle_{name}.svg")
