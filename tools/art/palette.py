"""The game's palette and line weights (assets/ART.md lists the same values)."""

# lines (px at 100 px per unit)
LINE = 3          # outline of every world sprite
DETAIL = 2        # seams, folds and other lines inside a shape
LINE_BIG = 4      # ground, scenery and large buildings
LINE_UI = 5       # user-interface pieces, at their reference size
HIGHLIGHT_OPACITY = 0.35

INK = "#1F1A24"
WHITE = "#FFFFFF"
OFFWHITE = "#F4F1EA"

# skin and hair
SKIN_LIGHT = "#F6D1B1"
SKIN_MID = "#E9AE7B"
SKIN_TAN = "#C98B5A"
SKIN_DARK = "#8D5A3B"
SKIN_ZOMBIE = "#9CC46A"
HAIR_BROWN = "#6B4026"
HAIR_BLACK = "#2A2530"
HAIR_GREY = "#B9BEC5"
HAIR_GINGER = "#E8702E"

# colours
RED = "#E5484D"
RED_DARK = "#B3272D"
ORANGE = "#F28C28"
YELLOW = "#F6C945"
GREEN = "#4CB050"
GREEN_DARK = "#2F7A3A"
TEAL = "#2BB3A8"
BLUE = "#3A7BD5"
BLUE_LIGHT = "#7FB2F0"
NAVY = "#2E3F66"
PURPLE = "#8E5BD0"
PINK = "#F07AA8"
CYAN = "#5CE1F2"

# neutrals
LIGHTGREY = "#C9CED6"
GREY = "#8C96A3"
DARKGREY = "#4B5360"
CHARCOAL = "#2E323A"

# materials
WOOD = "#C98A4B"
WOOD_LIGHT = "#E0AA6A"
WOOD_DARK = "#8E5A2E"
METAL = "#A7B1BE"
METAL_LIGHT = "#D3DAE3"
METAL_DARK = "#5E6875"
BRICK = "#C4553B"
BRICK_DARK = "#93402C"
CONCRETE = "#B8B2A7"
CONCRETE_DARK = "#8F897F"
GLASS = "#9ED8F0"

# nature
GRASS = "#6CC24A"
GRASS_DARK = "#3F9A36"
DIRT = "#9A6538"
DIRT_DARK = "#6E4526"
SAND = "#EBC97A"
SAND_DARK = "#C9A25A"
SNOW = "#F3F7FB"
SNOW_SHADE = "#C9DAEA"
ICE = "#A9DDF0"
ROCK = "#8E8A87"
ROCK_DARK = "#66615F"
LEAF = "#4FA63F"
LEAF_DARK = "#347A2E"
ASPHALT = "#4A4E57"

# insides
BLOOD = "#B3141E"
FLESH = "#D9574F"
FLESH_DARK = "#A83A36"
BONE = "#F3EBD8"
BONE_SHADE = "#D8CCB0"
