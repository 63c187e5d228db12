#!/usr/bin/env python3
"""Compares every rigid body of two dumps (--dump): place, turn, velocity, spin and body type.
Prints the largest differences; exits 1 when a body is missing or moved by more than the tolerance.

    compare_bodies.py before.json after.json [--tolerance UNITS]
"""
import json
import sys


def bodies(path):
    out = {}
    for o in json.load(open(path))["objects"]:
        body = o["components"].get("RigidBody2D")
        if body:
            out[o["path"]] = (o, body)
    return out


def main(argv):
    tolerance = 1e-3
    if "--tolerance" in argv:
        i = argv.index("--tolerance")
        tolerance = float(argv[i + 1])
        del argv[i:i + 2]
    a, b = bodies(argv[1]), bodies(argv[2])
    problems = [f"{p}: only in one dump" for p in sorted(set(a) ^ set(b))]
    worst = {"place": 0.0, "turn": 0.0, "velocity": 0.0, "spin": 0.0}
    for path in sorted(set(a) & set(b)):
        (oa, ba), (ob, bb) = a[path], b[path]
        d = {
            "place": max(abs(x - y) for x, y in zip(oa["position"][:2], ob["position"][:2])),
            "turn": min((oa["rotation"] - ob["rotation"]) % 360, (ob["rotation"] - oa["rotation"]) % 360),
            "velocity": max(abs(x - y) for x, y in zip(ba["velocity"], bb["velocity"])),
            "spin": abs(ba["angularVelocity"] - bb["angularVelocity"]),
        }
        for k, v in d.items():
            worst[k] = max(worst[k], v)
        if d["place"] > tolerance:
            problems.append(f"{path}: {oa['position'][:2]} then {ob['position'][:2]}")
        if ba["bodyType"] != bb["bodyType"]:
            problems.append(f"{path}: {ba['bodyType']} then {bb['bodyType']}")
    print(f"{len(a)} bodies; largest differences: " + ", ".join(f"{k} {v:.6f}" for k, v in worst.items()))
    for p in problems:
        print("DIFFERS:", p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
