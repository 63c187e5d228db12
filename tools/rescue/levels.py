"""Writes the rescue level scenes assets/scenes/Rescue01.json .. Rescue22.json and InfiniteMode.json
from the puzzle layouts below, the endless game's puzzle templates, and the level data
(assets/templates/rescue/level_data.json: the throwables of each level), and prints where each
enemy and innocent stands (world units) for writing their play-throughs.

    python3 tools/rescue/levels.py

The view is 55 units wide and about 31 high, centred on the origin; the ground's top is at y = -11
and the player stands at x = -22. Static pieces whose names hold "Wall" catch knives; "Crate" pieces
catch them too, with a thud.
"""
import json
import os

from words import LANGUAGE, localize

SCENES = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "scenes"))
GROUND = -11.0
HIPS = 1.675   # a standing figure's hips above the ground (figures are 2.5 times the rig)
PLAYER_X = -22.0


def box(name, x, y, w, h, sprite, tile, order=0):
    """A static block of w x h units centred at (x, y), drawn as tiles of `tile` units."""
    children = []
    nx, ny = max(1, round(w / tile)), max(1, round(h / tile))
    for i in range(nx):
        for j in range(ny):
            children.append({"name": f"Tile{i}_{j}", "position": [-w / 2 + tile * (i + 0.5), -h / 2 + tile * (j + 0.5)],
                             "scale": tile, "components": [{"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}]})
    return {"name": name, "position": [x, y], "components": [{"type": "BoxCollider2D", "size": [w, h]}], "children": children}


def wall(name, x, bottom, top, w=2.0):
    return box(f"Wall{name}", x, (bottom + top) / 2, w, top - bottom, "sprites/rescue/stone_block.svg", 1.0)


def ledge(name, x, top, w=4.0):
    return {"name": f"WallLedge{name}", "position": [x, top - 0.25], "scale": [w / 4, 1],
            "components": [{"type": "SpriteRenderer", "sprite": "sprites/rescue/beam.svg", "sortingOrder": 2},
                           {"type": "BoxCollider2D", "size": [4, 0.5]}]}


def crates(name, x, count, size=2.0, bottom=GROUND):
    return box(f"Crate{name}", x, bottom + size * count / 2, size, size * count, "sprites/props/crate.svg", size, 3)


def enemy(name, x, floor):
    return {"name": f"Enemy{name}", "position": [x, floor + HIPS], "components": [{"type": "EnemyScript"}]}


CHEST = 1.075  # a standing figure's chest above its hips


def hung(figure, top, root=""):
    """A figure hanging by its chest on a real rope from y = top (just under what holds it): the
    figure and the rope. `root` is the path of the template the pieces stand in, if any."""
    x, y = figure["position"]
    rope = {"name": f"RopeHang{figure['name']}", "position": [x, top], "components": [
        {"type": "RopeBuilder", "To": [0, y + CHEST - top], "Figure": root + figure["name"], "Part": "Chest",
         "Look": "sprites/rescue/rope.svg", "SortingOrder": 1}]}
    return [figure, rope]


def hostage(name, x, floor):
    return {"name": f"Hostage{name}", "position": [x, floor + HIPS], "components": [{"type": "Hostage"}]}


def rope_bridge(name, x0, x1, y):
    """A rope bridge pinned at both ends, its top at y: hinged segments that sag under a load. A
    knife that touches any segment takes the whole rope; a swipe parts it where it crosses."""
    return {"name": f"Rope{name}", "position": [x0, y - 0.15], "components": [
        {"type": "RopeBuilder", "To": [x1 - x0, 0], "PinEnd": True, "Width": 0.3, "SegmentLength": 0.5,
         "SegmentMass": 0.4, "Look": "sprites/rescue/rope.svg", "SortingOrder": 2}]}


def spike_ball(name, x, floor):
    return {"name": f"SpikeBall{name}", "position": [x, floor + 1.0], "scale": 2,
            "components": [{"type": "SpriteRenderer", "sprite": "sprites/props/spiked_block.svg", "sortingOrder": 4},
                           {"type": "RigidBody2D", "mass": 4, "angularDrag": 0.5},
                           {"type": "CircleCollider2D", "radius": 0.45},
                           {"type": "SpikeBall"}]}


def tnt(name, x, floor=GROUND):
    return {"template": "rescue/tnt", "name": f"TNT{name}", "position": [x, floor + 1.0]}


def plate(name, x, gate, lift):
    """A pressure plate on the ground; pressed, it lifts the object named `gate` by `lift` units."""
    gx, gy = gate["position"]
    return {"name": f"Plate{name}", "position": [x, GROUND + 0.15],
            "components": [{"type": "SpriteRenderer", "sprite": "sprites/rescue/beam.svg", "sortingOrder": 3,
                            "color": "#E5484D"},
                           {"type": "BoxCollider2D", "size": [4, 0.5], "isTrigger": True},
                           {"type": "buttonScript", "Door": gate["name"], "movePos": [gx, gy + lift, 0],
                            "image2": f"Plate{name}/Pressed"}],
            "scale": [0.6, 0.7],
            "children": [{"name": "Pressed", "active": False, "components": [
                {"type": "SpriteRenderer", "sprite": "sprites/rescue/beam.svg", "sortingOrder": 4, "color": "#4CB050"}]}]}


def moving(piece, distance, frequency):
    """The piece rides up and down (or along) a sine path about where it stands."""
    piece.setdefault("components", []).append(
        {"type": "TrignometricMovement", "Distance": list(distance), "MovementFrequency": list(frequency)})
    return piece


def device(kind, name, x, y, angle, sprite, **fields):
    """An arrow device at (x, y) aiming `angle` degrees (0 = right): its trigger takes arrows."""
    return {"name": name, "position": [x, y], "rotation": angle, "components": [
        {"type": "CircleCollider2D", "radius": 0.9, "isTrigger": True}, {"type": kind, **fields}],
        "children": [{"name": "Look", "scale": 1.8, "components": [
            {"type": "SpriteRenderer", "sprite": f"sprites/rescue/{sprite}.svg", "sortingOrder": 5}]}]}


def shooter(name, x, y, angle):
    """A crossbow: an arrow that reaches it is spent and shot on along its aim."""
    return device("ArrowShoot", f"Shooter{name}", x, y, angle, "shooter", Arrowmold="rescue/arrow_shot")


def pickup(name, x, y, angle):
    """A spare crossbow: an arrow that reaches it makes it shoot one more along its aim."""
    return device("Extraarrows", f"Pickup{name}", x, y, angle, "shooter", ArrowMold="rescue/arrow_shot")


def portals(in_at, in_angle, out_at, out_angle, switch_at):
    """A portal pair and the target that opens the way out: the out portal is off until an arrow
    strikes the target; an arrow into the in portal then comes out of it, else out of the in portal
    itself. Each shoots from its mouth, 1.8 units along its aim (outside its own trigger)."""
    mouth = {"name": "Mouth", "position": [1.8, 0]}
    def portal(name, at, angle, kind, sprite, **fields):
        p = device(kind, name, at[0], at[1], angle, sprite, **fields)
        p["children"][0]["scale"] = 1.2
        p["children"].append(dict(mouth))
        return p
    pin = portal("PortalIn", in_at, in_angle, "InPortal", "portal_in", Arrowmold="rescue/arrow_shot",
                 NewPos="PortalIn/Mouth", OutPortalObj="PortalOut")
    pout = portal("PortalOut", out_at, out_angle, "OutPortal", "portal_out", ArrowMold="rescue/arrow_shot",
                  NewPos="PortalOut/Mouth", InPortalObj="PortalIn")
    pout["active"] = False
    target = device("TurnOnPortal", "Target", switch_at[0], switch_at[1], 0, "switch", portalobj="PortalOut")
    target["children"][0]["scale"] = 1.2
    return [pin, pout, target]


def spikes(name, x, w):
    """A bed of spikes on the ground, w units wide: a body part that falls on it is cut."""
    n = max(1, round(w / 1.0))
    return {"name": f"Spike{name}", "position": [x, GROUND + 0.5], "components": [
        {"type": "BoxCollider2D", "size": [w, 1.0]}, {"type": "SpikeBall"}],
        "children": [{"name": f"Tile{i}", "position": [-w / 2 + 0.5 + i, 0], "components": [
            {"type": "SpriteRenderer", "sprite": "sprites/props/spiked_block.svg", "sortingOrder": 4}], "scale": 1.5} for i in range(n)]}


def saw(name, x, y):
    """A spinning saw blade, a dynamic wheel that cuts off the first limb of a living enemy it
    touches, frozen or not. Its look turns on its own."""
    return {"name": f"Wheel{name}", "position": [x, y], "components": [
        {"type": "RigidBody2D", "mass": 3, "angularDrag": 0.5}, {"type": "CircleCollider2D", "radius": 0.9},
        {"type": "Wheel"}],
        "children": [{"name": "Blade", "scale": 2, "components": [
            {"type": "SpriteRenderer", "sprite": "sprites/props/saw_blade.svg", "sortingOrder": 4},
            {"type": "AutoMoveAndRotate", "Speed": [0, 0, -540]}]}]}


def border():
    """Triggers all round the view: an enemy that leaves it dies, an innocent that leaves it loses."""
    sides = [("Top", 0, 19, 70, 2), ("Left", -31, 0, 2, 50), ("Right", 31, 0, 2, 50)]
    return {"name": "Border", "children": [
        {"name": n, "position": [x, y], "components": [{"type": "BoxCollider2D", "size": [w, h], "isTrigger": True},
                                                       {"type": "BorderScript"}]}
        for n, x, y, w, h in sides]}


def help_label(scene, text):
    return {"name": "Tip", "components": [{"type": "Help", "levelname": scene}, {"type": "Canvas"}], "children": [
        {"name": "Label", "components": [
            {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, -130],
             "sizeDelta": [900, 50]},
            {"type": "UiText", "text": text, "fontSize": 30, "color": "#FFFFFF", "bold": True}]}]}


def scene(name, pieces, tip=None, extra=(), player=None, balloon=None):
    objects = [
        {"template": "shell/carrier", "name": "Carrier"},
        {"template": "shell/ads", "name": "Ads"},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 15.47, "backgroundColor": "#7FB2F0"}]},
        {"name": "Background", "children": [
            {"name": "Sky", "scale": 3.6, "components": [
                {"type": "SpriteRenderer", "sprite": "sprites/ground/meadow/sky.svg", "sortingOrder": -30}]},
            {"name": "Backdrop", "position": [0, -6], "scale": 2.9, "components": [
                {"type": "SpriteRenderer", "sprite": "sprites/ground/meadow/backdrop.svg", "sortingOrder": -20}]},
            {"name": "Strip", "position": [0, -14.3], "scale": 2.9, "components": [
                {"type": "SpriteRenderer", "sprite": "sprites/ground/meadow/strip.svg", "sortingOrder": -10}]}]},
        {"name": "WallGround", "position": [0, GROUND - 2], "components": [{"type": "BoxCollider2D", "size": [80, 4]}]},
        {"template": "rescue/level_data", "name": "LevelData"},
        {"name": "GameManager", "components": [{
            "type": "GameManager", "levelData": "LevelData:MyScriptableObjectClass", "InGameUiMold": "rescue/in_game_ui",
            "SoundControllerMold": "rescue/sound_control", "BgImages": "Background/Sky:SpriteRenderer"}]},
        {"template": "rescue/player", "name": "Player", "position": [PLAYER_X, GROUND + HIPS],
         **({"components": [{"type": "PlayerController", **({"ArrowMold": player} if player else {}),
                                **({"BaloonMold": balloon} if balloon else {})}]} if player or balloon else {})},
    ] + pieces
    if tip:
        objects.append(help_label(name, tip))
    objects += list(extra)
    if any(p["name"].startswith("Rope") for p in pieces):
        objects.append({"name": "Swipe", "position": [0, 0, 1], "components": [
            {"type": "BoxCollider2D", "size": [60, 34], "isTrigger": True}, {"type": "RopeSwipe"}]})
    objects.append(LANGUAGE)
    objects = [localize(o) for o in objects]
    data = {"mode": "rescue",
            "settings": {"physics": {"gravity": [0, -9.81], "ignoreLayerCollisions": [[8, 8], [8, 10]]}},
            "objects": objects}
    with open(os.path.join(SCENES, f"{name}.json"), "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")
    for p in pieces:
        if p["name"].startswith(("Enemy", "Hostage")):
            print(name, p["name"], p["position"])


