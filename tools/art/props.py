"""Props and hazards of the sandbox: furniture, crates, barrels, hazards, explosives,
building blocks and the bits they break into."""
import math

import geom as G
import letters
import palette as P
from svgkit import Svg


def grain(s, x0, x1, ys, color=P.WOOD_DARK, w=1.5):
    for y in ys:
        s.line([(x0, y), ((x0 + x1) / 2, y + 1.2), (x1, y)], color, w, opacity=0.55)


def nail(s, x, y):
    s.circle(x, y, 2.2, P.METAL_DARK, P.INK, 1)


def crate():
    s = Svg(100, 100)
    outer = G.rrect(-46, -46, 46, 46, 4)
    s.shape(outer, P.WOOD)
    inner = G.rrect(-34, -34, 34, 34, 2)
    s.shape(inner, P.WOOD_DARK, lw=P.DETAIL)
    for y in (-17, 0, 17):
        s.line([(-33, y), (33, y)], P.INK, 1.5, opacity=0.35)
    brace = G.clip(G.rotate(G.band(-8, 8, -60, 60), -45), inner)
    s.shape(brace, P.WOOD, lw=P.DETAIL)
    grain(s, -25, 25, [-3, 3], w=1.2)
    for side in (-40, 40):
        s.line([(side, -38), (side, 38)], P.WOOD_DARK, 1.2, opacity=0.6)
        s.line([(-38, side), (38, side)], P.WOOD_DARK, 1.2, opacity=0.6)
    s.highlight(G.rrect(-43, -43, 30, -38, 2.5))
    for x, y in ((-40, -40), (40, -40), (-40, 40), (40, 40)):
        nail(s, x, y)
    s.outline(outer)
    return s


def crate_plank():
    s = Svg(90, 22)
    board = [(-43, -8), (34, -8), (37, -3), (41, -7), (43, 1), (39, 4), (42, 8), (-43, 8)]
    s.shape(board, P.WOOD)
    grain(s, -40, 30, [-2, 3], w=1.2)
    s.highlight([(-41, -6), (30, -6), (30, -4), (-41, -4)])
    nail(s, -36, 0)
    return s


def crate_corner():
    s = Svg(50, 50)
    piece = [(-22, -22), (20, -22), (14, -15), (18, -10), (-10, -10), (-10, 16), (-16, 13), (-13, 22), (-22, 22)]
    s.shape(piece, P.WOOD)
    s.line([(-16, -16), (10, -16)], P.WOOD_DARK, 1.2, opacity=0.6)
    nail(s, -16, -16)
    return s


def crate_splinter():
    s = Svg(40, 16)
    s.shape([(-18, -4), (8, -6), (18, -1), (9, 2), (12, 5), (-18, 5)], P.WOOD_LIGHT)
    s.line([(-14, 0), (6, -1)], P.WOOD_DARK, 1.2, opacity=0.6)
    return s


def barrel():
    s = Svg(80, 100)
    # staves bulge: an ellipse through the rim corners (+-30, +-45), 37 px wide at the middle
    body = G.ellipse(0, 0, 37, 76.8, 120, -35.8, 35.8) + G.ellipse(0, 0, 37, 76.8, 120, 144.2, 215.8)
    s.poly(body, fill=P.WOOD)
    for x in (-20, -7, 7, 20):
        s.line([(x * 0.95, -44), (x * 1.15, 0), (x * 0.95, 44)], P.WOOD_DARK, 1.5, opacity=0.6)
    for y in (-30, 28):
        band = G.clip(G.band(y - 4.5, y + 4.5), body)
        s.shape(band, P.METAL_DARK, lw=P.DETAIL)
        s.line([(-30, y - 2), (30, y - 2)], P.METAL_LIGHT, 1.2, opacity=0.6)
    s.highlight(G.clip(G.ellipse(-20, -5, 6, 30, 24), G.inset(body, 3)))
    s.outline(body)
    return s


