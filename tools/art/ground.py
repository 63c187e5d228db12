"""Ground pieces, tiles, the four maps' ground strips, backdrops, skies and scenery,
the cloud and the sun."""
import math
import random

import geom as G
import palette as P
from svgkit import Svg

LB = P.LINE_BIG


# ground pieces (their outlines become colliders: opaque fills, clean edges) -------------
def slab(w, h, top, top_color=P.GRASS, top_dark=P.GRASS_DARK, body=P.DIRT, body_dark=P.DIRT_DARK, seed=1):
    """A grassy dirt slab w x h px whose top edge is y = top(x) (x and y from the centre)."""
    s = Svg(w, h)
    x0, x1 = -w / 2 + LB / 2 + 0.5, w / 2 - LB / 2 - 0.5
    bottom = h / 2 - LB / 2 - 0.5
    xs = [x0 + (x1 - x0) * i / 40 for i in range(41)]
    upper = [(x, top(x)) for x in xs]
    outline = upper + [(x1, bottom - 8), (x1 - 8, bottom), (x0 + 8, bottom), (x0, bottom - 8)]
    s.poly(outline, fill=body)
    rng = random.Random(seed)
    for _ in range(int(w * h / 2200)):
        x = rng.uniform(x0 + 14, x1 - 14)
        y = rng.uniform(top(x) + 26, bottom - 10)
        if y > top(x) + 24:
            s.shape(G.ellipse(x, y, rng.uniform(5, 9), rng.uniform(3, 5), 16), "#B07A4A" if rng.random() < 0.5 else body_dark, lw=1.5)
    for _ in range(int(w * h / 900)):
        x = rng.uniform(x0 + 6, x1 - 6)
        y = rng.uniform(top(x) + 22, bottom - 5)
        s.circle(x, y, rng.uniform(1, 2), body_dark)
    drip = [(x, top(x) + 15 + 4 * math.sin(x / 9.0) + 3 * math.sin(x / 4.1)) for x in reversed(xs)]
    s.poly(upper + drip, fill=top_color)
    s.line(list(reversed(drip)), top_dark, 2.5)
    s.poly(upper + [(x, top(x) + 5) for x in reversed(xs)], fill="#8FD86A" if top_color == P.GRASS else P.WHITE,
           opacity=0.6 if top_color == P.GRASS else 0.4)
    s.outline(outline, lw=LB)
    return s


def ground_pieces(root):
    d = f"{root}/ground"
    slab(200, 100, lambda x: -44 + 1.5 * math.sin(x / 20)).save(f"{d}/0.5.svg")
    slab(300, 100, lambda x: -44 + 2 * math.sin(x / 25), seed=2).save(f"{d}/1.svg")
    # a ramp rising to the right: from 0.2 units high to the full height
    slab(300, 120, lambda x: 34 - (x + 148) * 0.3, seed=3).save(f"{d}/1.5.svg")
    slab(400, 100, lambda x: -30 - 14 * math.exp(-(x / 70) ** 2) + 1.5 * math.sin(x / 21), seed=4).save(f"{d}/2.svg")


def tile(root):
    """A 1 x 1 ground tile that repeats sideways: grass on top, dirt below."""
    s = Svg(100, 100)
    top = -46.0
    s.poly(G.rect(-50, top, 50, 50), fill=P.DIRT)
    for x, y, r in ((-30, 5, 6), (12, 24, 8), (34, -8, 5), (-12, 36, 5)):
        s.shape(G.ellipse(x, y, r, r * 0.6, 16), "#B07A4A", lw=1.5)
    xs = [-50 + i * 5 for i in range(21)]
    drip = [(x, top + 16 + 4 * math.sin(x * 2 * math.pi / 50)) for x in reversed(xs)]
    s.poly([(x, top) for x in xs] + drip, fill=P.GRASS)
    s.line(list(reversed(drip)), P.GRASS_DARK, 2.5)
    s.poly(G.rect(-50, top, 50, top + 5), fill="#8FD86A", opacity=0.6)
    s.line([(-50, top), (50, top)], P.INK, LB, cap="butt")
    s.save(f"{root}/ground/tile.svg")
    d = Svg(100, 100)
    d.poly(G.rect(-50, -50, 50, 50), fill=P.DIRT)
    for x, y, r in ((-28, -26, 7), (16, -4, 6), (-6, 30, 8), (34, 34, 5)):
        d.shape(G.ellipse(x, y, r, r * 0.6, 16), "#B07A4A", lw=1.5)
    for x, y in ((-40, 10), (0, -40), (30, -30), (-20, 44), (40, 8)):
        d.circle(x, y, 1.8, P.DIRT_DARK)
    d.save(f"{root}/ground/tile_dirt.svg")


