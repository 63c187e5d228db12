"""The pointer-tools playground's own pieces: the pistol and the rifle (facing right, muzzle on
the right edge), their bullet, the brick and the concrete block they place, and the hook that
the training dummies hang from."""
import geom as G
import palette as P
from svgkit import Svg


def pistol():
    # 0.90 x 0.56; the muzzle is at (+0.44, +0.15) from the centre.
    s = Svg(90, 56)
    grip = [(-34, -6), (-12, -6), (-16, 25), (-38, 25)]
    s.shape(grip, P.CHARCOAL)
    for y in (3, 10, 17):
        s.line([(-33, y), (-18, y)], P.DARKGREY, 1.5)
    guard = [(-12, -6), (4, -6), (4, 2), (-2, 9), (-12, 9)]
    s.outline(guard, lw=2.5)
    s.line([(-6, -5), (-8, 4)], P.INK, 2.5)
    frame = G.rrect(-40, -14, 36, -4, 2)
    s.shape(frame, P.DARKGREY)
    slide = G.rrect(-42, -26, 43, -12, 3)
    s.shape(slide, P.METAL)
    for x in range(-36, -18, 5):
        s.line([(x, -24), (x, -14)], P.METAL_DARK, 1.5)
    s.highlight(G.rrect(-38, -24, 40, -21, 1.5))
    s.poly(G.rect(40, -24, 44, -14), fill=P.INK)
    return s


def rifle():
    # 2.00 x 0.50; the muzzle is at (+0.97, +0.07) from the centre.
    s = Svg(200, 50)
    stock = [(-98, -14), (-58, -10), (-58, 4), (-98, 16), (-98, -14)]
    s.shape(stock, P.WOOD)
    s.line([(-92, -8), (-64, -5)], P.WOOD_DARK, 1.5)
    mag = [(2, 2), (18, 2), (24, 21), (10, 23)]
    s.shape(mag, P.CHARCOAL)
    grip = [(-40, 2), (-26, 2), (-30, 20), (-44, 20)]
    s.shape(grip, P.CHARCOAL)
    s.outline([(-26, 2), (-14, 2), (-14, 10), (-24, 12)], lw=2.5)
    barrel = G.rrect(50, -10, 97, -4, 1.5)
    s.shape(barrel, P.METAL_DARK)
    guard = G.rrect(24, -13, 60, 0, 3)
    s.shape(guard, P.WOOD)
    for x in (32, 40, 48):
        s.line([(x, -10), (x, -3)], P.WOOD_DARK, 1.5)
    body = G.rrect(-60, -15, 26, 3, 3)
    s.shape(body, P.DARKGREY)
    s.poly(G.rrect(-30, -20, 6, -15, 1.5), fill=P.CHARCOAL, stroke=P.INK, sw=2)
    s.highlight(G.rrect(-56, -13, 22, -10, 1.5))
    s.poly(G.rect(92, -13, 96, -10), fill=P.INK)
    return s


def bullet():
    # 0.24 x 0.10, flying right.
    s = Svg(24, 10)
    case = G.rrect(-11, -3.5, 2, 3.5, 1)
    s.shape(case, P.YELLOW, lw=1.5)
    tip = [(2, -3.5), (6, -3.2), (10.5, 0), (6, 3.2), (2, 3.5)]
    s.shape(tip, P.ORANGE, lw=1.5)
    s.highlight(G.rect(-9, -2.5, 8, -1))
    return s


def brick():
    # 0.80 x 0.40.
    s = Svg(80, 40)
    block = G.rrect(-38, -18, 38, 18, 3)
    s.shape(block, P.BRICK)
    s.poly(G.rrect(-34, 6, 34, 15, 2), fill=P.BRICK_DARK, opacity=0.6)
    for x in (-20, 0, 20):
        s.circle(x, -2, 4, P.BRICK_DARK, P.INK, 1.5)
    s.highlight(G.rrect(-35, -15, 30, -11, 1.5))
    s.outline(block)
    return s


def concrete():
    # 1.20 x 0.80.
    s = Svg(120, 80)
    block = G.rrect(-58, -38, 58, 38, 3)
    s.shape(block, P.CONCRETE)
    s.poly(G.rrect(-55, 22, 55, 35, 2), fill=P.CONCRETE_DARK, opacity=0.7)
    for x, y, r in ((-38, -20, 2.5), (-10, -4, 2), (22, -22, 3), (40, 6, 2), (-30, 10, 2), (8, 14, 2.5)):
        s.circle(x, y, r, P.CONCRETE_DARK)
    s.line([(18, -38), (10, -22), (16, -10), (6, 2)], P.INK, 1.5, opacity=0.5)
    s.highlight(G.rrect(-55, -35, 48, -29, 2))
    s.outline(block)
    return s


def hook():
    # 0.36 x 0.40; the hanging point is at (0, -0.12) from the centre.
    s = Svg(36, 40)
    s.poly(G.rect(-16, -19, 16, -12), fill=P.METAL_DARK, stroke=P.INK, sw=2)
    s.line([(0, -12), (0, 0)], P.INK, 6)
    s.line([(0, -12), (0, 0)], P.METAL, 3)
    arc = G.arc(0, 8, 8, -90, 200, 20)
    s.line(arc, P.INK, 6)
    s.line(arc, P.METAL_LIGHT, 3)
    return s


def build(root):
    d = f"{root}/tools"
    for name, fn in (("pistol", pistol), ("rifle", rifle), ("bullet", bullet), ("brick", brick),
                     ("concrete", concrete), ("hook", hook)):
        fn().save(f"{d}/{name}.svg")
