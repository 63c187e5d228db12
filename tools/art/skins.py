"""The dressed skins: one folder of nine body-part sprites per character.

A skin is a `Look` (colours and a few switches) plus a head painter and
optional extras for the torso. All skins share the outlines of rig.py, so the
shared inner layer (inner.py) fits under every one of them.
"""
from dataclasses import dataclass
from typing import Callable, Optional

import geom as G
import paint
import palette as P
import rig
from svgkit import Svg


@dataclass
class Look:
    name: str
    skin: str
    shirt: str
    pants: str
    shoe: str
    head: Callable
    sleeves: str = "long"              # "long" or "short"
    sleeve: Optional[str] = None       # sleeve colour, the shirt's by default
    glove: Optional[str] = None        # fist colour, the skin's by default
    cuff: Optional[str] = None         # band at the end of a long sleeve
    shirt_pattern: Optional[str] = None
    shirt2: object = None
    pants_pattern: Optional[str] = None
    pants2: object = None
    belt: Optional[str] = None
    buckle: str = P.YELLOW
    shin: str = "pants"                # "pants", "boot" (tall boot) or "torn" (ragged trousers)
    boot_top: Optional[str] = None
    shoe_trim: Optional[str] = None
    sole: str = P.OFFWHITE
    neck: Optional[str] = None
    chest_extra: Optional[Callable] = None
    stomach_extra: Optional[Callable] = None
    hips_extra: Optional[Callable] = None
    arm_extra: Optional[Callable] = None


# generic painters -------------------------------------------------------------
def torso_piece(svg, sil, fill, pat, pat_color, seed, extra, look):
    svg.poly(sil, fill=fill)
    if pat:
        paint.pattern(svg, sil, pat, pat_color, seed)
    if extra:
        extra(svg, look, sil)
    paint.body_highlight(svg, sil)
    svg.outline(sil)


def draw_chest(look):
    s = Svg(50, 56)
    torso_piece(s, rig.chest(), look.shirt, look.shirt_pattern, look.shirt2, 1, look.chest_extra, look)
    return s


def draw_stomach(look):
    s = Svg(46, 36)
    torso_piece(s, rig.stomach(), look.shirt, look.shirt_pattern, look.shirt2, 2, look.stomach_extra, look)
    return s


def draw_hips(look):
    s = Svg(46, 30)
    sil = rig.hips()

    def belt_and_extra(svg, lk, sil):
        if lk.belt:
            svg.shape(G.clip(G.band(-14, -6), sil), lk.belt, lw=P.DETAIL)
            svg.shape(G.rrect(4, -12, 12, -7, 1.5), lk.buckle, lw=1.5)
        else:
            svg.line([(-18, -6), (18, -6)], P.INK, P.DETAIL, opacity=0.5)
        svg.line([(0, 0), (0, 9)], P.INK, P.DETAIL, opacity=0.4)  # the crotch seam
        if lk.hips_extra:
            lk.hips_extra(svg, lk, sil)

    torso_piece(s, sil, look.pants, look.pants_pattern, look.pants2, 3, belt_and_extra, look)
    return s


def draw_leg(look):
    s = Svg(20, 46)
    sil = rig.leg()
    s.poly(sil, fill=look.pants)
    if look.pants_pattern:
        paint.pattern(s, sil, look.pants_pattern, look.pants2, 4)
    s.line([(4, -14), (4, 16)], P.INK, 1.5, opacity=0.3)  # side seam
    paint.limb_highlight(s, sil)
    s.outline(sil)
    return s


def _shoe(svg, look, sil):
    svg.poly(sil, fill=look.shoe)
    x0, y0, x1, y1 = G.bounds(sil)
    svg.poly(G.clip(G.band(y1 - 4, y1 + 5), sil), fill=look.sole)
    svg.line([(x0 + 1, y1 - 4), (x1 - 1, y1 - 4)], P.INK, 1.5)
    if look.shoe_trim:
        svg.poly(G.clip(G.rotate(G.band(y0 + 4.5, y0 + 7.5, -5, 8), -20, 1, y0 + 6), G.inset(sil, 1)), fill=look.shoe_trim)
    svg.highlight(G.clip(G.ellipse(x0 + 7, y0 + 3.5, 4, 1.8, 14), G.inset(sil, 1.5)))
    svg.outline(sil)


