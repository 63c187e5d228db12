"""The kids puzzles: sky, clouds, ice blocks and shards, grassy ledges, the star, the goal apple and
its nest, the monkey and its banana, picture buttons, level icons with chunky digits and star rows,
and the cleared-level board.

World pieces are 100 px a unit; the picture buttons are world sprites too (the kids scenes are
played in world space), about 1.2 units across."""
import geom as G
import letters
import palette as P
from svgkit import Svg

LB = P.LINE_BIG
ICE, ICE_LIGHT, ICE_DEEP = P.ICE, "#D6F1FA", "#6FBFDD"

# Digit skeletons in a box one unit high (y down): width, centre lines.
DIGITS = {
    "0": (0.56, [G.ellipse(0.28, 0.5, 0.28, 0.5, 36) + [(0.56, 0.5)]]),
    "1": (0.3, [[(0.0, 0.22), (0.3, 0.0), (0.3, 1.0)]]),
    "2": (0.6, [G.ellipse(0.3, 0.3, 0.3, 0.3, 16, 180, 360)[:-1] + [(0.6, 0.3), (0.0, 1.0), (0.6, 1.0)]]),
    "3": (0.56, [G.ellipse(0.26, 0.26, 0.28, 0.26, 16, 200, 450) + G.ellipse(0.26, 0.74, 0.3, 0.26, 16, 270, 520)]),
    "4": (0.6, [[(0.42, 1.0), (0.42, 0.0), (0.0, 0.68), (0.6, 0.68)]]),
    "5": (0.58, [[(0.56, 0.0), (0.06, 0.0), (0.02, 0.44)] + G.ellipse(0.28, 0.68, 0.3, 0.32, 18, 230, 490)]),
    "6": (0.58, [G.ellipse(0.3, 0.5, 0.3, 0.5, 16, 300, 180)[:-1] + G.ellipse(0.29, 0.7, 0.29, 0.3, 24, 180, 540)]),
    "7": (0.58, [[(0.0, 0.0), (0.58, 0.0), (0.2, 1.0)]]),
    "8": (0.56, [G.ellipse(0.28, 0.25, 0.24, 0.25, 24) + [(0.52, 0.25)], G.ellipse(0.28, 0.73, 0.28, 0.27, 24) + [(0.56, 0.73)]]),
    "9": (0.58, [G.ellipse(0.29, 0.3, 0.29, 0.3, 24, 0, 360) + [(0.58, 0.3), (0.58, 0.56), (0.3, 1.0)]]),
}
DIGIT_COLORS = [P.RED, P.ORANGE, P.YELLOW, P.GREEN, P.TEAL, P.BLUE, P.PURPLE, P.PINK]


def number(s, text, cx, cy, h, color):
    """Chunky digits centred on (cx, cy), `h` high."""
    t = 0.3 * h
    sk = h - t
    widths = [DIGITS[c][0] * sk for c in text]
    gap = 0.2 * sk
    total = sum(widths) + gap * (len(text) - 1)
    x = cx - total / 2
    for c, w in zip(text, widths):
        paths = [[(x + px * sk, cy - sk / 2 + py * sk) for px, py in p] for p in DIGITS[c][1]]
        drop = [[(px, py + 0.07 * h) for px, py in p] for p in paths]
        s.strokes(drop, t, letters.darker(color), P.LINE_UI)
        s.strokes(paths, t, color, P.LINE_UI)
        for p in paths:
            s.line([(px - 0.1 * t, py - 0.1 * t) for px, py in p], P.WHITE, 0.22 * t, opacity=0.35)
        x += w + gap


def sky():
    s = Svg(1800, 1000)
    s.poly(G.rect(-900, -500, 900, 500), fill=s.linear([(0, "#7FC8F5"), (1, "#D8F1FF")]))
    s.circle(640, -330, 90, "#FFE58A")
    s.circle(640, -330, 66, "#FFD54A")
    frame = G.rect(-900, -500, 900, 500)
    s.poly(G.clip(G.ellipse(-520, 520, 700, 210, 48), frame), fill="#8FD46B")
    s.poly(G.clip(G.ellipse(420, 560, 800, 230, 48), frame), fill="#7CC65A")
    s.poly(G.clip(G.ellipse(-40, 620, 1100, 220, 48), frame), fill="#6CB84E")
    return s


def cloud(kind):
    puffs = [[(-70, 10, 50), (-10, -20, 62), (60, 5, 48)],
             [(-80, 14, 40), (-30, -14, 52), (30, -22, 56), (84, 10, 40)],
             [(-50, 6, 46), (20, -16, 58), (74, 14, 36)]][kind]
    s = Svg(280, 160)
    for x, y, r in puffs:
        s.circle(x, y + 8, r, "#D9EAF5")
    for x, y, r in puffs:
        s.circle(x, y, r, P.WHITE)
    s.poly(G.rrect(-110, 10, 110, 52, 20), fill=P.WHITE)
    return s


