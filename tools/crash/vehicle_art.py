"""Flat vector art of the crash vehicles that the shared art set does not have: one outline, flat
fills, one soft highlight, facing right; 100 px = 1 world unit, the pivot at the centre."""
import os

INK = "#1F1A24"
OUT = 3


SHAPES = {
    "scooter": [(-1.05, -0.25), (0.55, -0.25), (0.75, 0.15), (0.95, 0.55), (0.75, 0.6), (0.5, 0.2), (-0.2, 0.15), (-0.5, 0.3), (-1.1, 0.25)],
    "monster": [(-2.0, -0.55), (2.0, -0.55), (2.05, 0.1), (1.1, 0.25), (0.7, 0.9), (-0.7, 0.92), (-0.9, 0.25), (-2.0, 0.2)],
    "van": [(-2.4, -0.7), (2.4, -0.7), (2.45, 0.0), (1.9, 0.9), (-2.4, 0.95)],
    "tub": [(-1.5, 0.6), (1.5, 0.6), (1.35, -0.1), (1.0, -0.35), (-1.0, -0.35), (-1.35, -0.1)],
    "nitro": [(-2.0, -0.35), (2.0, -0.35), (2.05, -0.1), (1.2, 0.1), (0.4, 0.45), (-0.9, 0.48), (-1.6, 0.2), (-2.05, 0.25), (-2.05, 0.5), (-1.75, 0.5), (-1.7, 0.2)],
    "tnt": [(-1.8, -0.3), (1.8, -0.3), (1.85, 0.05), (-1.85, 0.05)],
}


def _svg(path, w, h, body):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
                % (w, h, w, h, body))


def _poly(points, fill, w, h, stroke=True, opacity=None):
    """A polygon in units from the centre (x right, y up)."""
    pts = " ".join("%.1f,%.1f" % (w / 2 + x * 100, h / 2 - y * 100) for x, y in points)
    s = ' stroke="%s" stroke-width="%d" stroke-linejoin="round"' % (INK, OUT) if stroke else ""
    o = ' opacity="%.2f"' % opacity if opacity is not None else ""
    return '<polygon points="%s" fill="%s"%s%s/>' % (pts, fill, s, o)


def _circle(x, y, r, fill, w, h, stroke=True, opacity=None):
    s = ' stroke="%s" stroke-width="%d"' % (INK, OUT) if stroke else ""
    o = ' opacity="%.2f"' % opacity if opacity is not None else ""
    return '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"%s%s/>' % (w / 2 + x * 100, h / 2 - y * 100, r * 100, fill, s, o)


def wheel(path, r, tyre="#2E323A", rim="#C9CED6", hub="#8C96A3", spokes=5):
    size = int(2 * r * 100 + 8)
    body = _circle(0, 0, r, tyre, size, size)
    body += _circle(0, 0, r * 0.58, rim, size, size)
    for i in range(spokes):
        import math
        a = 2 * math.pi * i / spokes
        body += '<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="4"/>' % (
            size / 2, size / 2, size / 2 + math.cos(a) * r * 52, size / 2 + math.sin(a) * r * 52, hub)
    body += _circle(0, 0, r * 0.18, hub, size, size)
    body += _circle(-r * 0.3, r * 0.3, r * 0.22, "#FFFFFF", size, size, stroke=False, opacity=0.25)
    _svg(path, size, size, body)


def body(path, w, h, shape, fill, windows=(), extras=(), highlight=None):
    """A vehicle body: its outline `shape`, window polygons, extra (points, fill) pieces."""
    W, H = int(w * 100), int(h * 100)
    out = _poly(shape, fill, W, H)
    for win in windows:
        out += _poly(win, "#9ED8F0", W, H)
    for pts, col in extras:
        out += _poly(pts, col, W, H)
    if highlight:
        out += _poly(highlight, "#FFFFFF", W, H, stroke=False, opacity=0.35)
    _svg(path, W, H, out)


