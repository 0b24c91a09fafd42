"""The tutorial's speech bubble and pointing hand."""

from kit.palette import BERRY, CREAM, GOLD, SHADOW, WHITE
from kit.svg import circle, document, group, line, linear, outlined, path, placed, rect


def _bubble():
    """Dark, because the game writes on it in white, to within 15 units of the picture's edge."""
    outline = (
        "M33 18H387Q417 18 417 48V146Q417 176 387 176H112Q88 195 48 196Q64 188 66 176H33Q3 176 3 146V48Q3 18 33 18Z"
    )
    return document(
        420,
        200,
        outlined(outline, linear("#e8488e", "#b02464"), CREAM.light, 5),
        rect(18, 26, 384, 26, 13, fill=linear((0, WHITE, 0.3), (1, WHITE, 0))),
    )


def _hand():
    """A gloved hand whose fingertip is the picture's top-left corner."""
    glove = (
        "M-11 11A11 11 0 0 1 11 11V40C16 33 28 35 29 44C35 38 45 41 45 50C52 46 59 50 59 58V76C59 90 52 96 49 104H2"
        "C-6 94-20 82-29 67C-35 56-22 49-11 66Z"
    )
    edge = "#6a4a8c"
    hand = group(
        placed(path(glove, fill=SHADOW, opacity=0.3), x=-1, y=4),
        outlined(glove, linear(WHITE, (0.55, WHITE), (1, "#ded2f2"), end=(0.6, 1)), edge, 3),
        line("M11 40V56M29 44V58M45 50V61M-11 66V72", edge, 2.5),
        rect(-4, 99, 59, 19, 8, fill=linear(BERRY.light, BERRY.base), stroke=BERRY.dark, stroke_width=3),
        circle(43, 108.5, 4, fill=GOLD.light),
    )
    return document(112, 112, placed(hand, x=5.5, y=5.5, rotate=-30, scale=0.88))


def declare(catalog):
    catalog.picture("ui_novice_guidance", _bubble())
    catalog.picture("ui_novice_hand", _hand())
