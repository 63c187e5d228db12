"""The crash stickman: fourteen limbs named as the part discovery expects, nested so that a torn
limb takes what hangs below it, posed by forward kinematics from joint angles."""
import math

STICK = "sprites/skins/stickman_black/"
BONE = "sprites/skins/parts_bone/"

# name, sprite file, rest centre (hips at the origin), joint point (rest, world), parent, collider,
# mass (kg), hinge limits (degrees), draw order (far limbs behind)
PARTS = [
    ("spine2", "hips", (0, 0), None, None, ("box", 0.40, 0.24), 1.2, None, 12),
    ("spine2a", "stomach", (0, 0.16), (0, 0.07), "spine2", ("box", 0.30, 0.30), 1.0, (-20, 30), 13),
    ("spine1", "chest", (0, 0.43), (0, 0.25), "spine2a", ("box", 0.32, 0.48), 1.2, (-20, 30), 14),
    ("Head", "head", (0, 0.93), (0, 0.67), "spine1", ("circle", 0.2), 0.8, (-40, 40), 15),
    ("Hand_r2", "hand", (-0.15, 0.48), (-0.15, 0.60), "spine1", ("box", 0.11, 0.36), 0.5, (-160, 60), 4),
    ("Hand_r", "elbow", (-0.15, 0.24), (-0.15, 0.36), "Hand_r2", ("box", 0.10, 0.34), 0.4, (0, 150), 5),
    ("foot_r", "leg", (-0.11, -0.165), (-0.11, -0.04), "spine2", ("box", 0.13, 0.42), 0.7, (-100, 40), 6),
    ("foot_low", "foot", (-0.11, -0.43), (-0.11, -0.29), "foot_r", ("box", 0.12, 0.44), 0.6, (-10, 140), 7),
    ("foot_low2", "boot", (-0.11, -0.585), (-0.11, -0.55), "foot_low", ("box", 0.24, 0.13), 0.3, (-30, 30), 8),
    ("foot_l", "leg", (0.11, -0.165), (0.11, -0.04), "spine2", ("box", 0.13, 0.42), 0.7, (-100, 40), 20),
    ("foot_low", "foot", (0.11, -0.43), (0.11, -0.29), "foot_l", ("box", 0.12, 0.44), 0.6, (-10, 140), 21),
    ("foot_low2", "boot", (0.11, -0.585), (0.11, -0.55), "foot_low#2", ("box", 0.24, 0.13), 0.3, (-30, 30), 22),
    ("Hand_l2", "hand", (0.15, 0.48), (0.15, 0.60), "spine1", ("box", 0.11, 0.36), 0.5, (-160, 60), 24),
    ("Hand_l", "elbow", (0.15, 0.24), (0.15, 0.36), "Hand_l2", ("box", 0.10, 0.34), 0.4, (0, 150), 25),
]

POSES = {
    "standing": {},
    "sitting": {"foot_l": 80, "foot_r": 80, "foot_low": -80, "foot_low#2": -80, "Hand_l2": 70, "Hand_r2": 60,
                "Hand_l": 20, "Hand_r": 20, "spine2a": -5},
    "lying": {"spine2": -90, "Hand_l2": 160, "Hand_r2": 150, "foot_low": 10, "foot_low#2": 10},
    "cheering": {"Hand_l2": 160, "Hand_r2": -160, "Hand_l": -20, "Hand_r": 20},
}


def rot(v, deg):
    a = math.radians(deg)
    return (v[0] * math.cos(a) - v[1] * math.sin(a), v[0] * math.sin(a) + v[1] * math.cos(a))


def keyed():
    """Each part with a unique key (the second lower leg is "foot_low#2")."""
    seen = {}
    out = []
    for p in PARTS:
        n = p[0]
        seen[n] = seen.get(n, 0) + 1
        key = n if seen[n] == 1 else "%s#%d" % (n, seen[n])
        out.append((key,) + p)
    return out


def posed(pose):
    """World (position, angle) of every part in `pose`, the hips at the origin."""
    angles = POSES[pose]
    world = {}
    for key, name, sprite, centre, joint, parent, *_ in keyed():
        local = angles.get(key, 0)
        if parent is None:
            world[key] = (centre, local)
            continue
        pc, pa = world[parent]
        prest = [p for p in keyed() if p[0] == parent][0][3]
        # the joint point moves with the parent
        j = rot((joint[0] - prest[0], joint[1] - prest[1]), pa)
        j = (pc[0] + j[0], pc[1] + j[1])
        a = pa + local
        c = rot((centre[0] - joint[0], centre[1] - joint[1]), a)
        world[key] = ((j[0] + c[0], j[1] + c[1]), a)
    return world


def stickman(name, pose="standing", *, path_prefix, tag="Enemy", layer=0, sort_base=20, limits_slack=None,
             mass_scale=1.0):
    """The limb tree of a stickman in `pose`, each limb a child of the limb it hangs from; paths in
    references start with `path_prefix` (the template's root path)."""
    world = posed(pose)
    nodes = {}
    paths = {}
    for key, name_, sprite, centre, joint, parent, shape, mass, limits, order in keyed():
        (cx, cy), angle = world[key]
        if parent is None:
            local, lang = (cx, cy), angle
            paths[key] = path_prefix + "/" + name_
        else:
            (px, py), pa = world[parent]
            d = rot((cx - px, cy - py), -pa)
            local, lang = d, angle - pa
            paths[key] = paths[parent] + "/" + name_
        comps = [
            {"type": "SpriteRenderer", "sprite": STICK + sprite + ".svg", "sortingOrder": sort_base + order * 2},
            {"type": "RigidBody2D", "mass": round(mass * mass_scale, 3), "linearDrag": 0.1, "angularDrag": 0.2},
        ]
        if shape[0] == "box":
            comps.append({"type": "BoxCollider2D", "size": [shape[1], shape[2]], "friction": 0.5})
        else:
            comps.append({"type": "CircleCollider2D", "radius": shape[1], "friction": 0.5})
        if parent is not None:
            jx, jy = joint
            anchor = rot((jx - centre[0], jy - centre[1]), 0)
            lim = limits if limits_slack is None else (-limits_slack, limits_slack)
            comps.append({"type": "HingeJoint2D", "connectedBody": paths[parent] + ":RigidBody2D",
                          "anchor": [round(anchor[0], 3), round(anchor[1], 3)], "useLimits": True,
                          "limits": {"min": lim[0], "max": lim[1]}})
        comps.append({"type": "Body", "_bone": paths[key] + "/Bone"})
        node = {"name": name_, "tag": tag, "layer": layer, "position": [round(local[0], 3), round(local[1], 3)],
                "rotation": round(lang, 2), "components": comps,
                "children": [{"name": "Bone", "components": [
                    {"type": "SpriteRenderer", "sprite": BONE + sprite + ".svg", "color": "#FFFFFF00",
                     "sortingOrder": sort_base + order * 2 + 1}]}]}
        nodes[key] = node
        if parent is not None:
            nodes[parent]["children"].append(node)
    return nodes["spine2"], paths