def movement(piece, axis, mode, amplitude, frequency):
    """The piece swings along one axis about where it stands (sine 0, cosine 1, tangent 2)."""
    x, y = piece["position"][:2]
    a = "XYZ"[axis]
    piece.setdefault("components", []).append(
        {"type": "Movement", f"{a.lower()}trans": mode, f"{a}Move": amplitude, f"{a}Freq": frequency,
         "startPosition": [x, y, 0]})
    return piece


def rocking(piece, limit, frequency):
    """The piece rocks about its centre, `limit` degrees either way."""
    piece.setdefault("components", []).append(
        {"type": "TrignometricRotation", "AngleLimit": [0, 0, limit], "RotationFrequency": [0, 0, frequency]})
    return piece


def shuttle(name, x, y, distance, frequency):
    """A stone slab that runs along a tangent: slow near the middle, it shoots off one side of the
    level and comes back in from the other."""
    return {"name": f"Wall{name}", "position": [x, y], "scale": [0.75, 1], "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/rescue/beam.svg", "sortingOrder": 2, "color": "#B9BEC5"},
        {"type": "BoxCollider2D", "size": [4, 0.5]},
        {"type": "tanmove", "Distance": [distance, 0, 0], "MovementFrequency": [frequency, 0, 0]}]}


def beacon(name, x, y):
    """A breathing arrow sign that points down at a target."""
    return {"name": f"Sign{name}", "position": [x, y], "rotation": -90, "scale": 1.6, "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/rescue/arrow.svg", "sortingOrder": 6},
        {"type": "TrignometricScale", "ScaleLimit": [0.3, 0.3, 0], "ScaleFrequency": [4, 4, 0]}]}