def ice(w, h):
    s = Svg(100 * w, 100 * h)
    x, y = 50 * w - 4, 50 * h - 4
    body = G.rrect(-x, -y, x, y, 14)
    s.shape(body, ICE, lw=LB)
    s.poly(G.clip(G.rrect(-x + 8, -y + 8, x - 8, -y + 26, 8), G.inset(body, 4)), fill=ICE_LIGHT, opacity=0.9)
    s.poly(G.rrect(-x + 10, y - 22, x - 10, y - 10, 6), fill=ICE_DEEP, opacity=0.5)
    s.line([(-x * 0.5, -y * 0.2), (-x * 0.2, y * 0.1), (-x * 0.32, y * 0.5)], "#FFFFFF", 5, opacity=0.8)
    s.line([(x * 0.3, -y * 0.55), (x * 0.45, -y * 0.1)], "#FFFFFF", 4, opacity=0.7)
    s.line([(x * 0.1, y * 0.2), (x * 0.35, y * 0.4), (x * 0.6, y * 0.3)], ICE_DEEP, 3)
    return s


def shard():
    s = Svg(40, 40)
    tri = [(-16, 14), (0, -16), (16, 10)]
    s.shape(tri, ICE, lw=P.LINE)
    s.highlight([(-8, 6), (0, -8), (2, 4)], 0.6)
    return s


def ledge(n):
    s = Svg(100 * n, 50)
    x = 50 * n - 3
    dirt = G.rrect(-x, -22, x, 22, 12)
    s.shape(dirt, "#B07A48", lw=LB)
    for i in range(n * 2):
        cx = -x + 30 + i * (2 * x - 60) / max(1, n * 2 - 1)
        s.circle(cx, 8 + (i % 2) * 5, 5, "#8E5A2E")
    grass = G.rrect(-x, -22, x, -4, 9)
    s.shape(grass, P.GRASS if hasattr(P, "GRASS") else "#6CC24A", lw=LB)
    s.highlight(G.rrect(-x + 10, -18, x - 10, -13, 2), 0.4)
    return s


def star(filled=True, size=90):
    s = Svg(size, size)
    r = size * 0.46
    shape = G.rounded(G.star(0, size * 0.03, r, r * 0.46), 3)
    s.shape(shape, P.YELLOW if filled else "#DCE3EA", lw=P.LINE_UI if size > 60 else P.LINE)
    if filled:
        s.poly(G.rounded(G.star(0, size * 0.06, r * 0.62, r * 0.28), 2), fill="#FBE27A")
        s.highlight(G.ellipse(-r * 0.25, -r * 0.3, r * 0.12, r * 0.24, 20), 0.6)
    return s


def star_row(k):
    s = Svg(180, 60)
    for i in range(3):
        r = 27
        sh = G.rounded(G.star(-60 + 60 * i, 2, r, r * 0.46), 2)
        s.shape(sh, P.YELLOW if i < k else "#DCE3EA", lw=P.LINE)
        if i < k:
            s.highlight(G.ellipse(-60 + 60 * i - 6, -6, 3, 7, 16), 0.6)
    return s


def apple():
    s = Svg(140, 150)
    body = G.rounded([(-60, -20), (-30, -52), (0, -40), (30, -52), (60, -20), (58, 30), (30, 62), (0, 56),
                      (-30, 62), (-58, 30)], 26)
    s.shape(body, P.RED, lw=LB)
    s.highlight(G.ellipse(-30, -18, 12, 22, 20), 0.4)
    s.line([(0, -40), (6, -66)], P.INK, 8)
    s.line([(0, -40), (6, -66)], "#8E5A2E", 4)
    leaf = G.ellipse(26, -62, 20, 9, 20)
    s.shape(G.rotate(leaf, -25, 26, -62), P.GREEN, lw=P.LINE)
    return s


def nest():
    s = Svg(240, 90)
    bowl = [(-116, -30), (-96, -30), (-80, 10), (80, 10), (96, -30), (116, -30), (100, 30), (70, 42), (-70, 42),
            (-100, 30)]
    s.shape(G.rounded(bowl, 8), "#C98A4B", lw=LB)
    for y in (20, 32):
        s.line([(-92, y - 8), (92, y - 8)], "#8E5A2E", 3)
    s.highlight(G.rrect(-100, -24, -90, 16, 3), 0.4)
    return s


