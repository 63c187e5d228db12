"""Writes the kids puzzles' scenes, templates and play-throughs from the level table below.

    python3 tools/kids/levels.py

Every level is a few lines of LEVELS: where the ragdoll (or the banana of a monkey level) starts,
the ice blocks, the grassy ledges, the stars and the goal, and the taps that win it with three
stars. The play-through of each level is made from its taps. World units; the camera shows
x -8.9 .. 8.9 and y -4.7 .. 5.3 on a 1280 x 720 screen (72 px a unit)."""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
SCENARIOS = os.path.join(ROOT, "tools", "scenarios", "kids")
PX = 72.0
SPR = "sprites/kids/"
RAGDOLL_SCALE = 1.3


LEVEL_CAMERA_Y = 0.3  # the levels' camera sits a little high, so a standing ragdoll's head shows


def pixel(x, y):
    return round(640 + PX * x), round(360 - PX * (y - LEVEL_CAMERA_Y))


def sprite(name, order, **kw):
    c = {"type": "SpriteRenderer", "sprite": SPR + name + ".svg", "sortingOrder": order}
    c.update(kw)
    return c


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


# --- templates -------------------------------------------------------------------------------

def ragdoll_template():
    """The kids' ragdoll: every part is "Regdoll" (it reaches the goal with any part); its head,
    chest and hips carry "Enemy" catchers, so the body takes the stars it passes through."""
    def part(name, pos, spr, order, mass, collider, joint=None, children=(), catch=None, color=None):
        comps = [sprite_part(spr, order, color), {"type": "RigidBody2D", "mass": mass, "linearDrag": 0.4,
                                                  "angularDrag": 0.05}]
        comps += collider
        if joint:
            comps.append(dict({"type": "HingeJoint2D", "useLimits": True}, **joint))
        o = {"name": name, "tag": "Regdoll", "position": pos, "components": comps, "children": list(children)}
        if catch:
            o["children"].append({"name": "Catch", "tag": "Enemy", "components": [catch]})
        return o

    def sprite_part(spr, order, color):
        c = {"type": "SpriteRenderer", "sprite": "sprites/skins/player/" + spr + ".svg", "sortingOrder": order}
        if color:
            c["color"] = color
        return c

    cap = lambda w, h, off=None: dict({"type": "CapsuleCollider2D", "size": [w, h], "friction": 0.5},
                                      **({"offset": off} if off else {}))
    box = lambda w, h, off=None: dict({"type": "BoxCollider2D", "size": [w, h], "friction": 0.5},
                                      **({"offset": off} if off else {}))
    catch = lambda r: {"type": "CircleCollider2D", "radius": r, "friction": 0.5}
    shade = "#D9D9D9"
    return {
        "name": "Ragdoll", "tag": "Regdoll", "scale": [RAGDOLL_SCALE, RAGDOLL_SCALE],
        "components": [],
        "children": [
            part("Hips", [0, 0], "hips", 10, 1.4, [box(0.42, 0.26)], catch=catch(0.2)),
            part("Stomch", [0, 0.16], "stomach", 12, 1.2, [box(0.4, 0.32)],
                 {"connectedBody": "Ragdoll/Hips:RigidBody2D", "anchor": [0, -0.09], "limits": {"min": -20, "max": 30}}),
            part("Chest", [0, 0.43], "chest", 14, 2.0, [box(0.44, 0.52)],
                 {"connectedBody": "Ragdoll/Stomch:RigidBody2D", "anchor": [0, -0.18], "limits": {"min": -20, "max": 30}},
                 catch=catch(0.24)),
            part("Head", [0, 0.93], "head", 16, 1.0,
                 [{"type": "CircleCollider2D", "radius": 0.22, "offset": [0, -0.02], "friction": 0.5}],
                 {"connectedBody": "Ragdoll/Chest:RigidBody2D", "anchor": [0, -0.26], "limits": {"min": -30, "max": 40}},
                 catch=catch(0.22)),
            part("Leg1", [-0.11, -0.165], "leg", 6, 1.0, [cap(0.17, 0.43)],
                 {"connectedBody": "Ragdoll/Hips:RigidBody2D", "anchor": [0, 0.125], "limits": {"min": -80, "max": 30}},
                 [part("Foot1", [0, -0.265], "foot", 8, 0.9, [cap(0.15, 0.395, [0, 0.0175])],
                       {"connectedBody": "Ragdoll/Leg1:RigidBody2D", "anchor": [0, 0.14], "limits": {"min": -5, "max": 100}},
                       color=shade)], color=shade),
            part("Leg", [0.11, -0.165], "leg", 18, 1.0, [cap(0.17, 0.43)],
                 {"connectedBody": "Ragdoll/Hips:RigidBody2D", "anchor": [0, 0.125], "limits": {"min": -80, "max": 30}},
                 [part("Foot", [0, -0.265], "foot", 20, 0.9, [cap(0.15, 0.395, [0, 0.0175])],
                       {"connectedBody": "Ragdoll/Leg:RigidBody2D", "anchor": [0, 0.14], "limits": {"min": -5, "max": 100}})]),
            part("Hand1", [-0.15, 0.48], "hand", 2, 0.5, [cap(0.13, 0.37)],
                 {"connectedBody": "Ragdoll/Chest:RigidBody2D", "anchor": [0, 0.12], "limits": {"min": -180, "max": 60}},
                 [part("Elbow1", [0, -0.24], "elbow", 4, 0.4, [cap(0.13, 0.35)],
                       {"connectedBody": "Ragdoll/Hand1:RigidBody2D", "anchor": [0, 0.12], "limits": {"min": -150, "max": 5}},
                       color=shade)], color=shade),
            part("Hand", [0.15, 0.48], "hand", 22, 0.5, [cap(0.13, 0.37)],
                 {"connectedBody": "Ragdoll/Chest:RigidBody2D", "anchor": [0, 0.12], "limits": {"min": -180, "max": 60}},
                 [part("Elbow", [0, -0.24], "elbow", 24, 0.4, [cap(0.13, 0.35)],
                       {"connectedBody": "Ragdoll/Hand:RigidBody2D", "anchor": [0, 0.12], "limits": {"min": -150, "max": 5}})]),
        ],
    }