GATE12 = wall("Gate", 12, GROUND, -3.5, 1)

LEVELS = {
    "Rescue01": ([enemy("1", 10, GROUND)], "DRAG FROM YOUR HERO, LET GO TO THROW"),
    "Rescue02": ([enemy("1", 4, GROUND), ledge("1", 17, -3), enemy("2", 17, -3)], None),
    "Rescue03": ([crates("1", 8, 2), enemy("1", 15, GROUND), hostage("1", 1, GROUND)], "DO NOT HIT THE INNOCENT!"),
    "Rescue04": ([ledge("Top", 10, 9), *hung(enemy("1", 10, 1.5), 8.45), hostage("1", 10, GROUND)], None),
    "Rescue05": ([enemy("1", 2, GROUND), ledge("1", 11, -4), enemy("2", 11, -4), ledge("2", 20, 3),
                  enemy("3", 20, 3)], None),
    "Rescue06": ([wall("1", 6, GROUND, 0), hostage("1", 6, 0), enemy("1", 15, GROUND)], None),
    "Rescue07": ([enemy("1", 5, GROUND), wall("Tower", 13, GROUND, -4, 3), hostage("1", 13, -4),
                  enemy("2", 21, GROUND)], None),
    "Rescue08": ([crates("1", 0, 2), ledge("Top", 10, 10), *hung(enemy("1", 10, 3), 9.45), hostage("1", 10, GROUND),
                  hostage("2", 16, GROUND), ledge("1", 21, 0), enemy("2", 21, 0)], None),
    "Rescue09": ([wall("Pillar", 4, GROUND, 0, 1), wall("Big", 10, GROUND, 15.5), rope_bridge("1", 4.5, 9, 0),
                  spike_ball("1", 7.2, 0), tnt("1", 7.5), tnt("2", 13), enemy("1", 15, GROUND), enemy("2", 17.5, GROUND)],
                 "CUT THE ROPE!"),
    "Rescue10": ([wall("Left", 5, GROUND, 3, 2), wall("Right", 15, GROUND, 3, 2), rope_bridge("1", 6, 14, 3),
                  spike_ball("1", 10, 3), enemy("1", 10, GROUND), hostage("1", 20, GROUND)], None),
    "Rescue11": ([enemy("1", -6, GROUND), wall("Big", 6, GROUND, 15.5, 2), ledge("Top", 0, 6), rope_bridge("1", 2, 5, 6),
                  spike_ball("1", 3.5, 6), tnt("1", 3.5), tnt("2", 9), tnt("3", 14), enemy("2", 12, GROUND),
                  enemy("3", 17, GROUND), hostage("1", 24, GROUND)], None),
    "Rescue12": ([ledge("Roof", 16, -3, 8), wall("Back", 20, GROUND, -3.5, 1), GATE12, plate("1", 6, GATE12, 7.5),
                  ledge("L", 2, 4), ledge("R", 10, 4), rope_bridge("1", 4, 8, 4), spike_ball("1", 6, 4),
                  enemy("1", 16, GROUND)], "DROP THE BALL ON THE PLATE TO OPEN THE GATE"),
    "Rescue13": ([wall("Mid", 4, GROUND, -1, 2), moving(ledge("Lift", 14, -3), (0, 5, 0), (0, 1, 0)),
                  moving(enemy("1", 14, -3), (0, 5, 0), (0, 1, 0)), hostage("1", 22, GROUND)],
                 "THE LIFT GOES UP AND DOWN: TIME YOUR THROW"),
    "Rescue14": ([ledge("High", -4, 11), *hung(enemy("1", -4, 3.5), 10.45), hostage("1", -4, GROUND),
                  wall("Big", 6, GROUND, 15.5, 2), ledge("Top", 0, 6), rope_bridge("1", 2, 5, 6), spike_ball("1", 3.5, 6),
                  tnt("1", 3.5), tnt("2", 9), tnt("3", 14), enemy("2", 12, GROUND), enemy("3", 17, GROUND),
                  hostage("2", 24, GROUND)], None),
    "Rescue15": ([ledge("Roof", 16, -3, 8), wall("Back", 20, GROUND, -3.5, 1), GATE12, plate("1", 6, GATE12, 7.5),
                  ledge("L", 2, 4), ledge("R", 10, 4), rope_bridge("1", 4, 8, 4), spike_ball("1", 6, 4),
                  enemy("1", 16, GROUND), hostage("1", 16, -3),
                  moving(ledge("Glider", -5, 6.5), (4, 0, 0), (0.8, 0, 0)), moving(enemy("2", -5, 6.5), (4, 0, 0), (0.8, 0, 0))],
                 None),
    "Rescue16": ([ledge("Roof", 15, -3, 6), wall("Back", 18, GROUND, -3.5, 1), wall("Front", 12, GROUND, -3.5, 1),
                  enemy("1", 14, GROUND), enemy("2", 16.3, GROUND), hostage("1", 24, GROUND)],
                 "THROW A GRENADE: ITS BLAST GOES THROUGH WALLS"),
    "Rescue17": ([wall("L", 8, GROUND, -5, 1.5), wall("R", 12.5, GROUND, -5, 1.5), enemy("1", 10.25, GROUND), border()],
                 "A BALLOON LIFTS WHAT IT TIES TO: SEND HIM AWAY"),
    "Rescue18": ([wall("Front", 6, GROUND, -4.5, 1), ledge("Roof", 12, -4.5, 12), wall("Baffle", 13, -7, -5, 0.6),
                  enemy("1", 9, GROUND), pickup("1", 17, GROUND + HIPS + CHEST, 180),
                  shooter("1", 24, -2.5, 219)],
                 "SHOOT AN ARROW INTO THE CROSSBOW"),
    "Rescue19": ([wall("BoxL", 10, GROUND, -3, 1), wall("BoxR", 20, GROUND, -3, 1), ledge("BoxTop", 15, -2.5, 11),
                  enemy("1", 13, GROUND),
                  *portals((0, 2), 90, (18, GROUND + HIPS + CHEST), 180, (-6, 8))],
                 "STRIKE THE TARGET, THEN SHOOT INTO THE BLUE PORTAL"),
    "Rescue20": ([wall("Left", 5, GROUND, 3, 2), wall("Right", 15, GROUND, 3, 2), rope_bridge("1", 6, 14, 3),
                  saw("1", 10, 4.2), enemy("1", 10, GROUND), hostage("1", 20, GROUND)],
                 "DROP THE SAW"),
    "Rescue21": ([movement(ledge("Swing", 8, 3), 0, 1, 5, 0.7), movement(enemy("1", 8, 3), 0, 1, 5, 0.7),
                  rocking(wall("Rocker", 10, -7.5, -6.5, 6), 50, 1.3), enemy("2", 14, GROUND),
                  shuttle("Shuttle", 2, 7, 3, 0.5), beacon("1", 14, -4.5)],
                 "WATCH THE BEAM AND THE PLATFORM: TIME YOUR THROWS"),
    "Rescue22": ([wall("Support", 7.5, GROUND, -3.5, 1), ledge("Tip", 9.5, -3, 5), spikes("R", 14.6, 4.4),
                  enemy("1", 12.2, -3)],
                 "A PINNED BALLOON LETS HIM GO: DROP HIM ON THE SPIKES"),
}