def draw_foot(look):
    s = Svg(30, 48)
    sil = rig.shin()
    if look.shin == "boot":
        s.poly(sil, fill=look.pants)
        boot = G.clip(G.band(-6, 40), sil)
        s.poly(boot, fill=look.boot_top or look.shoe)
        s.shape(G.clip(G.band(-8, -3), G.inset(rig.shin(), -1)), look.boot_top or look.shoe, lw=P.DETAIL)  # the cuff
    elif look.shin == "torn":
        s.poly(sil, fill=look.skin)
        rag = [(-1000, -1000), (1000, -1000), (1000, 2), (6, 2), (3, 7), (0, 1), (-3, 6), (-6, 0), (-1000, 0)]
        s.shape(G.clip(rag, sil), look.pants, lw=P.DETAIL)
    else:
        s.poly(sil, fill=look.pants)
        if look.pants_pattern:
            paint.pattern(s, sil, look.pants_pattern, look.pants2, 5)
    s.line([(3.5, -12), (3.5, 12)], P.INK, 1.5, opacity=0.3)
    paint.limb_highlight(s, sil)
    s.outline(sil)
    _shoe(s, look, rig.shoe())
    return s


def draw_boot(look):
    s = Svg(30, 18)
    _shoe(s, look, rig.shoe(-rig.SHOE_DY))
    return s


def draw_hand(look):
    s = Svg(16, 40)
    sil = rig.arm()
    sleeve = look.sleeve or look.shirt
    if look.sleeves == "short":
        s.poly(sil, fill=look.skin)
        s.shape(G.clip(G.band(-100, 1), sil), sleeve, lw=P.DETAIL)
    else:
        s.poly(sil, fill=sleeve)
        if look.shirt_pattern and look.sleeve is None:
            paint.pattern(s, sil, look.shirt_pattern, look.shirt2, 6)
    if look.arm_extra:
        look.arm_extra(s, look, sil)
    paint.limb_highlight(s, sil)
    s.outline(sil)
    return s


def draw_elbow(look):
    s = Svg(18, 38)
    sil = rig.forearm()
    sleeve = look.sleeve or look.shirt
    if look.sleeves == "short":
        s.poly(sil, fill=look.skin)
    else:
        s.poly(sil, fill=sleeve)
        if look.shirt_pattern and look.sleeve is None:
            paint.pattern(s, sil, look.shirt_pattern, look.shirt2, 7)
        if look.cuff:
            s.shape(G.clip(G.band(0, 5), G.inset(sil, -0.5)), look.cuff, lw=P.DETAIL)
    paint.limb_highlight(s, sil)
    s.outline(sil)
    f = rig.fist()
    s.poly(f, fill=look.glove or look.skin)
    s.line([(-3, 12), (4, 12)], P.INK, 1.5, opacity=0.45)  # the fingers' crease
    s.highlight(G.clip(G.ellipse(-3, 7.5, 2.5, 2, 12), f))
    s.outline(f)
    # the thumb, on the front side
    thumb = G.rotate(G.ellipse(5, 7.5, 2.5, 3.8, 14), -25, 5, 7.5)
    s.shape(thumb, look.glove or look.skin, lw=1.8)
    return s


DRAW = {
    "head": lambda lk: lk.head(lk),
    "chest": draw_chest, "stomach": draw_stomach, "hips": draw_hips, "leg": draw_leg,
    "foot": draw_foot, "hand": draw_hand, "elbow": draw_elbow, "boot": draw_boot,
}


# heads --------------------------------------------------------------------------
def head_base(look, face_color=None, ear=True, neck=None):
    s = Svg(60, 64)
    if ear:
        s.shape(rig.ear(), face_color or look.skin)
        s.line([(-16.5, 3), (-15, 6.5)], P.INK, 1.3, opacity=0.5)
    s.shape(rig.neck(), neck or look.neck or look.skin)
    s.poly(rig.face(), fill=face_color or look.skin)
    return s


def head_finish(s):
    paint.head_highlight(s, rig.face())
    s.outline(rig.face())


def hair_cap(s, color, fringe, extra=()):
    cap = paint.cap_above(fringe, G.ellipse(0, 2, 22, 24, 48))
    s.union([cap] + list(extra), color)


def nose(s, color):
    s.poly(G.ellipse(18, 4, 3, 2.4, 14), fill=color, stroke=P.INK, sw=1.2)


