"""Writes the rescue levels' in-level screen, assets/templates/rescue/in_game_ui.json: the HUD
(pause, level number, enemies left, coins, the knife button and its count) and the won, lost and
pause panels.

    python3 tools/rescue/screen.py
"""
import json
import os

from words import localize

OUT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "templates",
                                    "rescue", "in_game_ui.json"))
R = "Screen"
UI = "InGameUI"
INK = "#1F1A24"


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos),
         "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def text(name, value, pos, size, font=32, color="#FFFFFF", anchor=(0.5, 0.5), align=None):
    t = {"type": "UiText", "text": value, "fontSize": font, "color": color, "bold": True}
    if align:
        t["alignment"] = align
    return {"name": name, "components": [rect(pos, size, anchor), t]}


def image(name, sprite, pos, size, anchor=(0.5, 0.5), color=None, raycast=False):
    img = {"type": "UiImage", "sprite": sprite, "raycastTarget": raycast, "preserveAspect": True}
    if color:
        img["color"] = color
    return {"name": name, "components": [rect(pos, size, anchor), img]}


def click(method, target=R, kind=UI):
    return {"type": "Button", "onClick": [{"target": target, "type": kind, "method": method}]}


def button(name, label, pos, method, sprite="button_green", size=(300, 88), icon=None, target=R, kind=UI):
    children = [{"name": "Label", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [30 if icon else 0, 4],
         "sizeDelta": [-40 - (60 if icon else 0), -20]},
        {"type": "UiText", "text": label, "fontSize": 32, "color": "#FFFFFF", "bold": True}]}]
    if icon:
        children.append(image("Icon", f"sprites/ui/icons/{icon}.svg", (-size[0] / 2 + 50, 2), (56, 56)))
    return {"name": name,
            "components": [rect(pos, size), {"type": "UiImage", "sprite": f"sprites/ui/{sprite}.svg"},
                           click(method, target, kind)],
            "children": children}


def panel(name, title, extra, buttons, components=(), active=False):
    board = {"name": "Board", "components": [rect((0, -10), (620, 520)),
                                             {"type": "UiImage", "sprite": "sprites/ui/panel.svg"}],
             "children": [{"name": "Title", "components": [rect((0, 250), (460, 104)),
                                                           {"type": "UiImage", "sprite": "sprites/ui/panel_ribbon.svg",
                                                            "raycastTarget": False}],
                           "children": [text("Label", title, (0, 8), (380, 56), font=34)]}] + extra + buttons}
    return {"name": name, "active": active,
            "components": [stretch(), {"type": "UiImage", "color": "#10141CB0"}] + list(components),
            "children": [board]}


def hud():
    top_left = (0, 1)
    top_right = (1, 1)
    return {"name": "HUD", "components": [stretch()], "children": [
        {"name": "Pause", "components": [rect((70, -64), (88, 88), top_left),
                                         {"type": "UiImage", "sprite": "sprites/ui/icons/pause.svg"},
                                         click("PauseButton")]},
        {"name": "Enemies", "components": [rect((250, -64), (180, 76), top_left),
                                           {"type": "UiImage", "sprite": "sprites/ui/panel_dark.svg", "raycastTarget": False}],
         "children": [image("Face", "sprites/skins/zombie/head.svg", (-50, 0), (60, 64)),
                      text("Count", "0", (30, 2), (90, 60), font=40)]},
        text("Level", "LEVEL 1", (0, -60), (420, 70), font=48, anchor=(0.5, 1)),
        {"name": "Coins", "components": [rect((-130, -64), (220, 76), top_right),
                                         {"type": "UiImage", "sprite": "sprites/ui/panel_dark.svg", "raycastTarget": False}],
         "children": [image("Coin", "sprites/ui/coin.svg", (-70, 0), (56, 56)),
                      text("Amount", "0", (25, 2), (130, 60), font=36)]},
        {"name": "KnifeButton", "components": [rect((80, -205), (130, 130), (0, 1)),
                                               {"type": "UiImage", "sprite": "sprites/ui/button_white.svg"},
                                               click("ArrowButton")],
         "children": [image("Knife", "sprites/rescue/knife.svg", (0, 10), (120, 40)),
                      text("Count", "0", (40, -42), (70, 50), font=36, color=INK),
                      image("Selected", "sprites/ui/select_arrow.svg", (0, -92), (44, 44))]},
        {"name": "BaloonButton", "components": [rect((360, -205), (130, 130), (0, 1)),
                                                {"type": "UiImage", "sprite": "sprites/ui/button_white.svg"},
                                                click("BaloonButton")],
         "children": [image("Balloon", "sprites/rescue/balloon.svg", (-8, 8), (70, 90)),
                      text("Count", "0", (40, -42), (70, 50), font=36, color=INK),
                      image("Selected", "sprites/ui/select_arrow.svg", (0, -92), (44, 44))]},
        {"name": "BombButton", "components": [rect((220, -205), (130, 130), (0, 1)),
                                              {"type": "UiImage", "sprite": "sprites/ui/button_white.svg"},
                                              click("BombButton")],
         "children": [image("Bomb", "sprites/props/bomb.svg", (-8, 8), (70, 86)),
                      text("Count", "0", (40, -42), (70, 50), font=36, color=INK),
                      image("Selected", "sprites/ui/select_arrow.svg", (0, -92), (44, 44))]},
    ]}


