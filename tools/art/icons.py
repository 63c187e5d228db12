"""Round icon buttons: a coloured disc with a white glyph, 100 x 100 px at the
1280 x 720 reference size. Each glyph is a few shapes drawn as one outlined union."""
import math

import geom as G
import palette as P
from svgkit import Svg

GLYPH_LINE = 2.5


def disc(s, color):
    dark = _shade(color, 0.78)
    s.circle(0, 2.5, 44.5, dark, P.INK, P.LINE_UI)
    face = G.circle(0, 0, 43, 56)
    s.poly(face, fill=color)
    s.highlight(G.clip(G.ellipse(0, -22, 30, 15, 32), G.inset(face, 3)), 0.3)


def _shade(color, k):
    r, g, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % (int(r * k), int(g * k), int(b * k))


def _ring(cx, cy, r, w, a0=0.0, a1=360.0, n=40):
    outer = G.ellipse(cx, cy, r + w / 2, r + w / 2, n, a0, a1)
    inner = G.ellipse(cx, cy, r - w / 2, r - w / 2, n, a1, a0) if a1 - a0 < 360 else None
    return outer + inner if inner else outer


def _arrow(angle):
    shaft = G.rrect(-18, -6, 6, 6, 2)
    head = G.rounded([(2, -18), (22, 0), (2, 18)], [3, 3, 3])
    return [G.rotate(p, angle) for p in (shaft, head)]


def _magnifier():
    ring = G.circle(-4, -4, 17, 36)
    handle = G.bar((8, 8), (20, 20), 10)
    return [handle, ring]


# each returns (shapes for the white union, extra painter or None)
def g_play():
    return [G.rounded([(-11, -20), (21, 0), (-11, 20)], 5)], None


def g_pause():
    return [G.rrect(-16, -20, -4, 20, 3), G.rrect(4, -20, 16, 20, 3)], None


def g_home():
    roof = G.rounded([(-24, -2), (0, -24), (24, -2)], [3, 3, 3])
    body = G.rrect(-16, -6, 16, 21, 2)

    def door(s, base):
        s.poly(G.rrect(-5, 6, 5, 21, 2), fill=base)
    return [roof, body], door


def g_back():
    return [], lambda s, base: _stroke_glyph(
        s, [[(10, -8), (-4, -8)], G.arc(4, 4, 12, -90, 90, 16) + [(-6, 16)]], 9,
        head=G.rounded([(-18, -8), (-4, -21), (-4, 5)], 2))


def g_close():
    return [G.rotate(G.rrect(-22, -6, 22, 6, 3), 45), G.rotate(G.rrect(-22, -6, 22, 6, 3), -45)], None


def g_settings():
    teeth = [G.rotate(G.rrect(-5, -24, 5, -14, 2), 45 * i) for i in range(8)]

    def hole(s, base):
        s.circle(0, 0, 6.5, base, P.INK, GLYPH_LINE)
    return teeth + [G.circle(0, 0, 17, 36)], hole


def g_slowmo():
    shell = G.circle(5, -3, 14, 36)
    body = G.rounded([(-24, 14), (-18, 4), (22, 4), (26, 14)], 4)
    stalks = [G.bar((-17, 6), (-21, -12), 4), G.bar((-12, 6), (-12, -13), 4)]

    def spiral(s, base):
        s.line([(p[0] + 5, p[1] - 3) for p in _spiral(9, 2.4)], base, 2.5)
    return [body, shell] + stalks, spiral


def _spiral(r, turns, n=40):
    return [(r * t / turns * math.cos(2 * math.pi * t), r * t / turns * math.sin(2 * math.pi * t))
            for t in [turns * i / n for i in range(n + 1)]][4:]


def _cloud(dx=0.0, dy=0.0, k=1.0):
    return [G.translate(G.scale(p, k), dx, dy) for p in
            (G.circle(-10, 0, 10, 24), G.circle(4, -5, 13, 28), G.circle(15, 3, 8, 20), G.rrect(-19, -2, 23, 11, 6))]


def g_rain():
    drops = [G.rounded([(x, 14), (x + 4, 22), (x, 26), (x - 4, 22)], 2) for x in (-10, 2, 14)]
    return _cloud(0, -8) + drops, None


def g_snow():
    arms = [G.rotate(G.rrect(-22, -3, 22, 3, 2), 60 * i) for i in range(3)]
    twigs = []
    for i in range(6):
        a = 60 * i
        x, y = 14 * math.cos(math.radians(a)), 14 * math.sin(math.radians(a))
        for side in (-1, 1):
            twigs.append(G.translate(G.rotate(G.rrect(0, -1.8, 9, 1.8, 1.5), a + 40 * side), x, y))
    return arms + twigs, None