def head_hero(look):
    s = head_base(look)
    # headband tails flying behind
    s.shape([(-19, -8), (-29, -13), (-27, -6)], P.RED, lw=2)
    s.shape([(-19, -6), (-28, -2), (-22, 0)], P.RED_DARK, lw=2)
    fringe = [(-23, 4), (-17, -4), (-8, -9), (-4, -6), (2, -11), (7, -8), (13, -12), (18, -9), (24, -8)]
    spikes = [[(-14, -16), (-24, -22), (-19, -10)], [(-6, -19), (-11, -28), (2, -21)], [(3, -20), (6, -28), (11, -18)]]
    hair_cap(s, P.HAIR_BROWN, fringe, spikes)
    s.shape(G.clip(G.band(-12.5, -7.5), G.ellipse(0, 2, 22, 24, 48)), P.RED, lw=2)
    paint.eyes(s)
    paint.brows(s, -8.5 + 2, tilt=-0.6)
    paint.smile(s)
    head_finish(s)
    return s


def head_zombie(look):
    s = head_base(look)
    fringe = [(-23, 2), (-18, -6), (-14, -2), (-9, -11), (-5, -7), (1, -15), (4, -11), (10, -17), (24, -14)]
    hair_cap(s, "#4A5A38", fringe)
    s.poly(G.clip(G.ellipse(13, 9, 6, 4, 16), rig.face()), fill="#8A6FA8", opacity=0.6)  # bruise
    # stitches over the brow
    s.line([(-2, -12), (15, -9)], P.INK, 1.5)
    for x in (0, 5, 10):
        s.line([(x, -14.5 + x * 0.18), (x + 1, -9.5 + x * 0.18)], P.INK, 1.3)
    paint.eye(s, paint.BACK_EYE, paint.EYE_Y, look=0.3, rx=4.5, ry=5, pupil=1.3)
    s.poly(G.ellipse(paint.FRONT_EYE, 0, 3.8, 3.2, 16), fill="#3B2F3F", stroke=P.INK, sw=1.5)
    s.circle(paint.FRONT_EYE + 0.8, 0.5, 1.3, "#E33B3B")
    mouth = [(3, 12), (8, 10.5), (15, 11.5), (14, 16), (9, 14.5), (4, 16)]
    s.shape(mouth, "#3B2F3F", lw=1.8)
    s.poly([(8, 11), (10.5, 11.2), (9.5, 13.5)], fill=P.OFFWHITE)
    head_finish(s)
    return s


def head_soldier(look):
    s = head_base(look)
    paint.eyes(s)
    paint.brows(s, -7, tilt=0.9)
    paint.flat_mouth(s)
    s.line([(-14, -3), (-11, 19)], P.INK, 2.2)  # chin strap
    olive, olive_dark = "#5B6B3A", "#47542C"
    dome = G.clip(G.ellipse(0, -2, 25, 25, 48), G.band(-40, -5))
    brim = G.rrect(-25, -8, 26, -3, 2.5)
    s.union([dome, brim], olive)
    s.poly(G.clip(G.band(-12, -9), G.inset(dome, 1)), fill=olive_dark)
    paint.pattern(s, G.inset(dome, 3), "camo", [olive_dark, "#78894F"], 11)
    s.highlight(G.clip(G.rotate(G.ellipse(-10, -20, 6, 3, 16), -25, -10, -20), G.inset(dome, 2)))
    paint.head_highlight(s, G.clip(rig.face(), G.band(-4, 40)))
    s.outline(rig.face())
    s.outline(dome)
    s.outline(brim)
    return s


