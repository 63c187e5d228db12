#!/usr/bin/env python3
"""Draws the pictures of the local more-games demo feed (tests/data/more_games/): three game
cards and one icon, flat colours, as PNG files. Run from the repository root."""
import math
import struct
import zlib


def png(path, width, height, pixel):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(width)) for y in range(height))
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        f.write(chunk(b"IEND", b""))


def card(top, bottom, accent, shape):
    w, h = 360, 200
    def pixel(x, y):
        t = y / h
        r, g, b = (int(top[i] + (bottom[i] - top[i]) * t) for i in range(3))
        if y > h * 0.78:
            r, g, b = (int(c * 0.6) for c in (r, g, b))
        cx, cy = x - w * 0.5, y - h * 0.45
        if shape(cx, cy):
            r, g, b = accent
        if x < 4 or y < 4 or x >= w - 4 or y >= h - 4:
            r, g, b = 34, 30, 48
        return (r, g, b, 255)
    return w, h, pixel


SHAPES = {
    "game1.png": card((92, 186, 255), (200, 240, 255), (246, 201, 69),
                      lambda x, y: x * x + y * y < 55 * 55),
    "game2.png": card((255, 150, 90), (255, 220, 150), (230, 70, 80),
                      lambda x, y: abs(x) + abs(y) < 65),
    "game3.png": card((120, 90, 200), (200, 170, 255), (80, 200, 120),
                      lambda x, y: abs(x) < 70 and abs(y) < 40 and (int(x // 20) + int(y // 20)) % 2 == 0),
}

for name, (w, h, pixel) in SHAPES.items():
    png("tests/data/more_games/" + name, w, h, pixel)


def icon(x, y):
    cx, cy = x - 63.5, y - 63.5
    d = math.hypot(cx, cy)
    if d > 62:
        return (0, 0, 0, 0)
    if d > 56:
        return (34, 30, 48, 255)
    star = d < 30 + 14 * math.cos(5 * math.atan2(cy, cx))
    return (246, 201, 69, 255) if star else (230, 70, 80, 255)


png("tests/data/more_games/icon.png", 128, 128, icon)
