"""Chunky block letters from a stroke font.

Each glyph is a list of centre lines in a box one unit high (y down) and
`width` units wide; drawing strokes them thickly with an outline, a darker
drop shadow and a highlight, so all 26 letters share one look.
"""
import geom as G
import palette as P
from svgkit import Svg


def _arc(cx, cy, rx, ry, a0, a1, n=40):
    return G.ellipse(cx, cy, rx, ry, n, a0, a1)


# glyph: (width, [polylines], closed-flags are given by repeating the first point)
GLYPHS = {
    "A": (0.72, [[(0, 1), (0, 0.36)] + _arc(0.36, 0.36, 0.36, 0.36, 180, 360) + [(0.72, 1)], [(0, 0.62), (0.72, 0.62)]]),
    "B": (0.7, [[(0, 0.5), (0.4, 0.5)] + _arc(0.4, 0.25, 0.25, 0.25, 90, -90) + [(0, 0), (0, 1)] +
                _arc(0.43, 0.75, 0.27, 0.25, 90, -90) + [(0.2, 0.5)]]),
    "C": (0.74, [_arc(0.42, 0.5, 0.42, 0.5, -40, -320)]),
    "D": (0.74, [[(0, 0.5), (0, 0), (0.3, 0)] + _arc(0.3, 0.5, 0.44, 0.5, -90, 90) + [(0, 1), (0, 0.5)]]),
    "E": (0.62, [[(0.62, 0), (0, 0), (0, 1), (0.62, 1)], [(0, 0.5), (0.5, 0.5)]]),
    "F": (0.62, [[(0.62, 0), (0, 0), (0, 1)], [(0, 0.5), (0.5, 0.5)]]),
    "G": (0.84, [_arc(0.42, 0.5, 0.42, 0.5, -40, -360) + [(0.5, 0.5)]]),
    "H": (0.7, [[(0, 0), (0, 1)], [(0.7, 0), (0.7, 1)], [(0, 0.5), (0.7, 0.5)]]),
    "I": (0.0, [[(0, 0), (0, 1)]]),
    "J": (0.62, [[(0.62, 0), (0.62, 0.66)] + _arc(0.31, 0.66, 0.31, 0.34, 0, 180)]),
    "K": (0.7, [[(0, 0), (0, 1)], [(0.68, 0), (0, 0.6)], [(0.24, 0.4), (0.7, 1)]]),
    "L": (0.6, [[(0, 0), (0, 1), (0.6, 1)]]),
    "M": (0.86, [[(0, 1), (0, 0), (0.43, 0.58), (0.86, 0), (0.86, 1)]]),
    "N": (0.72, [[(0, 1), (0, 0), (0.72, 1), (0.72, 0)]]),
    "O": (0.8, [_arc(0.4, 0.5, 0.4, 0.5, 0, 360) + [(0.8, 0.5)]]),
    "P": (0.68, [[(0, 1), (0, 0), (0.4, 0)] + _arc(0.4, 0.27, 0.28, 0.27, -90, 90) + [(0, 0.54)]]),
    "Q": (0.82, [_arc(0.4, 0.5, 0.4, 0.5, 0, 360) + [(0.8, 0.5)], [(0.5, 0.7), (0.8, 1)]]),
    "R": (0.7, [[(0, 1), (0, 0), (0.4, 0)] + _arc(0.4, 0.27, 0.28, 0.27, -90, 90) + [(0, 0.54)],
                [(0.34, 0.54), (0.7, 1)]]),
    "S": (0.68, [_arc(0.34, 0.26, 0.32, 0.25, -15, -270) + _arc(0.34, 0.74, 0.34, 0.25, -90, 165)]),
    "T": (0.74, [[(0, 0), (0.74, 0)], [(0.37, 0), (0.37, 1)]]),
    "U": (0.7, [[(0, 0), (0, 0.64)] + _arc(0.35, 0.64, 0.35, 0.36, 180, 0) + [(0.7, 0)]]),
    "V": (0.76, [[(0, 0), (0.38, 1), (0.76, 0)]]),
    "W": (0.98, [[(0, 0), (0.22, 1), (0.49, 0.4), (0.76, 1), (0.98, 0)]]),
    "X": (0.72, [[(0, 0), (0.72, 1)], [(0.72, 0), (0, 1)]]),
    "Y": (0.74, [[(0, 0), (0.37, 0.52), (0.74, 0)], [(0.37, 0.52), (0.37, 1)]]),
    "Z": (0.68, [[(0, 0), (0.68, 0), (0, 1), (0.68, 1)]]),
}

LETTER_COLORS = [P.RED, P.ORANGE, P.YELLOW, P.GREEN, P.TEAL, P.BLUE, P.PURPLE, P.PINK]
THICK = 0.36      # stroke thickness, in glyph heights


def darker(color, k=0.68):
    r, g, b = (int(color[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02X%02X%02X" % (int(r * k), int(g * k), int(b * k))


def _place(paths, x, y, h):
    return [[(x + px * h, y + py * h) for px, py in p] for p in paths]


def glyph_strokes(s, ch, x, y, h, color, lw, shadow=True):
    """Draw glyph `ch` with its skeleton's top-left at (x, y) and skeleton height h."""
    paths = GLYPHS[ch][1]
    t = THICK * h
    placed = _place(paths, x, y, h)
    if shadow:
        drop = max(2.0, 0.09 * h)
        low = [[(px, py + drop) for px, py in p] for p in placed]
        s.strokes(low, t, darker(color), lw)
    s.strokes(placed, t, color, lw)
    off = 0.12 * t
    shine = [[(px - off, py - off) for px, py in p] for p in placed]
    for p in shine:
        s.line(p, P.WHITE, 0.22 * t, opacity=0.35)


def word(s, text, cx, cy, h, colors, lw=P.LINE, shadow=True, gap=0.22):
    """Draw `text` centred on (cx, cy); `h` is the height of the letters' ink."""
    sk = h / (1 + THICK)          # skeleton height giving ink height h
    widths = [GLYPHS[c][0] * sk for c in text]
    t = THICK * sk
    total = sum(widths) + t * len(text) + gap * sk * (len(text) - 1)
    x = cx - total / 2 + t / 2
    for i, c in enumerate(text):
        glyph_strokes(s, c, x, cy - sk / 2, sk, colors[i % len(colors)], lw, shadow)
        x += widths[i] + t + gap * sk


def letter(ch, index):
    lw = 5
    h = 100.0
    sk = 58.0
    t = THICK * sk
    pad = t / 2 + lw + 1
    width = GLYPHS[ch][0] * sk + 2 * pad
    s = Svg(round(width), h, origin="topleft")
    top = (h - sk - 2 * pad - 0.09 * sk) / 2 + pad
    glyph_strokes(s, ch, pad + (round(width) - width) / 2, top, sk, LETTER_COLORS[index % len(LETTER_COLORS)], lw)
    return s


def build(root):
    for i, ch in enumerate(sorted(GLYPHS)):
        letter(ch, i).save(f"{root}/letters/{ch}.svg")