def monkey(happy):
    s = Svg(280, 280)
    brown, tan = "#8B5A2B", "#F0C89A"
    s.line([(70, 80), (120, 60), (118, 10), (96, -6)], P.INK, 22)
    s.line([(70, 80), (120, 60), (118, 10), (96, -6)], brown, 14)
    body = G.ellipse(0, 70, 78, 62, 40)
    s.shape(body, brown, lw=LB)
    s.shape(G.ellipse(0, 80, 48, 40, 30), tan, lw=P.LINE)
    for sx in (-1, 1):
        s.shape(G.ellipse(sx * 104, -40, 30, 30, 24), brown, lw=LB)
        s.shape(G.ellipse(sx * 104, -40, 16, 16, 20), tan, lw=P.LINE)
    head = G.ellipse(0, -40, 92, 82, 48)
    s.shape(head, brown, lw=LB)
    face = G.rounded([(-70, -40), (-34, -78), (0, -56), (34, -78), (70, -40), (64, 10), (0, 34), (-64, 10)], 24)
    s.shape(face, tan, lw=P.LINE)
    for sx in (-1, 1):
        s.circle(sx * 28, -44, 14, P.WHITE, stroke=P.INK, sw=3)
        s.circle(sx * 28 + 3, -42, 7, P.INK)
        s.circle(sx * 28 + 5, -45, 2.5, P.WHITE)
    s.circle(-7, -14, 4, P.INK)
    s.circle(7, -14, 4, P.INK)
    if happy:
        mouth = G.ellipse(0, 2, 30, 20, 24, 0, 180)
        s.shape(mouth, "#B3272D", lw=P.LINE)
        s.poly(G.ellipse(0, 12, 14, 6, 16), fill=P.PINK)
        for sx in (-1, 1):
            s.circle(sx * 50, -6, 10, P.PINK, opacity=0.6)
    else:
        s.line([(-22, 0), (0, 8), (22, 0)], P.INK, 5)
    for sx in (-1, 1):
        s.shape(G.ellipse(sx * 56, 116, 30, 16, 20), brown, lw=P.LINE)
    s.highlight(G.ellipse(-44, -86, 18, 10, 20), 0.35)
    return s


def banana():
    s = Svg(136, 136)
    outer = G.ellipse(0, -30, 58, 70, 24, 20, 160)
    inner = G.ellipse(0, -46, 44, 56, 24, 160, 20)
    body = outer + inner
    s.shape(body, P.YELLOW, lw=LB)
    s.poly(G.ellipse(0, -30, 52, 64, 20, 50, 130) + G.ellipse(0, -38, 46, 56, 20, 130, 50), fill="#F8DC6A")
    s.line([(54, -6), (62, -16)], P.INK, 9)
    s.line([(-54, -6), (-60, -12)], "#6B4026", 7)
    return s


def round_button(color, draw_icon, size=130):
    s = Svg(size, size)
    r = size / 2 - 8
    s.shape(G.circle(0, 5, r, 40), letters.darker(color, 0.7), lw=P.LINE_UI)
    face = G.circle(0, 0, r, 40)
    s.shape(face, color, lw=P.LINE_UI)
    s.highlight(G.ellipse(-r * 0.3, -r * 0.5, r * 0.4, r * 0.18, 24), 0.4)
    draw_icon(s, r)
    return s


def _house(s, r, lock=False):
    k = r / 55
    roof = [(-40 * k, -2 * k), (0, -38 * k), (40 * k, -2 * k)]
    s.shape([(-28 * k, -6 * k), (28 * k, -6 * k), (28 * k, 32 * k), (-28 * k, 32 * k)], P.WHITE, lw=P.LINE_UI)
    s.strokes([roof], 10 * k, P.WHITE, P.LINE_UI - 1)
    s.shape(G.rrect(-9 * k, 8 * k, 9 * k, 32 * k, 3), P.ORANGE, lw=P.LINE)
    if lock:
        s.shape(G.rrect(16 * k, 10 * k, 50 * k, 40 * k, 5), P.YELLOW, lw=P.LINE)
        s.line(G.ellipse(33 * k, 10 * k, 10 * k, 12 * k, 16, 180, 360), P.INK, 5)


def _reload(s, r):
    k = r / 55
    arc = G.arc(0, 0, 26 * k, 200, 500, 30)
    s.strokes([arc], 11 * k, P.WHITE, P.LINE_UI - 1)
    tip = arc[-1]
    s.shape([(tip[0] - 16 * k, tip[1] - 4 * k), (tip[0] + 14 * k, tip[1] - 10 * k), (tip[0] + 2 * k, tip[1] + 18 * k)],
            P.WHITE, lw=P.LINE)


