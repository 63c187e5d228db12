"""The sandbox's item tools: round buttons for pin, unpin and undo (100 x 100 px at the reference
size, like the other icons) and the pin drawn in the world on a pinned item (90 x 120 px, its point
at the bottom centre)."""
import geom as G
import icons as I
import palette as P
from svgkit import Svg


def _pushpin(tilt=30.0):
    """A pushpin, head up, tilted `tilt` degrees: cap, waist, collar and needle."""
    cap = G.rrect(-12, -26, 12, -18, 4)
    waist = G.rounded([(-7, -19), (7, -19), (9, -4), (-9, -4)], 2)
    collar = G.rrect(-16, -6, 16, 1, 3)
    needle = G.bar((0, 0), (0, 22), 4)
    return [G.rotate(p, tilt) for p in (needle, collar, waist, cap)]


def g_pin():
    return _pushpin(), None


def g_unpin():
    pin = _pushpin()
    slash = G.rotate(G.rrect(-27, -4, 27, 4, 3), -45)

    def cut(s, base):
        s.poly(G.rotate(G.rrect(-27, -5.5, 27, 5.5, 3), -45), fill=P.INK)
        s.poly(slash, fill=P.WHITE)
    return pin, cut


def g_delete():
    """The bin of the clear button, with a cross: this one takes away one item."""
    bin_ = G.rounded([(-15, -10), (15, -10), (12, 22), (-12, 22)], 3)
    lid = G.rrect(-19, -17, 19, -11, 2)
    knob = G.rrect(-6, -22, 6, -15, 2)

    def cross(s, base):
        for a in (45, -45):
            s.poly(G.translate(G.rotate(G.rrect(-9, -2.2, 9, 2.2, 1.5), a), 0, 6), fill=base)
    return [knob, lid, bin_], cross


def g_undo():
    return [], lambda s, base: I._stroke_glyph(
        s, [G.arc(2, 4, 15, 200, 400, 30)], 8,
        head=G.rounded([(-24, -10), (-6, -16), (-14, 2)], 2))


ICONS = {"pin": (g_pin, P.TEAL), "unpin": (g_unpin, P.ORANGE), "undo": (g_undo, P.BLUE),
         "delete_item": (g_delete, P.RED)}


def icon(name):
    fn, color = ICONS[name]
    s = Svg(100, 100)
    I.disc(s, color)
    shapes, extra = fn()
    if shapes:
        s.union(shapes, P.WHITE, I.GLYPH_LINE)
    if extra:
        extra(s, color)
    return s


def pin_mark():
    """The pin on a pinned item: a red pushpin stuck in from above, its point at the bottom centre."""
    s = Svg(90, 120)
    k = 1.5
    needle = G.bar((0, 15), (0, 54), 7)
    s.shape(needle, P.METAL_LIGHT, lw=P.LINE)
    s.shape(G.scale(G.rrect(-20, 2, 20, 12, 4), k), P.RED_DARK, lw=P.LINE)
    s.shape(G.scale(G.rounded([(-10, -20), (10, -20), (13, 3), (-13, 3)], 3), k), P.RED, lw=P.LINE)
    s.shape(G.scale(G.rrect(-16, -36, 16, -21, 6), k), P.RED, lw=P.LINE)
    s.highlight(G.scale(G.rrect(-12, -33, -3, -25, 3), k))
    s.highlight(G.scale(G.rounded([(-7, -18), (-3, -18), (-4, 0), (-8, 0)], 1), k))
    return s


def build(root):
    for name in ICONS:
        icon(name).save(f"{root}/ui/icons/{name}.svg")
    pin_mark().save(f"{root}/effects/pin.svg")
