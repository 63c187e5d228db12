"""Works out the drag that throws a knife from the player to a world point, for writing the rescue
play-throughs: prints the press and release pixels of the default 1280 x 720 window.

    python3 tools/rescue/aim.py TARGET_X TARGET_Y [ANGLE_DEG ...]

The knife leaves the hand 1.75 units from the shoulder along the aim at 30 units per second times
the strength (120 N for one 0.02 s step on 0.08 kg); a drag of 1 + 5 x strength units gives that
strength. The smallest listed angle (default 5 to 80 degrees) that reaches the point is used.
"""
import math
import sys

PX = 1280 / 55.0
PLAYER = (-22.0, -9.325)
SHOULDER = (PLAYER[0] + 0.375, PLAYER[1] + 1.5)
PRESS = (PLAYER[0], PLAYER[1] + 1.1)
G = 9.81
SPEED = 30.0


def pixel(x, y):
    return round(640 + x * PX), round(360 - y * PX)


def speed_for(angle, tx, ty):
    a = math.radians(angle)
    sx, sy = SHOULDER[0] + 1.75 * math.cos(a), SHOULDER[1] + 1.75 * math.sin(a)
    dx, dy = tx - sx, ty - sy
    denom = 2 * math.cos(a) ** 2 * (dx * math.tan(a) - dy)
    if dx <= 0 or denom <= 0:
        return None
    return math.sqrt(G * dx * dx / denom)


def main():
    tx, ty = float(sys.argv[1]), float(sys.argv[2])
    angles = [float(a) for a in sys.argv[3:]] or [a for a in range(5, 81)]
    for angle in angles:
        v = speed_for(angle, tx, ty)
        if v is None or v > SPEED:
            continue
        strength = v / SPEED
        drag = 1 + 5 * strength
        a = math.radians(angle)
        end = (PRESS[0] + drag * math.cos(a), PRESS[1] + drag * math.sin(a))
        print(f"angle {angle:.0f} strength {strength:.3f}: down {pixel(*PRESS)} up {pixel(*end)}")
        return
    print("out of reach")


if __name__ == "__main__":
    main()