def chair():
    s = Svg(80, 120)
    wood = P.WOOD
    parts = [G.rrect(-34, -56, -24, 54, 3),          # back post and back leg
             G.rrect(-34, -2, 34, 8, 3),             # seat
             G.rrect(24, 4, 34, 54, 3),              # front leg
             G.rrect(-30, -48, -20, -40, 2), G.rrect(-30, -30, -20, -22, 2)]
    s.union(parts[:3], wood)
    s.shape(G.rrect(-28, 28, 28, 34, 2), P.WOOD_DARK, lw=P.DETAIL)  # the rung
    s.shape(G.rrect(-31, -50, -27, -12, 1.5), P.WOOD_DARK, lw=1.2)   # the back's slats, edge on
    s.highlight(G.rrect(-32, -54, -29, -4, 1.5))
    s.highlight(G.rrect(-30, -1, 30, 1.5, 1.2))
    return s


def table():
    s = Svg(160, 90)
    top = G.rrect(-77, -40, 77, -26, 4)
    legs = [G.rrect(-64, -30, -52, 42, 3), G.rrect(52, -30, 64, 42, 3)]
    s.union(legs, P.WOOD_DARK)
    s.shape(G.rrect(-56, -24, 56, -16, 2), P.WOOD_DARK, lw=P.DETAIL)
    s.shape(top, P.WOOD)
    grain(s, -70, 70, [-33])
    s.highlight(G.rrect(-73, -38, 60, -35, 1.5))
    for x in (-58, 58):
        s.highlight(G.rrect(x - 4, -22, x - 2, 38, 1))
    return s


def ball():
    s = Svg(60, 60)
    r = 27
    colors = [P.RED, P.WHITE, P.BLUE, P.WHITE, P.YELLOW, P.WHITE]
    for i, c in enumerate(colors):
        a0 = -90 + i * 60
        wedge = [(0, 0)] + G.arc(0, 0, r, a0, a0 + 60, 12)
        s.poly(wedge, fill=c)
    s.circle(0, 0, 6, P.WHITE, P.INK, 1.5)
    s.highlight(G.rotate(G.ellipse(-11, -12, 5, 9, 20), 45, -11, -12), 0.45)
    s.poly(G.circle(0, 0, r, 48), fill="none", stroke=P.INK, sw=P.LINE)
    return s


def plank():
    s = Svg(200, 22)
    board = G.rrect(-97, -8, 97, 8, 3)
    s.shape(board, P.WOOD_LIGHT)
    grain(s, -90, -10, [-2], w=1.2)
    grain(s, 10, 90, [3], w=1.2)
    s.highlight(G.rrect(-94, -6, 94, -3.5, 1.2))
    for x in (-88, 88):
        nail(s, x, 0)
    return s


def bricks(s, region, x0, y0, x1, y1, bw=24, bh=12, color=P.BRICK, mortar=P.CONCRETE):
    s.poly(region, fill=mortar)
    row = 0
    y = y0
    while y < y1:
        x = x0 - (bw / 2 if row % 2 else 0)
        while x < x1:
            brick = G.clip(G.rrect(x + 1.5, y + 1.5, x + bw - 1.5, y + bh - 1.5, 1.5), region)
            s.poly(brick, fill=color if (int(x) + row) % 3 else P.BRICK_DARK)
            x += bw
        y += bh
        row += 1


def wall_piece():
    s = Svg(100, 200)
    wall = G.rrect(-46, -96, 46, 96, 3)
    bricks(s, wall, -46, -96, 46, 96)
    s.highlight(G.rrect(-44, -94, -38, 94, 2), 0.25)
    s.outline(wall)
    return s


