#!/usr/bin/env python3
"""Crash level builder: turns a ground curve (control points in a small JSON file) into the two
meshes a crash level carries, a surface strip and the ground body, and writes the level template
with the props the file places along the curve.

    python3 tools/terrain/terrain.py tools/terrain/levels/level1.json

The ground body's vertices are numbered for the ground collider's outline walk: the top edge 0..n
from left to right, then the bottom edge n+1..2n+1, every triangle wound counter-clockwise, so the
single outline loop starts at vertex 0 and is numbered in one ascending block.
"""
import json
import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


def catmull_rom(points, step):
    """Samples of a Catmull-Rom curve through `points`, about `step` units apart in x."""
    out = []
    pts = [points[0]] + points + [points[-1]]
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        n = max(1, int(math.ceil(abs(p2[0] - p1[0]) / step)))
        for k in range(n):
            t = k / n
            t2, t3 = t * t, t * t * t
            out.append([
                0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2 +
                       (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in (0, 1)
            ])
    out.append(list(points[-1]))
    return out


def strip(top, lower, uv_scale):
    """A band between the `top` polyline and `lower` (a polyline of the same length below it)."""
    n = len(top) - 1
    vertices = [p for p in top] + [p for p in lower]
    uv = []
    dist = 0.0
    along = [0.0]
    for i in range(1, len(top)):
        dist += math.dist(top[i - 1], top[i])
        along.append(dist)
    for i in range(len(top)):
        uv.append([along[i] / uv_scale[0], 0.0])
    for i in range(len(lower)):
        uv.append([along[i] / uv_scale[0], uv_scale[1]])
    triangles = []
    for i in range(n):
        t0, t1, b0, b1 = i, i + 1, n + 1 + i, n + 2 + i
        triangles += [t0, b0, t1, t1, b0, b1]
    return vertices, uv, triangles


def rounded(values):
    return [[round(v[0], 3), round(v[1], 3)] for v in values]


def offset_down(top, depth):
    """The polyline `depth` below `top`, pushed along each point's normal so the band keeps its width."""
    out = []
    for i, p in enumerate(top):
        a = top[max(0, i - 1)]
        b = top[min(len(top) - 1, i + 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy) or 1.0
        nx, ny = dy / length, -dx / length  # pointing down for a curve running right
        out.append([p[0] + nx * depth, p[1] + ny * depth])
    return out


def height_at(top, x):
    for i in range(1, len(top)):
        if top[i][0] >= x:
            a, b = top[i - 1], top[i]
            k = (x - a[0]) / ((b[0] - a[0]) or 1.0)
            return a[1] + (b[1] - a[1]) * k
    return top[-1][1]


def build(spec):
    sx, sy = spec.get("shift", [0, 0])
    top = [[x + sx, y + sy] for x, y in catmull_rom(spec["points"], spec.get("step", 1.0))]
    bottom_y = min(p[1] for p in top) - spec.get("depth", 20.0)
    surface = spec["surface"]
    ground = spec["ground"]
    sv, suv, stri = strip(top, offset_down(top, surface["thickness"]), [surface["repeat"], 1.0])
    gv, guv, gtri = strip(top, [[p[0], bottom_y] for p in top], [ground["repeat"], (top[0][1] - bottom_y) / ground["repeat"]])
    children = [
        {"name": "Surface", "position": [0, 0], "components": [
            {"type": "MeshFilter", "mesh": {"vertices": rounded(sv), "uv": rounded(suv), "triangles": stri}},
            {"type": "MeshRenderer", "texture": surface["texture"], "color": surface.get("color", "#FFFFFF"),
             "sortingOrder": surface.get("sortingOrder", 6)}]},
        {"name": "Ground", "position": [0, 0], "components": [
            {"type": "MeshFilter", "mesh": {"vertices": rounded(gv), "uv": rounded(guv), "triangles": gtri}},
            {"type": "MeshRenderer", "texture": ground["texture"], "color": ground.get("color", "#FFFFFF"),
             "sortingOrder": ground.get("sortingOrder", 5)}]},
    ]
    props = []
    for i, item in enumerate(spec.get("objects", [])):
        x = item["x"] + sx
        y = height_at(top, x) + item.get("dy", 0.0)
        o = {"template": item["template"], "name": item.get("name", "%s %d" % (item["template"].split("/")[-1], i)),
             "position": [round(x, 3), round(y, 3)]}
        for key in ("rotation", "scale", "components", "children"):
            if key in item:
                o[key] = item[key]
        props.append(o)
    level = {
        "name": spec["name"],
        "children": [
            {"name": "Terrain", "components": [{"type": "Terrain2D", "_mat": spec.get("material", {"friction": 0.8})}],
             "children": children},
            {"name": "Props", "children": props},
        ],
    }
    return level


def main(paths):
    for path in paths:
        with open(path) as f:
            spec = json.load(f)
        level = build(spec)
        out = os.path.join(ROOT, "assets", "templates", spec["output"])
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "w") as f:
            json.dump(level, f, separators=(",", ":"))
            f.write("\n")
        print("wrote", os.path.relpath(out, ROOT))


if __name__ == "__main__":
    main(sys.argv[1:] or [os.path.join(os.path.dirname(__file__), "levels", n)
                          for n in sorted(os.listdir(os.path.join(os.path.dirname(__file__), "levels")))])