# maps -------------------------------------------------------------------------------
MAPS = {
    "meadow": {"sky": ["#4FA8E8", "#9ED3F5", "#DDF3FF"], "top": P.GRASS, "top_dark": P.GRASS_DARK,
               "body": P.DIRT, "body_dark": P.DIRT_DARK, "shine": "#8FD86A", "stone": "#B07A4A"},
    "desert": {"sky": ["#F29E4C", "#F7C57E", "#FCE9C2"], "top": P.SAND, "top_dark": P.SAND_DARK,
               "body": "#D9A85B", "body_dark": "#B07F3C", "shine": "#F7DEA3", "stone": "#F0D49A"},
    "snow": {"sky": ["#7E9CCB", "#B5CBE8", "#EAF2FB"], "top": P.SNOW, "top_dark": P.SNOW_SHADE,
             "body": "#7C8698", "body_dark": "#5C6577", "shine": P.WHITE, "stone": "#A3ADBD"},
    "city": {"sky": ["#3D3F7E", "#B76E8C", "#F6B48A"], "top": P.ASPHALT, "top_dark": "#33363D",
             "body": P.CONCRETE_DARK, "body_dark": "#6E6961", "shine": "#6B707A", "stone": "#B5AFA5"},
}
STRIP_W, STRIP_H, SURFACE = 2000, 300, -120


def strip(name):
    """2000 x 300 px, repeats sideways; the surface is 0.3 units below the top edge."""
    m = MAPS[name]
    s = Svg(STRIP_W, STRIP_H)
    half = STRIP_W / 2
    xs = [-half + i * 20 for i in range(101)]

    def top(x):
        return SURFACE + 3 * math.sin(x * 2 * math.pi / 500) + 2 * math.sin(x * 2 * math.pi / 250)

    body = [(x, top(x)) for x in xs] + [(half, 150), (-half, 150)]
    s.poly(body, fill=m["body"])
    rng = random.Random(name)
    if name == "desert":
        for k, y in enumerate((-50, 10, 70)):
            wave = [(x, y + 6 * math.sin(x * 2 * math.pi / 1000 + k)) for x in xs]
            s.line(wave, m["body_dark"], 3, opacity=0.6)
    for _ in range(60):
        x = rng.uniform(-half + 20, half - 20)
        y = rng.uniform(SURFACE + 50, 140)
        r = rng.uniform(6, 14)
        s.shape(G.ellipse(x, y, r, r * 0.6, 18), m["body_dark"] if rng.random() < 0.6 else m["stone"], lw=2)
    depth = 22 if name != "city" else 34
    drip = [(x, top(x) + depth + (6 * math.sin(x * 2 * math.pi / 100) if name != "city" else 0)) for x in reversed(xs)]
    s.poly([(x, top(x)) for x in xs] + drip, fill=m["top"])
    s.line(list(reversed(drip)), m["top_dark"], 3)
    if name == "city":
        for x in range(-int(half) + 40, int(half), 200):
            s.poly(G.rect(x, SURFACE + 14, x + 100, SURFACE + 20), fill=P.YELLOW)
        s.poly(G.rect(-half, SURFACE + 34, half, SURFACE + 50), fill=P.CONCRETE)
        s.line([(-half, SURFACE + 50), (half, SURFACE + 50)], P.INK, 2.5)
    if name == "snow":
        for x in range(-int(half) + 30, int(half), 90):
            icicle = [(x - 6, top(x) + depth), (x + 6, top(x) + depth), (x, top(x) + depth + 16)]
            s.shape(icicle, P.ICE, lw=1.5)
    s.poly([(x, top(x)) for x in xs] + [(x, top(x) + 6) for x in reversed(xs)], fill=m["shine"], opacity=0.5)
    s.line([(x, top(x)) for x in xs], P.INK, LB, cap="butt")
    return s


