"""Pieces of the rescue levels: the thrown knife, stone blocks and beams the puzzles are built of,
the aim markers and the power bar."""
import geom as G
import palette as P
from svgkit import Svg


def knife():
    """Points along +x; the grip is on the left. 1.20 x 0.30."""
    s = Svg(120, 30)
    blade = [(-12, -9), (40, -9), (58, 0), (40, 7), (-12, 7)]
    s.shape(blade, P.METAL_LIGHT)
    s.line([(-8, -2), (44, -2)], P.METAL, 2)
    s.highlight([(-8, -7), (40, -7), (50, -3), (-8, -3)])
    s.shape(G.rrect(-20, -12, -12, 10, 2), P.CHARCOAL)
    s.shape(G.rrect(-57, -7, -20, 6, 3), P.WOOD_DARK)
    for x in (-48, -36, -26):
        s.circle(x, 0, 2, P.METAL_LIGHT)
    return s


def stone_block():
    """A grey block, 1.00 x 1.00, tiled into walls and pillars."""
    s = Svg(100, 100)
    s.shape(G.rrect(-48, -48, 48, 48, 6), P.CONCRETE, lw=P.LINE_BIG)
    s.line([(-30, -10), (-6, -20), (10, -4)], P.CONCRETE_DARK, 2)
    s.line([(16, 22), (30, 30)], P.CONCRETE_DARK, 2)
    s.highlight(G.rrect(-40, -40, 30, -30, 4))
    return s


def beam():
    """A wooden beam, 4.00 x 0.50, for ledges, platforms and rope holders."""
    s = Svg(400, 50)
    s.shape(G.rrect(-197, -22, 197, 22, 6), P.WOOD, lw=P.LINE_BIG)
    for y in (-8, 8):
        s.line([(-180, y), (-60, y + 2), (60, y - 1), (180, y)], P.WOOD_DARK, 1.5)
    s.highlight(G.rrect(-190, -18, 190, -12, 3))
    for x in (-180, 180):
        s.circle(x, 0, 4, P.METAL_DARK)
    return s


def rope():
    """A length of braided rope, 1.00 x 0.20, drawn once for each segment of a rope."""
    s = Svg(100, 20)
    s.shape(G.rrect(-49, -8, 49, 8, 4), P.WOOD, lw=2)
    for x in range(-42, 46, 12):
        s.line([(x - 4, -7), (x + 4, 7)], P.WOOD_DARK, 2)
    return s


def arrow():
    """Points along +x; the fletching is on the left. 1.20 x 0.30."""
    s = Svg(120, 30)
    s.shape(G.rrect(-50, -3, 40, 3, 2), P.WOOD, lw=2)
    s.shape([(36, -9), (58, 0), (36, 9), (40, 0)], P.METAL_LIGHT, lw=2)
    for y in (-1, 1):
        s.shape([(-56, 11 * y), (-38, 2 * y), (-30, 2 * y), (-46, 11 * y)], P.RED, lw=2)
    return s


def shooter():
    """A crossbow on a pivot, aiming along +x, 1.60 x 1.20; an arrow that reaches it is shot on."""
    s = Svg(160, 120)
    s.shape(G.rrect(-40, 30, 40, 56, 8), P.METAL_DARK, lw=P.LINE)
    s.shape(G.rrect(-66, -14, 60, 14, 7), P.WOOD, lw=P.LINE)
    s.line([(-10, -54), (26, -30), (34, 0), (26, 30), (-10, 54)], P.WOOD_DARK, 8)
    s.line([(-10, -54), (-34, 0), (-10, 54)], P.OFFWHITE, 2)
    s.shape([(52, -9), (76, 0), (52, 9)], P.METAL_LIGHT, lw=2)
    s.circle(-6, 0, 9, P.METAL_LIGHT)
    s.highlight(G.rrect(-60, -10, 54, -5, 3))
    return s


def portal(fill, rim):
    """A glowing oval, 1.20 x 1.80, that an arrow goes in at and comes out of another."""
    s = Svg(120, 180)
    s.shape(G.ellipse(0, 0, 56, 86), rim, lw=P.LINE)
    s.shape(G.ellipse(0, 0, 42, 70), fill, lw=2)
    s.shape(G.ellipse(0, 0, 24, 46), P.OFFWHITE, lw=0)
    s.highlight(G.ellipse(-18, -34, 8, 20))
    return s


def switch():
    """A round target, 1.00 across: an arrow that strikes it turns a portal on."""
    s = Svg(100, 100)
    s.circle(0, 0, 46, P.RED, stroke=P.INK, sw=P.LINE)
    s.circle(0, 0, 32, P.OFFWHITE, stroke=P.INK, sw=2)
    s.circle(0, 0, 18, P.RED, stroke=P.INK, sw=2)
    s.circle(0, 0, 6, P.YELLOW)
    return s


def aim_ring():
    """The marker at the drag's start and end, 0.80 across."""
    s = Svg(80, 80)
    s.circle(0, 0, 34, "none", stroke=P.WHITE, sw=6)
    s.circle(0, 0, 34, "none", stroke=P.INK, sw=2)
    s.circle(0, 0, 8, P.WHITE, stroke=P.INK, sw=2)
    return s


def power_back():
    """The power bar's frame, 3.00 x 0.40; the fill grows from its left end."""
    s = Svg(300, 40)
    s.shape(G.rrect(-148, -18, 148, 18, 9), P.CHARCOAL)
    return s


def power_fill():
    """3.00 x 0.40 with its pivot at the centre; scaled in x from a parent at its left end."""
    s = Svg(300, 40)
    s.shape(G.rrect(-144, -14, 144, 14, 7), P.ORANGE, lw=0)
    s.highlight(G.rrect(-140, -11, 140, -4, 3))
    return s


def balloon():
    """A red balloon, 1.00 x 1.30, its knot at (0, -0.58)."""
    s = Svg(100, 130)
    body = G.ellipse(0, -10, 42, 50)
    s.shape(body, P.RED)
    s.shape([(-7, 44), (7, 44), (0, 36)], P.RED_DARK, lw=2)
    s.highlight(G.rotate(G.ellipse(-18, -28, 9, 18), 25, -18, -28), 0.45)
    return s


def build(root):
    d = f"{root}/rescue"
    for name, fn in (("knife", knife), ("stone_block", stone_block), ("beam", beam), ("aim_ring", aim_ring),
                     ("power_back", power_back), ("power_fill", power_fill), ("balloon", balloon), ("rope", rope), ("arrow", arrow), ("shooter", shooter),
                     ("portal_in", lambda: portal(P.BLUE, P.NAVY)), ("portal_out", lambda: portal(P.ORANGE, P.RED_DARK)),
                     ("switch", switch)):
        fn().save(f"{d}/{name}.svg")
