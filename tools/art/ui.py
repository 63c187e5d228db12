"""Menu and HUD pieces: buttons, panels, coin and star, the title logo, the studio
logo, the selection arrow, the joystick, the slider and the progress bar.

Sizes are pixels of the 1280 x 720 reference screen."""
import compose
import geom as G
import icons
import inner
import letters
import palette as P
import rig
import skins
from svgkit import Svg

LU = P.LINE_UI

BUTTON_COLORS = {"green": P.GREEN, "blue": P.BLUE, "red": P.RED, "orange": P.ORANGE, "yellow": P.YELLOW,
                 "purple": P.PURPLE, "grey": P.GREY, "white": P.WHITE}


def button(color):
    s = Svg(320, 100)
    lip = G.rrect(-156, -44, 156, 46, 30)
    face = G.rrect(-156, -44, 156, 36, 30)
    s.poly(lip, fill=letters.darker(color, 0.75) if color != P.WHITE else P.LIGHTGREY)
    s.poly(face, fill=color)
    s.highlight(G.clip(G.rrect(-140, -36, 140, -12, 12), G.inset(face, 4)), 0.35)
    s.outline(lip, lw=LU)
    return s


def panel(fill, rim):
    s = Svg(600, 400)
    body = G.rrect(-296, -196, 296, 196, 36)
    s.shape(body, fill, lw=LU)
    s.poly(G.inset(body, 14), fill="none", stroke=rim, sw=4)
    s.highlight(G.clip(G.band(-190, -170), G.inset(body, 6)), 0.3)
    s.outline(body, lw=LU)
    return s


def ribbon():
    s = Svg(440, 100)
    for sgn in (-1, 1):
        tail = [(sgn * 150, -16), (sgn * 214, -16), (sgn * 196, 8), (sgn * 214, 32), (sgn * 150, 32)]
        s.shape(tail, P.RED_DARK, lw=LU - 1)
    band = G.rounded([(-180, -36), (180, -36), (170, 22), (-170, 22)], 6)
    s.shape(band, P.RED, lw=LU)
    s.highlight(G.clip(G.band(-31, -22), G.inset(band, 4)), 0.35)
    return s


def coin():
    s = Svg(100, 100)
    icons.coin(s, 0, -2, 44)
    return s


def star(filled=True):
    s = Svg(100, 100)
    shape = G.rounded(G.star(0, 3, 46, 21), 4)
    s.shape(shape, P.YELLOW if filled else P.LIGHTGREY, lw=LU)
    if filled:
        s.poly(G.rounded(G.star(0, 6, 30, 14), 3), fill="#FBE27A")
    s.highlight(G.clip(G.rotate(G.ellipse(-12, -14, 7, 14, 20), 35, -12, -14), G.regular(0, 3, 21, 5, rot=-54)), 0.5)
    return s


def select_arrow():
    """Shown over the selected player; the tip points down."""
    s = Svg(60, 70)
    arrow = G.rounded([(-14, -32), (14, -32), (14, 0), (26, 0), (0, 31), (-26, 0), (-14, 0)], [4, 4, 2, 4, 4, 4, 2])
    s.shape(arrow, P.YELLOW, lw=P.LINE)
    s.highlight(G.rrect(-10, -28, -5, -2, 2), 0.5)
    return s


def joystick_ring():
    s = Svg(240, 240)
    s.circle(0, 0, 114, P.CHARCOAL, P.WHITE, 6, opacity=0.45)
    s.poly(G.circle(0, 0, 96, 60), fill="none", stroke=P.WHITE, sw=2, opacity=0.5)
    for a in (0, 90, 180, 270):
        s.poly(G.rotate([(-12, -100), (12, -100), (0, -112)], a), fill=P.WHITE, opacity=0.7)
    return s


def joystick_knob():
    s = Svg(110, 110)
    s.circle(0, 2.5, 49.5, P.LIGHTGREY, P.INK, LU)
    s.circle(0, 0, 48, P.WHITE)
    s.poly(G.circle(0, 2, 30, 40), fill="none", stroke=P.LIGHTGREY, sw=3)
    s.highlight(G.ellipse(-14, -20, 14, 9, 24), 0.8)
    return s


def slider_track():
    s = Svg(400, 40)
    s.shape(G.rrect(-195, -13, 195, 13, 13), P.CHARCOAL, lw=LU)
    s.poly(G.rrect(-186, -6, 186, 2, 4), fill=P.WHITE, opacity=0.15)
    return s


def slider_knob():
    s = Svg(70, 70)
    s.circle(0, 2, 30, P.ORANGE, P.INK, LU)
    s.circle(0, 0, 28, P.YELLOW)
    s.highlight(G.ellipse(-8, -12, 10, 6, 20), 0.6)
    return s


