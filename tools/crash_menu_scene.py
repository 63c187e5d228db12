"""Writes the crash menu scene assets/scenes/StickMain.json: the balance, the level and vehicle
buttons with their price tags, the badges, the confirmation panel, sound and style, and the
background track with its tractor respawn.

    python3 tools/crash_menu_scene.py

The price lists below are the one source of the tags' prices and the badges' lists. Prices are
coins; the reasoning behind them is in the crash menu's issue note.
"""
import json
import os
LEVEL_PRICES = [500, 1000, 1600, 2300, 3100, 4000, 5000, 6200, 8000]
VEHICLE_PRICES = [400, 800, 1300, 1900, 2600, 3400, 4300, 6000]
VEHICLES = [("STARTER", "sprites/vehicles/car1_body.svg"), ("PICKUP", "sprites/vehicles/car2_body.svg"),
            ("SCOOTER", "sprites/ui/crash/vehicle_scooter.svg"), ("MONSTER", "sprites/ui/crash/vehicle_monster.svg"),
            ("BUS", "sprites/ui/crash/vehicle_bus.svg"), ("BATHTUB", "sprites/ui/crash/vehicle_bathtub.svg"),
            ("TANK", "sprites/vehicles/tank_body.svg"), ("NITRO", "sprites/ui/crash/vehicle_nitro.svg"),
            ("TNT TRUCK", "sprites/ui/crash/vehicle_tnt_truck.svg")]

def rt(**kw):
    d = {"type": "RectTransform"}
    d.update(kw)
    return d

def text(t, size, color="#FFFFFF", bold=True, **kw):
    d = {"type": "UiText", "text": t, "fontSize": size, "color": color, "bold": bold}
    d.update(kw)
    return d

def word(key):
    return {"type": "LocaleString", "Key": "crash.menu." + key}

def img(sprite=None, **kw):
    d = {"type": "UiImage"}
    if sprite: d["sprite"] = sprite
    d.update(kw)
    return d

def click(target, type_, method, arg=None):
    b = {"target": target, "type": type_, "method": method}
    if arg is not None: b["arg"] = arg
    return b

CLICK = click("Menu", "MainMenus", "PlayClickSound")

def price_tag(key, price):
    return {"name": "Tag", "components": [
        rt(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], anchoredPosition=[0, 6], sizeDelta=[-12, 46]),
        img("sprites/ui/panel_dark.svg"),
        {"type": "Button", "onClick": [CLICK], "disabledColor": [0.75, 0.75, 0.75, 1]},
        {"type": "ButtonLevel", "Name": key, "price": price}],
        "children": [
            {"name": "Lock", "components": [rt(anchoredPosition=[-48, 0], sizeDelta=[34, 34]), img("sprites/ui/icons/lock.svg", raycastTarget=False)]},
            {"name": "Coin", "components": [rt(anchoredPosition=[-14, 0], sizeDelta=[26, 26]), img("sprites/ui/coin.svg", raycastTarget=False),
                {"type": "Animator", "states": [{"name": "Pulse", "clip": {"length": 0.9, "loop": True, "tracks": [
                    {"path": "", "property": "scale", "keys": [[0, 1, 1], [0.45, 1.3, 1.3], [0.9, 1, 1]]}]}}]}]},
            {"name": "Price", "components": [rt(anchoredPosition=[34, 0], sizeDelta=[64, 34]), text(str(price), 22, "#F6C945", alignment="MiddleLeft")]},
        ]}

def tag_binding(path):
    return click(path, "ButtonLevel", "ConfirmBuy")