def _play(s, r):
    k = r / 55
    s.shape(G.rounded([(-16 * k, -28 * k), (30 * k, 0), (-16 * k, 28 * k)], 6), P.WHITE, lw=P.LINE_UI)


def _star_icon(s, r):
    s.shape(G.rounded(G.star(0, 3, r * 0.62, r * 0.28), 3), P.YELLOW, lw=P.LINE_UI)


def level_frame(open_):
    s = Svg(150, 150)
    body = G.rrect(-66, -66, 66, 66, 26)
    if open_:
        s.shape(G.rrect(-66, -60, 66, 72, 26), "#2E7DB8", lw=P.LINE_UI)
        s.shape(body, "#5BB8F0", lw=P.LINE_UI)
        s.highlight(G.rrect(-52, -56, 52, -40, 8), 0.45)
    else:
        s.shape(G.rrect(-66, -60, 66, 72, 26), "#7D8794", lw=P.LINE_UI)
        s.shape(body, "#B9C2CC", lw=P.LINE_UI)
        s.shape(G.rrect(-30, -6, 30, 40, 8), P.YELLOW, lw=P.LINE_UI)
        s.line(G.ellipse(0, -6, 20, 26, 18, 180, 360), P.INK, 14)
        s.line(G.ellipse(0, -6, 20, 26, 18, 180, 360), "#DCE3EA", 6)
        s.circle(0, 14, 6, P.INK)
    return s


def level_number(n):
    s = Svg(124, 84)
    number(s, str(n), 0, 0, 62, P.WHITE if False else DIGIT_COLORS[(n - 1) % len(DIGIT_COLORS)])
    return s


def board():
    s = Svg(770, 530)
    body = G.rrect(-370, -250, 370, 250, 48)
    s.shape(G.rrect(-370, -236, 370, 262, 48), "#C9862F", lw=P.LINE_UI)
    s.shape(body, "#FFE9A8", lw=P.LINE_UI)
    s.poly(G.inset(G.rrect(-370, -250, 370, 250, 48), 18), fill="none", stroke="#F2C75C", sw=6)
    s.highlight(G.rrect(-330, -232, 330, -210, 10), 0.5)
    return s


def hold_ring():
    s = Svg(160, 20)
    s.shape(G.rrect(-78, -8, 78, 8, 8), P.GREEN, lw=P.LINE)
    return s


def build(root):
    d = f"{root}/kids"
    sky().save(f"{d}/sky.svg")
    for k in range(3):
        cloud(k).save(f"{d}/cloud_{k + 1}.svg")
    for w, h in [(1, 1), (2, 1), (3, 1), (1, 2), (2, 2), (4, 1), (1, 3)]:
        ice(w, h).save(f"{d}/ice_{w}x{h}.svg")
    shard().save(f"{d}/ice_shard.svg")
    for n in range(1, 9):
        ledge(n).save(f"{d}/ledge_{n}.svg")
    star(True).save(f"{d}/star.svg")
    star(True, 160).save(f"{d}/star_big.svg")
    star(False, 160).save(f"{d}/star_big_empty.svg")
    for k in range(4):
        star_row(k).save(f"{d}/stars_{k}.svg")
    apple().save(f"{d}/apple.svg")
    nest().save(f"{d}/nest.svg")
    monkey(False).save(f"{d}/monkey.svg")
    monkey(True).save(f"{d}/monkey_happy.svg")
    banana().save(f"{d}/banana.svg")
    round_button(P.ORANGE, _house).save(f"{d}/btn_home.svg")
    round_button(P.GREY if hasattr(P, "GREY") else "#8C96A3", lambda s, r: _house(s, r, True)).save(f"{d}/btn_grownup.svg")
    round_button(P.TEAL, _reload).save(f"{d}/btn_reload.svg")
    round_button(P.GREEN, _play).save(f"{d}/btn_next.svg")
    round_button(P.GREEN, _play, 240).save(f"{d}/btn_play.svg")
    round_button(P.BLUE, _star_icon, 240).save(f"{d}/btn_stars.svg")
    level_frame(True).save(f"{d}/level_open.svg")
    level_frame(False).save(f"{d}/level_locked.svg")
    for n in range(1, 21):
        level_number(n).save(f"{d}/number_{n}.svg")
    for n in range(10):
        s = Svg(64, 84)
        number(s, str(n), 0, 0, 62, P.WHITE)
        s.save(f"{d}/digit_{n}.svg")
    board().save(f"{d}/board.svg")
    hold_ring().save(f"{d}/hold_fill.svg")
