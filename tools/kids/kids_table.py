"""The twenty kids levels (see levels.py for the fields)."""

LEVELS = {
    1: {"start": (0, 3.6), "ice": [(0, 2.2, 3, 1)], "stars": [(0, 1.0), (0, -0.4), (0, -1.8)],
        "goal": (0, -4.0), "taps": [(1.0, 0)]},
}
