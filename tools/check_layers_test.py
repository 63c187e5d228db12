#!/usr/bin/env python3
"""Cases for tools/check_layers.py: each builds a small source tree and expects the check to pass or
to name the include that points the wrong way."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

# name, files (path: text), a piece of the expected problem line (None: the tree is clean)
CASES = [
    ("layers point down", {"src/crash/a.cpp": '#include "game/g.h"\n#include "shell/s.h"\n#include "platform/p.h"\n',
                           "src/game/g.h": '#include "shell/s.h"\n', "src/shell/s.h": '#include "platform/p.h"\n',
                           "src/platform/p.h": "", "src/app/m.cpp": '#include <SDL.h>\n#include "crash/a.h"\n',
                           "src/crash/a.h": ""}, None),
    ("a mode includes another mode", {"src/crash/a.cpp": '#include "runner/r.h"\n', "src/runner/r.h": ""},
     "src/crash/a.cpp:1: crash code includes another mode"),
    ("a mode includes the sandbox", {"src/kids/k.cpp": '\n#include "sandbox/manger.h"\n', "src/sandbox/manger.h": ""},
     "src/kids/k.cpp:2: kids code includes another mode"),
    ("the engine includes the shell", {"src/platform/core/e.cpp": '#include "shell/keys.h"\n', "src/shell/keys.h": ""},
     "platform code includes the shell layer"),
    ("the shell includes a mode", {"src/shell/s.cpp": '#include "rescue/r.h"\n', "src/rescue/r.h": ""},
     "shell code includes the rescue layer"),
    ("shared game code includes a mode", {"src/game/g.cpp": '#include "crash/c.h"\n', "src/crash/c.h": ""},
     "game code includes the crash layer"),
    ("a mode includes SDL", {"src/runner/r.cpp": "#include <SDL.h>\n"}, "<SDL.h> belongs to the engine layer"),
    ("an engine header brings Box2D along", {"src/crash/c.cpp": '#include "platform/physics/w.h"\n',
                                             "src/platform/physics/w.h": '#include "platform/physics/x.h"\n',
                                             "src/platform/physics/x.h": "#include <box2d/box2d.h>\n"},
     "brings <box2d/box2d.h> out of the engine layer"),
    ("a detail header", {"src/shell/s.cpp": '#include "platform/render/detail/d.h"\n',
                         "src/platform/render/detail/d.h": ""}, "is the engine's own header"),
    ("physics includes render", {"src/platform/physics/p.cpp": '#include "platform/render/sprite.h"\n',
                                 "src/platform/render/sprite.h": ""}, "engine physics includes engine render"),
    ("a class's user included by its header", {"src/sandbox/manger.h": '#include "sandbox/shop.h"\n',
                                               "src/sandbox/shop.h": '#include "sandbox/manger.h"\n'},
     "include circle: sandbox/manger.h -> sandbox/shop.h -> sandbox/manger.h"),
    ("names differing by case", {"src/crash/Enemy.cpp": "", "src/crash/enemy.cpp": ""}, "differ only by case"),
    ("asset names differing by case", {"assets/sprites/Car.svg": "", "assets/sprites/car.svg": ""},
     "differ only by case"),
]


def run(files):
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "src"))
        for path, text in files.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
        return check_layers.check(root)


def main():
    failed = 0
    for name, files, expected in CASES:
        problems = run(files)
        ok = not problems if expected is None else any(expected in p for p in problems)
        if not ok:
            failed += 1
            print(f"FAIL {name}: expected {expected!r}, got {problems}")
    print(f"check_layers_test: {len(CASES) - failed}/{len(CASES)} cases pass")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