def star_template():
    return {
        "name": "Star",
        "components": [
            {"type": "CircleCollider2D", "radius": 0.7, "isTrigger": True},
            {"type": "StarDisappearWhenCollider"},
        ],
        "children": [{
            "name": "Picture",
            "components": [
                sprite("star", 40),
                {"type": "Animator", "defaultState": "Shine",
                 "states": [
                     {"name": "Shine", "clip": {"length": 1.2, "loop": True, "tracks": [
                         {"path": "", "property": "scale", "keys": [[0, 1, 1], [0.6, 1.12, 1.12], [1.2, 1, 1]]}]}},
                     {"name": "Gone", "clip": {"length": 0.5, "tracks": [
                         {"path": "", "property": "scale", "keys": [[0, 1.2, 1.2], [0.2, 1.7, 1.7], [0.5, 0.1, 0.1]]}]}}],
                 "transitions": [{"from": "Shine", "to": "Gone", "trigger": "StarDisappear"}]},
            ],
        }],
    }


def cloud_template(k):
    return {"name": "Cloud", "scale": [1.4, 1.4], "components": [sprite(f"cloud_{k}", -50), {"type": "CloudMove"}]}


def ice_template(w, h, shatter):
    behaviour = {"type": "DestroyByTouch", "icePieces": "kids/ice_pieces"} if shatter else {"type": "IceController"}
    return {"name": "Ice", "components": [
        sprite(f"ice_{w}x{h}", 5),
        {"type": "BoxCollider2D", "size": [w - 0.08, h - 0.08], "friction": 0.6},
        behaviour]}


def ice_pieces_template():
    pieces = []
    for i, (x, y, vx, vy, turn) in enumerate([(-0.3, 0.2, -3, 4, 30), (0.3, 0.25, 3, 5, -40), (0, -0.1, 0.5, 3, 60),
                                               (-0.2, -0.25, -2, 2, -20), (0.25, -0.2, 2, 2.5, 15)]):
        pieces.append({"name": f"Shard{i}", "position": [x, y], "rotation": turn, "components": [
            sprite("ice_shard", 6), {"type": "RigidBody2D", "mass": 0.1, "gravityScale": 1.5},
            {"type": "CircleCollider2D", "radius": 0.1, "isTrigger": True}]})
    return {"name": "IcePieces", "components": [{"type": "DestroyByTime", "time": 1.5}], "children": pieces}


def goal_template():
    """The apple in its nest; the apple is the goal (it is held still once reached)."""
    return {"name": "Goal", "components": [
        sprite("nest", 30, ),
        {"type": "BoxCollider2D", "size": [1.9, 0.3], "offset": [0, -0.22], "friction": 0.8},
        {"type": "BoxCollider2D", "size": [0.22, 0.7], "offset": [-1.04, 0.02], "friction": 0.8},
        {"type": "BoxCollider2D", "size": [0.22, 0.7], "offset": [1.04, 0.02], "friction": 0.8}],
        "children": [{"name": "Apple", "position": [0, 0.6], "components": [
            sprite("apple", 29), {"type": "RigidBody2D", "mass": 4, "angularDrag": 2},
            {"type": "CircleCollider2D", "radius": 0.62, "friction": 0.8},
            {"type": "FruitController", "exactFruit": "Goal/Apple"}]}]}