def saw_blade():
    s = Svg(120, 120)
    teeth = []
    n = 18
    for i in range(n):
        a = 360.0 * i / n
        teeth.append(_polar(52, a))
        teeth.append(_polar(56, a + 9))
        teeth.append(_polar(45, a + 12))
    s.shape(teeth, P.METAL_LIGHT)
    s.shape(G.circle(0, 0, 38, 48), P.METAL, lw=P.DETAIL)
    for i in range(6):
        a = 60 * i
        slot = G.rotate(G.rrect(20, -2.5, 33, 2.5, 2.5), a)
        s.poly(slot, fill=P.METAL_DARK)
    s.shape(G.circle(0, 0, 13, 28), P.METAL_DARK, lw=P.DETAIL)
    s.circle(0, 0, 5, P.CHARCOAL, P.INK, 1.5)
    for i in range(4):
        x, y = _polar(9, 45 + 90 * i)
        s.circle(x, y, 1.6, P.METAL_LIGHT)
    s.highlight(G.arc(0, 0, 33, 200, 250, 12) + list(reversed(G.arc(0, 0, 26, 200, 250, 12))), 0.5)
    return s


def spiked_block():
    s = Svg(100, 100)
    spikes = []
    for side in range(4):
        for k in (-20, 0, 20):
            tri = [(k - 8, -30), (k, -47), (k + 8, -30)]
            spikes.append(G.rotate(tri, 90 * side))
    for sp in spikes:
        s.shape(sp, P.METAL_LIGHT, lw=2.5)
        s.highlight([sp[0], sp[1], ((sp[0][0] + sp[2][0]) / 2, (sp[0][1] + sp[2][1]) / 2)], 0.4)
    block = G.rrect(-32, -32, 32, 32, 5)
    s.shape(block, P.METAL_DARK)
    stripes = G.inset(block, 8)
    s.poly(stripes, fill=P.YELLOW)
    for k in range(-3, 4):
        s.poly(G.clip(G.rotate(G.band(k * 12 - 3, k * 12 + 3), 45), stripes), fill=P.INK)
    s.outline(stripes, lw=P.DETAIL)
    for x, y in ((-26, -26), (26, -26), (-26, 26), (26, 26)):
        s.circle(x, y, 2.2, P.METAL, P.INK, 1)
    s.highlight(G.rrect(-29, -29, 20, -26, 1.5))
    return s


def hammer():
    """A swinging hammer: the pivot ring is at the top, the head hangs at the bottom."""
    s = Svg(80, 180)
    s.shape(G.rrect(-7, -77, 7, 50, 5), P.WOOD)
    for y in (-40, -30, -20):
        s.line([(-6, y), (6, y + 5)], P.WOOD_DARK, 2)
    s.highlight(G.rrect(-4.5, -70, -2, 46, 1.2))
    s.poly(G.circle(0, -77, 8, 28), fill="none", stroke=P.INK, sw=8)
    s.poly(G.circle(0, -77, 8, 28), fill="none", stroke=P.METAL, sw=3.5)
    head = G.rrect(-37, 40, 37, 86, 6)
    s.shape(head, P.METAL_DARK)
    for x in (-37, 31):
        s.shape(G.rrect(x, 37, x + 6, 89, 2.5), P.METAL, lw=P.DETAIL)
    s.shape(G.rrect(-10, 36, 10, 48, 2), P.METAL, lw=P.DETAIL)
    s.highlight(G.rrect(-28, 44, 26, 50, 3))
    return s


def bomb():
    """The ball is centred 0.05 units below the sprite's centre, to leave room for the fuse."""
    s = Svg(80, 100)
    body = G.circle(0, 5, 33, 56)
    s.shape(body, P.CHARCOAL)
    s.shape(G.rrect(-9, -36, 9, -24, 2), P.METAL_DARK)
    s.line([(0, -36), (5, -41), (14, -41)], P.INK, 5)
    s.line([(0, -36), (5, -41), (14, -41)], P.WOOD_LIGHT, 2)
    s.shape(G.star(18, -40, 8.5, 3.5, 8, -90), P.YELLOW, lw=1.5)
    s.poly(G.star(18, -40, 4.5, 2, 8, -67), fill=P.WHITE)
    s.highlight(G.rotate(G.ellipse(-14, -9, 7, 12, 20), 40, -14, -9), 0.4)
    return s