def level_button(i):
    x = -340 + 170 * (i % 5)
    y = 76 if i < 5 else -76
    path = f"Canvas/Levels/Board/Level{i + 1}"
    children = [
        {"name": "Number", "components": [rt(anchoredPosition=[0, 16], sizeDelta=[120, 70]), text(str(i + 1), 54)]},
        {"name": "Stars", "components": [rt(anchoredPosition=[0, -38], sizeDelta=[120, 36]),
                                         {"type": "LevelStars", "level": i, "full": "sprites/ui/star.svg", "empty": "sprites/ui/star_empty.svg"}],
         "children": [{"name": f"Star {k + 1}", "components": [rt(anchoredPosition=[-38 + 38 * k, 0], sizeDelta=[34, 34]), img("sprites/ui/star_empty.svg", raycastTarget=False)]} for k in range(3)]},
    ]
    if i > 0:
        tag = price_tag(f"level{i}", LEVEL_PRICES[i - 1])
        tag["components"][2]["onClick"].insert(0, tag_binding(path + "/Tag"))
        children.append(tag)
    return {"name": f"Level{i + 1}", "components": [
        rt(anchoredPosition=[x, y], sizeDelta=[150, 140]),
        img("sprites/ui/button_blue.svg" if i < 9 else "sprites/ui/button_red.svg"),
        {"type": "Button", "onClick": [CLICK, click("Menu", "MainMenus", "NewGame", i)], "disabledColor": [0.8, 0.8, 0.8, 1]}], "children": children}

def vehicle_button(i):
    name, sprite = VEHICLES[i]
    x = -340 + 170 * (i % 5) + (85 if i >= 5 else 0)
    y = 76 if i < 5 else -76
    path = f"Canvas/Vehicles/Board/Vehicle{i + 1}"
    children = [
        {"name": "Picture", "components": [rt(anchoredPosition=[0, 8], sizeDelta=[128, 64]), img(sprite, preserveAspect=True, raycastTarget=False)]},
        {"name": "Label", "components": [rt(anchoredPosition=[0, 50], sizeDelta=[140, 28]), text(name, 20), word(f"vehicle{i}")]},
        {"name": "Chosen", "active": False, "components": [rt(anchorMin=[1, 1], anchorMax=[1, 1], anchoredPosition=[-14, -14], sizeDelta=[40, 40]), img("sprites/ui/icons/check.svg", raycastTarget=False)]},
    ]
    if i > 0:
        tag = price_tag(f"vehicle{i}", VEHICLE_PRICES[i - 1])
        tag["components"][2]["onClick"].insert(0, tag_binding(path + "/Tag"))
        children.append(tag)
    return {"name": f"Vehicle{i + 1}", "components": [
        rt(anchoredPosition=[x, y], sizeDelta=[150, 140]),
        img("sprites/ui/button_purple.svg"),
        {"type": "Button", "onClick": [CLICK, click(path, "VehicleChoice", "Choose")], "disabledColor": [0.8, 0.8, 0.8, 1]},
        {"type": "VehicleChoice", "index": i, "mark": path + "/Chosen"}], "children": children}

def board(name, title, buttons, active):
    return {"name": name, "active": active, "components": [rt(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])], "children": [
        {"name": "Board", "components": [rt(anchoredPosition=[0, -14], sizeDelta=[900, 320]), img("sprites/ui/panel.svg")], "children": buttons}]}

def badge(name, kind, prices, x):
    return {"name": name, "components": [rt(anchorMin=[0.5, 1], anchorMax=[0.5, 1], anchoredPosition=[x, -148], sizeDelta=[1, 1]), {"type": kind, "_push": f"Canvas/Tabs/{name}/Badge", "price": prices}],
            "children": [{"name": "Badge", "components": [rt(anchoredPosition=[118, 34], sizeDelta=[46, 46]), img("sprites/ui/button_red.svg", raycastTarget=False)],
                          "children": [{"name": "Count", "components": [rt(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0], anchoredPosition=[0, 2]), text("0", 24)]}]}]}

def tab(name, label, key, x, show, hide):
    return {"template": "shell/text_button", "name": name, "components": [
        rt(anchorMin=[0.5, 1], anchorMax=[0.5, 1], anchoredPosition=[x, -148], sizeDelta=[250, 66]),
        img("sprites/ui/button_orange.svg"),
        {"type": "Button", "onClick": [CLICK, click("Canvas", "PanelSwitch", "Show", show), click("Canvas", "PanelSwitch", "Hide", hide)]}],
        "children": [{"name": "Label", "components": [text(label, 30), word(key)]}]}

