"""The ragdoll's body parts: sprite sizes, outlines and joints shared by every skin.

Coordinates are SVG pixels around the sprite's centre, y down, 100 px = 1 unit.
Every limb hangs DOWN from its joint: the joint to its parent is at the top,
on the vertical centre line (the head is the exception: its neck is at the bottom).
Figures face +x (right); the renderer mirrors them to face left.
"""
from dataclasses import dataclass, field

import geom


@dataclass
class Part:
    name: str          # file name without .svg
    field: str         # the `Skin` field it fills
    w: int
    h: int
    joints: dict = field(default_factory=dict)   # joint name -> (x, y) px from the centre


PARTS = {
    "head": Part("head", "Head", 60, 64, {"neck": (0, 26)}),
    "chest": Part("chest", "Chest", 50, 56, {"neck": (0, -24), "shoulder": (15, -17), "waist": (0, 18)}),
    "stomach": Part("stomach", "Stomch", 46, 36, {"chest": (0, -9), "hips": (0, 9)}),
    "hips": Part("hips", "Hips", 46, 30, {"stomach": (0, -7), "hip": (11, 4)}),
    "leg": Part("leg", "Leg", 20, 46, {"hip": (0, -12.5), "knee": (0, 12.5)}),
    "foot": Part("foot", "Foot", 30, 48, {"knee": (0, -14), "ankle": (0, 12)}),
    "hand": Part("hand", "Hand", 16, 40, {"shoulder": (0, -12), "elbow": (0, 12)}),
    "elbow": Part("elbow", "Elbow", 18, 38, {"elbow": (0, -12), "hand": (0, 10)}),
    "boot": Part("boot", "Boat", 30, 18, {"ankle": (0, -3.5)}),
}
ORDER = ["head", "chest", "stomach", "hips", "leg", "foot", "hand", "elbow", "boot"]

# Where the shoe of the foot sprite sits relative to the boot sprite.
SHOE_DY = 15.5


# outlines of the dressed (normal) figure -------------------------------------
def face():
    return geom.ellipse(0, 2, 21, 23, 48)


def neck():
    return geom.rrect(-7, 12, 7, 29, 3)


def ear():
    return geom.ellipse(-16, 5, 4.5, 6, 20)


def chest():
    return geom.rounded([(-23, -26), (23, -26), (19, 26), (-19, 26)], [10, 10, 6, 6])


def stomach():
    return geom.rounded([(-20, -16), (20, -16), (19, 16), (-19, 16)], 8)


def hips():
    return geom.rounded([(-20, -13), (20, -13), (21, 13), (-21, 13)], [4, 4, 9, 9])


def leg():
    return geom.capsule(0, -21.5, 21.5, 8.5)


def shin():
    return geom.capsule(0, -21.5, 18, 7.5)


def shoe(dy=0.0):
    return geom.translate(geom.rounded([(-12, 8), (2, 8), (13.5, 15), (13.5, 22.5), (-12, 22.5)], [3, 3, 5, 2, 3]), 0, dy)


def arm():
    return geom.capsule(0, -18.5, 18.5, 6.5)


def forearm():
    return geom.capsule(0, -17.5, 10, 6)


def fist():
    return geom.circle(0, 10, 7.3, 28)


# bars of the stick figure (segments and widths) -------------------------------
STICK = {
    "head": {"circle": (0, 2, 19), "bars": [((0, 16), (0, 25.5), 8)]},
    "chest": {"bars": [((0, -19), (0, 19), 12), ((-15, -17), (15, -17), 12)]},
    "stomach": {"bars": [((0, -9.5), (0, 9.5), 12)]},
    "hips": {"bars": [((0, -6), (-11, 4), 12), ((0, -6), (11, 4), 12)]},
    "leg": {"bars": [((0, -12.5), (0, 12.5), 12)]},
    "foot": {"bars": [((0, -14), (0, 14), 11)]},
    "hand": {"bars": [((0, -12), (0, 12), 10)]},
    "elbow": {"bars": [((0, -11.5), (0, 7), 10)], "circle": (0, 10, 6.5)},
    "boot": {"bars": [((-6, 1.5), (7.5, 1.5), 9)]},
}


# the standing pose -------------------------------------------------------------
def standing_pose():
    """Centre of every part in the standing pose, px, y down, hips centre at (0, 0).

    Returns name -> (x, y) for one side (the +x shoulder and hip)."""
    P = PARTS
    pos = {"hips": (0.0, 0.0)}
    hip = P["hips"].joints["hip"]
    pos["leg"] = (hip[0], hip[1] - P["leg"].joints["hip"][1])
    knee = (pos["leg"][0], pos["leg"][1] + P["leg"].joints["knee"][1])
    pos["foot"] = (knee[0], knee[1] - P["foot"].joints["knee"][1])
    ankle = (pos["foot"][0], pos["foot"][1] + P["foot"].joints["ankle"][1])
    pos["boot"] = (ankle[0], ankle[1] - P["boot"].joints["ankle"][1])
    top = P["hips"].joints["stomach"]
    pos["stomach"] = (0.0, top[1] - P["stomach"].joints["hips"][1])
    s_top = pos["stomach"][1] + P["stomach"].joints["chest"][1]
    pos["chest"] = (0.0, s_top - P["chest"].joints["waist"][1])
    neck_y = pos["chest"][1] + P["chest"].joints["neck"][1]
    pos["head"] = (0.0, neck_y - P["head"].joints["neck"][1])
    sh = P["chest"].joints["shoulder"]
    shoulder = (sh[0], pos["chest"][1] + sh[1])
    pos["hand"] = (shoulder[0], shoulder[1] - P["hand"].joints["shoulder"][1])
    elbow = (pos["hand"][0], pos["hand"][1] + P["hand"].joints["elbow"][1])
    pos["elbow"] = (elbow[0], elbow[1] - P["elbow"].joints["elbow"][1])
    return pos