PLAYERS = {"Rescue18": "rescue/arrow", "Rescue19": "rescue/arrow"}
BALLOONS = {"Rescue22": "rescue/balloon_pin"}


# Throwables per level (knives or arrows, balloons, grenades) and a designer's note, in level order;
# the endless game comes last (each of its puzzles brings its own stock).
LEVEL_DATA = {
    "Rescue01": (3, 0, 0, "one enemy on the ground"),
    "Rescue02": (4, 0, 0, "two enemies, one up on a ledge"),
    "Rescue03": (3, 0, 0, "an enemy behind a crate wall, an innocent in front"),
    "Rescue04": (3, 0, 0, "an enemy hanging on a rope over an innocent"),
    "Rescue05": (5, 0, 0, "three enemies on stacked ledges"),
    "Rescue06": (3, 0, 0, "an enemy behind a tall wall, an innocent on top of it"),
    "Rescue07": (4, 0, 0, "two enemies on a tower around an innocent"),
    "Rescue08": (5, 0, 0, "hanging and standing enemies beyond crates, two innocents"),
    "Rescue09": (2, 0, 0, "cut the rope bridge: the spike ball sets off the TNT behind the wall"),
    "Rescue10": (2, 0, 0, "an enemy in a covered pit: drop the spike ball on him"),
    "Rescue11": (3, 0, 0, "one enemy in reach, two behind the wall: a TNT chain"),
    "Rescue12": (3, 0, 0, "a dropped ball presses the plate that opens the bunker gate"),
    "Rescue13": (3, 0, 0, "an enemy on a moving lift: time the throw"),
    "Rescue14": (3, 0, 0, "a hanging enemy over an innocent, and a TNT chain behind the wall"),
    "Rescue15": (4, 0, 0, "the plate and gate bunker with an innocent on its roof, and an enemy gliding overhead"),
    "Rescue16": (0, 0, 2, "two enemies in a closed bunker: grenades through the walls"),
    "Rescue17": (0, 2, 0, "an enemy down a well: a balloon lifts him out of the level"),
    "Rescue18": (2, 0, 0, "a crossbow shoots into the bunker's mouth, a spare one turns the shot on the enemy"),
    "Rescue19": (3, 0, 0, "an enemy in a sealed box: strike the target to open the way out of the portal"),
    "Rescue20": (2, 0, 0, "a saw blade on a rope bridge over a frozen enemy"),
    "Rescue21": (3, 0, 0, "a rocking beam, a shuttle and a swaying platform: time the throws"),
    "Rescue22": (0, 2, 0, "an enemy on a pillar between spikes: a pinned balloon lets him fall"),
    "InfiniteMode": (3, 0, 0, "the endless game: every puzzle brings its own 3 knives"),
}