def build(root):
    v = os.path.join(root, "assets", "sprites", "crash", "vehicles")
    # scooter: a low frame with a seat and a front fork
    body(os.path.join(v, "scooter_body.svg"), 2.4, 1.3,
         SHAPES["scooter"], "#F28C28",
         extras=[([(-0.75, 0.25), (-0.15, 0.25), (-0.2, 0.38), (-0.7, 0.38)], "#2E323A"),
                 ([(0.7, 0.5), (1.05, 0.58), (1.05, 0.64), (0.7, 0.6)], "#4B5360")],
         highlight=[(-0.95, 0.1), (0.3, 0.05), (0.3, 0.0), (-0.95, 0.05)])
    wheel(os.path.join(v, "scooter_wheel.svg"), 0.34)
    # monster truck: a tall cab on a lifted frame
    body(os.path.join(v, "monster_body.svg"), 4.2, 2.0,
         SHAPES["monster"], "#8E5BD0",
         windows=[[(-0.55, 0.3), (0.1, 0.3), (0.1, 0.8), (-0.45, 0.8)], [(0.25, 0.3), (0.95, 0.3), (0.6, 0.8), (0.25, 0.8)]],
         extras=[([(-2.0, -0.55), (2.0, -0.55), (2.0, -0.4), (-2.0, -0.4)], "#2E323A"),
                 ([(1.6, 0.12), (2.0, 0.08), (2.0, -0.1), (1.6, -0.05)], "#F6C945")],
         highlight=[(-1.8, 0.1), (-1.0, 0.12), (-1.0, 0.06), (-1.8, 0.04)])
    wheel(os.path.join(v, "monster_wheel.svg"), 0.8, spokes=6)
    # van: a long box with windows down the side
    body(os.path.join(v, "van_body.svg"), 5.0, 2.2,
         SHAPES["van"], "#F6C945",
         windows=[[(1.3, 0.2), (1.95, 0.2), (1.65, 0.8), (1.3, 0.8)]] +
                 [[(x, 0.25), (x + 0.6, 0.25), (x + 0.6, 0.75), (x, 0.75)] for x in (-2.1, -1.3, -0.5, 0.3)],
         extras=[([(-2.4, -0.7), (2.4, -0.7), (2.4, -0.45), (-2.4, -0.45)], "#4B5360"),
                 ([(-2.4, -0.1), (2.45, -0.1), (2.45, 0.05), (-2.4, 0.05)], "#E5484D")],
         highlight=[(-2.2, 0.88), (1.6, 0.86), (1.6, 0.82), (-2.2, 0.84)])
    wheel(os.path.join(v, "van_wheel.svg"), 0.45)
    # bathtub on wheels: a white tub on a wooden base
    body(os.path.join(v, "tub_body.svg"), 3.2, 1.5,
         SHAPES["tub"], "#F4F1EA",
         extras=[([(-1.45, 0.6), (1.45, 0.6), (1.45, 0.68), (-1.45, 0.68)], "#C9CED6"),
                 ([(-1.2, -0.35), (1.2, -0.35), (1.2, -0.55), (-1.2, -0.55)], "#C98A4B"),
                 ([(1.1, 0.6), (1.2, 0.6), (1.2, 0.95), (1.45, 0.95), (1.45, 1.02), (1.1, 1.02)], "#A7B1BE")],
         highlight=[(-1.2, 0.45), (0.6, 0.45), (0.5, 0.35), (-1.1, 0.35)])
    wheel(os.path.join(v, "tub_wheel.svg"), 0.32, tyre="#4B5360", rim="#F6C945")
    # nitro car: a low sports car with a spoiler and an exhaust
    body(os.path.join(v, "nitro_body.svg"), 4.2, 1.3,
         SHAPES["nitro"], "#3A7BD5",
         windows=[[(-0.7, 0.2), (0.3, 0.2), (0.3, 0.4), (-0.6, 0.42)]],
         extras=[([(-2.0, -0.15), (2.0, -0.15), (2.0, -0.05), (-2.0, -0.05)], "#F6C945")],
         highlight=[(-1.5, 0.12), (1.0, 0.0), (1.0, -0.04), (-1.5, 0.08)])
    wheel(os.path.join(v, "nitro_wheel.svg"), 0.36, rim="#E5484D")
    # explosives cart: a flat bed with a rail
    body(os.path.join(v, "tnt_body.svg"), 3.8, 0.9,
         SHAPES["tnt"], "#8E5A2E",
         extras=[([(1.5, 0.05), (1.65, 0.05), (1.65, 0.4), (1.5, 0.4)], "#5E6875"),
                 ([(-1.65, 0.05), (-1.5, 0.05), (-1.5, 0.4), (-1.65, 0.4)], "#5E6875")],
         highlight=[(-1.7, 0.0), (1.7, 0.0), (1.7, -0.05), (-1.7, -0.05)])
    wheel(os.path.join(v, "tnt_wheel.svg"), 0.34, rim="#C98A4B")
