"""Sprites of the finger runner: the flying player, the enemy parts of the groups, the start line,
the lane marks of the scrolling sky and the reacting face of its screens (the face is a UI piece,
sized in pixels of the reference screen)."""
import math

import geom as G
import palette as P
from svgkit import Svg


def _polar(r, deg):
    a = math.radians(deg)
    return (r * math.cos(a), r * math.sin(a))


def player():
    """A round sky bird with stubby wings, 0.8 units across."""
    s = Svg(80, 80)
    for side in (-1, 1):
        wing = [(side * 18, -2), (side * 38, -16), (side * 36, 2), (side * 26, 12)]
        s.shape(G.rounded(wing, 4), P.ORANGE)
    body = G.circle(0, 2, 25, 48)
    s.shape(body, P.YELLOW)
    s.poly(G.ellipse(0, 14, 14, 9, 24), fill="#FBE3A0")
    for x in (-9, 9):
        s.circle(x, -4, 6.5, P.WHITE, P.INK, 2)
        s.circle(x + 1.5, -3, 3, P.INK)
    s.shape([(-5, 4), (5, 4), (0, 11)], P.ORANGE, lw=2)
    s.highlight(G.ellipse(-11, -12, 8, 5, 18))
    return s


def spike_ball():
    """A red mace ball with eight spikes, 1.0 unit across (the body is r 0.30)."""
    s = Svg(100, 100)
    for i in range(8):
        a = 45 * i
        s.shape([_polar(24, a - 14), _polar(47, a), _polar(24, a + 14)], P.METAL_LIGHT, lw=2.5)
    s.shape(G.circle(0, 0, 30, 48), P.RED)
    s.poly(G.circle(6, 6, 20, 36), fill=P.RED_DARK, opacity=0.45)
    s.highlight(G.ellipse(-10, -12, 10, 6, 20))
    return s


def bar():
    """A hazard beam, 3.0 x 0.36 units, black and yellow stripes."""
    s = Svg(300, 36)
    outer = G.rrect(-148, -16, 148, 16, 8)
    s.shape(outer, P.YELLOW)
    for x in range(-150, 150, 28):
        stripe = G.clip([(x, -16), (x + 14, -16), (x + 2, 16), (x - 12, 16)], G.inset(outer, 1))
        s.poly(stripe, fill=P.CHARCOAL)
    for x in (-136, 136):
        s.circle(x, 0, 5, P.METAL, P.INK, 2)
    s.highlight(G.rrect(-140, -12, 140, -6, 3))
    s.outline(outer)
    return s


def shadow():
    """The soft shadow an enemy part casts on the sky, 1.0 unit across."""
    s = Svg(100, 100)
    s.poly(G.circle(0, 0, 44, 40), fill=P.NAVY, opacity=0.22)
    return s


def finish_line():
    """The chequered start band across the whole view, 8.0 x 0.4 units."""
    s = Svg(800, 40)
    s.poly(G.rect(-400, -20, 400, 20), fill=P.WHITE)
    for i in range(40):
        for row in (0, 1):
            if (i + row) % 2 == 0:
                x0 = -400 + 20 * i
                s.poly(G.rect(x0, -20 + 20 * row, x0 + 20, 20 * row), fill=P.INK)
    return s


def lane_mark():
    """A faint streak of wind on the sky, which shows the speed, 0.12 x 1.2 units."""
    s = Svg(12, 120)
    s.poly(G.capsule(0, -54, 54, 4), fill=P.WHITE, opacity=0.55)
    return s


def face():
    """The face of the screens: a round head with open eyes, 220 x 220 px."""
    s = Svg(220, 220)
    head = G.circle(0, 0, 100, 72)
    s.shape(head, P.SKIN_LIGHT, lw=P.LINE_UI)
    s.poly(G.clip(G.circle(14, 14, 92, 64), head), fill=P.SKIN_MID, opacity=0.5)
    for x in (-36, 36):
        s.circle(x, -22, 20, P.WHITE, P.INK, 4)
        s.circle(x + 5, -20, 10, P.INK)
    for x in (-62, 62):
        s.poly(G.ellipse(x, 24, 16, 10, 20), fill=P.PINK, opacity=0.55)
    s.highlight(G.ellipse(-44, -66, 30, 14, 24))
    return s


def face_mouth():
    """A wide smile, 120 x 60 px, drawn over the face."""
    s = Svg(120, 60)
    smile = G.arc(0, -22, 48, 20, 160, 24)
    s.shape(smile, P.RED_DARK, lw=4)
    s.poly(G.clip(G.ellipse(0, 22, 22, 10, 20), smile), fill=P.PINK)
    return s


def face_hurt():
    """Crossed-out eyes over patches of skin and a gasping mouth, 220 x 220 px, over the face."""
    s = Svg(220, 220)
    for x in (-36, 36):
        s.circle(x, -22, 24, P.SKIN_LIGHT)
        s.line([(x - 14, -36), (x + 14, -8)], P.INK, 7)
        s.line([(x - 14, -8), (x + 14, -36)], P.INK, 7)
    s.shape(G.ellipse(0, 44, 18, 22, 28), P.RED_DARK, lw=4)
    return s


def face_blood():
    """Drops of blood running down the forehead, 220 x 220 px, over the face."""
    s = Svg(220, 220)
    for x, y, length in ((-58, -74, 40), (-30, -88, 26), (50, -80, 34)):
        drip = G.capsule(x, y, y + length, 7)
        s.poly(drip, fill=P.BLOOD, stroke="#6E0A10", sw=2)
    s.poly(G.ellipse(-40, -86, 34, 10, 24), fill=P.BLOOD)
    return s


def finger():
    """A hand pointing down at the screen, the hint to hold a finger there, 120 x 140 px."""
    s = Svg(120, 140)
    palm = G.rrect(-34, -6, 34, 56, 18)
    s.shape(palm, P.SKIN_LIGHT, lw=P.LINE_UI)
    s.shape(G.capsule(-6, -62, 4, 13), P.SKIN_LIGHT, lw=P.LINE_UI)
    for x in (-22, 22):
        s.shape(G.capsule(x, -14, 14, 10), P.SKIN_LIGHT, lw=4)
    s.shape(G.rrect(-30, 52, 30, 68, 6), P.BLUE, lw=4)
    s.highlight(G.capsule(-12, -54, -20, 4))
    return s


def build(root):
    for name, fn in (("player", player), ("spike_ball", spike_ball), ("bar", bar), ("shadow", shadow),
                     ("finish_line", finish_line), ("lane_mark", lane_mark), ("hook", hook)):
        fn().save(f"{root}/runner/{name}.svg")
    for name, fn in (("face", face), ("face_mouth", face_mouth), ("face_hurt", face_hurt),
                     ("face_blood", face_blood), ("finger", finger)):
        fn().save(f"{root}/ui/runner/{name}.svg")


def hook():
    """The hook a ragdoll of the crush runner hangs from, 0.5 x 0.6 units; its grip is at the bottom."""
    s = Svg(50, 60)
    s.line([(0, -28), (0, 0)], P.INK, 9)
    s.line([(0, -28), (0, 0)], P.METAL_DARK, 5)
    s.shape(G.rrect(-20, -2, 20, 10, 5), P.METAL)
    s.highlight(G.rrect(-16, 0, 10, 3, 1.5))
    return s