def ledge_template(n):
    return {"name": "Ledge", "components": [sprite(f"ledge_{n}", 0),
                                            {"type": "BoxCollider2D", "size": [n - 0.04, 0.42], "friction": 0.15}]}


def button(name, spr, pos, button_name, radius=0.62, scale=1.0, level_id=0, order=60):
    c = {"type": "ButtonScript", "buttonName": button_name}
    if level_id:
        c["id"] = level_id
    return {"name": name, "position": pos, "scale": [scale, scale],
            "components": [sprite(spr, order), {"type": "CircleCollider2D", "radius": radius}, c]}


def cleared_template(k):
    stars = []
    for i in range(3):
        stars.append({"name": f"Star{i}", "position": [-1.7 + 1.7 * i, 0.7 + (0.35 if i == 1 else 0)],
                      "components": [sprite("star_big" if i < k else "star_big_empty", 82)]})
    return {"name": "Cleared", "children": [{
        "name": "Board", "position": [5, 8, 0],
        "components": [sprite("board", 80), {"type": "AppearAnimation", "speed": 18, "target": [0, 0.5, -2]}],
        "children": stars + [
            button("Replay", "btn_reload", [-1.4, -1.1, -0.1], "btnReload", order=85),
            button("Next", "btn_next", [1.4, -1.1, -0.1], "btnNextLevel", order=85),
        ]}]}


def level_icon_template(n):
    col, row = (n - 1) % 5, (n - 1) // 5
    x, y = 4.0 + 2.0 * col, 2.9 - 2.05 * row
    return {"name": f"Level{n}", "position": [x, y], "components": [
        {"type": "CircleCollider2D", "radius": 0.8},
        {"type": "ButtonScript", "buttonName": f"btnLevel{n}", "id": n},
        {"type": "LevelDetail", "id": n, "levelOpen": f"Level{n}/Frame", "leveId": f"Level{n}/Number",
         "starGot": f"Level{n}/Stars",
         "listStar": [SPR + f"stars_{k}.svg" for k in range(4)], "numberLevel": SPR + f"number_{n}.svg",
         "lockLevel": SPR + "level_locked.svg", "unLockLevel": SPR + "level_open.svg"}],
        "children": [
            {"name": "Frame", "components": [sprite("level_locked", 20)]},
            {"name": "Number", "position": [0, 0.08], "components": [sprite(f"number_{n}", 22)]},
            {"name": "Stars", "position": [0, -0.72], "scale": [0.8, 0.8], "components": [sprite("stars_0", 22)]}]}


# --- scenes ----------------------------------------------------------------------------------

def camera(pos=(0, 0), color="#9ED8F5"):
    return {"name": "Main Camera", "tag": "MainCamera", "position": [pos[0], pos[1], -10],
            "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": color}]}


def sky(pos=(0, 0)):
    return {"name": "Sky", "position": [pos[0], pos[1], 10], "components": [sprite("sky", -100)]}


def scene(objects, gravity=-15):
    return {"mode": "kids",
            "settings": {"screen": {"orientation": "Landscape"},
                         "physics": {"gravity": [0, gravity], "queriesHitTriggers": False}},
            "objects": [{"template": "shell/carrier", "name": "Carrier"}, {"template": "shell/ads", "name": "Ads"}]
            + objects}


def grown_up_gate(pos):
    """The way out to the grown-up game: hold the button two seconds."""
    return {"name": "GrownUps", "position": pos, "components": [
        sprite("btn_grownup", 60), {"type": "CircleCollider2D", "radius": 0.62},
        {"type": "ParentalGate", "holdSeconds": 2, "fill": "GrownUps/Fill", "leave": "GrownUps/Leave:ButtonScript"}],
        "children": [
            {"name": "Fill", "position": [0, -0.85], "components": [sprite("hold_fill", 61)]},
            {"name": "Leave", "active": True, "components": [{"type": "ButtonScript", "buttonName": "btnBackHome",
                                                             "enabled": False}]}]}


