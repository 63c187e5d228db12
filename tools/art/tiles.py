"""Mode tiles of the hub: one small picture per game mode, 400 x 260 px
(reference screen pixels), each a framed scene built from the game's own sprites."""
import math

import compose
import geom as G
import ground
import palette as P
import props
import rig
import skins
import stick
import vehicles
from svgkit import Svg

FRAME = G.rrect(-194, -124, 194, 124, 22)


def _look(name):
    return next((lk for lk in skins.LOOKS if lk.name == name), None)


def _parts(name):
    look = _look(name)
    if look:
        return {p: skins.DRAW[p](look) for p in rig.ORDER}
    return {p: stick.draw(p, name) for p in rig.ORDER}


def _tile(sky_colors):
    s = Svg(400, 260)
    fill = s.linear([("0%", sky_colors[0]), ("100%", sky_colors[1])])
    s.poly(FRAME, fill=fill)
    return s


def _ground(s, y, top, body):
    s.poly(G.clip(G.band(y + 12, 200), FRAME), fill=body)
    s.poly(G.clip(G.band(y, y + 14), FRAME), fill=top)
    s.line([(-192, y), (192, y)], P.INK, 4, cap="butt")


def _finish(s):
    s.highlight(G.clip(G.band(-124, -110), G.inset(FRAME, 5)), 0.25)
    s.outline(FRAME, lw=P.LINE_UI)


def _figure(s, who, x, y, rot, scale, pose, boots=False):
    s.open(transform=f"translate({x} {y}) rotate({rot}) scale({scale})")
    compose.figure(s, _parts(who), 0, 0, pose, boots)
    s.close()


FLAIL = {"handf": -150, "elbowf": -30, "handb": 70, "elbowb": 40, "legf": -50, "footf": 60, "legb": 30, "footb": 30}
RUN = {"handf": -60, "elbowf": -70, "handb": 50, "elbowb": -40, "legf": -50, "footf": 50, "legb": 35, "footb": 60}
HANG = {"handf": -170, "elbowf": 0, "handb": -160, "elbowb": 0, "legf": 10, "footf": 10, "legb": -8, "footb": 5}
FLY = {"handf": -175, "elbowf": 0, "handb": -170, "elbowb": 0, "legf": 5, "footf": 15, "legb": -5, "footb": 10}


def sandbox():
    s = _tile(["#4FA8E8", "#CDEBFF"])
    compose.put(s, ground.sun(), 150, -80, scale=0.45)
    compose.put(s, ground.cloud(), -110, -82, scale=0.45)
    _ground(s, 70, P.GRASS, P.DIRT)
    compose.put(s, props.crate(), -130, 28, rot=-4, scale=0.82)
    compose.put(s, props.tnt(), -52, 42, scale=0.55)
    compose.put(s, props.ball(), 140, 52, scale=0.9)
    _figure(s, "player", 40, -5, 25, 0.85, FLAIL)
    _finish(s)
    return s


def tools():
    s = _tile(["#2E4C7E", "#5C7FB8"])
    for x in range(-180, 200, 30):
        s.line([(x, -120), (x, 120)], P.WHITE, 1, opacity=0.12)
    for y in range(-110, 130, 30):
        s.line([(-190, y), (190, y)], P.WHITE, 1, opacity=0.12)
    _ground(s, 84, P.CONCRETE, P.CONCRETE_DARK)
    _figure(s, "soldier", -30, 0, -15, 0.85, FLAIL)
    # the pull tool: a line from the pointer to the ragdoll's hand
    s.line([(-12, -70), (110, -80)], P.INK, 5)
    s.line([(-12, -70), (110, -80)], P.YELLOW, 2)
    _hand_cursor(s, 120, -70)
    _pistol(s, 120, 50)
    _finish(s)
    return s