def head_robot(look):
    s = Svg(60, 64)
    s.line([(2, -18), (4, -27)], P.INK, 5)
    s.line([(2, -18), (4, -27)], P.METAL_DARK, 2)
    s.circle(4, -27, 3.2, P.RED, P.INK, 1.8)
    s.shape(G.circle(-18, 4, 5.5, 24), P.METAL_DARK)
    s.circle(-18, 4, 2, P.METAL_LIGHT, P.INK, 1.2)
    neck = rig.neck()
    s.shape(neck, P.METAL_DARK)
    for y in (17, 21, 25):
        s.line([(-6, y), (6, y)], P.INK, 1.3, opacity=0.7)
    s.poly(rig.face(), fill=look.skin)
    s.line([(-14, -14), (14, -14)], P.METAL_DARK, 1.5)
    visor = G.clip(G.rrect(-17, -8, 24, 6, 5), rig.face())
    s.shape(visor, P.CHARCOAL, lw=2)
    for x0 in (1.5, 11.5):
        s.poly(G.rrect(x0, -4, x0 + 7, 1.5, 2), fill=P.CYAN)
        s.poly(G.rrect(x0 + 1.5, -3, x0 + 4, -1, 1), fill=P.WHITE, opacity=0.8)
    grille = G.rrect(3, 11, 17, 17, 2)
    s.shape(grille, P.METAL_DARK, lw=1.5)
    for x in (7, 10.5, 14):
        s.line([(x, 12), (x, 16)], P.INK, 1.2)
    for x, y in ((-12, 12), (-4, 18)):
        s.circle(x, y, 1.3, P.METAL_DARK)
    head_finish(s)
    return s


def head_ninja(look):
    black = "#2A2A35"
    s = head_base(look, face_color=black, ear=False, neck=black)
    s.shape([(-18, -9), (-28, -15), (-27, -8)], P.RED, lw=2)
    s.shape([(-18, -7), (-29, -1), (-24, 1)], P.RED_DARK, lw=2)
    s.poly(rig.face(), fill=black)
    slit = G.clip(G.rrect(-24, -7, 26, 4, 3), rig.face())
    s.shape(slit, look.skin, lw=2)
    paint.eye(s, paint.BACK_EYE, -1.5, ry=3.6)
    paint.eye(s, paint.FRONT_EYE, -1.5, ry=3.6)
    paint.brows(s, -5.5, tilt=1.3, w=2.4)
    s.shape(G.clip(G.band(-14, -9.5), G.ellipse(0, 2, 22, 24, 48)), P.RED, lw=2)
    s.line([(-10, 12), (-4, 20)], "#444452", 1.5)  # a fold of the hood
    head_finish(s)
    return s


def head_clown(look):
    s = Svg(60, 64)
    puffs = [G.circle(-19, -8, 7, 24), G.circle(-21.5, 1, 5.5, 24), G.circle(-19, 9, 5.5, 24),
             G.circle(18, -9, 6, 24), G.circle(21, -1, 5, 24)]
    s.union(puffs, P.HAIR_GINGER)
    s.shape(rig.neck(), P.SKIN_LIGHT)
    s.poly(rig.face(), fill=P.WHITE)
    hat = [(-7, -18), (7, -18), (1, -29)]
    s.shape(hat, P.BLUE, lw=2.5)
    s.poly(G.clip(G.band(-23.5, -21.5), hat), fill=P.YELLOW)
    s.circle(-6, 8, 3.5, P.PINK, opacity=0.6)
    for x in (paint.BACK_EYE, paint.FRONT_EYE):
        s.poly([(x, -11), (x + 2.5, -7), (x, -3), (x - 2.5, -7)], fill=P.BLUE)
    paint.eyes(s, 0)
    grin = [(0, 10), (6, 13), (14, 12), (19, 8), (18, 13), (13, 18), (5, 18), (1, 14)]
    s.shape(G.rounded(grin, 2), P.RED, lw=2)
    s.poly([(5, 14), (14, 13.5), (12, 16), (7, 16)], fill="#7A1F2A")
    s.circle(18, 3, 5, P.RED, P.INK, 2)
    s.circle(16.5, 1.5, 1.5, P.WHITE, opacity=0.7)
    head_finish(s)
    return s


