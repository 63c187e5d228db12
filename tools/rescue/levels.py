"""Writes the rescue level scenes assets/scenes/Rescue01.json .. Rescue08.json from the puzzle
layouts below, and prints where each enemy and innocent stands (world units) for writing their
play-throughs.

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


def scene(name, pieces, tip=None, extra=()):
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
        {"template": "rescue/player", "name": "Player", "position": [PLAYER_X, GROUND + HIPS]},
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
}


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
    for name, (pieces, tip) in LEVELS.items():
        scene(name, pieces, tip)
    infinite_mode()


if __name__ == "__main__":
    main()