def g_sun():
    rays = [G.rotate(G.rrect(-3, -25, 3, -17, 2), 45 * i) for i in range(8)]
    return rays + [G.circle(0, 0, 12, 32)], None


def g_zoom_in():
    def plus(s, base):
        s.poly(G.rrect(-11, -6.5, 3, -1.5, 1), fill=base)
        s.poly(G.rrect(-6.5, -11, -1.5, 3, 1), fill=base)
    return _magnifier(), plus


def g_zoom_out():
    def minus(s, base):
        s.poly(G.rrect(-11, -6.5, 3, -1.5, 1), fill=base)
    return _magnifier(), minus


def g_camera():
    body = G.rrect(-22, -12, 22, 18, 5)
    top = G.rrect(-9, -19, 9, -8, 3)

    def lens(s, base):
        s.circle(0, 3, 9, base, P.INK, GLYPH_LINE)
        s.circle(0, 3, 4, P.WHITE)
    return [top, body], lens


def g_trash():
    bin_ = G.rounded([(-15, -10), (15, -10), (12, 22), (-12, 22)], 3)
    lid = G.rrect(-19, -17, 19, -11, 2)
    knob = G.rrect(-6, -22, 6, -15, 2)

    def lines(s, base):
        for x in (-6, 0, 6):
            s.line([(x, -4), (x * 0.85, 16)], base, 2.5)
    return [knob, lid, bin_], lines


def g_shop():
    basket = G.rounded([(-18, -10), (22, -10), (16, 8), (-13, 8)], 3)
    handle = G.bar((-18, -10), (-24, -18), 5)
    wheels = [G.circle(-9, 17, 4.5, 16), G.circle(12, 17, 4.5, 16)]
    return [handle, basket] + wheels, None


def g_coin():
    def coin_glyph(s, base):
        coin(s, 0, 0, 21)
    return [], coin_glyph


def g_star():
    return [G.rounded(G.star(0, 1, 24, 11), 2)], None


def g_lock():
    shackle = _ring(0, -6, 10, 6, 180, 360)
    legs = [G.rrect(-13, -7, -7, 4, 1), G.rrect(7, -7, 13, 4, 1)]
    body = G.rrect(-17, -2, 17, 22, 4)

    def hole(s, base):
        s.circle(0, 8, 3.5, base)
        s.poly(G.rrect(-1.8, 8, 1.8, 15, 1), fill=base)
    return [shackle] + legs + [body], hole


def g_video():
    screen = G.rrect(-22, -16, 22, 14, 5)
    stand = G.rrect(-8, 14, 8, 20, 2)

    def play(s, base):
        s.poly(G.rounded([(-5, -8), (9, -1), (-5, 6)], 2), fill=base)
    return [stand, screen], play


def g_arrow_left():
    return _arrow(180), None


def g_arrow_right():
    return _arrow(0), None


def g_arrow_up():
    return _arrow(-90), None


def g_jump():
    chev = [G.bar((-14, y + 8), (0, y - 6), 8) for y in (-8, 8)]
    chev += [G.bar((14, y + 8), (0, y - 6), 8) for y in (-8, 8)]
    return chev, None


def g_gas():
    pedal = G.rotate(G.rrect(-11, -22, 11, 22, 5), 12)

    def grooves(s, base):
        for y in (-10, 0, 10):
            s.line(G.rotate([(-6, y), (6, y)], 12), base, 2.5)
    return [pedal], grooves


def g_brake():
    pedal = G.rrect(-21, -13, 21, 13, 5)

    def grooves(s, base):
        for x in (-10, 0, 10):
            s.line([(x, -6), (x, 6)], base, 2.5)
    return [pedal], grooves


def g_more():
    return [G.circle(x, 0, 6.5, 20) for x in (-17, 0, 17)], None


def g_rate():
    palm = G.rrect(-6, -4, 19, 21, 5)
    thumb = G.rotate(G.rrect(-5, -24, 5, 0, 4), -12, 0, -2)
    cuff = G.rrect(-19, -4, -9, 22, 2)

    def fingers(s, base):
        for y in (5, 12):
            s.line([(2, y), (17, y)], base, 2)
    return [thumb, palm, cuff], fingers


def g_sound_on():
    def waves(s, base):
        for r in (12, 21):
            arc = G.arc(2, 0, r, -45, 45, 12)
            s.line(arc, P.INK, 8)
            s.line(arc, P.WHITE, 3.5)
    return _speaker(), waves


def g_sound_off():
    cross = [G.rotate(G.rrect(4, -3, 22, 3, 2), 45, 13, 0), G.rotate(G.rrect(4, -3, 22, 3, 2), -45, 13, 0)]
    return _speaker() + cross, None


def _speaker():
    return [G.rrect(-22, -8, -10, 8, 2), G.rounded([(-14, -8), (0, -19), (0, 19), (-14, 8)], 2)]


