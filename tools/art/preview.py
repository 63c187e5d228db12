"""Assembled figures for checking the rig by eye: every skin standing and in a
tumbling pose, built from the same part drawings the game loads.

    python3 tools/art/preview.py OUT_DIR
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import rig  # noqa: E402
from compose import figure, put as _put  # noqa: E402
import skins  # noqa: E402
import stick  # noqa: E402
import vehicles  # noqa: E402
from svgkit import Svg  # noqa: E402

def vehicle_previews(out_dir):
    """Every vehicle assembled from its body, wheels and parts at vehicles.PLACES."""
    V = vehicles
    s = Svg(500, 640, origin="topleft")
    c1 = V.PLACES["car1"]
    _put(s, V.car1_body(), 250, 100)
    for wx, wy in c1["wheels"]:
        _put(s, V.wheel(80, False), 250 + wx, 100 + wy)
    _put(s, V.car1_door(), 250 + c1["door"][0], 100 + c1["door"][1])
    _put(s, V.car1_hood(), 250 + c1["hood"][0], 100 + c1["hood"][1])
    _put(s, V.bumper(24, 22, True), 250 + c1["bumper_front"][0], 100 + c1["bumper_front"][1])
    _put(s, V.bumper(24, 22, False), 250 + c1["bumper_rear"][0], 100 + c1["bumper_rear"][1])
    c2 = V.PLACES["car2"]
    _put(s, V.car2_body(), 250, 300)
    for wx, wy in c2["wheels"]:
        _put(s, V.wheel(100, True), 250 + wx, 300 + wy)
    _put(s, V.car2_door(), 250 + c2["door"][0], 300 + c2["door"][1])
    _put(s, V.bumper(30, 26, True), 250 + c2["bumper"][0], 300 + c2["bumper"][1])
    t = V.PLACES["tank"]
    hx, hy = t["barrel_hinge"]
    _put(s, V.tank_barrel(), 250 + hx + 95, 520 + hy)
    _put(s, V.tank_body(), 250, 520)
    for wx, wy in t["wheels"]:
        _put(s, V.tank_wheel(), 250 + wx, 520 + wy)
    _put(s, V.tank_hatch(), 250 + t["hatch"][0], 520 + t["hatch"][1])
    s.save(os.path.join(out_dir, "vehicles.svg"))


STAND = {}
TUMBLE = {"handf": -150, "elbowf": -30, "handb": 60, "elbowb": 40, "legf": -40, "footf": 70, "legb": 25, "footb": 20}


def main(out_dir):
    os.makedirs(out_dir, exist_ok=True)
    looks = [(lk.name, {p: skins.DRAW[p](lk) for p in rig.ORDER}, False) for lk in skins.LOOKS]
    looks += [(name, {p: stick.draw(p, style) for p in rig.ORDER}, True) for name, style in stick.STYLES.items()]
    for name, parts, with_boot in looks:
        s = Svg(300, 240, origin="topleft")
        figure(s, parts, 70, 150, STAND, with_boot)
        figure(s, parts, 220, 150, TUMBLE, with_boot)
        s.save(os.path.join(out_dir, f"{name}.svg"))
    vehicle_previews(out_dir)
    # the inner layer on the same rig
    import inner
    s = Svg(300, 240, origin="topleft")
    figure(s, {p: inner.draw(p) for p in rig.ORDER}, 70, 150, STAND, False)
    figure(s, {p: inner.draw_stick(p) for p in rig.ORDER}, 220, 150, STAND, True)
    s.save(os.path.join(out_dir, "zz_inner.svg"))


if __name__ == "__main__":
    main(sys.argv[1])
