"""Writes every generated sprite under assets/sprites/.

    python3 tools/art/build.py [--only skins,props,...]
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import crash_icons  # noqa: E402
import effects  # noqa: E402
import ground  # noqa: E402
import icons  # noqa: E402
import kids  # noqa: E402
import inner  # noqa: E402
import item_tools_art  # noqa: E402
import letters  # noqa: E402
import props  # noqa: E402
import rescue  # noqa: E402
import runner  # noqa: E402
import skins  # noqa: E402
import stick  # noqa: E402
import tiles  # noqa: E402
import tools  # noqa: E402
import tractor  # noqa: E402
import ui  # noqa: E402
import vehicles  # noqa: E402
from svgkit import WRITTEN  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites"))
FAMILIES = {
    "skins": lambda root: (skins.build(root), stick.build(root), inner.build(root)),
    "props": props.build,
    "letters": letters.build,
    "vehicles": vehicles.build,
    "ground": ground.build,
    "icons": icons.build,
    "ui": ui.build,
    "tiles": tiles.build,
    "effects": effects.build,
    "kids": kids.build,
    "runner": runner.build,
    "tools": tools.build,
    "tractor": tractor.build,
    "crashicons": crash_icons.build,
    "rescue": rescue.build,
    "itemtools": item_tools_art.build,
}


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--only", default="", help="comma-separated families: " + ",".join(FAMILIES))
    args = ap.parse_args()
    wanted = [f for f in args.only.split(",") if f] or list(FAMILIES)
    unknown = [f for f in wanted if f not in FAMILIES]
    if unknown:
        ap.error(f"unknown family {', '.join(unknown)}; the families are {', '.join(FAMILIES)}")
    for name in wanted:
        FAMILIES[name](ROOT)
    size = sum(os.path.getsize(p) for p in WRITTEN)
    print(f"wrote {len(WRITTEN)} sprites, {size / 1024:.0f} KiB, under {ROOT}")


if __name__ == "__main__":
    main()