def head_pirate(look):
    s = head_base(look)
    s.poly(G.ellipse(-16, 12, 2.8, 2.8, 14), fill="none", stroke=P.YELLOW, sw=1.6)
    # bandana knot and tails behind
    s.shape([(-19, -9), (-28, -10), (-26, -3)], P.RED, lw=2)
    s.shape([(-19, -7), (-26, 2), (-20, 3)], P.RED_DARK, lw=2)
    ragged = G.clip(G.rounded([(-12, 6), (-4, 11), (6, 9), (18, 6), (24, 40), (-24, 40)], 2), rig.face())
    s.poly(ragged, fill="#3A2A22")
    s.poly(G.clip(G.ellipse(9, 12.5, 7.5, 2.7, 18), rig.face()), fill=look.skin)  # lips gap
    paint.smile(s, 4, 14, 11.5, 2.5)
    s.line([(13, -2), (-8, -15)], P.INK, 1.8)  # the patch's strap, under the bandana
    bandana = paint.cap_above([(-23, -2), (-10, -9), (5, -11), (24, -8)], G.ellipse(0, 2, 22, 24, 48))
    s.shape(bandana, P.RED)
    for x, y in ((-12, -14), (-3, -18), (7, -16), (14, -12), (-6, -10), (-16, -6)):
        s.circle(x, y, 1.4, P.WHITE)
    paint.eye(s, paint.BACK_EYE, paint.EYE_Y)
    s.poly(G.ellipse(paint.FRONT_EYE + 0.5, 0, 4.5, 4.2, 18), fill=P.INK)
    paint.brows(s, -7.5, tilt=0.8)
    head_finish(s)
    return s


def head_civilian(look):
    s = head_base(look)
    fringe = [(-23, 0), (-18, -8), (-10, -12), (0, -13), (10, -13), (18, -11), (24, -9)]
    curls = [G.circle(x, y, 5, 18) for x, y in ((-17, -12), (-10, -17), (-1, -20), (8, -19), (15, -15), (-20, -4))]
    hair_cap(s, P.HAIR_BLACK, fringe, curls)
    paint.eyes(s)
    paint.brows(s, -7.5, tilt=-0.5)
    paint.smile(s, 3, 15, 11, 4)
    head_finish(s)
    return s


def head_doctor(look):
    s = head_base(look)
    fringe = [(-23, 2), (-18, -6), (-10, -12), (-3, -14), (-4, -10), (6, -15), (16, -13), (24, -10)]
    hair_cap(s, P.HAIR_GREY, fringe)
    s.line([(-20, -8), (20, -11)], P.METAL_DARK, 2)
    s.circle(9, -15, 6, P.METAL_LIGHT, P.INK, 2)
    s.circle(9, -15, 2.5, P.WHITE)
    paint.eyes(s, 0)
    for x in (paint.BACK_EYE, paint.FRONT_EYE):
        s.poly(G.circle(x + 0.5, 0, 5.5, 20), fill="none", stroke=P.INK, sw=1.5)
    s.line([(6, 0), (7, 0)], P.INK, 1.5)
    paint.smile(s, 5, 14, 12, 2.5)
    head_finish(s)
    return s


# torso extras ---------------------------------------------------------------------
def collar(svg, look, sil, skin=True):
    neck_hole = G.clip(G.ellipse(0, -26, 9, 6, 20), sil)
    svg.shape(neck_hole, look.skin if skin else P.INK, lw=P.DETAIL)


def hero_chest(svg, look, sil):
    collar(svg, look, sil)
    svg.shape(G.star(2, 2, 11, 4.8), P.YELLOW, lw=2)


def hero_stomach(svg, look, sil):
    svg.line([(-16, 9), (16, 9)], P.INK, 1.5, opacity=0.4)


def zombie_chest(svg, look, sil):
    collar(svg, look, sil)
    hole = [(-6, -2), (2, -8), (8, 0), (4, 2), (10, 8), (1, 12), (-4, 6), (-9, 8)]
    svg.shape(G.clip(hole, sil), look.skin, lw=P.DETAIL)
    svg.line([(-3, 0), (5, 1)], P.INK, 1.2, opacity=0.6)
    svg.line([(-3, 5), (6, 6)], P.INK, 1.2, opacity=0.6)


def zombie_stomach(svg, look, sil):
    rag = [(-1000, 1000), (-1000, 6), (-12, 6), (-8, 12), (-4, 5), (1, 11), (5, 4), (10, 10), (14, 3), (1000, 3), (1000, 1000)]
    svg.shape(G.clip(rag, sil), look.skin, lw=P.DETAIL)


def soldier_chest(svg, look, sil):
    collar(svg, look, sil)
    svg.shape(G.rrect(4, -14, 16, -4, 2), "#4E5E2A", lw=P.DETAIL)
    svg.line([(4, -10.5), (16, -10.5)], P.INK, 1.3)
    svg.line([(-20, -22), (18, 22)], "#3A3326", 4)  # the rifle strap


