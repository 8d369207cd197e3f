"""Colours shared by all of the game's art."""


def mix(a, b, t):
    """Blend two #rrggbb colours; t = 0 gives a, t = 1 gives b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def lighter(color, t):
    return mix(color, "#ffffff", t)


def darker(color, t):
    return mix(color, "#000000", t)


# Night sky of the menus.
SKY_TOP = "#140a36"
SKY_MID = "#2a1470"
SKY_LOW = "#4a1f9e"

# Gold accents.
GOLD_LIGHT = "#fff3b0"
GOLD = "#ffcc33"
GOLD_DEEP = "#f59e0b"
GOLD_DARK = "#9a5b00"

# Column colours of the called-number board: B, I, N, G, O.
COLUMN = {
    "b": "#e8343f",
    "i": "#ffc81e",
    "n": "#2fb84f",
    "g": "#2a7fe8",
    "o": "#d62fae",
}

GREEN = "#35c45a"
RED = "#e8343f"
PURPLE = "#7b3fe4"
WHITE = "#ffffff"
INK = "#2b1745"