def sky(name):
    s = Svg(1600, 900, origin="topleft")
    c = MAPS[name]["sky"]
    fill = s.linear([("0%", c[0]), ("60%", c[1]), ("100%", c[2])])
    s.el("rect", x=0, y=0, width=1600, height=900, fill=fill)
    return s


def backdrop(name):
    """A far layer without outlines, 2000 x 400 px, repeating sideways; its bottom edge meets the ground."""
    s = Svg(2000, 400)
    base = 200
    xs = [-1000 + i * 20 for i in range(101)]

    def wave(y0, amp, period, ph=0.0):
        return [(x, y0 - amp * (0.5 + 0.5 * math.sin(x * 2 * math.pi / period + ph))) for x in xs]

    def fill_below(line, color):
        s.poly(line + [(1000, base), (-1000, base)], fill=color)

    if name == "meadow":
        fill_below(wave(-20, 150, 1000), "#B8E0A0")
        fill_below(wave(80, 90, 500, 1.0), "#94CC78")
        fill_below(wave(150, 40, 250, 2.0), "#7BBE63")
    elif name == "desert":
        for cx, w, h in ((-700, 260, 300), (150, 340, 240), (620, 200, 330)):
            mesa = G.rounded([(cx - w / 2 - 50, base), (cx - w / 2, base - h), (cx + w / 2, base - h),
                              (cx + w / 2 + 50, base)], [0, 8, 8, 0])
            s.poly(mesa, fill="#E4A86A")
            s.poly(G.clip(G.band(base - h, base - h + 22), mesa), fill="#EDBF87")
            s.poly(G.clip(G.band(base - h * 0.45, base - h * 0.45 + 10), mesa), fill="#D69458")
        fill_below(wave(120, 70, 500), "#F1CF8E")
    elif name == "snow":
        rng = random.Random(5)
        for k in range(8):
            cx = -1000 + k * 250 + rng.uniform(-40, 40)
            h = rng.uniform(260, 380)
            w = h * 1.2
            for shift in (-2000, 0, 2000):   # peaks that cross an edge come back on the other side
                peak = [(cx + shift - w / 2, base), (cx + shift, base - h), (cx + shift + w / 2, base)]
                if peak[2][0] < -1000 or peak[0][0] > 1000:
                    continue
                s.poly(peak, fill="#9DB0CF")
                s.poly(G.clip(peak, [(-3000, -1000), (3000, -1000)] + [(3000, base - h * 0.7),
                       (-3000, base - h * 0.7)]), fill=P.SNOW)
        fill_below(wave(150, 50, 400), "#D6E3F2")
    elif name == "city":
        rng = random.Random(9)
        x = -1000
        while x < 1000:
            w = min(rng.choice([80, 100, 120, 140]), 1000 - x)
            h = rng.uniform(120, 360)
            s.poly(G.rect(x, base - h, x + w, base), fill="#4A4476")
            for wy in range(int(base - h + 20), base - 20, 34):
                for wx in range(int(x + 14), int(x + w - 20), 26):
                    if rng.random() < 0.45:
                        s.poly(G.rect(wx, wy, wx + 12, wy + 16), fill="#F6D98A", opacity=0.8)
            x += w + rng.choice([0, 10, 20])
    return s


# scenery (outlined like the world sprites, with the heavier line) ----------------------
def tree():
    s = Svg(240, 360)
    trunk = G.rounded([(-16, 176), (-12, 20), (12, 20), (18, 176)], 4)
    s.shape(trunk, P.WOOD_DARK, lw=LB)
    s.line([(0, 90), (26, 40)], P.INK, 14)
    s.line([(0, 90), (26, 40)], P.WOOD_DARK, 7)
    blobs = [G.circle(x, y, r, 40) for x, y, r in ((0, -90, 72), (-60, -40, 56), (60, -40, 56), (-44, 22, 50),
                                                    (44, 22, 50), (0, 6, 56))]
    s.union(blobs, P.LEAF, lw=LB / 2 + 1)
    for x, y, r in ((-20, -110, 26), (-70, -55, 18), (30, -20, 20)):
        s.poly(G.circle(x, y, r, 24), fill="#6CC24A", opacity=0.7)
    for x, y in ((-30, 0), (20, 40), (50, -70), (-50, -80)):
        s.line([(x, y), (x + 8, y - 6)], P.LEAF_DARK, 3)
    return s