def robot_chest(svg, look, sil):
    svg.shape(G.rrect(-12, -18, 14, 14, 4), P.METAL_LIGHT, lw=P.DETAIL)
    svg.circle(1, -2, 7, P.CHARCOAL, P.INK, 2)
    svg.circle(1, -2, 4.5, P.CYAN)
    svg.circle(0, -3.5, 1.6, P.WHITE)
    for x, y in ((-9, -15), (11, -15), (-9, 11), (11, 11)):
        svg.circle(x, y, 1.2, P.METAL_DARK)


def robot_stomach(svg, look, sil):
    for y in (-7, -1, 5):
        svg.shape(G.rrect(-11, y, 13, y + 3, 1.5), P.CHARCOAL, lw=1.2)


def robot_arm(svg, look, sil):
    svg.shape(G.clip(G.band(-3, 3), G.inset(sil, -0.5)), P.METAL_DARK, lw=P.DETAIL)


def ninja_chest(svg, look, sil):
    collar(svg, look, sil, skin=False)
    svg.poly(G.clip(G.rotate(G.band(-3, 3), 48, 0, 0), sil), fill="#474757")
    svg.poly(G.clip(G.rotate(G.band(-3, 3), -48, 0, 0), sil), fill="#3C3C4A")


def ninja_stomach(svg, look, sil):
    svg.shape(G.clip(G.band(-3, 9), sil), P.RED, lw=P.DETAIL)
    svg.shape([(-6, 6), (-14, 17), (-8, 17)], P.RED_DARK, lw=1.5)


def ninja_arm(svg, look, sil):
    for y in (6, 11):
        svg.line([(-6, y), (6, y + 1.5)], "#5A5A6A", 2)


def clown_chest(svg, look, sil):
    ruff = [G.ellipse(x, -22, 5.5, 4.5, 16) for x in (-17, -8.5, 0, 8.5, 17)]
    svg.union(ruff, P.WHITE, lw=1.5)
    svg.circle(1, 2, 3.2, P.RED, P.INK, 1.5)
    svg.circle(1, 14, 3.2, P.BLUE, P.INK, 1.5)


def clown_stomach(svg, look, sil):
    svg.circle(1, -2, 3.2, P.GREEN, P.INK, 1.5)


def pirate_chest(svg, look, sil):
    collar(svg, look, sil)
    vest_back = G.clip(G.rect(-30, -30, -6, 40), sil)
    vest_front = G.clip([(9, -26), (30, -26), (30, 40), (14, 40)], sil)
    svg.shape(vest_back, "#5B3A29", lw=P.DETAIL)
    svg.shape(vest_front, "#5B3A29", lw=P.DETAIL)
    svg.circle(-9, 5, 1.4, P.YELLOW)


def pirate_stomach(svg, look, sil):
    svg.shape(G.clip(G.rotate(G.band(-6, 4), -5), sil), P.RED, lw=P.DETAIL)
    svg.shape([(-14, 0), (-19, 13), (-12, 12)], P.RED_DARK, lw=1.5)


def civilian_chest(svg, look, sil):
    hood = G.clip(G.ellipse(-8, -26, 14, 7, 24), sil)
    svg.shape(hood, "#2F8A3E", lw=P.DETAIL)
    collar(svg, look, sil)
    svg.line([(-1, -20), (-2, -6)], P.OFFWHITE, 1.6)
    svg.line([(4, -20), (5, -7)], P.OFFWHITE, 1.6)


def civilian_stomach(svg, look, sil):
    svg.shape(G.rounded([(-10, -4), (12, -4), (15, 10), (-13, 10)], 3), "#2F8A3E", lw=P.DETAIL)


def doctor_chest(svg, look, sil):
    scrubs = G.clip([(-7, -30), (13, -30), (8, 40), (-2, 40)], sil)
    svg.shape(scrubs, "#5DADE2", lw=P.DETAIL)
    svg.shape(G.clip([(-4, -27), (10, -27), (3, -14)], sil), look.skin, lw=P.DETAIL)
    svg.line([(-5, -26), (-12, 2), (-3, 14), (6, 10)], P.DARKGREY, 2)  # stethoscope
    svg.circle(7, 10, 3, P.METAL_LIGHT, P.INK, 1.5)
    svg.shape(G.rrect(12, -8, 19, 2, 1.5), P.OFFWHITE, lw=1.5)  # pocket
    svg.line([(14, -10), (14, -5)], P.BLUE, 1.6)