def crash():
    s = _tile(["#F29E4C", "#FCE9C2"])
    compose.put(s, ground.sun(), -150, -78, scale=0.4)
    _ground(s, 88, P.SAND, "#D9A85B")
    ramp = [(-192, 88), (-70, 88), (-70, 40)]
    s.shape(ramp, P.WOOD, lw=3)
    s.open(transform="translate(10 10) rotate(-12) scale(0.55)")
    compose.put(s, vehicles.car1_body(), 0, 0)
    for wx, wy in vehicles.PLACES["car1"]["wheels"]:
        compose.put(s, vehicles.wheel(80, False), wx, wy)
    compose.put(s, vehicles.car1_door(), *vehicles.PLACES["car1"]["door"])
    compose.put(s, vehicles.car1_hood(), *vehicles.PLACES["car1"]["hood"])
    s.close()
    _figure(s, "stickman_red", 112, -40, 70, 0.6, FLAIL, boots=True)
    for k, y in enumerate((-20, -5, 10)):
        s.line([(-150 + k * 10, y), (-95 + k * 10, y + 8)], P.WHITE, 4, opacity=0.8)
    _finish(s)
    return s


def rescue():
    s = _tile(["#3D3F7E", "#F6B48A"])
    for x, w, h in ((-190, 40, 90), (-146, 50, 140), (-90, 36, 70), (-50, 60, 120), (16, 44, 160),
                    (66, 54, 100), (126, 34, 130), (166, 30, 80)):
        tower = G.clip(G.rect(x, 92 - h, x + w, 92), FRAME)
        s.poly(tower, fill="#4A4476")
        for wy in range(int(100 - h), 84, 18):
            s.poly(G.clip(G.rect(x + 8, wy, x + 14, wy + 8), FRAME), fill="#F6D98A", opacity=0.8)
    _ground(s, 92, P.ASPHALT, P.CONCRETE_DARK)
    s.line([(-38, -124), (-38, -22)], P.INK, 5)
    s.line([(-38, -124), (-38, -22)], P.WOOD_LIGHT, 2.5)
    _figure(s, "civilian", -40, 40, 0, 0.62, HANG)
    compose.put(s, props.crate(), 120, 62, scale=0.56)
    _figure(s, "zombie", 120, -7, 0, 0.6, {"handf": -80, "elbowf": -10, "handb": -70})
    _arrow(s, -150, 10, 55, 12)
    _finish(s)
    return s


def kids():
    s = _tile(["#8BD3F7", "#E6F7FF"])
    _ground(s, 80, P.GRASS, P.DIRT)
    for x, y in ((-150, 46), (-104, 46), (-127, 6)):
        ice = G.rrect(x - 22, y - 20, x + 22, y + 20, 6)
        s.shape(ice, P.ICE)
        s.poly([(x - 14, y - 12), (x - 4, y - 12), (x - 14, y + 2)], fill=P.WHITE, opacity=0.8)
    for x, y, k in ((-20, -60, 0.5), (40, -80, 0.4), (95, -55, 0.45)):
        compose.put(s, _star(), x, y, scale=k)
    s.line([(-20, -60), (40, -80), (95, -55)], P.WHITE, 3, opacity=0.7)
    _monkey(s, 120, 30)
    _banana(s, 30, 50)
    _finish(s)
    return s


def runner1():
    s = _tile(["#5DB7F0", "#DDF3FF"])
    for x, y, k in ((-120, -70, 0.35), (100, 70, 0.4), (150, -90, 0.25)):
        compose.put(s, ground.cloud(), x, y, scale=k)
    for k, y in enumerate((-30, -12, 6)):
        s.line([(-170, y), (-90 + k * 12, y)], P.WHITE, 4, opacity=0.9)
    _figure(s, "player", -10, -15, 90, 0.8, FLY)
    for x, y in ((110, -40), (150, 10), (110, 60)):
        s.open(transform=f"translate({x} {y}) scale(0.9)")
        s.items.extend(skins.DRAW["head"](_look("zombie")).items)
        s.close()
    _finish(s)
    return s


