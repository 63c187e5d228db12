"""Inner layers: what shows when a limb's skin fades after hits.

parts_inner/       flesh and bone inside the dressed outline (fits every dressed skin)
parts_inner_stick/ flesh and bone inside the stick-figure bars
parts_bone/        bones alone on a clear background: the crash mode's hit-flash overlay
"""
import math

import geom as G
import paint
import palette as P
import rig
import stick
from svgkit import Svg

BONE_LINE = 1.3


def bone(p, q, w):
    """A cartoon bone from p to q: a shaft with two knobs at each end."""
    dx, dy = q[0] - p[0], q[1] - p[1]
    length = math.hypot(dx, dy) or 1.0
    nx, ny = -dy / length, dx / length
    k = w * 0.5
    shapes = [G.bar(p, q, w, 8)]
    for c in (p, q):
        for sgn in (-1, 1):
            shapes.append(G.circle(c[0] + nx * k * sgn, c[1] + ny * k * sgn, w * 0.62, 14))
    return shapes


def bones(svg, shapes_list):
    svg.union([s for shapes in shapes_list for s in shapes], P.BONE, BONE_LINE)


def flesh(svg, sil, seed=0):
    svg.poly(sil, fill=P.FLESH)
    x0, y0, x1, y1 = G.bounds(sil)
    spots = [(0.3, 0.7, 0.12), (0.75, 0.3, 0.09), (0.6, 0.85, 0.07)]
    for fx, fy, fr in spots[seed % 3:] + spots[:seed % 3]:
        r = fr * min(x1 - x0, y1 - y0) + 1.5
        svg.poly(G.clip(G.circle(x0 + fx * (x1 - x0), y0 + fy * (y1 - y0), r, 14), G.inset(sil, 1)), fill=P.FLESH_DARK)


def finish(svg, sil):
    paint.body_highlight(svg, sil, 0.25)
    svg.outline(sil)


def skull(svg, cx=0.0, cy=0.0, r=16.0):
    cran = G.ellipse(cx - 1, cy - 2, r, r * 0.95, 36)
    jaw = G.rrect(cx - r * 0.35, cy + r * 0.5, cx + r * 1.05, cy + r * 1.0, r * 0.2)
    svg.union([cran, jaw], P.BONE, BONE_LINE)
    for ex in (0.1, 0.72):
        svg.poly(G.ellipse(cx + ex * r, cy - 0.05 * r, r * 0.24, r * 0.28, 16), fill=P.INK)
    svg.poly([(cx + 0.95 * r, cy + 0.25 * r), (cx + 1.08 * r, cy + 0.5 * r), (cx + 0.82 * r, cy + 0.5 * r)], fill=P.INK)
    for t in (0.05, 0.35, 0.65):
        x = cx + t * r
        svg.line([(x, cy + 0.58 * r), (x, cy + 0.9 * r)], P.INK, 1)
    svg.highlight(G.ellipse(cx - 0.45 * r, cy - 0.5 * r, r * 0.2, r * 0.3, 14), 0.5)


def foot_bones(svg, dy):
    heel = G.circle(-7, 17 + dy, 3.5, 14)
    rays = [G.bar((-5, 17 + dy), (9, 19 + dy), 3.2, 6), G.bar((-5, 15 + dy), (8, 15.5 + dy), 3, 6)]
    svg.union([heel] + rays, P.BONE, BONE_LINE)