def level_data():
    entries = [{"Scene": name, **({"KnifeForLevel": k} if k else {}), **({"BaloonForLevel": b} if b else {}),
                **({"BombForLevel": g} if g else {}), "Info": info} for name, (k, b, g, info) in LEVEL_DATA.items()]
    data = {"name": "LevelData", "components": [{"type": "MyScriptableObjectClass", "objectName": "GameData",
                                                 "Levels": entries}]}
    with open(os.path.join(SCENES, "..", "templates", "rescue", "level_data.json"), "w") as f:
        f.write('{\n  "name": "LevelData",\n  "components": [\n    {\n      "type": "MyScriptableObjectClass",\n'
                '      "objectName": "GameData",\n      "Levels": [\n')
        f.write(",\n".join("        " + json.dumps(e, ensure_ascii=False) for e in entries))
        f.write("\n      ]\n    }\n  ]\n}\n")


TEMPLATES = os.path.normpath(os.path.join(SCENES, "..", "templates", "rescue", "puzzles"))

# The endless game's layouts: each is a template whose pieces stand where they would in a level.
PUZZLES = {
    "ground": [enemy("1", 8, GROUND)],
    "ledge": [crates("1", 4, 1), ledge("1", 14, -2), enemy("1", 14, -2)],
    "innocent": [hostage("1", 2, GROUND), enemy("1", 12, GROUND)],
    "hanging": [ledge("Top", 10, 9), *hung(enemy("1", 10, 1.5), 8.45, "Puzzle/"), hostage("1", 10, GROUND)],
    "pair": [enemy("1", 6, GROUND), enemy("2", 18, GROUND)],
    "wall": [wall("1", 8, GROUND, -2), enemy("1", 15, GROUND)],
}