def bush():
    s = Svg(140, 80)
    blobs = [G.circle(x, y, r, 32) for x, y, r in ((-38, 10, 26), (0, -2, 34), (38, 10, 26))]
    s.union(blobs + [G.rrect(-62, 10, 62, 36, 10)], P.LEAF, lw=LB / 2 + 1)
    s.poly(G.circle(-8, -16, 12, 20), fill="#6CC24A", opacity=0.7)
    for x in (-34, 20):
        s.circle(x, 10, 4, P.RED, P.INK, 1.5)
    return s


def rock(color=P.ROCK, dark=P.ROCK_DARK, shine="#B3AFAB"):
    s = Svg(120, 80)
    r = G.rounded([(-54, 36), (-46, -6), (-14, -34), (26, -30), (52, 4), (56, 36)], [6, 10, 12, 12, 10, 6])
    s.shape(r, color, lw=LB)
    s.poly(G.clip(G.band(18, 40), G.inset(r, 2)), fill=dark, opacity=0.6)
    s.poly(G.clip([(-40, -4), (-12, -28), (4, -26), (-26, 6)], G.inset(r, 3)), fill=shine, opacity=0.8)
    s.line([(10, -12), (18, 4), (30, 8)], dark, 2.5)
    return s


def cactus():
    s = Svg(110, 220)
    arms = [G.capsule(0, -100, 106, 18), G.capsule(-36, -60, -6, 12), G.capsule(38, -76, -24, 12),
            G.rrect(-36, -22, 0, -2, 10), G.rrect(0, -38, 38, -18, 10)]
    s.union(arms, "#5BAF4E", lw=LB / 2 + 1)
    for x in (-8, 8):
        s.line([(x, -88), (x, 96)], "#3F8A3A", 2.5)
    s.poly(G.capsule(-9, -92, 80, 3.5), fill=P.WHITE, opacity=0.3)
    for x, y in ((-18, -60), (18, -20), (-18, 30), (18, 70), (-44, -40), (46, -56)):
        s.line([(x, y), (x + (4 if x > 0 else -4), y - 3)], P.INK, 1.5)
    s.shape(G.star(0, -100, 9, 4, 6), P.PINK, lw=2)
    return s


def palm():
    s = Svg(300, 380)
    def bend(y):
        return 0.0003 * (186 - y) ** 2   # the trunk leans to the right as it rises

    ys = list(range(186, -110, -20))
    for i in range(len(ys) - 1):
        y0, y1 = ys[i], ys[i + 1]
        seg = [(-18 + bend(y0), y0), (-14 + bend(y1), y1 - 4), (14 + bend(y1), y1 - 4), (18 + bend(y0), y0)]
        s.shape(G.rounded(seg, 5), P.WOOD if i % 2 else P.WOOD_LIGHT, lw=LB - 1)
    top = (bend(-118), -118)
    for ang, length, droop in ((-170, 120, 70), (-135, 100, 45), (-90, 60, 10), (-45, 100, 45),
                               (-10, 120, 70), (160, 90, 55), (25, 90, 55)):
        leaf, rib = _frond(top, ang, length, droop, width=30)
        s.shape(leaf, P.LEAF, lw=LB - 1)
        s.line(rib, P.LEAF_DARK, 2)
    for dx in (-10, 8):
        s.circle(top[0] + dx, top[1] + 8, 9, P.WOOD_DARK, P.INK, 2.5)
    return s


