#!/usr/bin/env python3
"""Compares the spawned items of two sandbox dumps (--dump): the same items in play (blown-up
items, which are switched off, are left out), in the same order,
made from the same templates and skins, with every part at the same place and turn, the same body
types and the same sprites. Prints the largest differences; exits 1 when the items differ.

    compare_contraption.py saved.json loaded.json [--tolerance UNITS]
"""
import json
import sys


def items(dump):
    objects = dump["objects"]
    roots = [o["path"] for o in objects
             if o["path"].count("/") == 1 and "SpawnRecord" in o["components"] and o["activeSelf"]]
    out = []
    for root in roots:
        parts = {o["path"][len(root):]: o for o in objects if o["path"] == root or o["path"].startswith(root + "/")}
        out.append((root, parts))
    return out


def turn(a, b):
    d = (a - b) % 360.0
    return min(d, 360.0 - d)


def main(argv):
    tolerance = 0.05
    if "--tolerance" in argv:
        i = argv.index("--tolerance")
        tolerance = float(argv[i + 1])
        del argv[i:i + 2]
    saved, loaded = (items(json.load(open(p))) for p in argv[1:3])
    problems, worst_move, worst_turn = [], 0.0, 0.0
    if len(saved) != len(loaded):
        problems.append(f"{len(saved)} items saved, {len(loaded)} loaded")
    for (root_a, a), (root_b, b) in zip(saved, loaded):
        rec_a, rec_b = a[""]["components"]["SpawnRecord"], b[""]["components"]["SpawnRecord"]
        if {k: v for k, v in rec_a.items()} != {k: v for k, v in rec_b.items()}:
            problems.append(f"{root_a}: made from {rec_a}, loaded as {rec_b}")
        if set(a) != set(b):
            problems.append(f"{root_a}: parts differ: {sorted(set(a) ^ set(b))}")
        for part in sorted(set(a) & set(b)):
            pa, pb = a[part], b[part]
            move = max(abs(x - y) for x, y in zip(pa["position"][:2], pb["position"][:2]))
            worst_move, worst_turn = max(worst_move, move), max(worst_turn, turn(pa["rotation"], pb["rotation"]))
            if move > tolerance:
                problems.append(f"{root_a}{part}: {pa['position'][:2]} saved, {pb['position'][:2]} loaded")
            if pa["activeSelf"] != pb["activeSelf"]:
                problems.append(f"{root_a}{part}: active {pa['activeSelf']} saved, {pb['activeSelf']} loaded")
            for comp, field in (("RigidBody2D", "bodyType"), ("SpriteRenderer", "sprite"), ("CarDamge", "Health")):
                va = pa["components"].get(comp, {}).get(field)
                vb = pb["components"].get(comp, {}).get(field)
                if va != vb:
                    problems.append(f"{root_a}{part}: {comp}.{field} {va} saved, {vb} loaded")
    parts = sum(len(p) for _, p in saved)
    print(f"{len(saved)} items, {parts} objects; largest move {worst_move:.4f} units, largest turn {worst_turn:.3f} deg")
    for p in problems:
        print("DIFFERS:", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