def tnt():
    s = Svg(90, 110)
    for x in (-26, 0, 26):
        stick = G.rrect(x - 13, -36, x + 13, 50, 5)
        s.shape(stick, P.RED)
        s.highlight(G.rrect(x - 9, -32, x - 5, 46, 2), 0.35)
        s.shape(G.ellipse(x, -36, 13, 4.5, 20), P.RED_DARK, lw=P.DETAIL)
    band = G.rrect(-42, -2, 42, 24, 3)
    s.shape(band, P.OFFWHITE)
    letters.word(s, "TNT", 0, 11, 20, [P.RED_DARK] * 3, lw=1.5, shadow=False)
    s.line([(0, -38), (-2, -46), (6, -51)], P.INK, 5)
    s.line([(0, -38), (-2, -46), (6, -51)], P.WOOD_LIGHT, 2)
    return s


# building blocks -------------------------------------------------------------
def building_wall():
    s = Svg(150, 150)
    wall = G.rect(-72, -72, 72, 72)
    s.poly(wall, fill="#E8D9B8")
    for y in (-40, -8, 24, 56):
        s.line([(-70, y), (70, y)], "#CDBB95", 1.5)
    bricks(s, G.rect(-72, -72, -52, 72), -72, -72, -52, 72, bw=20, bh=12)
    bricks(s, G.rect(52, -72, 72, 72), 52, -72, 72, 72, bw=20, bh=12)
    s.outline(G.rect(-52, -72, 52, 72), lw=P.DETAIL)
    s.outline(wall, lw=P.LINE)
    return s


def _window(s, x0, y0, x1, y1):
    s.shape(G.rrect(x0 - 5, y0 - 5, x1 + 5, y1 + 5, 3), P.OFFWHITE)
    glass = G.rect(x0, y0, x1, y1)
    s.shape(glass, P.GLASS, lw=P.DETAIL)
    s.poly(G.clip([(x0, y0 + 20), (x0 + 20, y0), (x0 + 32, y0), (x0, y0 + 32)], glass), fill=P.WHITE, opacity=0.5)
    s.line([((x0 + x1) / 2, y0), ((x0 + x1) / 2, y1)], P.OFFWHITE, 5)
    s.line([(x0, (y0 + y1) / 2), (x1, (y0 + y1) / 2)], P.OFFWHITE, 5)
    s.shape(G.rrect(x0 - 9, y1 + 3, x1 + 9, y1 + 10, 2), P.CONCRETE)


def building_window():
    s = building_wall()
    _window(s, -34, -42, 34, 30)
    return s


def building_door():
    s = building_wall()
    door = G.rrect(-26, -44, 26, 72, 3)
    s.shape(door, P.WOOD)
    s.shape(G.rrect(-18, -36, 18, -6, 2), P.WOOD_DARK, lw=P.DETAIL)
    s.shape(G.rrect(-18, 2, 18, 62, 2), P.WOOD_DARK, lw=P.DETAIL)
    s.circle(17, 12, 3.5, P.YELLOW, P.INK, 1.5)
    s.outline(G.rect(-72, -72, 72, 72))
    return s


def building_roof():
    s = Svg(340, 120)
    roof = G.rounded([(-166, 52), (0, -56), (166, 52)], [4, 6, 4])
    s.shape(roof, P.RED)
    for k in range(1, 5):
        y = -56 + k * 22
        half = 166 * (y + 56) / 108
        s.line([(-half + 4, y), (half - 4, y)], P.RED_DARK, 2)
    s.shape(G.rrect(-167, 44, 167, 56, 3), P.RED_DARK)
    s.highlight([(-150, 42), (-4, -50), (4, -48), (-138, 42)])
    s.shape(G.rrect(70, -40, 96, 4, 2), P.BRICK)  # the chimney, in front of the tiles
    s.shape(G.rrect(66, -46, 100, -38, 2), P.CONCRETE_DARK)
    return s