def main():
    won = panel("GameWon", "LEVEL COMPLETE",
                [image("Coin", "sprites/ui/coin.svg", (-60, 120), (80, 80)), text("Reward", "+150", (40, 122), (160, 70), font=48, color="#F28C28"),
                 image("Stars", "sprites/ui/star.svg", (0, 30), (110, 110))],
                [button("Next", "NEXT", (0, -70), "NextLevel", icon="play"),
                 button("Retry", "RETRY", (-150, -170), "Restart", "button_blue", (270, 80), "restart"),
                 button("Home", "HOME", (150, -170), "HomeButton", "button_orange", (270, 80), "home")],
                components=[{"type": "LevelComplete"}])
    lost = panel("GameOver", "LEVEL FAILED",
                 [text("Why", "THE ENEMIES GOT AWAY", (0, 130), (520, 60), font=30, color=INK)],
                 [button("Video", "SKIP LEVEL", (0, 20), "PlayRewardVideo", "button_purple", (360, 88), "video"),
                  button("Retry", "RETRY", (-150, -120), "Restart", "button_green", (270, 80), "restart"),
                  button("Home", "HOME", (150, -120), "HomeButton", "button_orange", (270, 80), "home")])
    d = f"{R}/Canvas/Pause/Board"
    shop = {"name": "Extra", "components": [rect((0, -135), (560, 150)),
                                            {"type": "UiImage", "sprite": "sprites/ui/panel_dark.svg", "raycastTarget": False},
                                            {"type": "DeathLevel", "RegdollDeath": "rescue/regdoll_death",
                                             "LowCoinPannel": f"{d}/Extra/LowCoins", "ADD": f"{d}/Extra/Buy",
                                             "TottalRagdoll": f"{d}/Extra/Total:UiText", "CoinText": f"{d}/Extra/Coins:UiText",
                                             "XSpawnPostion": [0, -0.8, 0.8, -1.6, 1.6, -2.4, 2.4, -3.2, 3.2, -4, 4, -4.8]}],
            "children": [text("Caption", "EXTRA RAGDOLL", (-120, 40), (300, 44), font=26),
                         text("Total", "x 1", (-120, -5), (200, 44), font=30),
                         text("Coins", "0$", (-120, -45), (240, 40), font=26, color="#F6C945"),
                         button("Buy", "100$", (150, 10), "Next", "button_yellow", (220, 80), "coin", f"{d}/Extra", "DeathLevel"),
                         {"name": "LowCoins", "active": False, "components": [rect((150, -45), (260, 40))],
                          "children": [text("Label", "NOT ENOUGH COINS", (0, 0), (260, 40), font=20, color="#E5484D")]}]}
    pause = panel("Pause", "PAUSED", [shop],
                  [button("Resume", "RESUME", (0, 130), "Resume", icon="play"),
                   button("Retry", "RETRY", (-150, 20), "Restart", "button_blue", (270, 80), "restart"),
                   button("Home", "HOME", (150, 20), "HomeButton", "button_orange", (270, 80), "home")])
    c = f"{R}/Canvas"
    screen = {
        "name": R,
        "components": [{
            "type": "InGameUI",
            "LevelModeHUD": f"{c}/HUD", "GameOverUi": f"{c}/GameOver", "GameWonUi": f"{c}/GameWon", "PauseUi": f"{c}/Pause",
            "LevelNO": f"{c}/HUD/Level:UiText", "ScoreText": f"{c}/HUD/Enemies/Count:UiText",
            "Coins": f"{c}/HUD/Coins/Amount:UiText", "KnifeCount": f"{c}/HUD/KnifeButton/Count:UiText",
            "selectedknife": f"{c}/HUD/KnifeButton/Selected",
            "BombCount": f"{c}/HUD/BombButton/Count:UiText", "selectedbomb": f"{c}/HUD/BombButton/Selected",
            "BaloonCount": f"{c}/HUD/BaloonButton/Count:UiText", "selectedbaloon": f"{c}/HUD/BaloonButton/Selected",
        }],
        "children": [{"name": "Canvas", "components": [{"type": "Canvas", "sortingOrder": 10}], "children": [hud(), won, lost, pause]}],
    }
    with open(OUT, "w") as f:
        json.dump(localize(screen), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
