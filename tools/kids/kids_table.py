"""The twenty kids levels (see levels.py for the fields). Levels 4, 8, 12, 16 and 20 are monkey
levels: a banana instead of the ragdoll, and the monkey instead of the apple."""


def walls(x, y, height, half=1.45):
    """Two upright ledges either side of a fall at x, centred on y."""
    return [(x - half, y, height, 90), (x + half, y, height, 90)]


LEVELS = {
    # one block of ice and a straight fall
    1: {"start": (0, 3.6), "ice": [(0, 2.2, 3, 1)], "stars": [(0, 1.0), (0, -0.4), (0, -1.8)],
        "goal": (0, -4.0), "taps": [(1.0, 0)]},
    # two floors of ice in a shaft, one after the other
    2: {"start": (-3, 3.6), "ice": [(-3, 2.2, 2, 1), (-3, -0.4, 2, 1, True)], "ledges": walls(-3, 0.2, 5),
        "stars": [(-3, 1.0), (-3, -1.6), (-3, -2.5)], "goal": (-3, -4.0), "taps": [(1.0, 0), (2.8, 1)]},
    # a slide down to the apple
    3: {"start": (-4.6, 3.6), "ice": [(-4.6, 2.2, 2, 1)], "ledges": [(-2.6, -0.2, 7, -24)],
        "stars": [(-4.6, 1.1), (-2.4, 0.5), (1.3, -2.0)], "goal": (2.2, -4.0), "taps": [(1.0, 0)]},
    # monkey: the banana drops straight into the monkey's hands
    4: {"monkey": (0, -3.3), "start": (0, 3.4), "ice": [(0, 2.4, 2, 1)],
        "stars": [(0, 1.2), (0, 0.0), (0, -1.2)], "taps": [(1.0, 0)]},
    # the ice on the left holds the way; the one on the right is a trap
    5: {"start": (-3.5, 3.6), "ice": [(-3.5, 2.2, 2, 1), (3.5, 2.2, 2, 1), (-3.5, -0.6, 2, 1, True)],
        "stars": [(-3.5, 1.0), (-3.5, -1.6), (-3.5, -2.5)], "goal": (-3.5, -4.0),
        "ledges": walls(-3.5, 0.0, 5) + [(3.5, 3.0, 1, 0)], "taps": [(1.0, 0), (2.8, 2)]},
    # a star that swings from side to side under the ice
    6: {"start": (0, 3.6), "ice": [(0, 2.2, 3, 1)],
        "stars": [(0, 0.9), (0, -0.6, {"direction": "left", "speed": 3, "leftBound": -3, "rightBound": 3}),
                  (0, -2.0)], "goal": (0, -4.0), "taps": [(1.0, 0)]},
    # slide down to an ice gate; open it and slide on into the nest
    7: {"start": (-4.6, 3.6), "ice": [(-4.6, 2.2, 2, 1), (0.9, -0.1, 1, 2)],
        "ledges": [(-2.6, -0.1, 6, -18)],
        "stars": [(-4.6, 1.2), (-2.8, 0.9), (1.1, -2.2)], "goal": (1.0, -4.0), "taps": [(1.0, 0), (4.0, 1)]},
    # monkey: the banana rolls down the hill to the monkey
    8: {"monkey": (4.2, -3.3), "start": (-5.5, 3.4), "ice": [(-5.5, 2.4, 2, 1)],
        "ledges": [(-2.4, 0.0, 7, -20)],
        "stars": [(-5.5, 1.4), (-2.4, 0.8), (2.2, -1.5)], "taps": [(1.0, 0)]},
    # three floors of ice in a shaft
    9: {"start": (2.5, 3.6), "ice": [(2.5, 2.2, 2, 1), (2.5, 0.2, 2, 1, True), (2.5, -1.8, 2, 1)],
        "ledges": walls(2.5, 0.0, 6),
        "stars": [(2.5, 1.2), (2.5, -0.8), (2.5, -2.9)], "goal": (2.5, -4.0),
        "taps": [(1.0, 0), (2.8, 1), (4.6, 2)]},
    # a star that bobs up and down beside the slide
    10: {"start": (-4.6, 3.6), "ice": [(-4.6, 2.2, 2, 1)], "ledges": [(-2.6, -0.2, 7, -24)],
         "stars": [(-4.6, 1.1), (-1.4, 0.2, {"direction": "up", "speed": 1.2, "topBound": 1.2, "bottomBound": -0.4}),
                   (1.3, -2.0)], "goal": (2.2, -4.0), "taps": [(1.0, 0)]},
    # down the slide to the left, through a gate of ice that shatters
    11: {"start": (4.6, 3.6), "ice": [(4.6, 2.2, 2, 1), (-0.9, -0.1, 1, 2, True)],
         "ledges": [(2.6, -0.1, 6, 18)],
         "stars": [(4.6, 1.2), (2.8, 0.9), (-1.1, -2.2)], "goal": (-1.0, -4.0), "taps": [(1.0, 0), (4.0, 1)]},
    # monkey: two floors of ice for the banana
    12: {"monkey": (-3, -3.3), "start": (-3, 3.4), "ice": [(-3, 2.4, 2, 1), (-3, 0.0, 2, 1, True)],
         "ledges": walls(-3, 1.0, 4.0, 1.2),
         "stars": [(-3, 1.2), (-3, -1.0), (-3, -2.0)], "taps": [(1.0, 0), (2.5, 1)]},
    # a star that runs round a triangle in the fall
    13: {"start": (0, 3.6), "ice": [(0, 2.2, 3, 1)],
         "stars": [(0, 0.9), (0, -0.6, {"direction": "triangle", "speed": 2.5,
                                        "listPosition": [[0, -0.6, 0], [2.5, -1.6, 0], [-2.5, -1.6, 0]]}),
                   (0, -2.2)], "goal": (0, -4.0), "taps": [(1.0, 0)]},
    # two blocks side by side: only the left one leads to the apple
    14: {"start": (-1.0, 3.6), "ice": [(-1.0, 2.2, 2, 1), (1.0, 2.2, 2, 1), (-1.0, -0.6, 2, 1, True)],
         "ledges": walls(-1.0, -0.4, 4.0, 1.3) + [(3.0, 1.0, 3, -30)],
         "stars": [(-1.0, 0.9), (-1.0, -1.6), (-1.0, -2.6)], "goal": (-1.0, -4.0),
         "taps": [(1.0, 0), (3.0, 2)]},
    # a long slide with two gates of ice
    15: {"start": (-5.3, 3.6), "ice": [(-5.3, 2.2, 2, 1), (-2.6, 0.7, 1, 2), (1.4, -0.9, 1, 2)],
         "ledges": [(-2.3, 0.0, 8, -18)],
         "stars": [(-5.3, 1.3), (-1.0, 0.4), (2.6, -2.4)], "goal": (2.8, -4.0),
         "taps": [(1.0, 0), (3.5, 1), (6.0, 2)]},
    # monkey: the banana rolls past a star that swings along the hill
    16: {"monkey": (4.2, -3.3), "start": (-5.5, 3.4), "ice": [(-5.5, 2.4, 2, 1)],
         "ledges": [(-2.4, 0.0, 7, -20)],
         "stars": [(-5.5, 1.4), (-2.4, 0.8, {"direction": "right", "speed": 1.5, "leftBound": -3.4, "rightBound": -1.4}),
                   (2.2, -1.5)], "taps": [(1.0, 0)]},
    # three floors, and a star that swings below the last one
    17: {"start": (0, 3.6), "ice": [(0, 2.2, 2, 1, True), (0, 0.3, 2, 1, True)],
         "ledges": walls(0, 1.2, 3.6),
         "stars": [(0, 1.25), (0, -0.9), (0, -2.3, {"direction": "left", "speed": 2.5, "leftBound": -2.5, "rightBound": 2.5})],
         "goal": (0, -4.0), "taps": [(1.0, 0), (2.8, 1)]},
    # down the slide to the left, past a star that runs round a triangle
    18: {"start": (4.6, 3.6), "ice": [(4.6, 2.2, 2, 1)], "ledges": [(2.6, -0.2, 7, 24)],
         "stars": [(4.6, 1.1), (2.4, 0.5), (-1.3, -2.0, {"direction": "triangle", "speed": 0.8,
                                                        "listPosition": [[-1.3, -2.0, 0], [-0.8, -1.2, 0], [-1.8, -1.2, 0]]})],
         "goal": (-2.2, -4.0), "taps": [(1.0, 0)]},
    # a gate on the slide and a bobbing star after it
    19: {"start": (-4.6, 3.6), "ice": [(-4.6, 2.2, 2, 1), (0.9, -0.1, 1, 2, True)],
         "ledges": [(-2.6, -0.1, 6, -18)],
         "stars": [(-4.6, 1.2), (-2.8, 0.9), (1.1, -2.2, {"direction": "up", "speed": 1, "topBound": -1.4, "bottomBound": -2.6})],
         "goal": (1.0, -4.0), "taps": [(1.0, 0), (4.0, 1)]},
    # monkey: a shaft, then the hill down to the monkey
    20: {"monkey": (4.2, -3.3), "start": (-5.5, 3.4), "ice": [(-5.5, 2.4, 2, 1), (-5.5, 0.9, 2, 1, True)],
         "ledges": [(-2.4, -0.6, 7, -16)] + walls(-5.5, 2.4, 2, 1.2),
         "stars": [(-5.5, 1.65), (-3.0, 0.2), (2.2, -1.8)], "taps": [(1.0, 0), (2.4, 1)]},
}
