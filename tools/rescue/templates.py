"""Writes the rescue mode's figure templates under assets/templates/rescue/: the enemy ragdolls
facing either way, the innocent, the bought extra ragdoll and the player's throwing figure.

    python3 tools/rescue/templates.py

Every ragdoll part is a direct child of the ragdoll's root, so a weapon reaches the enemy from the
part it strikes two levels up (part -> ragdoll -> enemy). Parts are on layer 8, which the rescue
scenes keep from touching itself, so a released figure does not fight its own limbs.
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "templates", "rescue"))
FIGURE_SCALE = 2.5
PART_LAYER = 8

# name, sprite, position, collider, mass, hinge (connected part, anchor, limits), sorting order
PARTS = [
    ("Hand1", "hand", (-0.15, 0.48), ("capsule", (0.13, 0.37)), 0.5, ("Chest", (0, 0.12), (-180, 60)), 2),
    ("Elbow1", "elbow", (-0.15, 0.24), ("capsule", (0.13, 0.35)), 0.4, ("Hand1", (0, 0.12), (-150, 5)), 4),
    ("Leg1", "leg", (-0.11, -0.165), ("capsule", (0.17, 0.43)), 1.0, ("Hips", (0, 0.125), (-80, 30)), 6),
    ("Foot1", "foot", (-0.11, -0.43), ("capsule", (0.15, 0.395)), 0.9, ("Leg1", (0, 0.14), (-5, 100)), 8),
    ("Hips", "hips", (0, 0), ("box", (0.42, 0.26)), 1.4, None, 10),
    ("Stomch", "stomach", (0, 0.16), ("box", (0.40, 0.32)), 1.2, ("Hips", (0, -0.09), (-20, 30)), 12),
    ("Chest", "chest", (0, 0.43), ("box", (0.44, 0.52)), 2.0, ("Stomch", (0, -0.18), (-20, 30)), 14),
    ("Head", "head", (0, 0.93), ("circle", 0.22), 1.0, ("Chest", (0, -0.26), (-30, 40)), 16),
    ("Leg", "leg", (0.11, -0.165), ("capsule", (0.17, 0.43)), 1.0, ("Hips", (0, 0.125), (-80, 30)), 18),
    ("Foot", "foot", (0.11, -0.43), ("capsule", (0.15, 0.395)), 0.9, ("Leg", (0, 0.14), (-5, 100)), 20),
    ("Hand", "hand", (0.15, 0.48), ("capsule", (0.13, 0.37)), 0.5, ("Chest", (0, 0.12), (-180, 60)), 22),
    ("Elbow", "elbow", (0.15, 0.24), ("capsule", (0.13, 0.35)), 0.4, ("Hand", (0, 0.12), (-150, 5)), 24),
]
FAR = "#D9D9D9"


def collider(kind):
    shape, size = kind
    if shape == "box":
        return {"type": "BoxCollider2D", "size": list(size), "friction": 0.5}
    if shape == "capsule":
        return {"type": "CapsuleCollider2D", "size": list(size), "friction": 0.5}
    return {"type": "CircleCollider2D", "radius": size, "friction": 0.5}


def ragdoll(root, prefix, skin, mirrored=False, scale=FIGURE_SCALE):
    children = []
    for name, sprite, pos, shape, mass, hinge, order in PARTS:
        part = f"{prefix}{name}"
        renderer = {"type": "SpriteRenderer", "sprite": f"sprites/skins/{skin}/{sprite}.svg", "sortingOrder": order}
        if name.endswith("1"):
            renderer["color"] = FAR
        comps = [renderer, {"type": "RigidBody2D", "mass": mass, "linearDrag": 0.5, "angularDrag": 0.5}, collider(shape)]
        if hinge:
            other, anchor, (lo, hi) = hinge
            comps.append({"type": "HingeJoint2D", "connectedBody": f"{root}/{prefix}{other}:RigidBody2D",
                          "anchor": list(anchor), "useLimits": True, "limits": {"min": lo, "max": hi}})
        children.append({"name": part, "layer": PART_LAYER, "position": list(pos), "components": comps})
    bodies = [f"{root}/{prefix}{p[0]}:RigidBody2D" for p in PARTS]
    return {
        "name": root,
        "scale": [-scale if mirrored else scale, scale],
        "components": [{"type": "RagdollBody", "bodypart": bodies}],
        "children": children,
    }


def sprite(name, path, pos, order, rotation=None, color=None, scale=None):
    o = {"name": name, "position": list(pos), "components": [{"type": "SpriteRenderer", "sprite": path, "sortingOrder": order}]}
    if rotation is not None:
        o["rotation"] = rotation
    if color:
        o["components"][0]["color"] = color
    if scale is not None:
        o["scale"] = scale
    return o


def player():
    skin = "sprites/skins/player"
    body = [
        sprite("Hand1", f"{skin}/hand.svg", (-0.15, 0.48), 2, color=FAR),
        sprite("Elbow1", f"{skin}/elbow.svg", (-0.15, 0.24), 4, color=FAR),
        sprite("Leg1", f"{skin}/leg.svg", (-0.11, -0.165), 6, color=FAR),
        sprite("Foot1", f"{skin}/foot.svg", (-0.11, -0.43), 8, color=FAR),
        sprite("Hips", f"{skin}/hips.svg", (0, 0), 10),
        sprite("Stomch", f"{skin}/stomach.svg", (0, 0.16), 12),
        sprite("Chest", f"{skin}/chest.svg", (0, 0.43), 14),
        {"name": "Neck", "position": [0, 0.67], "children": [sprite("Head", f"{skin}/head.svg", (0, 0.26), 16)]},
        sprite("Leg", f"{skin}/leg.svg", (0.11, -0.165), 18),
        sprite("Foot", f"{skin}/foot.svg", (0.11, -0.43), 20),
    ]
    # The throwing arm turns about the shoulder; at 0 degrees it points right, along the throw.
    arm = {
        "name": "Arm",
        "position": [0.15, 0.6],
        "children": [
            sprite("Hand", f"{skin}/hand.svg", (0.12, 0), 22, rotation=90),
            sprite("Elbow", f"{skin}/elbow.svg", (0.36, 0), 24, rotation=90),
            sprite("Held", "sprites/rescue/knife.svg", (0.62, 0.0), 23, scale=0.4),
            {"name": "Throw", "position": [0.7, 0]},
        ],
    }
    power = {
        "name": "Power",
        "position": [0, 1.45],
        "scale": 0.36,
        "children": [
            sprite("Back", "sprites/rescue/power_back.svg", (0, 0), 40),
            {"name": "ForceShow", "position": [-1.45, 0], "scale": [0, 1],
             "children": [sprite("Fill", "sprites/rescue/power_fill.svg", (1.45, 0), 41, scale=[0.97, 1])]},
        ],
    }
    ring = "sprites/rescue/aim_ring.svg"
    begin = {"name": "TouchBegin", "active": False, "scale": 0.7,
             "components": [{"type": "SpriteRenderer", "sprite": ring, "sortingOrder": 50}]}
    end = {"name": "TouchEnd", "active": False, "scale": 0.7,
           "components": [{"type": "SpriteRenderer", "sprite": ring, "sortingOrder": 50},
                          {"type": "LineRenderer", "width": 0.12, "color": "#FFFFFFB0", "sortingOrder": 49}]}
    p = "Player"
    return {
        "name": p,
        "tag": "Player",
        "scale": [FIGURE_SCALE, FIGURE_SCALE],
        "components": [
            {"type": "CircleCollider2D", "radius": 1.3, "offset": [0, 0.3], "isTrigger": True},
            {
                "type": "PlayerController",
                "ArrowMold": "rescue/knife",
                "Granade": "rescue/grenade",
                "BaloonMold": "rescue/balloon",
                "touchCircleBegin": f"{p}/TouchBegin",
                "touchCircleEnd": f"{p}/TouchEnd",
                "aimObject": f"{p}/Arm",
                "transformForArrow": f"{p}/Arm/Throw",
                "bowBody": f"{p}/Arm/Held",
                "Aiming": f"{p}/Power",
                "ForceShow": f"{p}/Power/ForceShow",
                "head": f"{p}/Neck",
                "Head": f"{p}/Neck/Head:SpriteRenderer",
                "Chest": f"{p}/Chest:SpriteRenderer",
                "Stomch": f"{p}/Stomch:SpriteRenderer",
                "Hips": f"{p}/Hips:SpriteRenderer",
                "Leg": f"{p}/Leg:SpriteRenderer",
                "Foot": f"{p}/Foot:SpriteRenderer",
                "Hand": f"{p}/Arm/Hand:SpriteRenderer",
                "Elbow": f"{p}/Arm/Elbow:SpriteRenderer",
                "Hand1": f"{p}/Hand1:SpriteRenderer",
                "Elbow1": f"{p}/Elbow1:SpriteRenderer",
                "Leg1": f"{p}/Leg1:SpriteRenderer",
                "Foot1": f"{p}/Foot1:SpriteRenderer",
            },
        ],
        "children": body + [arm, power, begin, end],
    }


def knife():
    return {
        "name": "Knife",
        "scale": [FIGURE_SCALE, FIGURE_SCALE],
        "components": [
            {"type": "RigidBody2D", "mass": 0.08, "collisionDetection": "Continuous", "angularDrag": 0},
            {"type": "BoxCollider2D", "size": [0.46, 0.1], "offset": [0.02, 0]},
            {"type": "KNIFE", "BloodEffect": "rescue/blood"},
        ],
        "children": [sprite("Blade", "sprites/rescue/knife.svg", (0, 0), 30, scale=0.4)],
    }


def arrow():
    """The thrown arrow of the arrow levels: it flies and strikes as a knife does, and the arrow
    devices (shooters, pickups, portals) take it because its name holds "Arrow"."""
    a = knife()
    a["name"] = "Arrow"
    a["children"] = [sprite("Shaft", "sprites/rescue/arrow.svg", (0, 0), 30, scale=0.4)]
    return a


def arrow_shot():
    """The arrow a device shoots: it flies straight along the device's aim (no gravity) with the
    launch impulse of 100 on 3.3 kg, about 30 units per second."""
    return {
        "name": "Arrow",
        "scale": [FIGURE_SCALE, FIGURE_SCALE],
        "components": [
            {"type": "RigidBody2D", "mass": 3.3, "gravityScale": 0, "collisionDetection": "Continuous", "angularDrag": 0},
            {"type": "BoxCollider2D", "size": [0.46, 0.1], "offset": [0.02, 0]},
            {"type": "ArrowScript", "BloodEffect": "rescue/blood"},
        ],
        "children": [sprite("Shaft", "sprites/rescue/arrow.svg", (0, 0), 30, scale=0.4)],
    }


def balloon_pin():
    """The hinge balloon: it flies small on its circle, pins itself at the touch point to the first
    body part or crate it meets and rises gently, letting a frozen figure go. It drifts along
    `moveDirection` when thrown and again at each press of A."""
    return {
        "name": "Balloon",
        "components": [
            {"type": "RigidBody2D", "mass": 2, "angularDrag": 2, "collisionDetection": "Continuous"},
            {"type": "CircleCollider2D", "radius": 2, "friction": 0.5},
            {"type": "BoxCollider2D", "size": [3.2, 3.6], "offset": [0, 0.3], "enabled": False},
            {"type": "HingeJoint2D", "enabled": False},
            {"type": "LineRenderer", "width": 0.08, "color": "#1F1A24", "sortingOrder": 6},
            {"type": "Baloon", "baloonSprite": "sprites/rescue/balloon.svg", "ThisSpriterend": "Balloon/Skin:SpriteRenderer",
             "thisLinerenderer": "Balloon:LineRenderer",
             "thisCircleCollider": "Balloon:CircleCollider2D", "thisCollider": "Balloon:BoxCollider2D"},
            {"type": "MovingBaloon", "moveDirection": [1, 0]},
        ],
        "children": [sprite("Skin", "sprites/rescue/balloon.svg", (0, 0), 7, scale=4)],
    }


def write(name, data):
    with open(os.path.join(ROOT, f"{name}.json"), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    os.makedirs(ROOT, exist_ok=True)
    write("player_left", ragdoll("Ragdoll", "Char", "zombie"))
    write("player_right", ragdoll("Ragdoll", "Char", "zombie", mirrored=True))
    write("innocent", ragdoll("Innocent", "Allie", "civilian", mirrored=True))
    # Bought ragdolls hang under the player, who already gives them the figure scale.
    write("regdoll_death", ragdoll("Extra", "Extra", "player", scale=1))
    write("player", player())
    write("knife", knife())
    write("arrow", arrow())
    write("arrow_shot", arrow_shot())
    write("balloon_pin", balloon_pin())


if __name__ == "__main__":
    main()
