"""Conveyor belts. The straight piece runs to the right; the corner comes from the left and leaves at the top."""

import math

from art.board.cell import CELL, HALF
from kit.palette import GOLD, WHITE
from kit.svg import document, line, placed

_FRAMES = 4
_SLATS = 4
# The belt's cross-section as strokes along its middle, widest first.
_COATS = ((63, "#1c2450"), (60, "#e8eefc"), (56, "#9aa8d4"), (53, "#1c2450"), (50, "#3c6c9c"))


def _along_straight(fraction):
    return {"x": CELL * fraction - HALF}


def _along_corner(fraction):
    angle = fraction * math.pi / 2
    return {"x": HALF * math.sin(angle) - HALF, "y": HALF * math.cos(angle) - HALF, "rotate": -90 * fraction}


def _slat(index):
    if index % 2:
        return line("M0-24V24", "#2c5080", 1.6)
    return line("M-6-20L5 0L-6 20", "#1c2450", 8) + line("M-6-20L5 0L-6 20", GOLD.base, 5)


def _belt(middle, along, frame):
    """Every second slat is an arrow, so the four frames move the belt by two slats.

    The belt rests on the first and the last frame, which are alike: their arrows show between the pieces.
    """
    shift = 2 * frame / (_FRAMES - 1)
    coats = (line(middle, colour, width, stroke_linecap="butt") for width, colour in _COATS)
    slats = (placed(_slat(index), **along((index + shift) / _SLATS)) for index in range(-2, _SLATS + 1))
    rivets = (placed(line("M0-28.5v0M0 28.5v0", WHITE, 2.4), **along(at)) for at in (0.25, 0.75))
    return document(CELL, CELL, *coats, *slats, *rivets, centred=True)


def declare(catalog):
    for frame in range(_FRAMES):
        straight = _belt(f"M{-HALF} 0H{HALF}", _along_straight, frame)
        corner = _belt(f"M{-HALF} 0A{HALF} {HALF} 0 0 0 0 {-HALF}", _along_corner, frame)
        catalog.picture(f"game_map_path_node_side{frame + 1}", straight)
        catalog.picture(f"game_map_path_node_coner{frame + 1}", corner)