def g_restart():
    return [], lambda s, base: _stroke_glyph(s, [G.arc(0, 2, 16, -60, 220, 30)], 8,
                                             head=G.rotate(G.rounded([(6, -26), (20, -14), (4, -8)], 2), 8, 8, -14))


def g_power():
    bolt = [(4, -25), (-14, 4), (-1, 4), (-6, 25), (14, -6), (1, -6)]
    return [G.rounded(bolt, 1.5)], None


def g_check():
    return [], lambda s, base: _stroke_glyph(s, [[(-16, 0), (-5, 12), (17, -12)]], 10)


def _tray():
    return [G.rrect(-23, 4, -16, 22, 2), G.rrect(16, 4, 23, 22, 2), G.rrect(-23, 16, 23, 22, 2)]


def g_save():
    return [G.rrect(-5, -24, 5, -4, 2), G.rounded([(-15, -6), (15, -6), (0, 9)], [3, 3, 3])] + _tray(), None


def g_load():
    return [G.rrect(-5, -10, 5, 10, 2), G.rounded([(-15, -8), (15, -8), (0, -24)], [3, 3, 3])] + _tray(), None


def g_replay():
    return [G.rounded([(2, -17), (-20, 0), (2, 17)], [3, 3, 3]),
            G.rounded([(22, -17), (0, 0), (22, 17)], [3, 3, 3])], None


def _stroke_glyph(s, paths, w, head=None):
    for p in paths:
        s.line(p, P.INK, w + 2 * GLYPH_LINE, cap="round")
    if head:
        s.poly(head, fill=P.INK, stroke=P.INK, sw=2 * GLYPH_LINE)
    for p in paths:
        s.line(p, P.WHITE, w, cap="round")
    if head:
        s.poly(head, fill=P.WHITE)


def coin(s, cx, cy, r):
    """A gold coin with a star, drawn at any size."""
    s.circle(cx, cy + r * 0.08, r, "#C98A14", P.INK, max(1.5, r * 0.1))
    s.circle(cx, cy, r * 0.98, P.YELLOW)
    s.poly(G.circle(cx, cy, r * 0.72, 32), fill="#F2B632", stroke="#C98A14", sw=max(1.0, r * 0.06))
    s.poly(G.rounded(G.star(cx, cy + r * 0.03, r * 0.5, r * 0.22), r * 0.03), fill="#FFE38A",
           stroke="#C98A14", sw=max(1.0, r * 0.05))
    s.poly(G.rotate(G.ellipse(cx - r * 0.45, cy - r * 0.45, r * 0.12, r * 0.28, 16), 45, cx - r * 0.45, cy - r * 0.45),
           fill=P.WHITE, opacity=0.6)


ICONS = {
    "play": (g_play, P.GREEN), "pause": (g_pause, P.BLUE), "home": (g_home, P.ORANGE),
    "back": (g_back, P.ORANGE), "close": (g_close, P.RED), "settings": (g_settings, P.BLUE),
    "slowmo": (g_slowmo, P.PURPLE), "rain": (g_rain, P.TEAL), "snow": (g_snow, P.BLUE_LIGHT),
    "sun": (g_sun, P.ORANGE), "zoom_in": (g_zoom_in, P.BLUE), "zoom_out": (g_zoom_out, P.BLUE),
    "camera": (g_camera, P.BLUE), "trash": (g_trash, P.RED), "shop": (g_shop, P.ORANGE),
    "coin": (g_coin, P.ORANGE), "star": (g_star, P.YELLOW), "lock": (g_lock, P.GREY),
    "video": (g_video, P.PURPLE), "arrow_left": (g_arrow_left, P.BLUE), "arrow_right": (g_arrow_right, P.BLUE),
    "arrow_up": (g_arrow_up, P.BLUE), "jump": (g_jump, P.GREEN), "gas": (g_gas, P.GREEN),
    "brake": (g_brake, P.RED), "more": (g_more, P.BLUE), "rate": (g_rate, P.ORANGE),
    "sound_on": (g_sound_on, P.BLUE), "sound_off": (g_sound_off, P.GREY), "restart": (g_restart, P.GREEN),
    "power": (g_power, P.PURPLE), "check": (g_check, P.GREEN),
    "save": (g_save, P.BLUE), "load": (g_load, P.GREEN), "replay": (g_replay, P.PURPLE),
}


def icon(name):
    fn, color = ICONS[name]
    s = Svg(100, 100)
    disc(s, color)
    shapes, extra = fn()
    if shapes:
        s.union(shapes, P.WHITE, GLYPH_LINE)
    if extra:
        extra(s, color)
    return s


def build(root):
    for name in ICONS:
        icon(name).save(f"{root}/ui/icons/{name}.svg")
