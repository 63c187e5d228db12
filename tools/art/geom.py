"""Polygon geometry for the sprite generators.

Shapes are lists of (x, y) points in SVG pixels (y grows downwards). Curves are
sampled into points so that any shape can be clipped against a convex one: the
sprites use no clip paths, because the game's SVG rasteriser has none.
"""
import math


def ellipse(cx, cy, rx, ry, n=40, a0=0.0, a1=360.0):
    """Points of an ellipse (or of an arc of it from a0 to a1 degrees, 0 = +x, clockwise on screen)."""
    full = abs(a1 - a0) >= 360.0
    count = n if full else max(2, int(n * abs(a1 - a0) / 360.0) + 1)
    pts = []
    for i in range(count):
        t = math.radians(a0 + (a1 - a0) * i / (count if full else count - 1))
        pts.append((cx + rx * math.cos(t), cy + ry * math.sin(t)))
    return pts


def circle(cx, cy, r, n=36):
    return ellipse(cx, cy, r, r, n)


def arc(cx, cy, r, a0, a1, n=36):
    return ellipse(cx, cy, r, r, n, a0, a1)


def rounded(corners, radii, seg=6):
    """A polygon with each corner filleted by its radius (a number or one per corner)."""
    if not isinstance(radii, (list, tuple)):
        radii = [radii] * len(corners)
    out = []
    n = len(corners)
    for i in range(n):
        p0, p1, p2 = corners[i - 1], corners[i], corners[(i + 1) % n]
        r = radii[i]
        if r <= 0:
            out.append(p1)
            continue
        v1 = _unit(p0[0] - p1[0], p0[1] - p1[1])
        v2 = _unit(p2[0] - p1[0], p2[1] - p1[1])
        cos_t = max(-1.0, min(1.0, v1[0] * v2[0] + v1[1] * v2[1]))
        half = math.acos(cos_t) / 2.0
        if half < 1e-6:
            out.append(p1)
            continue
        d = r / math.tan(half)
        # keep the fillet on the shorter of the two edges
        d = min(d, 0.5 * _len(p0, p1), 0.5 * _len(p1, p2))
        r = d * math.tan(half)
        a = (p1[0] + v1[0] * d, p1[1] + v1[1] * d)
        b = (p1[0] + v2[0] * d, p1[1] + v2[1] * d)
        bis = _unit(v1[0] + v2[0], v1[1] + v2[1])
        dist_c = r / math.sin(half)
        c = (p1[0] + bis[0] * dist_c, p1[1] + bis[1] * dist_c)
        aa = math.atan2(a[1] - c[1], a[0] - c[0])
        ab = math.atan2(b[1] - c[1], b[0] - c[0])
        delta = ab - aa
        while delta > math.pi:
            delta -= 2 * math.pi
        while delta < -math.pi:
            delta += 2 * math.pi
        for k in range(seg + 1):
            t = aa + delta * k / seg
            out.append((c[0] + r * math.cos(t), c[1] + r * math.sin(t)))
    return out


def rrect(x0, y0, x1, y1, r, seg=6):
    return rounded([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], r, seg)


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def capsule(cx, y0, y1, r, n=14):
    """A vertical capsule from y0 to y1 (the outer ends), radius r."""
    top = arc(cx, y0 + r, r, 180, 360, n)
    bottom = arc(cx, y1 - r, r, 0, 180, n)
    return top + bottom


def bar(p, q, w, n=10):
    """A capsule of width w around the segment p-q."""
    dx, dy = q[0] - p[0], q[1] - p[1]
    ang = math.degrees(math.atan2(dy, dx))
    r = w / 2.0
    return arc(q[0], q[1], r, ang - 90, ang + 90, n) + arc(p[0], p[1], r, ang + 90, ang + 270, n)


def star(cx, cy, ro, ri, n=5, rot=-90.0):
    pts = []
    for i in range(2 * n):
        r = ro if i % 2 == 0 else ri
        t = math.radians(rot + 180.0 * i / n)
        pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


def regular(cx, cy, r, n, rot=-90.0):
    return [(cx + r * math.cos(math.radians(rot + 360.0 * i / n)),
             cy + r * math.sin(math.radians(rot + 360.0 * i / n))) for i in range(n)]


def translate(pts, dx, dy):
    return [(x + dx, y + dy) for x, y in pts]


def scale(pts, sx, sy=None, cx=0.0, cy=0.0):
    sy = sx if sy is None else sy
    return [(cx + (x - cx) * sx, cy + (y - cy) * sy) for x, y in pts]


def rotate(pts, deg, cx=0.0, cy=0.0):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in pts]


def mirror_x(pts):
    return [(-x, y) for x, y in reversed(pts)]


def area(pts):
    s = 0.0
    for i in range(len(pts)):
        x0, y0 = pts[i - 1]
        x1, y1 = pts[i]
        s += x0 * y1 - x1 * y0
    return s / 2.0


def clip(subject, convex):
    """Sutherland-Hodgman: the part of `subject` inside the convex polygon `convex`."""
    if area(convex) < 0:
        convex = list(reversed(convex))
    out = list(subject)
    for i in range(len(convex)):
        if not out:
            break
        out = _clip_half(out, convex[i - 1], convex[i])
    return out


def band(y0, y1, x0=-1000.0, x1=1000.0):
    return rect(x0, y0, x1, y1)


def inset(convex, d):
    """A convex polygon shrunk by d: the intersection of its edges' half-planes moved inwards."""
    pts = _dedupe(convex)
    if area(pts) < 0:
        pts = list(reversed(pts))
    x0, y0, x1, y1 = bounds(pts)
    out = rect(x0, y0, x1, y1)
    for i in range(len(pts)):
        a, b = pts[i - 1], pts[i]
        nx, ny = _unit(-(b[1] - a[1]), b[0] - a[0])  # inward normal for positive area
        a2, b2 = (a[0] + nx * d, a[1] + ny * d), (b[0] + nx * d, b[1] + ny * d)
        out = _clip_half(out, a2, b2)
        if not out:
            break
    return out


def _clip_half(poly, a, b):
    out = []
    for j in range(len(poly)):
        p, q = poly[j - 1], poly[j]
        pin, qin = _inside(p, a, b), _inside(q, a, b)
        if qin:
            if not pin:
                out.append(_cross_point(p, q, a, b))
            out.append(q)
        elif pin:
            out.append(_cross_point(p, q, a, b))
    return out


def bounds(pts):
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def _dedupe(pts):
    out = []
    for p in pts:
        if not out or _len(out[-1], p) > 1e-3:
            out.append(p)
    if len(out) > 1 and _len(out[0], out[-1]) < 1e-3:
        out.pop()
    return out


def _line_meet(l1, l2):
    (x1, y1), (x2, y2) = l1
    (x3, y3), (x4, y4) = l2
    den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
    if abs(den) < 1e-9:
        return l2[0]
    t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
    return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))


def _inside(p, a, b):
    return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0


def _cross_point(p, q, a, b):
    return _line_meet((p, q), (a, b))


def _unit(x, y):
    d = math.hypot(x, y)
    return (x / d, y / d) if d > 1e-12 else (0.0, 0.0)


def _len(p, q):
    return math.hypot(q[0] - p[0], q[1] - p[1])
