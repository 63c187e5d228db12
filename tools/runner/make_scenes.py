"""Writes the finger runner's scenes and templates: assets/scenes/FlyMod.json (the finger variant),
assets/scenes/Crush Mod.json (the ragdoll variant) and assets/templates/runner/*.json.

    python3 tools/runner/make_scenes.py

Both scenes share the ten enemy group layouts, the scrolling sky and the screens; they differ in the
player (one flying bird that follows the finger, or three ragdolls that the groups strike). The
view is 14 units high (orthographic size 7) and about 7.9 wide in portrait. Groups wait above the
screen with their lowest part at its top edge (y 7): groups 1-3 reach 1.5 below their origin, 4, 5
and 7 reach 2, 8 reaches 4.5, 6, 9 and 10 reach 6; group 3 reaches 6.5 above its origin.
"""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))

SAW = "sprites/props/saw_blade.svg"
SPIKE = "sprites/runner/spike_ball.svg"
BAR = "sprites/runner/bar.svg"
SHADOW = "sprites/runner/shadow.svg"

# Where each group waits (its reset place), by group number.
WAIT_Y = {1: 8.5, 2: 8.5, 3: 8.5, 4: 9, 5: 9, 7: 9, 6: 13, 9: 13, 10: 13, 8: 11.5}