def infinite_mode():
    os.makedirs(TEMPLATES, exist_ok=True)
    for name, pieces in PUZZLES.items():
        with open(os.path.join(TEMPLATES, f"{name}.json"), "w") as f:
            json.dump({"name": "Puzzle", "children": pieces}, f, indent=1)
            f.write("\n")
    label = lambda n, text, y, size: {"name": n, "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "anchoredPosition": [0, y],
         "sizeDelta": [400, size + 10]},
        {"type": "UiText", "text": text, "fontSize": size, "color": "#FFFFFF", "bold": True}]}
    game = {"name": "Endless", "components": [
        {"type": "InfiniteMode", "Puzzles": [f"rescue/puzzles/{n}" for n in PUZZLES], "KnivesPerPuzzle": 3,
         "ScoreText": "Endless/Canvas/Score:UiText", "BestText": "Endless/Canvas/Best:UiText"}],
        "children": [{"name": "Canvas", "components": [{"type": "Canvas"}],
                      "children": [label("Score", "0", -60, 56), label("Best", "BEST 0", -112, 28)]}]}
    scene("InfiniteMode", [], extra=[game])


def main():
    level_data()
    for name, (pieces, tip) in LEVELS.items():
        scene(name, pieces, tip, player=PLAYERS.get(name), balloon=BALLOONS.get(name))
    infinite_mode()


if __name__ == "__main__":
    main()