def _frond(base, ang, length, droop, width=18, n=12):
    """A drooping palm leaf from `base`: its outline and its middle rib."""
    a = math.radians(ang)
    dx, dy = math.cos(a), math.sin(a)
    rib = [(base[0] + dx * length * t, base[1] + dy * length * t + droop * t * t) for t in [i / n for i in range(n + 1)]]
    left, right = [], []
    for i, (x, y) in enumerate(rib):
        t = i / n
        if i < n:
            tx, ty = rib[i + 1][0] - x, rib[i + 1][1] - y
        else:
            tx, ty = x - rib[i - 1][0], y - rib[i - 1][1]
        d = math.hypot(tx, ty)
        nx, ny = -ty / d, tx / d
        w = width * math.sin(math.pi * min(1.0, t * 1.1)) / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    return left + list(reversed(right)), rib


def pine(snowy=True):
    s = Svg(200, 360)
    s.shape(G.rrect(-14, 120, 14, 174, 3), P.WOOD_DARK, lw=LB)
    tiers = [(-30, 96, 140), (-90, 80, 80), (-150, 60, 20)]   # bottom tier first, the upper ones overlap it
    for top_y, half, bottom in tiers:
        tri = G.rounded([(0, top_y - 20), (half, bottom), (-half, bottom)], [6, 8, 8])
        s.shape(tri, "#2F7A4A", lw=LB)
        if snowy:
            # snow lying along the tier's lower edge, and on the very top
            xs = list(range(-half, half + 1, 6))
            ridge = [(x, bottom - 20 + 4 * math.sin(x / 5.0)) for x in xs]
            s.shape(G.clip(ridge + [(x, bottom - 3) for x in reversed(xs)], tri), P.SNOW, lw=2)
            if top_y == tiers[-1][0]:
                s.shape(G.clip(tri, G.band(-1000, top_y + 12)), P.SNOW, lw=2)
        s.poly(G.clip([(-4, top_y - 10), (4, top_y - 10), (-half * 0.5, bottom - 6), (-half * 0.75, bottom - 6)],
                      G.inset(tri, 3)), fill=P.WHITE, opacity=0.25)
    return s


def snowman():
    s = Svg(140, 200)
    balls = [(0, 58, 40), (0, -8, 30), (0, -60, 22)]
    for x, y, r in balls:
        s.shape(G.circle(x, y, r, 44), P.SNOW, lw=LB)
        s.poly(G.clip(G.circle(x + r * 0.25, y + r * 0.25, r * 0.8, 30), G.circle(x, y, r - 2, 44)), fill=P.SNOW_SHADE, opacity=0.7)
    s.shape([(6, -60), (30, -55), (6, -52)], P.ORANGE, lw=2)
    for x in (-7, 8):
        s.circle(x, -66, 2.8, P.INK)
    for y in (-14, 2, 44, 64):
        s.circle(0, y, 3.2, P.INK)
    s.shape(G.rrect(-26, -40, 26, -32, 3), P.RED, lw=2.5)
    s.shape([(-18, -36), (-40, -20), (-30, -14), (-10, -34)], P.RED, lw=2.5)
    s.shape(G.rrect(-18, -96, 18, -76, 2), P.CHARCOAL, lw=2.5)
    s.shape(G.rrect(-26, -80, 26, -74, 2), P.CHARCOAL, lw=2.5)
    for sgn in (-1, 1):
        s.line([(sgn * 28, -10), (sgn * 58, -34), (sgn * 64, -46)], P.INK, 6)
        s.line([(sgn * 28, -10), (sgn * 58, -34), (sgn * 64, -46)], P.WOOD_DARK, 3)
    return s


def building_tall():
    s = Svg(300, 600)
    body = G.rect(-140, -280, 140, 296)
    s.shape(body, "#6C7FA8", lw=LB)
    s.shape(G.rect(-148, -294, 148, -280), "#56698F", lw=LB - 1)
    for row in range(9):
        for col in range(4):
            x, y = -112 + col * 60, -250 + row * 56
            lit = (row * 3 + col) % 5 == 0
            s.shape(G.rect(x, y, x + 44, y + 38), P.YELLOW if lit else P.GLASS, lw=2)
            if not lit:
                s.poly([(x + 4, y + 34), (x + 24, y + 4), (x + 32, y + 4), (x + 12, y + 34)], fill=P.WHITE, opacity=0.5)
    s.shape(G.rect(-36, 230, 36, 296), P.CHARCOAL, lw=2.5)
    s.shape(G.rect(-50, 222, 50, 232), P.RED, lw=2.5)
    return s


