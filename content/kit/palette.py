"""The game's colours: a bright patisserie in the clouds."""

from typing import NamedTuple


class Shades(NamedTuple):
    """A material: where the light hits it, its own colour, and its edge."""

    light: str
    base: str
    dark: str


RED = Shades("#ff8a80", "#f0283c", "#9c0a26")
ORANGE = Shades("#ffd08a", "#ff8a1e", "#b8480a")
GREEN = Shades("#c4f78a", "#4cc832", "#1c7a1e")
BLUE = Shades("#9be4ff", "#2496f5", "#0f4aa8")
YELLOW = Shades("#fffbb0", "#ffd620", "#c98400")
PINK = Shades("#ffc2f2", "#e856d8", "#8e1c9a")

# In the order of the piece colours 1 to 6.
PIECE_COLOURS = {"red": RED, "orange": ORANGE, "green": GREEN, "blue": BLUE, "yellow": YELLOW, "pink": PINK}

CREAM = Shades("#fffaf0", "#ffe6bd", "#b8702a")
BERRY = Shades("#ff86b6", "#e23a82", "#9c1c56")
GO = Shades("#9dee52", "#34ab26", "#1f7a1c")
GOLD = Shades("#fff2a0", "#ffc21e", "#a86400")
SPONGE = Shades("#ffdf9e", "#d8944a", "#96561c")
CHOCOLATE = Shades("#a8744a", "#7a3a14", "#4a2008")
ICE = Shades("#f2fdff", "#86d4fa", "#4a9ad4")

WHITE = "#ffffff"
INK = CHOCOLATE.base
SHADOW = "#2a1050"
SKY = ("#5ab8ff", "#a8dcff", "#ffd9ee")


def mix(first, second, amount):
    """The colour `amount` of the way from one "#rrggbb" to another."""
    pairs = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()