# ---- world ----
profile = [(-30, 0), (8, 0), (13, 0.5), (17, 1.9), (18.2, 2.2), (18.6, 1.6), (19, 0), (30, 0), (33, 0.6), (36, 0), (60, 0), (60, 12)]
strip_v, strip_uv, strip_t, dirt_v, dirt_t = [], [], [], [], []
ground = profile[:-1]
for k in range(len(ground) - 1):
    (x0, y0), (x1, y1) = ground[k], ground[k + 1]
    b = len(strip_v)
    strip_v += [[x0, y0 - 0.9], [x1, y1 - 0.9], [x1, y1 + 0.1], [x0, y0 + 0.1]]
    strip_uv += [[x0 / 4, 0], [x1 / 4, 0], [x1 / 4, 1], [x0 / 4, 1]]
    strip_t += [b, b + 1, b + 2, b, b + 2, b + 3]
    d = len(dirt_v)
    dirt_v += [[x0, -12], [x1, -12], [x1, y0 - 0.8 if False else y1 - 0.8], [x0, y0 - 0.8]]
    dirt_t += [d, d + 1, d + 2, d, d + 2, d + 3]

def sprite_obj(name, sprite, pos, order, scale=None, flip=False, color=None):
    c = {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}
    if flip: c["flipX"] = True
    if color: c["color"] = color
    o = {"name": name, "position": pos, "components": [c]}
    if scale: o["scale"] = scale
    return o

world = [
    {"template": "shell/carrier", "name": "Carrier"},
    {"template": "shell/ads", "name": "Ads"},
    {"name": "Language", "components": [{"type": "LocalizationManager", "languageFile": "lang/crash_menu.xml"}]},
    {"name": "Camera Rig", "position": [-8, 0, 0], "components": [{"type": "CameraFocus"}], "children": [
        {"name": "Main Camera", "tag": "MainCamera", "position": [0, 3.2, -10], "components": [
            {"type": "Camera", "orthographicSize": 5, "backgroundColor": "#7FB2F0"},
            {"type": "Vignette", "intensity": 0.15},
            {"type": "CamEffect", "_black": "Black:FullScreenImage"}]}]},
    {"name": "Black", "components": [{"type": "FullScreenImage", "color": [0, 0, 0, 0], "sortingOrder": 10}]},
    {"name": "Sky", "position": [0, 0, 30], "components": [
        {"type": "MeshFilter", "mesh": {"vertices": [[-60, -4], [90, -4], [90, 30], [-60, 30]], "uv": [[0, 0], [1, 0], [1, 1], [0, 1]], "triangles": [0, 1, 2, 0, 2, 3]}},
        {"type": "MeshRenderer", "sortingOrder": -100, "texture": "sprites/ground/meadow/sky.svg"}]},
    {"name": "Backdrop", "position": [0, 0, 25], "components": [
        {"type": "MeshFilter", "mesh": {"vertices": [[-60, -0.5], [90, -0.5], [90, 5.5], [-60, 5.5]], "uv": [[0, 0], [1, 0], [1, 1], [0, 1]], "triangles": [0, 1, 2, 0, 2, 3]}},
        {"type": "MeshRenderer", "sortingOrder": -90, "texture": "sprites/ground/meadow/backdrop.svg", "textureScale": [7, 1]}]},
]
for k, (x, y, s) in enumerate([(-24, 9, 1.1), (-10, 11, 0.8), (4, 9.5, 1.3), (20, 11.5, 0.9), (36, 9, 1.2), (52, 10.5, 1.0)]):
    world.append(sprite_obj(f"Cloud {k + 1}", "sprites/ground/cloud.svg", [x, y, 28], -95, s, color="#FFFFFFE6"))
