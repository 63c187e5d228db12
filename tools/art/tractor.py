"""The crash menu's background tractor: body with its roll frame, a big rear and a small front wheel.

Offsets from the body's centre (px, y down) live in PLACES; ART.md lists them in world units.
"""
import geom as G
import palette as P
import vehicles
from svgkit import Svg

PLACES = {"rear_wheel": (-85, 45), "front_wheel": (100, 65), "seat": (-55, 5), "steering": (-5, -30)}
BODY = P.RED
BODY_DARK = P.RED_DARK


def body():
    s = Svg(300, 200)
    # roll frame behind the seat: two posts and the roof
    s.shape(G.rrect(-118, -95, -105, 20, 4), P.CHARCOAL)
    s.shape(G.rrect(-35, -95, -22, 0, 4), P.CHARCOAL)
    s.shape(G.rrect(-128, -100, -14, -86, 5), P.YELLOW)
    # exhaust stack
    s.shape(G.rrect(88, -62, 98, -12, 3), P.METAL_DARK)
    s.shape(G.rrect(84, -68, 102, -60, 2), P.CHARCOAL, lw=P.DETAIL)
    # chassis beam
    s.shape(G.rrect(-140, 28, 142, 52, 6), P.CHARCOAL)
    # engine hood
    hood = G.rounded([(-20, -14), (128, -14), (146, 4), (146, 42), (-20, 42)], [8, 10, 6, 4, 4])
    s.shape(hood, BODY)
    s.highlight(G.rrect(-10, -8, 120, 2, 4))
    for x in (40, 60, 80, 100):  # grille slots
        s.line([(x, 6), (x, 32)], P.INK, 3)
    s.shape(G.rrect(132, 4, 146, 20, 3), P.YELLOW, lw=P.DETAIL)  # head lamp
    # seat box and its seat
    s.shape(G.rrect(-110, -4, -22, 34, 6), BODY_DARK)
    s.shape(G.rrect(-88, -12, -40, -2, 4), P.CHARCOAL, lw=P.DETAIL)
    s.shape(G.rrect(-96, -48, -84, -4, 4), P.CHARCOAL, lw=P.DETAIL)  # seat back
    # steering column and wheel
    s.line([(-20, 4), (-5, -30)], P.CHARCOAL, 6)
    s.shape(G.rrect(-18, -36, 8, -26, 4), P.CHARCOAL, lw=P.DETAIL)
    # rear fender over the big wheel
    fender = G.arc(-85, 45, 62, 180, 360, 24) + list(reversed(G.arc(-85, 45, 54, 180, 360, 24)))
    s.shape(fender, BODY)
    return s


def build(root):
    d = f"{root}/vehicles"
    body().save(f"{d}/tractor_body.svg")
    vehicles.wheel(112, True).save(f"{d}/tractor_wheel_rear.svg")
    vehicles.wheel(72, True).save(f"{d}/tractor_wheel_front.svg")
