"""The rescue labels' keys in the language table (assets/lang/rescue.xml): every generated label
whose English text is listed here gets a LocaleString with its key."""

KEYS = {
    "DRAG FROM YOUR HERO, LET GO TO THROW": "rescue.tip",
    "DO NOT HIT THE INNOCENT!": "rescue.innocent",
    "CUT THE ROPE!": "rescue.cutrope",
    "DROP THE BALL ON THE PLATE TO OPEN THE GATE": "rescue.plate",
    "THE LIFT GOES UP AND DOWN: TIME YOUR THROW": "rescue.lift",
    "THROW A GRENADE: ITS BLAST GOES THROUGH WALLS": "rescue.grenade",
    "A BALLOON LIFTS WHAT IT TIES TO: SEND HIM AWAY": "rescue.balloon",
    "SHOOT AN ARROW INTO THE CROSSBOW": "rescue.crossbow",
    "STRIKE THE TARGET, THEN SHOOT INTO THE BLUE PORTAL": "rescue.portal",
    "DROP THE SAW": "rescue.saw",
    "WATCH THE BEAM AND THE PLATFORM: TIME YOUR THROWS": "rescue.movers",
    "A PINNED BALLOON LETS HIM GO: DROP HIM ON THE SPIKES": "rescue.pinned",
    "LEVEL COMPLETE": "rescue.complete",
    "LEVEL FAILED": "rescue.failed",
    "THE ENEMIES GOT AWAY": "rescue.gotaway",
    "SKIP LEVEL": "rescue.skip",
    "NEXT": "rescue.next",
    "RETRY": "rescue.retry",
    "HOME": "rescue.home",
    "PAUSED": "rescue.paused",
    "RESUME": "rescue.resume",
    "EXTRA RAGDOLL": "rescue.extra",
    "NOT ENOUGH COINS": "rescue.lowcoins",
}


def localize(o):
    """Adds a LocaleString beside every UiText of `o` and below it whose text has a key."""
    comps = o.get("components", [])
    for c in comps:
        if c.get("type") == "UiText" and c.get("text") in KEYS:
            comps.append({"type": "LocaleString", "Key": KEYS[c["text"]]})
            break
    for child in o.get("children", []):
        localize(child)
    return o


LANGUAGE = {"name": "Language", "components": [{"type": "LocalizationManager", "languageFile": "lang/rescue.xml"}]}