def doctor_stomach(svg, look, sil):
    svg.shape(G.clip([(-5, -30), (11, -30), (10, 40), (-4, 40)], sil), "#5DADE2", lw=P.DETAIL)
    svg.circle(-8, -2, 1.3, P.METAL_DARK)
    svg.circle(-8, 8, 1.3, P.METAL_DARK)


def doctor_hips(svg, look, sil):
    tails = G.clip(G.band(-14, 5), sil)
    svg.poly(tails, fill=P.OFFWHITE)
    svg.shape(G.clip(G.rect(-4, -14, 10, 5), sil), "#5DADE2", lw=P.DETAIL)
    svg.line([(-21, 5), (21, 5)], P.INK, P.DETAIL)


# the skins -------------------------------------------------------------------------
CAMO = ["#4E5E2A", "#8C9A5B"]
LOOKS = [
    Look("player", P.SKIN_LIGHT, P.BLUE, "#3D4F7A", P.WHITE, head_hero, sleeves="short",
         belt="#6B4026", shoe_trim=P.RED, sole=P.LIGHTGREY, chest_extra=hero_chest, stomach_extra=hero_stomach),
    Look("zombie", P.SKIN_ZOMBIE, "#8A7FB0", "#6B5B45", "#4A3B2E", head_zombie, sleeves="short",
         shin="torn", sole="#6B5B45", chest_extra=zombie_chest, stomach_extra=zombie_stomach),
    Look("soldier", P.SKIN_MID, "#6B7F3A", "#6B7F3A", P.CHARCOAL, head_soldier, shirt_pattern="camo", shirt2=CAMO,
         pants_pattern="camo", pants2=CAMO, belt="#3A3326", buckle=P.METAL, shin="boot", boot_top=P.CHARCOAL,
         sole=P.HAIR_BLACK, glove="#3A3326", cuff="#55652E", chest_extra=soldier_chest),
    Look("robot", P.METAL, P.METAL, P.METAL_DARK, P.METAL_DARK, head_robot, glove=P.METAL_DARK, neck=P.METAL_DARK,
         belt=P.CHARCOAL, buckle=P.CYAN, sole=P.CHARCOAL, cuff=P.METAL_DARK, shoe_trim=P.CYAN,
         chest_extra=robot_chest, stomach_extra=robot_stomach, arm_extra=robot_arm),
    Look("ninja", P.SKIN_MID, "#2A2A35", "#2A2A35", "#2A2A35", head_ninja, glove="#2A2A35", belt=P.RED,
         buckle=P.RED_DARK, sole="#474757", cuff="#474757", chest_extra=ninja_chest, stomach_extra=ninja_stomach,
         arm_extra=ninja_arm),
    Look("clown", P.SKIN_LIGHT, P.YELLOW, P.PURPLE, P.RED, head_clown, shirt_pattern="dots", shirt2=P.ORANGE,
         pants_pattern="vstripes", pants2="#A97BE0", glove=P.WHITE, cuff=P.WHITE, sole=P.WHITE,
         chest_extra=clown_chest, stomach_extra=clown_stomach),
    Look("pirate", P.SKIN_TAN, P.OFFWHITE, "#5B3A29", P.CHARCOAL, head_pirate, shirt_pattern="stripes",
         shirt2=P.RED, shin="boot", boot_top="#3A2A22", sole="#6B4026", belt="#3A2A22",
         chest_extra=pirate_chest, stomach_extra=pirate_stomach),
    Look("civilian", P.SKIN_DARK, P.GREEN, "#C2A878", P.BLUE, head_civilian, cuff="#2F8A3E",
         shoe_trim=P.WHITE, sole=P.WHITE, chest_extra=civilian_chest, stomach_extra=civilian_stomach),
    Look("doctor", P.SKIN_LIGHT, P.OFFWHITE, "#5DADE2", P.OFFWHITE, head_doctor, cuff=P.LIGHTGREY,
         sole=P.LIGHTGREY, shoe_trim="#5DADE2", chest_extra=doctor_chest, stomach_extra=doctor_stomach,
         hips_extra=doctor_hips),
]


def build(root):
    for look in LOOKS:
        for part in rig.ORDER:
            DRAW[part](look).save(f"{root}/skins/{look.name}/{part}.svg")
