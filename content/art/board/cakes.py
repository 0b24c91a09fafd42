"""The layer cake. Each hit takes a layer, a cherry and some height, and uncovers another flavour."""

from typing import NamedTuple

from art.board.cell import cell
from kit.finishes import drop_shadow
from kit.palette import BERRY, CHOCOLATE, CREAM, GOLD, RED, SPONGE, WHITE, Shades
from kit.svg import circle, clip, group, line, linear, path, placed, radial, rect, rounded_box


class Flavour(NamedTuple):
    sponge: Shades
    filling: str
    icing: Shades


_VANILLA = Shades(WHITE, "#fff0dc", "#c89a68")
_STRAWBERRY = Shades("#ffd0e4", "#ff86b6", BERRY.dark)
_BLUEBERRY = Shades("#dccbff", "#9d7cf4", "#54349c")
_COCOA = Shades("#c88c58", "#96562a", CHOCOLATE.dark)
_DARK_COCOA = Shades("#744028", "#46200e", "#240e04")

# From the toughest to the weakest.
FLAVOURS = (
    Flavour(_DARK_COCOA, GOLD.base, GOLD),
    Flavour(_COCOA, CREAM.light, _DARK_COCOA),
    Flavour(SPONGE, _BLUEBERRY.dark, _BLUEBERRY),
    Flavour(SPONGE, CREAM.light, _STRAWBERRY),
    Flavour(SPONGE, BERRY.base, _VANILLA),
)
_BOTTOM = 27
_ICING_DEPTH = 13


def cherry():
    shine = radial(*RED, centre=(0.35, 0.3), radius=0.8)
    return circle(0, 0, 5, fill=shine, stroke=RED.dark, stroke_width=1) + circle(-1.7, -1.8, 1.3, fill=WHITE)


def _icing(shades):
    drips = "".join(f"c0 {drop} -8 {drop} -8 0c0-3.5-4.5-3.5-4.5 0" for drop in (6, 9, 5, 10))
    outline = f"M-29 8q0-8 8-8h42q8 0 8 8v{_ICING_DEPTH - 8}{drips}c0 7-8 7-8 0Z"
    return group(
        placed(path(outline, fill=CHOCOLATE.dark, opacity=0.3), y=1.8, scale=(0.95, 1)),
        path(outline, fill=linear(shades.light, shades.base), stroke=shades.dark, stroke_width=1.4),
        line("M-25 9q0-5 5-5.5h8", WHITE, 2, opacity=0.7),
    )


def _sponge(flavour, top, layers):
    outline, sponge = rounded_box(-27.5, top + 2, 55, _BOTTOM - top - 2, 5), flavour.sponge
    first = top + _ICING_DEPTH + 3
    pitch = (_BOTTOM - first) / (layers + 0.7)
    wave = "q5 2 10 0" + "t10 0" * 5
    fillings = (f"M-30 {first + pitch * (layer + 0.75):.1f}{wave}" for layer in range(layers))
    return group(
        path(outline, fill=linear(sponge.light, sponge.light, sponge.base)),
        group(*(line(each, flavour.filling, min(5, pitch * 0.42)) for each in fillings), clip_path=clip(path(outline))),
        path(outline, fill="none", stroke=sponge.dark, stroke_width=1.6),
    )


def cake(hits_left):
    flavour, top = FLAVOURS[-hits_left], -16 - 2.2 * hits_left
    plate = rounded_box(-31, _BOTTOM - 1.5, 62, 5, 2.5)
    cherries = (placed(cherry(), x=(index - (hits_left - 1) / 2) * 11, y=top + 1) for index in range(hits_left))
    return group(
        drop_shadow(plate, drop=1, softness=0.6),
        _sponge(flavour, top, hits_left),
        rect(-31, _BOTTOM - 1.5, 62, 5, 2.5, fill=linear(WHITE, "#c8d0f0"), stroke="#7c7cb8", stroke_width=0.8),
        placed(_icing(flavour.icing), y=top),
        *cherries,
    )


def declare(catalog):
    for stage in range(len(FLAVOURS)):
        catalog.picture(f"game_cell_type_yanshi{stage + 1}", cell(cake(len(FLAVOURS) - stage)))