for k, (kind, x, y, flip) in enumerate([("tree", -22, 1.9, False), ("bush", -15, 0.45, True), ("tree", -4, 1.9, True), ("rock", 3, 0.3, False),
                                         ("tree", 24, 1.9, False), ("bush", 28, 0.45, False), ("tree", 41, 1.9, True), ("rock", 47, 0.3, True), ("bush", 53, 0.45, False)]):
    world.append(sprite_obj(f"{kind.title()} {k + 1}", f"sprites/ground/meadow/{kind}.svg", [x, y, 20], -50, flip=flip))
world += [
    {"name": "Ground", "layer": 11, "components": [
        {"type": "EdgeCollider2D", "points": [list(p) for p in profile], "friction": 0.9}], "children": [
        {"name": "Strip", "position": [0, 0, 15], "components": [
            {"type": "MeshFilter", "mesh": {"vertices": strip_v, "uv": strip_uv, "triangles": strip_t}},
            {"type": "MeshRenderer", "sortingOrder": -10, "texture": "sprites/ground/meadow/strip.svg"}]},
        {"name": "Dirt", "position": [0, 0, 15], "components": [
            {"type": "MeshFilter", "mesh": {"vertices": dirt_v, "uv": [[0, 0]] * len(dirt_v), "triangles": dirt_t}},
            {"type": "MeshRenderer", "sortingOrder": -11, "color": "#9A6538"}]}]},
    {"name": "Start", "position": [-8, 1.3, 0]},
    {"name": "Respawn Zone", "position": [44, 3, 0], "components": [
        {"type": "BoxCollider2D", "size": [2, 8], "isTrigger": True},
        {"type": "RespawnMenu", "_point": "Start", "_zombie": "crash/menu/rider", "_tractor": "crash/menu/tractor"}]},
    {"name": "Menu", "components": [
        {"type": "SoundSource", "playOnAwake": False},
        {"type": "MainMenus", "IsScoreWordShow": True, "_txtScore": "Canvas/Coins/Amount:UiText", "_sfxClick": "sounds/click.wav"},
        {"type": "BuyLevel", "_okBuy": "Canvas/Confirm/Board/Buy:Button", "_noBuy": "Canvas/Confirm/Board/No:Button",
         "_panelBuy": "Canvas/Confirm", "_clip": "sounds/coin.wav", "_txtPrice": "Canvas/Confirm/Board/Price:UiText"}]},
]