def kids_menu():
    return scene([camera(), sky(),
                  {"name": "Loader", "components": [{"type": "LoadController"}, {"type": "MainController"}]},
                  {"name": "Monkey", "position": [0, -0.6], "scale": [1.4, 1.4],
                   "components": [sprite("monkey_happy", 10)]},
                  {"name": "Star", "position": [0, 2.9], "components": [sprite("star_big", 12)]}])


def choose_level():
    icons = [f"kids/level_icon_{n:02d}" for n in range(1, 21)]
    return scene([camera((5.2, 0)), sky((5.2, 0)),
                  {"name": "Levels", "components": [{"type": "LevelController", "listLevel": icons}]},
                  {"name": "Monkey", "position": [0, 0], "components": [
                      sprite("monkey", 10), {"type": "Monkey", "animator": "Monkey:Animator"},
                      {"type": "Animator", "defaultState": "Idle", "states": [
                          {"name": "Idle", "clip": {"length": 1.6, "loop": True, "tracks": [
                              {"path": "", "property": "scale", "keys": [[0, 1, 1], [0.8, 1.05, 0.96], [1.6, 1, 1]]}]}}]}]},
                  {"name": "Banana", "position": [0, 2.4], "components": [sprite("banana", 11)]},
                  grown_up_gate([-2.6, 4.1])])


def choose_game():
    return scene([camera(), sky(),
                  {"name": "Back", "components": [{"type": "MainController"}]},
                  button("Stars", "btn_stars", [-3.2, 0.3], "btnPlay", radius=1.15),
                  {"name": "Monkey", "position": [3.2, -0.4], "scale": [1.2, 1.2], "components": [sprite("monkey_happy", 10)]},
                  grown_up_gate([-7.9, 4.1])])


def level_scene(n, lv):
    objs = [camera((0, LEVEL_CAMERA_Y)), sky((0, LEVEL_CAMERA_Y)),
            {"name": "Controller", "components": [
                {"type": "GameControllerSanta", "listClearedLevel": [f"kids/cleared_{k}" for k in range(4)],
                 "listCloud": [f"kids/cloud_{k}" for k in (1, 2, 3)]}]
             + ([{"type": "BackManager"}] if lv.get("monkey") else [])},
            button("btnHome", "btn_home", [-8.0, 4.5], "btnHome", scale=0.85),
            button("btnReload", "btn_reload", [-6.7, 4.5], "btnReload", scale=0.85),
            {"name": "Grass", "position": [0, -5.3], "components": [{"type": "BoxCollider2D", "size": [19, 0.8],
                                                                     "friction": 0.9}]},
            {"name": "Bottom", "position": [0, -9], "components": [
                {"type": "BoxCollider2D", "size": [60, 1]}, {"type": "DestroyByBoundary"}]}]
    ledges = list(lv.get("ledges", []))
    if not lv.get("monkey"):
        # a narrow stall keeps the ragdoll standing on its first block until the block is tapped
        sx = lv["start"][0]
        top = lv["ice"][0][1] + lv["ice"][0][3] / 2
        ledges += [(sx - 0.78, top + 1.15, 2, 90), (sx + 0.78, top + 1.15, 2, 90)]
    for i, (x, y, length, angle) in enumerate(ledges):
        objs.append({"template": f"kids/ledge_{round(length)}", "name": f"Ledge{i}", "position": [x, y], "rotation": angle})
    for i, ice in enumerate(lv["ice"]):
        x, y, w, h = ice[:4]
        kind = "ice_shatter" if len(ice) > 4 and ice[4] else "ice"
        objs.append({"template": f"kids/{kind}_{w}x{h}", "name": f"Ice{i}", "position": [x, y]})
    for i, st in enumerate(lv["stars"]):
        o = {"template": "kids/star", "name": f"Star{i}", "position": [st[0], st[1]]}
        if len(st) > 2:
            o["components"] = [{"type": "RigidBody2D", "bodyType": "Kinematic"}, dict({"type": "StarMover"}, **st[2])]
        objs.append(o)
    if lv.get("monkey"):
        mx, my = lv["monkey"]
        objs.append({"name": "Monkey", "position": [mx, my], "components": [
            sprite("monkey", 10),
            {"type": "Animator", "defaultState": "Wait", "states": [
                {"name": "Wait", "clip": {"length": 1.6, "loop": True, "tracks": [
                    {"path": "", "property": "scale", "keys": [[0, 1, 1], [0.8, 1.04, 0.97], [1.6, 1, 1]]}]}},
                {"name": "Eat", "clip": {"length": 0.6, "loop": True, "tracks": [
                    {"path": "", "property": "sprite", "keys": [[0, SPR + "monkey_happy.svg"]]},
                    {"path": "", "property": "scale", "keys": [[0, 1.1, 1.1], [0.3, 1.0, 1.0], [0.6, 1.1, 1.1]]}]}}],
             "transitions": [{"from": "Wait", "to": "Eat", "integer": "state", "equals": 1}]}]},)
        objs.append({"name": "Reach", "position": [mx, my + 0.6], "components": [
            {"type": "CircleCollider2D", "radius": 1.3, "isTrigger": True}, {"type": "MonkeyReach"}]})
        fx, fy = lv["start"]
        objs.append({"name": "Banana", "tag": "Enemy", "position": [fx, fy], "components": [
            sprite("banana", 30), {"type": "RigidBody2D", "mass": 0.5, "angularDrag": 1},
            {"type": "CircleCollider2D", "radius": 0.42, "friction": 0.3, "bounciness": 0.2},
            {"type": "FruitToMonkey", "enabled": False}]})
    else:
        gx, gy = lv["goal"]
        objs.append({"template": "kids/goal", "name": "Goal", "position": [gx, gy]})
        rx, ry = lv["start"]
        objs.append({"template": "kids/ragdoll", "name": "Ragdoll", "position": [rx, ry]})
    return scene(objs)