def draw(part):
    R = rig.PARTS[part]
    s = Svg(R.w, R.h)
    if part == "head":
        s.shape(rig.ear(), P.FLESH)
        s.poly(rig.neck(), fill=P.FLESH)
        bones(s, [bone((0, 16), (0, 27), 5)])
        s.outline(rig.neck())
        flesh(s, rig.face(), 1)
        skull(s, 1, 1, 16)
        finish(s, rig.face())
    elif part == "chest":
        sil = rig.chest()
        flesh(s, sil, 2)
        s.shape(G.rrect(-16, -22, -11, 20, 2.5), P.BONE_SHADE, BONE_LINE)  # the spine behind
        for y in (-14, -6, 2, 10):
            rib = [(7, y), (-2, y - 1), (-12, y + 2), (-16, y + 6)]
            s.strokes([rib], 3.5, P.BONE, BONE_LINE)
        bones(s, [[G.rrect(5, -20, 10, 14, 2.5)]])  # the breastbone
        finish(s, sil)
    elif part == "stomach":
        sil = rig.stomach()
        flesh(s, sil, 0)
        guts = [(-6, -9), (8, -9), (11, -4), (-4, -3), (-6, 3), (9, 3), (11, 8), (-3, 9)]
        s.strokes([guts], 4.5, "#E98A8A", BONE_LINE)
        for y in (-11, -3, 5):
            s.shape(G.rrect(-16, y, -10, y + 6, 1.5), P.BONE, BONE_LINE)
        finish(s, sil)
    elif part == "hips":
        sil = rig.hips()
        flesh(s, sil, 1)
        pelvis = G.rounded([(-17, -9), (17, -9), (11, 4), (3, 8), (-3, 8), (-11, 4)], 3)
        s.union([pelvis, G.circle(-11, 4, 4, 14), G.circle(11, 4, 4, 14)], P.BONE, BONE_LINE)
        for cx in (-11, 11):
            s.circle(cx, 4, 1.8, P.BONE_SHADE)
        s.poly(G.ellipse(0, -1, 4, 3.5, 14), fill=P.FLESH_DARK)
        finish(s, sil)
    elif part == "leg":
        sil = rig.leg()
        flesh(s, sil, 2)
        bones(s, [bone((0, -12.5), (0, 12.5), 6)])
        finish(s, sil)
    elif part == "foot":
        sil = rig.shin()
        flesh(s, sil, 0)
        bones(s, [bone((0, -14), (0, 11), 5)])
        finish(s, sil)
        sh = rig.shoe()
        flesh(s, sh, 1)
        foot_bones(s, 0)
        s.outline(sh)
    elif part == "hand":
        sil = rig.arm()
        flesh(s, sil, 1)
        bones(s, [bone((0, -12), (0, 12), 5)])
        finish(s, sil)
    elif part == "elbow":
        sil = rig.forearm()
        flesh(s, sil, 2)
        bones(s, [bone((-2, -12), (-2, 6), 3), bone((2.2, -11), (2.2, 6), 3)])
        finish(s, sil)
        f = rig.fist()
        flesh(s, f, 0)
        for x in (-3, 0.5, 4):
            s.circle(x, 12, 1.7, P.BONE, P.INK, 1)
        s.outline(f)
    elif part == "boot":
        sh = rig.shoe(-rig.SHOE_DY)
        flesh(s, sh, 1)
        foot_bones(s, -rig.SHOE_DY)
        s.outline(sh)
    return s


def _stick_bones(part, w_scale):
    out = []
    spec = rig.STICK[part]
    for p, q, w in spec.get("bars", []):
        out.append(bone(p, q, max(3.0, w * w_scale)))
    return out


def draw_stick(part):
    """Flesh inside the stick bars with the bones showing."""
    R = rig.PARTS[part]
    s = Svg(R.w, R.h)
    s.union(stick.bars_of(part), P.FLESH, stick.STICK_LINE)
    if part == "head":
        skull(s, 0, 2, 13)
        bones(s, [bone((0, 19), (0, 26), 3.5)])
    else:
        bones(s, _stick_bones(part, 0.42))
    return s


def draw_bone(part):
    """The bones alone, for the hit-flash overlay."""
    R = rig.PARTS[part]
    s = Svg(R.w, R.h)
    if part == "head":
        skull(s, 0, 2, 14)
        bones(s, [bone((0, 20), (0, 26), 4)])
    else:
        bones(s, _stick_bones(part, 0.5))
    return s


def build(root):
    for part in rig.ORDER:
        draw(part).save(f"{root}/skins/parts_inner/{part}.svg")
        draw_stick(part).save(f"{root}/skins/parts_inner_stick/{part}.svg")
        draw_bone(part).save(f"{root}/skins/parts_bone/{part}.svg")
