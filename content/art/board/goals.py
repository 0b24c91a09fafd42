"""Icons for goals that are not one particular cell, and the tick of a goal that is met."""

from itertools import combinations_with_replacement

from art.board.cell import cell
from art.board.obstacles import thin_ice
from art.board.pieces import colour_bomb
from kit.finishes import glint, jelly
from kit.lettering import lettering
from kit.palette import BERRY, GO, GOLD, ICE, WHITE, Shades
from kit.svg import clip, disc, document, group, line, linear, path, placed, polygon, rect, rounded_box, star

# Specials of any colour count, so their icons have a colour and a shape that no piece has.
_ANY = Shades("#d4c0ff", "#8c5cf0", "#45209c")


def _sweeper():
    outline = rounded_box(-21, -21, 42, 42, 14)
    stripes = group(*(rect(-22, y, 44, 5, fill=WHITE) for y in (-13.5, -2.5, 8.5)), clip_path=clip(path(outline)))
    head = path(polygon([(32, 0), (19, -13), (19, 13)], 0.16), fill=GOLD.base, stroke=GOLD.dark, stroke_width=1.8)
    return group(jelly(outline, _ANY, 21), stripes, line(outline, _ANY.dark, 2), head, placed(head, rotate=180))


def _area_bomb():
    rosette = star(32, 22.5, 10, 0.14)
    return group(
        path(rosette, fill=linear(WHITE, GOLD.light, GOLD.base), stroke=GOLD.dark, stroke_width=1.8),
        jelly(disc(17), _ANY, 17),
        glint(-7, -8, size=5),
    )


def _pair(first, second):
    return group(
        placed(first, x=-11, y=-11, scale=0.65),
        placed(second, x=11, y=11, scale=0.65),
        placed(lettering("+", 28, outlines=[(BERRY.dark, 2.6)]), x=19, y=-20),
    )


def _tick():
    stroke = "M-20 2L-6 17L21-17"
    return line(stroke, WHITE, 20) + line(stroke, GO.dark, 15) + line(stroke, linear(GO.light, GO.base), 10.5)


def declare(catalog):
    specials = {"hv": _sweeper(), "range": _area_bomb(), "5xiao": colour_bomb()}
    for name in ("hv", "range"):
        catalog.picture(f"play_target_{name}", cell(specials[name]))
    for first, second in combinations_with_replacement(specials, 2):
        catalog.picture(f"play_target_{first}_{second}", cell(_pair(specials[first], specials[second])))
    outline = rect(-31, -31, 62, 62, 9, fill="none", stroke=ICE.dark, stroke_width=3)
    catalog.picture("play_target_boli", cell(placed(thin_ice(opacity=1), outline, scale=0.86)))
    catalog.picture("play_yes", document(64, 64, _tick(), centred=True))