def building_floor():
    s = Svg(320, 26)
    slab = G.rrect(-157, -10, 157, 10, 3)
    s.shape(slab, P.CONCRETE)
    for x in range(-120, 160, 80):
        s.line([(x, -9), (x, 9)], P.CONCRETE_DARK, 1.5)
    s.highlight(G.rrect(-153, -8, 153, -5, 1.2))
    return s


def building():
    """The whole small house, for icons and scenery (the destructible one is built from the blocks)."""
    s = Svg(340, 430)
    _house(s)
    return s


def _house(s):
    body = G.rect(-150, -90, 150, 210)
    s.poly(body, fill="#E8D9B8")
    bricks(s, G.rect(-150, -90, -128, 210), -150, -90, -128, 210, bw=22, bh=12)
    bricks(s, G.rect(128, -90, 150, 210), 128, -90, 150, 210, bw=22, bh=12)
    s.shape(G.rect(-150, 55, 150, 65), P.CONCRETE, lw=P.DETAIL)
    _window(s, -100, -55, -40, 20)
    _window(s, 40, -55, 100, 20)
    _window(s, 40, 100, 100, 170)
    door = G.rrect(-100, 95, -44, 210, 3)
    s.shape(door, P.WOOD)
    s.circle(-52, 155, 3.5, P.YELLOW, P.INK, 1.5)
    s.outline(body)
    roof = G.rounded([(-166, -84), (0, -208), (166, -84)], [4, 6, 4])
    s.shape(G.rrect(70, -190, 96, -120, 2), P.BRICK)
    s.shape(G.rrect(66, -196, 100, -186, 2), P.CONCRETE_DARK)
    s.shape(roof, P.RED)
    s.highlight([(-150, -90), (-4, -200), (4, -198), (-138, -90)])


def chunk(points, color, dark):
    s = Svg(50, 50)
    s.shape(points, color)
    bottom = G.bounds(points)[3]
    s.poly(G.clip(G.band(bottom - 8, bottom), G.inset(points, 2)), fill=dark, opacity=0.5)
    return s


def glass_shard():
    s = Svg(30, 40)
    shard = [(-10, -17), (9, -8), (4, 17), (-6, 10)]
    s.shape(shard, P.GLASS, lw=P.DETAIL)
    s.highlight([(-7, -13), (4, -7), (-4, 2)], 0.6)
    return s


def _polar(r, deg):
    return (r * math.cos(math.radians(deg)), r * math.sin(math.radians(deg)))


def build(root):
    d = f"{root}/props"
    for name, fn in (("crate", crate), ("crate_plank", crate_plank), ("crate_corner", crate_corner),
                     ("crate_splinter", crate_splinter), ("barrel", barrel), ("chair", chair),
                     ("table", table), ("ball", ball), ("plank", plank), ("wall_piece", wall_piece),
                     ("saw_blade", saw_blade), ("spiked_block", spiked_block), ("hammer", hammer),
                     ("bomb", bomb), ("tnt", tnt), ("building_wall", building_wall),
                     ("building_window", building_window), ("building_door", building_door),
                     ("building_roof", building_roof), ("building_floor", building_floor),
                     ("building", building), ("glass_shard", glass_shard)):
        fn().save(f"{d}/{name}.svg")
    chunks = [
        [(-20, -14), (6, -20), (21, -6), (14, 18), (-12, 20), (-21, 4)],
        [(-16, -18), (18, -12), (12, 8), (-2, 19), (-19, 6)],
        [(-21, -6), (-4, -19), (20, -15), (17, 13), (-9, 17)],
    ]
    for i, pts in enumerate(chunks, 1):
        chunk(pts, "#E8D9B8", P.CONCRETE_DARK).save(f"{d}/building_chunk_{i}.svg")
    chunk(chunks[0], P.BRICK, P.BRICK_DARK).save(f"{d}/brick_chunk.svg")