def level_name(n):
    return f"Level{n}" if n == 20 else f"Level{n:03d}"


# --- the levels --------------------------------------------------------------------------------
# start: ragdoll hips (or banana); ice: (x, y, w, h[, shatters]); ledges: (x, y, length, degrees);
# stars: (x, y[, StarMover fields]); goal: nest centre; taps: (seconds, ice index).
LEVELS = {}


def scenario(n, lv):
    lines = [f"# {level_name(n)}: tap the ice so the {'banana reaches the monkey' if lv.get('monkey') else 'ragdoll reaches the apple'} through every star"]
    for t, i in lv["taps"]:
        x, y = lv["ice"][i][:2]
        px, py = pixel(x, y)
        lines.append(f"{t:.2f} down {px} {py}")
        lines.append(f"{t + 0.05:.2f} up {px} {py}")
    return "\n".join(lines) + "\n"


def main():
    import kids_table
    LEVELS.update(kids_table.LEVELS)
    tdir = os.path.join(ASSETS, "templates", "kids")
    write(f"{tdir}/ragdoll.json", ragdoll_template())
    write(f"{tdir}/star.json", star_template())
    for k in (1, 2, 3):
        write(f"{tdir}/cloud_{k}.json", cloud_template(k))
    sizes = [(1, 1), (2, 1), (3, 1), (1, 2), (2, 2), (4, 1), (1, 3)]
    for w, h in sizes:
        write(f"{tdir}/ice_{w}x{h}.json", ice_template(w, h, False))
        write(f"{tdir}/ice_shatter_{w}x{h}.json", ice_template(w, h, True))
    write(f"{tdir}/ice_pieces.json", ice_pieces_template())
    write(f"{tdir}/goal.json", goal_template())
    for n in range(1, 9):
        write(f"{tdir}/ledge_{n}.json", ledge_template(n))
    for k in range(4):
        write(f"{tdir}/cleared_{k}.json", cleared_template(k))
    for n in range(1, 21):
        write(f"{tdir}/level_icon_{n:02d}.json", level_icon_template(n))
    sdir = os.path.join(ASSETS, "scenes")
    write(f"{sdir}/KidsMenu.json", kids_menu())
    write(f"{sdir}/ChooseLevel.json", choose_level())
    write(f"{sdir}/ChooseGame.json", choose_game())
    os.makedirs(SCENARIOS, exist_ok=True)
    for n, lv in sorted(LEVELS.items()):
        write(f"{sdir}/{level_name(n)}.json", level_scene(n, lv))
        with open(os.path.join(SCENARIOS, f"{level_name(n)}.txt"), "w") as f:
            f.write(scenario(n, lv))
    build = os.path.join(ASSETS, "build.json")
    with open(build) as f:
        b = json.load(f)
    ours = ["KidsMenu", "ChooseLevel"] + [level_name(n) for n in range(1, 21)] + ["ChooseGame"]
    b["scenes"] = [s for s in b["scenes"] if s not in ours] + [s for s in ours if s == "KidsMenu" or
                                                                 s == "ChooseLevel" or s == "ChooseGame" or
                                                                 int(s.replace("Level", "")) in LEVELS]
    with open(build, "w") as f:
        f.write('{ "scenes": [' + ", ".join(f'"{s}"' for s in b["scenes"]) + "] }\n")


if __name__ == "__main__":
    import sys
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    main()