ui = {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "PanelSwitch"}], "children": [
    {"template": "shell/icon_button", "name": "Back", "components": [
        rt(anchorMin=[0, 1], anchorMax=[0, 1], pivot=[0, 1], anchoredPosition=[22, -22], sizeDelta=[84, 84]),
        img("sprites/ui/icons/back.svg"), {"type": "Button", "onClick": [CLICK, click("Canvas/Back", "lvlButton", "LoadLevel")]}, {"type": "lvlButton"}]},
    {"template": "shell/panel_title", "name": "Title", "components": [rt(anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1], anchoredPosition=[0, -12], sizeDelta=[520, 100])],
     "children": [{"name": "Label", "components": [rt(anchoredPosition=[0, 8], sizeDelta=[440, 56]), text("STICKMAN CRASH", 36), word("title")]}]},
    {"name": "Coins", "components": [rt(anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], anchoredPosition=[-20, -22], sizeDelta=[230, 70]), img("sprites/ui/panel_dark.svg")],
     "children": [
         {"name": "Coin", "components": [rt(anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], anchoredPosition=[6, 0], sizeDelta=[62, 62]), img("sprites/ui/coin.svg", raycastTarget=False)]},
         {"name": "Amount", "components": [rt(anchorMin=[1, 0.5], anchorMax=[1, 0.5], pivot=[1, 0.5], anchoredPosition=[-16, 0], sizeDelta=[150, 60]), text("0", 36, alignment="MiddleRight")]}]},
    {"name": "Tabs", "components": [rt(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])], "children": [
        tab("LevelsTab", "LEVELS", "levels", -140, "Canvas/Levels", "Canvas/Vehicles"),
        tab("VehiclesTab", "VEHICLES", "vehicles", 140, "Canvas/Vehicles", "Canvas/Levels"),
        badge("LevelBadge", "PushLevel", LEVEL_PRICES, -140),
        badge("VehicleBadge", "PushVehicle", VEHICLE_PRICES, 140)]},
    board("Levels", "LEVELS", [level_button(i) for i in range(10)], True),
    board("Vehicles", "VEHICLES", [vehicle_button(i) for i in range(9)], False),
    {"template": "shell/icon_button", "name": "Sound", "components": [
        rt(anchorMin=[0, 0], anchorMax=[0, 0], pivot=[0, 0], anchoredPosition=[22, 22], sizeDelta=[84, 84]),
        img("sprites/ui/icons/sound_on.svg"), {"type": "Button", "onClick": [CLICK, click("Canvas/Sound", "SoundOptions", "ChangeSound")]},
        {"type": "SoundOptions", "_spOn": "sprites/ui/icons/sound_on.svg", "_spOff": "sprites/ui/icons/sound_off.svg"}]},
    {"name": "Style", "components": [rt(anchorMin=[1, 0], anchorMax=[1, 0], pivot=[1, 0], anchoredPosition=[-22, 22], sizeDelta=[300, 84]), img("sprites/ui/panel_dark.svg")], "children": [
        {"name": "Label", "components": [rt(anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], anchoredPosition=[16, 0], sizeDelta=[100, 40]), text("STYLE", 24, alignment="MiddleLeft"), word("style")]}] + [
        {"name": f"Style{k + 1}", "components": [rt(anchorMin=[0, 0.5], anchorMax=[0, 0.5], anchoredPosition=[140 + 56 * k, 0], sizeDelta=[48, 48]),
                                              img(f"sprites/ui/button_{c}.svg"), {"type": "Button", "onClick": [CLICK, click("Menu", "MainMenus", "ChangeStyle", k)]}]}
        for k, c in enumerate(["red", "blue", "green"])]},
    {"name": "Confirm", "active": False, "components": [rt(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])], "children": [
        {"name": "Dim", "components": [rt(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0]), img(color=[0.08, 0.07, 0.12, 0.65])]},
        {"name": "Board", "components": [rt(sizeDelta=[620, 340]), img("sprites/ui/panel_dark.svg")], "children": [
            {"name": "Question", "components": [rt(anchoredPosition=[0, 100], sizeDelta=[540, 50]), text("Unlock it for", 34), word("unlock")]},
            {"name": "Coin", "components": [rt(anchoredPosition=[-84, 26], sizeDelta=[76, 76]), img("sprites/ui/coin.svg", raycastTarget=False)]},
            {"name": "Price", "components": [rt(anchoredPosition=[46, 26], sizeDelta=[170, 70]), text("0", 48, "#F6C945", alignment="MiddleLeft")]},
            {"template": "shell/text_button", "name": "Buy", "components": [rt(anchoredPosition=[-140, -100], sizeDelta=[230, 84]),
                {"type": "Button", "onClick": [click("Canvas", "PanelSwitch", "Hide", "Canvas/Confirm")]}],
             "children": [{"name": "Label", "components": [text("BUY", 36), word("buy")]}]},
            {"template": "shell/text_button", "name": "No", "components": [rt(anchoredPosition=[140, -100], sizeDelta=[230, 84]), img("sprites/ui/button_red.svg"),
                {"type": "Button", "onClick": [CLICK, click("Canvas", "PanelSwitch", "Hide", "Canvas/Confirm"), click("Menu", "BuyLevel", "ButtonNo")]}],
             "children": [{"name": "Label", "components": [text("NO", 36), word("no")]}]}]}]},
]}

scene = {"mode": "crash",
         "settings": {"screen": {"orientation": "Landscape"}, "physics": {"gravity": [0, -20], "continuous": False, "ignoreLayerCollisions": [[9, 12], [12, 12]]}},
         "objects": world + [ui]}
out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "scenes", "StickMain.json")
with open(out, "w", encoding="utf-8") as f:
    json.dump(scene, f, indent=1, ensure_ascii=False)
    f.write("\n")