def runner2():
    s = _tile(["#F28C28", "#FCE0B0"])
    _ground(s, 90, P.ASPHALT, P.CONCRETE_DARK)
    for x, y, w in ((-110, -60, 80), (80, -40, 90)):
        block = G.rrect(x - w / 2, y - w / 2, x + w / 2, y + w / 2, 10)
        s.shape(block, P.ROCK, lw=4)
        s.poly(G.clip(G.band(y + w * 0.2, y + w), G.inset(block, 3)), fill=P.ROCK_DARK, opacity=0.5)
        for ex in (-14, 14):
            s.circle(x + ex, y - 4, 6, P.WHITE, P.INK, 2)
            s.circle(x + ex + 2, y - 3, 2.5, P.INK)
        s.line([(x - 22, y - 16), (x - 6, y - 10)], P.INK, 3)
        s.line([(x + 22, y - 16), (x + 6, y - 10)], P.INK, 3)
        s.line([(x - 12, y + 16), (x + 12, y + 16)], P.INK, 3)
        s.line([(x, y + w / 2 + 4), (x, y + w / 2 + 20)], P.WHITE, 3, opacity=0.8)
    _figure(s, "ninja", -10, 32, 10, 0.62, RUN)
    _finish(s)
    return s


# small pictures used by the tiles ----------------------------------------------------
def _hand_cursor(s, x, y):
    finger = G.rrect(x - 5, y - 26, x + 5, y, 5)
    palm = G.rrect(x - 12, y - 6, x + 16, y + 22, 8)
    s.union([finger, palm], P.WHITE, 2.5)
    for k in (0, 8):
        s.line([(x + 2 + k, y - 4), (x + 2 + k, y + 4)], P.INK, 1.5)


def _pistol(s, x, y):
    body = G.rrect(x - 40, y - 14, x + 30, y + 4, 4)
    grip = G.rotate(G.rrect(x - 36, y, x - 16, y + 34, 4), 12, x - 26, y)
    s.union([grip, body], P.CHARCOAL, 3)
    s.poly(G.rrect(x - 36, y - 10, x + 26, y - 6, 2), fill=P.WHITE, opacity=0.3)
    s.line([(x - 14, y + 4), (x - 8, y + 14), (x - 2, y + 4)], P.INK, 3)


def _arrow(s, x, y, length, ang):
    a = math.radians(ang)
    tip = (x + length * math.cos(a), y + length * math.sin(a))
    s.line([(x, y), tip], P.INK, 7)
    s.line([(x, y), tip], P.WOOD_LIGHT, 3)
    head = G.translate(G.rotate([(0, -8), (16, 0), (0, 8)], ang), *tip)
    s.shape(head, P.METAL_LIGHT, lw=2)
    fl = G.translate(G.rotate([(-4, 0), (8, -9), (14, -9), (4, 0), (14, 9), (8, 9)], ang), x, y)
    s.shape(fl, P.RED, lw=2)


def _star():
    s = Svg(100, 100)
    s.shape(G.rounded(G.star(0, 3, 46, 21), 4), P.YELLOW, lw=6)
    return s


def _monkey(s, x, y):
    for ex in (-30, 30):
        s.circle(x + ex, y - 6, 13, "#8B5A2B", P.INK, 3)
        s.circle(x + ex, y - 6, 7, "#E0B080")
    s.circle(x, y, 34, "#8B5A2B", P.INK, 3.5)
    s.shape(G.ellipse(x, y + 8, 24, 20, 32), "#E0B080", lw=2)
    for ex in (-10, 10):
        s.circle(x + ex, y - 6, 6, P.WHITE, P.INK, 1.5)
        s.circle(x + ex + 1.5, y - 5, 3, P.INK)
    s.line([(x - 10, y + 16), (x, y + 21), (x + 10, y + 16)], P.INK, 2.5)


def _banana(s, x, y):
    outer = G.arc(x, y - 30, 40, 40, 130, 20)
    inner_ = G.arc(x, y - 38, 36, 125, 45, 20)
    s.shape(outer + inner_, P.YELLOW, lw=3)
    s.line([outer[0], (outer[0][0] - 4, outer[0][1] - 4)], P.WOOD_DARK, 4)


TILES = {"sandbox": sandbox, "tools": tools, "crash": crash, "rescue": rescue, "kids": kids,
         "runner1": runner1, "runner2": runner2}


def build(root):
    for name, fn in TILES.items():
        fn().save(f"{root}/ui/modes/{name}.svg")