def bar_back():
    s = Svg(500, 50)
    s.shape(G.rrect(-246, -21, 246, 21, 21), P.CHARCOAL, lw=LU)
    return s


def bar_fill():
    """The part that grows: drawn over bar_back, inset by 5 px."""
    s = Svg(480, 32)
    body = G.rrect(-240, -16, 240, 16, 16)
    s.poly(body, fill=P.GREEN)
    s.poly(G.clip(G.band(6, 20), body), fill=P.GREEN_DARK)
    s.highlight(G.clip(G.rrect(-228, -12, 228, -5, 3), body), 0.45)
    return s


def _tilted_word(s, text, cx, cy, h, colors, tilts):
    """Like letters.word, with each letter turned a little for a playful title."""
    sk = h / (1 + letters.THICK)
    t = letters.THICK * sk
    widths = [letters.GLYPHS[c][0] * sk for c in text]
    total = sum(widths) + t * len(text) + 0.18 * sk * (len(text) - 1)
    x = cx - total / 2 + t / 2
    for i, c in enumerate(text):
        mid_x = x + widths[i] / 2
        s.open(transform=f"rotate({tilts[i % len(tilts)]} {mid_x:.1f} {cy:.1f})")
        letters.glyph_strokes(s, c, x, cy - sk / 2, sk, colors[i % len(colors)], LU + 1)
        s.close()
        x += widths[i] + t + 0.18 * sk


def logo():
    """The title picture of the hub: "RAGDOLL" with a tumbling hero on top."""
    s = Svg(1000, 400)
    burst = G.rounded(G.star(0, 0, 330, 250, 14, -90), 10)
    s.poly(G.scale(burst, 1.4, 0.6, 0, 0), fill=P.WHITE, opacity=0.25)
    colors = [P.RED, P.ORANGE, P.YELLOW, P.GREEN, P.TEAL, P.BLUE, P.PURPLE]
    _tilted_word(s, "RAGDOLL", -20, 70, 140, colors, [-6, 4, -3, 5, -4, 3, -5])
    player = next(lk for lk in skins.LOOKS if lk.name == "player")
    parts = {p: skins.DRAW[p](player) for p in rig.ORDER}
    s.open(transform="translate(335 -25) rotate(-28) scale(1.45)")
    compose.figure(s, parts, 0, 0, {"handf": -160, "elbowf": -20, "handb": -120, "elbowb": -30,
                                    "legf": -70, "footf": 60, "legb": 30, "footb": 40}, False)
    s.close()
    for x, y, r in ((-400, -90, 16), (-330, -140, 10), (440, 150, 13)):
        s.shape(G.rounded(G.star(x, y, r * 2, r, 4, -90), 2), P.YELLOW, lw=3)
    return s


def splash_logo():
    """The studio's mark and name for the splash screen."""
    s = Svg(800, 300)
    mark = G.rrect(-380, -120, -140, 120, 46)
    s.shape(mark, P.PURPLE, lw=LU + 1)
    s.highlight(G.clip(G.band(-115, -70), G.inset(mark, 6)), 0.25)
    s.open(transform="translate(-260 10) rotate(-20) scale(2.6)")
    inner.bones(s, [inner.bone((-22, 0), (22, 0), 9)])
    s.close()
    s.open(transform="translate(-260 -38) scale(1.5)")
    inner.skull(s, 0, 0, 22)
    s.close()
    letters.word(s, "BONEBOX", 125, -25, 80, [P.ORANGE, P.YELLOW, P.GREEN, P.TEAL, P.BLUE, P.PURPLE, P.RED], lw=LU)
    letters.word(s, "GAMES", 125, 75, 50, [P.WHITE], lw=4)
    return s


def build(root):
    d = f"{root}/ui"
    for name, color in BUTTON_COLORS.items():
        button(color).save(f"{d}/button_{name}.svg")
    panel("#FFF6E5", "#E8D5B0").save(f"{d}/panel.svg")
    panel(P.NAVY, "#4A5E8F").save(f"{d}/panel_dark.svg")
    ribbon().save(f"{d}/panel_ribbon.svg")
    coin().save(f"{d}/coin.svg")
    star(True).save(f"{d}/star.svg")
    star(False).save(f"{d}/star_empty.svg")
    select_arrow().save(f"{d}/select_arrow.svg")
    joystick_ring().save(f"{d}/joystick_ring.svg")
    joystick_knob().save(f"{d}/joystick_knob.svg")
    slider_track().save(f"{d}/slider_track.svg")
    slider_knob().save(f"{d}/slider_knob.svg")
    bar_back().save(f"{d}/bar_back.svg")
    bar_fill().save(f"{d}/bar_fill.svg")
    logo().save(f"{d}/logo.svg")
    splash_logo().save(f"{d}/splash_logo.svg")