def building_low():
    s = Svg(400, 300)
    body = G.rect(-190, -100, 190, 146)
    s.shape(body, "#D88A5E", lw=LB)
    s.shape(G.rect(-196, -118, 196, -100), "#B86F48", lw=LB - 1)
    awning = [(-170, -20), (-20, -20), (-30, 6), (-160, 6)]
    s.shape(G.rect(-170, 6, -20, 90), P.GLASS, lw=2.5)
    s.shape(awning, P.RED, lw=2.5)
    for k in range(1, 5):
        s.poly(G.clip(G.rect(-170 + k * 30 - 8, -40, -170 + k * 30 + 7, 10), awning), fill=P.WHITE)
    s.shape(G.rect(20, -4, 90, 146), P.WOOD, lw=2.5)
    s.circle(80, 70, 3.5, P.YELLOW, P.INK, 1.5)
    for x in (-160, -60, 110):
        s.shape(G.rect(x, -80, x + 60, -40), P.GLASS, lw=2)
    s.shape(G.rect(110, -4, 170, 60), P.GLASS, lw=2)
    return s


def lamp():
    s = Svg(140, 300)
    s.shape(G.rrect(-6, -120, 6, 136, 3), P.CHARCOAL, lw=LB - 1)
    s.shape(G.rrect(-16, 126, 16, 144, 3), P.CHARCOAL, lw=LB - 1)
    s.line([(0, -120), (0, -128), (30, -128)], P.INK, 10)
    s.line([(0, -120), (0, -128), (30, -128)], P.CHARCOAL, 5)
    s.shape(G.rounded([(14, -126), (46, -126), (40, -110), (20, -110)], 3), P.DARKGREY, lw=2.5)
    s.poly([(20, -110), (40, -110), (60, -40), (0, -40)], fill=P.YELLOW, opacity=0.25)
    s.shape(G.ellipse(30, -110, 8, 4, 16), P.YELLOW, lw=1.5)
    return s


def cloud():
    s = Svg(300, 160)
    blobs = [G.circle(x, y, r, 40) for x, y, r in ((-90, 24, 38), (-40, -2, 48), (28, -14, 54), (94, 18, 40))]
    blobs.append(G.rrect(-128, 12, 132, 60, 24))
    for b in blobs:
        s.poly(b, fill="#D5E4F2")
    shifted = [G.translate(b, 0, -8) for b in blobs]
    for b in shifted:
        s.poly(G.clip(b, G.band(-1000, 56)), fill=P.WHITE)
    s.poly(G.circle(-48, -18, 18, 24), fill=P.WHITE)
    return s


def sun():
    s = Svg(200, 200)
    rays = [G.rotate([(-12, -64), (0, -94), (12, -64)], 30 * i) for i in range(12)]
    for r in rays:
        s.shape(G.rounded(r, [2, 3, 2]), P.ORANGE, lw=3)
    s.shape(G.circle(0, 0, 58, 56), P.YELLOW, lw=4)
    s.poly(G.circle(0, 0, 46, 48), fill="#FBE27A")
    s.highlight(G.rotate(G.ellipse(-22, -24, 10, 16, 20), 45, -22, -24), 0.5)
    return s


SCENERY = {
    "meadow": {"tree": tree, "bush": bush, "rock": rock},
    "desert": {"cactus": cactus, "palm": palm,
               "rock": lambda: rock("#D9955B", "#A86A3A", "#F2C08C")},
    "snow": {"pine": pine, "snowman": snowman,
             "rock": lambda: rock("#A9C3DA", "#7D98B5", P.WHITE)},
    "city": {"building_tall": building_tall, "building_low": building_low, "lamp": lamp},
}


def build(root):
    ground_pieces(root)
    tile(root)
    for name in MAPS:
        d = f"{root}/ground/{name}"
        strip(name).save(f"{d}/strip.svg")
        sky(name).save(f"{d}/sky.svg")
        backdrop(name).save(f"{d}/backdrop.svg")
        for piece, fn in SCENERY[name].items():
            fn().save(f"{d}/{piece}.svg")
    cloud().save(f"{root}/ground/cloud.svg")
    sun().save(f"{root}/ground/sun.svg")
