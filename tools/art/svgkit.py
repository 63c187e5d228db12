"""A tiny SVG writer that only emits what the game's rasteriser (nanosvg) draws.

Every document has width = height = its viewBox, so 100 px are one world unit.
Shapes are written with inline attributes only. Gradients always use
percentages or user-space units: nanosvg misreads bare 0..1 bounding-box numbers.
"""
import os

import palette as pal


def num(v):
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def pts_d(pts, closed=True):
    if not pts:
        return ""
    head = f"M{num(pts[0][0])} {num(pts[0][1])}"
    rest = " ".join(f"{num(x)} {num(y)}" for x, y in pts[1:])
    return head + ("L" + rest if rest else "") + ("Z" if closed else "")


def _attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(f'{k}="{num(v) if isinstance(v, float) else v}"')
    return " ".join(out)


class Svg:
    """One sprite. `origin` is where (0, 0) of the drawing sits: the centre or the top left."""

    def __init__(self, w, h, origin="center"):
        self.w, self.h = w, h
        self.items = []
        self.defs = []
        self._ids = 0
        self.origin = origin
        self._depth = 0
        self.overflow = 0.0   # how far drawn shapes reach past the viewBox, px

    def _reach(self, pts, pad=0.0):
        """Track shapes that stick out of the viewBox (not inside transformed groups)."""
        if self._depth or not pts:
            return
        ox, oy = (self.w / 2, self.h / 2) if self.origin == "center" else (0.0, 0.0)
        for x, y in pts:
            over = max(-(x + ox - pad), x + ox + pad - self.w, -(y + oy - pad), y + oy + pad - self.h)
            self.overflow = max(self.overflow, over)

    # raw elements -------------------------------------------------------
    def el(self, tag, **kw):
        self.items.append(f"<{tag} {_attrs(kw)}/>")

    def open(self, transform=None, opacity=None):
        if transform:
            self._depth += 1
        self._open_t = getattr(self, "_open_t", []) + [bool(transform)]
        self.items.append(f"<g {_attrs({'transform': transform, 'opacity': opacity})}>".replace("<g >", "<g>"))

    def close(self):
        if self._open_t.pop():
            self._depth -= 1
        self.items.append("</g>")

    # shapes ---------------------------------------------------------------
    def poly(self, pts, fill=None, stroke=None, sw=None, **kw):
        if len(pts) < 3:
            return
        self._reach(pts, (sw or 0) / 2 if stroke else 0)
        self.el("path", d=pts_d(pts), fill=fill or "none", stroke=stroke,
                stroke_width=sw, stroke_linejoin="round" if stroke else None, **kw)

    def shape(self, pts, fill, lw=pal.LINE, **kw):
        """A filled polygon with the dark outline."""
        self.poly(pts, fill=fill, stroke=pal.INK, sw=lw, **kw)

    def outline(self, pts, lw=pal.LINE, color=pal.INK):
        self.poly(pts, fill="none", stroke=color, sw=lw)

    def line(self, pts, color=pal.INK, w=2.0, cap="round", opacity=None):
        self._reach(pts, w / 2)
        self.el("path", d=pts_d(pts, closed=False), fill="none", stroke=color, stroke_width=w,
                stroke_linecap=cap, stroke_linejoin="round", opacity=opacity)

    def circle(self, cx, cy, r, fill, stroke=None, sw=None, **kw):
        pad = r + ((sw or 0) / 2 if stroke else 0)
        self._reach([(cx - pad, cy - pad), (cx + pad, cy + pad)])
        self.el("circle", cx=float(cx), cy=float(cy), r=float(r), fill=fill, stroke=stroke, stroke_width=sw, **kw)

    def union(self, shapes, fill, lw=pal.LINE):
        """Several polygons drawn as one shape: one outline around the lot."""
        for s in shapes:
            self.poly(s, fill=pal.INK, stroke=pal.INK, sw=2 * lw)
        for s in shapes:
            self.poly(s, fill=fill)

    def strokes(self, paths, w, fill, lw=pal.LINE, cap="round", join="round"):
        """Thick open strokes with an outline: the stick figures and the letters."""
        for p in paths:
            self._reach(p, w / 2 + lw)
            self.el("path", d=pts_d(p, closed=False), fill="none", stroke=pal.INK, stroke_width=w + 2 * lw,
                    stroke_linecap=cap, stroke_linejoin=join)
        for p in paths:
            self.el("path", d=pts_d(p, closed=False), fill="none", stroke=fill, stroke_width=w,
                    stroke_linecap=cap, stroke_linejoin=join)

    def highlight(self, pts, opacity=pal.HIGHLIGHT_OPACITY):
        self.poly(pts, fill=pal.WHITE, opacity=opacity)

    # gradients ------------------------------------------------------------
    def _gid(self):
        self._ids += 1
        return f"g{self._ids}"

    def linear(self, stops, x1="0%", y1="0%", x2="0%", y2="100%"):
        gid = self._gid()
        body = "".join(_stop(s) for s in stops)
        self.defs.append(f'<linearGradient id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{body}</linearGradient>')
        return f"url(#{gid})"

    def radial(self, stops, cx="50%", cy="50%", r="50%"):
        gid = self._gid()
        body = "".join(_stop(s) for s in stops)
        self.defs.append(f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}">{body}</radialGradient>')
        return f"url(#{gid})"

    # output ---------------------------------------------------------------
    def text(self):
        w, h = num(self.w), num(self.h)
        head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
        parts = [head]
        if self.defs:
            parts.append("<defs>" + "".join(self.defs) + "</defs>")
        if self.origin == "center":
            parts.append(f'<g transform="translate({num(self.w / 2)} {num(self.h / 2)})">')
        parts.extend(self.items)
        if self.origin == "center":
            parts.append("</g>")
        parts.append("</svg>\n")
        return "\n".join(parts)

    def save(self, path):
        if self.overflow > 0.05:
            print(f"warning: {path} reaches {self.overflow:.1f} px past its viewBox")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.text())
        WRITTEN.append(path)


WRITTEN = []


def _stop(s):
    offset, color = s[0], s[1]
    op = f' stop-opacity="{num(s[2])}"' if len(s) > 2 else ""
    return f'<stop offset="{offset}" stop-color="{color}"{op}/>'