def part(name, kind, x, y, spin=1.2, direction=-1, extra=None, order=10):
    """An enemy part tagged "Enemy": a saw, a spiked ball or a beam."""
    sprite, collider, scale = {
        "saw": (SAW, {"type": "CircleCollider2D", "radius": 0.5}, 1.0),
        "small_saw": (SAW, {"type": "CircleCollider2D", "radius": 0.5}, 0.8),
        "spike": (SPIKE, {"type": "CircleCollider2D", "radius": 0.36}, 1.0),
        "bar": (BAR, {"type": "BoxCollider2D", "size": [2.9, 0.3]}, 1.0),
    }[kind]
    comps = [{"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}, collider]
    if kind != "bar":
        e = {"type": "Enemy1", "m_rotateSpeed": spin, "m_direction": direction}
        e.update(extra or {})
        comps.append(e)
    return {"name": name, "tag": "Enemy", "position": [x, y], "scale": scale, "components": comps}


def shadow_of(group, name, scale=1.0):
    """The soft shadow under a moving part."""
    return {"name": name + " Shadow", "scale": scale,
            "components": [{"type": "SpriteRenderer", "sprite": SHADOW, "sortingOrder": 2},
                           {"type": "Enemy1", "m_rotateSpeed": 0, "isShadow": True,
                            "entity": f"{group}/{name}"}]}


def slide(path, x0, x1, y, seconds):
    """An animation state moving one child from x0 to x1 and back, over and over."""
    return {"name": "slide", "clip": {"length": seconds, "loop": True, "tracks": [
        {"path": path, "property": "position", "keys": [[0, x0, y], [seconds / 2, x1, y], [seconds, x0, y]]}]}}


def group(n, children, animator=None):
    name = f"Group{n}"
    comps = [{"type": "RunDown"}]
    if animator:
        comps.append({"type": "Animator", "states": animator})
    return {"name": name, "tag": name, "position": [0, WAIT_Y[n]], "components": comps, "children": children}


def orbit(name, kind, x, y, centre, speed, group_name):
    return part(name, kind, x, y, extra={"rotatingAroundAnObject": True, "speedRotateAroundAnObject": speed,
                                         "target": f"{group_name}/{centre}"})


def groups():
    g = {}
    # 1: a row of saws from the left wall; the way through is on the right.
    g[1] = group(1, [part("Saw A", "saw", -3.2, 0), part("Saw B", "saw", -2.0, 0, direction=1),
                     part("Saw C", "saw", -0.8, 0)])
    # 2: spiked balls from the right wall; the way through is on the left.
    g[2] = group(2, [part("Ball A", "spike", 0.9, 0), part("Ball B", "spike", 1.9, 0.3),
                     part("Ball C", "spike", 2.9, 0), part("Ball D", "spike", 3.7, 0.4)])
    # 3: a slalom of three beams, left, right, left.
    g[3] = group(3, [part("Beam A", "bar", -2.4, 0), part("Beam B", "bar", 2.4, 2.8), part("Beam C", "bar", -2.4, 5.6)])
    # 4: two balls circling an empty centre: pass when the gap comes round.
    g[4] = group(4, [{"name": "Centre", "position": [0, 0]},
                     orbit("Ball A", "spike", 1.5, 0, "Centre", 100, "Group4"),
                     orbit("Ball B", "spike", -1.5, 0, "Centre", 100, "Group4"),
                     shadow_of("Group4", "Ball A"), shadow_of("Group4", "Ball B")])
    # 5: a beam sweeping from wall to wall above a small saw on each side.
    g[5] = group(5, [part("Beam", "bar", -1.6, 1.0), part("Saw L", "small_saw", -3.3, -1.2),
                     part("Saw R", "small_saw", 3.3, -1.2, direction=1)],
                 [slide("Beam", -1.6, 1.6, 1.0, 3.0)])
    # 6: a tall zigzag of saws with a centre ball: weave left and right.
    g[6] = group(6, [part("Saw A", "saw", -1.7, -5.2), part("Saw B", "saw", 1.7, -2.6, direction=1),
                     part("Saw C", "saw", -1.7, 0), part("Saw D", "saw", 1.7, 2.6, direction=1),
                     part("Saw E", "saw", -1.7, 5.2), part("Ball", "spike", 3.3, 0)])
    # 7: two saws and a ball leave two narrow gaps.
    g[7] = group(7, [part("Saw L", "saw", -2.8, 0), part("Ball", "spike", 0, 0.5, spin=2),
                     part("Saw R", "saw", 2.8, 0, direction=1)])
    # 8: a cross of four balls turning round a saw.
    g[8] = group(8, [part("Hub", "saw", 0, 0, spin=1.6)] +
                 [orbit(f"Ball {i}", "spike", x, y, "Hub", 60, "Group8")
                  for i, (x, y) in enumerate(((2.3, 0), (-2.3, 0), (0, 2.3), (0, -2.3)))] +
                 [shadow_of("Group8", f"Ball {i}") for i in range(4)])
    # 9: a gate: a beam on the left, a turning pair in the middle, a beam on the right.
    g[9] = group(9, [part("Beam A", "bar", -2.4, -4.8), {"name": "Centre", "position": [0, 0]},
                     orbit("Ball A", "spike", 1.6, 0, "Centre", -120, "Group9"),
                     orbit("Ball B", "spike", -1.6, 0, "Centre", -120, "Group9"),
                     part("Beam B", "bar", 2.4, 4.8), shadow_of("Group9", "Ball A"), shadow_of("Group9", "Ball B")])
    # 10: two saws sweeping in turn with a ball between them.
    g[10] = group(10, [part("Saw A", "saw", -2.8, -4), part("Ball", "spike", 0, 0, spin=2.4),
                       part("Saw B", "saw", 2.8, 4, direction=1)],
                  [{"name": "sweep", "clip": {"length": 3.4, "loop": True, "tracks": [
                      {"path": "Saw A", "property": "position", "keys": [[0, -2.8, -4], [1.7, 2.8, -4], [3.4, -2.8, -4]]},
                      {"path": "Saw B", "property": "position", "keys": [[0, 2.8, 4], [1.7, -2.8, 4], [3.4, 2.8, 4]]}]}}])
    return g


def sky_tile(name, y, cloud_tint):
    """A scrolling sky tile 17 units high (its vertical scale): clouds and wind streaks drawn at their
    own proportions by undoing the tile's stretch."""
    k = 1 / 17
    clouds = [(-2.4, 0.36, 0.9), (2.2, 0.12, 1.1), (-1.0, -0.16, 0.7), (2.8, -0.38, 0.8)]
    streaks = [(-3.3, 0.42), (-1.6, 0.22), (0.4, 0.05), (1.4, 0.3), (3.2, 0.18), (-0.6, -0.3), (2.4, -0.2),
               (-2.6, -0.05), (0.9, -0.44), (3.5, -0.33)]
    children = [{"name": f"Cloud {i}", "position": [x, yy], "scale": [s, s * k],
                 "components": [{"type": "SpriteRenderer", "sprite": "sprites/ground/cloud.svg",
                                 "color": cloud_tint, "sortingOrder": -20}]}
                for i, (x, yy, s) in enumerate(clouds)]
    children += [{"name": f"Streak {i}", "position": [x, yy], "scale": [1, k],
                  "components": [{"type": "SpriteRenderer", "sprite": "sprites/runner/lane_mark.svg",
                                  "sortingOrder": -19}]}
                 for i, (x, yy) in enumerate(streaks)]
    return {"name": name, "tag": "Floor", "position": [0, y], "scale": [1, 17, 1],
            "components": [{"type": "RunDown"}], "children": children}


def rt(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def label(name, text, pos, size, font, color="#FFFFFF", anchor=(0.5, 0.5), bold=True, key=None):
    """A text label; with `key` it shows the word of the language table (lang/runner.xml)."""
    comps = [rt(anchor, pos, size), {"type": "UiText", "text": text, "fontSize": font, "color": color, "bold": bold}]
    if key:
        comps.append({"type": "LocaleString", "Key": key})
    return {"name": name, "components": comps}


def button(name, text, pos, size, sprite, method, key):
    return {"template": "shell/text_button", "name": name,
            "components": [rt((0.5, 0.5), pos, size), {"type": "UiImage", "sprite": sprite},
                           {"type": "Button", "onClick": [{"target": "Canvas/Screens", "type": "EventScript",
                                                           "method": method}]}],
            "children": [{"name": "Label", "components": [{"type": "UiText", "text": text, "fontSize": 44},
                                                          {"type": "LocaleString", "Key": key}]}]}


def screens(title, hint, ink, title_key, hint_key):
    S = "Canvas/Screens"
    face = {"name": "Face", "components": [rt((0, 1), (92, -100), (130, 130)),
                                           {"type": "UiImage", "sprite": "sprites/ui/runner/face.svg",
                                            "raycastTarget": False}],
            "children": [
                {"name": "Mouth", "components": [rt((0.5, 0.5), (0, -30), (70, 35)),
                                                 {"type": "UiImage", "sprite": "sprites/ui/runner/face_mouth.svg",
                                                  "raycastTarget": False}]},
                {"name": "Hurt", "active": False,
                 "components": [stretch(), {"type": "UiImage", "sprite": "sprites/ui/runner/face_hurt.svg",
                                            "raycastTarget": False}]},
                {"name": "Blood", "active": False,
                 "components": [stretch(), {"type": "UiImage", "sprite": "sprites/ui/runner/face_blood.svg",
                                            "raycastTarget": False}]}]}
    start = {"name": "Start",
             "components": [stretch(), {"type": "UiImage", "color": "#00000000"},
                            {"type": "PointerEvents",
                             "onPointerDown": [{"target": S, "type": "EventScript", "method": "StartGame"}]}],
             "children": [
                 label("Title", title, (0, 400), (700, 130), 70, ink, key=title_key),
                 {"name": "Finger", "components": [rt((0.5, 0.5), (0, -300), (120, 140)),
                                                   {"type": "UiImage", "sprite": "sprites/ui/runner/finger.svg",
                                                    "raycastTarget": False}]},
                 label("Hint", hint, (0, -430), (680, 80), 46, ink, key=hint_key),
                 {"template": "shell/icon_button", "name": "Home",
                  "components": [rt((1, 1), (-20, -22), (90, 90), pivot=(1, 1)),
                                 {"type": "UiImage", "sprite": "sprites/ui/icons/home.svg"},
                                 {"type": "Button", "onClick": [{"target": S, "type": "EventScript",
                                                                 "method": "Back"}]}]}]}
    # The scores sit on a dark plate of their own, readable over the sky and over the game-over panel.
    scores = {"name": "Scores", "components": [stretch()], "children": [
        {"name": "Plate", "components": [rt((0.5, 0.5), (0, 190), (470, 190)),
                                         {"type": "UiImage", "sprite": "sprites/ui/panel_dark.svg",
                                          "raycastTarget": False}]},
        {"name": "Coin", "components": [rt((0.5, 0.5), (-150, 225), (70, 70)),
                                        {"type": "UiImage", "sprite": "sprites/ui/coin.svg", "raycastTarget": False}]},
        label("Current", "0$", (20, 225), (300, 90), 64, "#F6C945"),
        label("Best", "Best: 0", (0, 145), (440, 70), 40, "#FFFFFF")]}
    over = {"name": "GameOver", "active": False,
            "components": [stretch(), {"type": "UiImage", "color": "#1F1A2466"}],
            "children": [
                {"name": "Panel", "components": [rt((0.5, 0.5), (0, 110), (600, 700)),
                                                 {"type": "UiImage", "sprite": "sprites/ui/panel.svg"}]},
                label("Title", "GAME OVER", (0, 365), (580, 100), 60, "#E5484D", key="runner.game_over"),
                button("Replay", "REPLAY", (0, 10), (380, 120), "sprites/ui/button_green.svg", "ResetGame", "runner.replay"),
                button("Back", "MENU", (0, -130), (380, 110), "sprites/ui/button_blue.svg", "Back", "runner.menu")]}
    anim = {"type": "Animator", "defaultState": "idle", "states": [
        {"name": "idle", "clip": {"length": 1, "loop": True}},
        {"name": "start_game_effect", "clip": {"length": 0.5, "tracks": [
            {"path": "Face", "property": "scale", "keys": [[0, 1, 1], [0.2, 1.35, 1.35], [0.5, 1, 1]]},
            {"path": "Start", "property": "active", "keys": [[0, True], [0.5, False]]},
            {"path": "Scores", "property": "active", "keys": [[0, True], [0.5, False]]}],
            "events": [{"time": 0.5, "method": "CheckHold"}]}},
        {"name": "game_over_effect", "clip": {"length": 0.6, "tracks": [
            {"path": "GameOver", "property": "active", "keys": [[0, True]]},
            {"path": "Scores", "property": "active", "keys": [[0, True]]},
            {"path": "Face", "property": "scale", "keys": [[0, 1, 1], [0.3, 1.4, 1.4], [0.6, 1, 1]]}]}}]}
    hud = label("Distance", "0", (0, -90), (400, 110), 96, "#FFFFFF", anchor=(0.5, 1))
    ui = {"type": "UIManager", "faceAnim": f"{S}:Animator", "mouth": f"{S}/Face/Mouth", "hurt": f"{S}/Face/Hurt",
          "blood": f"{S}/Face/Blood", "finger2nd": f"{S}/Start/Finger",
          "scoreInGameText": f"{S}/Distance:UiText", "currentScoreText": f"{S}/Scores/Current:UiText",
          "bestScoreText": f"{S}/Scores/Best:UiText"}
    # The game-over panel sits under the scores and the face, which stay on top.
    return {"name": "Canvas", "components": [{"type": "Canvas", "referenceResolution": [720, 1280]}],
            "children": [{"name": "Screens", "components": [stretch(), {"type": "EventScript"}, anim, ui],
                          "children": [hud, over, start, scores, face]}]}


def effect():
    """The burst of stars at every 100 of distance, hidden until then."""
    stars = [{"name": f"Star {i}", "position": [x, 0], "scale": 0.55,
              "components": [{"type": "SpriteRenderer", "sprite": "sprites/ui/star.svg", "sortingOrder": 40},
                             {"type": "RigidBody2D", "gravityScale": 0.6}, {"type": "StarScript"}]}
             for i, x in enumerate((-2.4, -1.4, -0.5, 0.5, 1.4, 2.4))]
    return {"name": "Effect", "position": [0, 3.2], "active": False,
            "components": [{"type": "SoundSource", "clip": "sounds/coin.wav", "volume": 0.7}], "children": stars}


def common(background, cloud_tint):
    g = groups()
    objects = [
        {"name": "Language", "components": [{"type": "LocalizationManager", "languageFile": "lang/runner.xml"}]},
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Camera", "orthographicSize": 7, "backgroundColor": background}]},
        {"name": "Game", "components": [
            {"type": "GameController", "effect": "Effect", "soundPlay": "Game/Play:SoundSource",
             "soundDie": "Game/Die:SoundSource"}],
         "children": [
             {"name": "Play", "components": [{"type": "SoundSource", "clip": "sounds/wind_loop.wav", "loop": True,
                                              "volume": 0.35, "playOnAwake": False}]},
             {"name": "Die", "components": [{"type": "SoundSource", "clip": "sounds/crash.wav",
                                             "playOnAwake": False}]}]},
        sky_tile("Sky A", 0, cloud_tint), sky_tile("Sky B", 17, cloud_tint),
        {"name": "Start Line", "tag": "FinishLine", "position": [0, -5.6],
         "components": [{"type": "SpriteRenderer", "sprite": "sprites/runner/finish_line.svg", "sortingOrder": -5},
                        {"type": "RunDown"}]},
        effect(),
    ]
    # Two of each group: the second copies wait beside the first until the pool places them.
    for copy in (1, 2):
        for n in range(1, 11):
            o = json.loads(json.dumps(g[n]))
            o["name"] = f"Group{n} {'AB'[copy - 1]}"
            fix_paths(o, f"Group{n}", o["name"])
            objects.append(o)
    return objects


def fix_paths(o, old, new):
    for c in o.get("components", []):
        for k in ("target", "entity"):
            if isinstance(c.get(k), str):
                c[k] = c[k].replace(old + "/", new + "/", 1)
    for ch in o.get("children", []):
        fix_paths(ch, old, new)


def ragdoll_part(name, sprite, pos, order, collider, joint=None, far=False, chest=False, mass=1.0, root="Ragdoll",
                 rotation=0, hook=False):
    tint = "#D9D9D9" if far else "#FFFFFF"
    comps = [{"type": "SpriteRenderer", "sprite": f"sprites/skins/{{skin}}/{sprite}.svg", "sortingOrder": order,
              "color": tint},
             {"type": "RigidBody2D", "mass": mass, "linearDrag": 0.6, "angularDrag": 0.3}, collider]
    if joint:
        comps.append(joint)
    if hook:
        comps.append({"type": "HingeJoint2D", "anchor": [0, -0.1]})
    if chest:
        comps.append({"type": "ChestPart", "Chest": [f"{root}/Chest:SpriteRenderer"],
                      "InerBody": [f"{root}/Chest/Inner:SpriteRenderer"]})
    else:
        comps.append({"type": "BodyParts"})
    inner = {"name": "Inner", "components": [{"type": "SpriteRenderer",
                                              "sprite": f"sprites/skins/parts_inner/{sprite}.svg",
                                              "sortingOrder": order - 1, "color": tint}]}
    o = {"name": name, "tag": "Regdoll", "position": list(pos), "components": comps, "children": [inner]}
    if rotation:
        o["rotation"] = rotation
    return o


def hinge(body, anchor, lo, hi):
    return {"type": "HingeJoint2D", "connectedBody": f"Ragdoll/{body}:RigidBody2D", "anchor": list(anchor),
            "useLimits": True, "limits": {"min": lo, "max": hi}}


def ragdoll_template():
    box = lambda w, h: {"type": "BoxCollider2D", "size": [w, h], "friction": 0.4}
    cap = lambda w, h, off=(0, 0): {"type": "CapsuleCollider2D", "size": [w, h], "offset": list(off), "friction": 0.4}
    P = ragdoll_part
    parts = [
        P("Hips", "hips", (0, 0), 10, box(0.42, 0.26), mass=1.4),
        P("Stomch", "stomach", (0, 0.16), 12, box(0.4, 0.32), hinge("Hips", (0, -0.09), -20, 30), mass=1.2),
        P("Chest", "chest", (0, 0.43), 14, box(0.44, 0.52), hinge("Stomch", (0, -0.18), -20, 30), chest=True, mass=2),
        P("Head", "head", (0, 0.93), 16, {"type": "CircleCollider2D", "radius": 0.22, "offset": [0, -0.02]},
          hinge("Chest", (0, -0.26), -30, 40)),
        P("Leg1", "leg", (-0.11, -0.165), 6, cap(0.17, 0.43), hinge("Hips", (0, 0.125), -80, 30), far=True),
        P("Foot1", "foot", (-0.11, -0.43), 8, cap(0.15, 0.395, (0, 0.0175)), hinge("Leg1", (0, 0.14), -5, 100),
          far=True, mass=0.9),
        P("Leg", "leg", (0.11, -0.165), 18, cap(0.17, 0.43), hinge("Hips", (0, 0.125), -80, 30)),
        P("Foot", "foot", (0.11, -0.43), 20, cap(0.15, 0.395, (0, 0.0175)), hinge("Leg", (0, 0.14), -5, 100),
          mass=0.9),
        # Arms up: each ragdoll hangs by its fists from a hook in the sky.
        P("Hand1", "hand", (-0.15, 0.72), 2, cap(0.13, 0.37), hinge("Chest", (0, 0.12), -160, 160), far=True,
          mass=0.6, rotation=180),
        P("Elbow1", "elbow", (-0.15, 0.96), 4, cap(0.12, 0.3, (0, 0.04)), hinge("Hand1", (0, 0.12), -140, 0),
          far=True, mass=0.5, rotation=180, hook=True),
        P("Hand", "hand", (0.15, 0.72), 22, cap(0.13, 0.37), hinge("Chest", (0, 0.12), -160, 160), mass=0.6,
          rotation=180),
        P("Elbow", "elbow", (0.15, 0.96), 24, cap(0.12, 0.3, (0, 0.04)), hinge("Hand", (0, 0.12), -140, 0),
          mass=0.5, rotation=180, hook=True),
    ]
    return {"name": "Ragdoll", "tag": "Regdoll", "scale": [1.7, 1.7],
            "components": [{"type": "PlayerFall"}], "children": parts}


def dressed(template, skin, layer):
    text = json.dumps(template).replace("{skin}", skin)
    o = json.loads(text)

    def set_layer(x):
        x["layer"] = layer
        for c in x.get("children", []):
            set_layer(c)
    for c in o["children"]:
        set_layer(c)
    return o


def blood_template():
    return {"name": "Blood", "components": [
        {"type": "ParticleSystem", "looping": False, "duration": 0.1, "rateOverTime": 0,
         "bursts": [{"time": 0, "count": 8}], "startLifetime": [0.4, 0.8], "startSpeed": [2, 5],
         "startSize": [0.12, 0.3], "startColor": "#B3141E", "endColor": "#B3141E00", "endSize": 0.5,
         "direction": 90, "spread": 160, "gravityModifier": 1.5, "worldSpace": True,
         "sprite": "sprites/effects/blood_drop.svg", "sortingOrder": 30}]}


def scene(objects, extra=None):
    d = {"mode": "runner", "settings": {"screen": {"orientation": "Portrait"}}, "objects": objects}
    if extra:
        d["settings"].update(extra)
    return d


def fly_mod():
    objects = common("#7FB2F0", "#FFFFFF")
    objects.insert(2, {"name": "Player", "position": [0, -4.2, 0], "scale": 1.3, "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/runner/player.svg", "sortingOrder": 30},
        {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": True},
        {"type": "PlayerControl"}]})
    objects.append(screens("SKY RUNNER", "HOLD TO FLY", "#2E3F66", "runner.sky_title", "runner.hold_to_fly"))
    return scene(objects)


def crush_mod():
    objects = common("#2E3F66", "#8C96A3")
    objects.append({"name": "Playground", "components": [{"type": "NewPlayground", "Blood": "runner/blood"}]})
    # A floor at the bottom edge and walls at the sides keep the ragdolls in view.
    objects.append({"name": "Walls", "children": [
        {"name": "Floor", "position": [0, -8.9], "components": [{"type": "BoxCollider2D", "size": [12, 4], "friction": 0.8}]},
        {"name": "Left", "position": [-4.45, 0], "components": [{"type": "BoxCollider2D", "size": [1, 40]}]},
        {"name": "Right", "position": [4.45, 0], "components": [{"type": "BoxCollider2D", "size": [1, 40]}]}]})
    for i, (x, skin) in enumerate(((-2.2, "zombie"), (0, "player"), (2.2, "clown"))):
        objects.append({"template": f"runner/ragdoll_{skin}", "name": f"Ragdoll {i + 1}",
                        "position": [x, -1.5 - (0.4 if i == 1 else 0), 0]})
        objects.append({"name": f"Hook {i + 1}", "position": [x, 0.3 - (0.4 if i == 1 else 0)],
                        "components": [{"type": "SpriteRenderer", "sprite": "sprites/runner/hook.svg",
                                        "sortingOrder": 26}]})
    objects.append(screens("CRUSH RUNNER", "TAP TO START", "#F4F1EA", "runner.crush_title", "runner.tap_to_start"))
    # Each ragdoll has a layer of its own that does not touch itself, so its limbs overlap freely.
    return scene(objects, {"physics": {"gravity": [0, -9.81], "ignoreLayerCollisions": [[8, 8], [9, 9], [10, 10]]}})


def write(path, data):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def main():
    os.makedirs(f"{ROOT}/templates/runner", exist_ok=True)
    base = ragdoll_template()
    for i, skin in enumerate(("zombie", "player", "clown")):
        write(f"{ROOT}/templates/runner/ragdoll_{skin}.json", dressed(base, skin, 8 + i))
    write(f"{ROOT}/templates/runner/blood.json", blood_template())
    write(f"{ROOT}/scenes/FlyMod.json", fly_mod())
    write(f"{ROOT}/scenes/Crush Mod.json", crush_mod())


if __name__ == "__main__":
    main()
