"""The lucky wheel, its rim and arrow, and the pictures of its prizes."""

from art.ui import boosters, hoards
from art.ui.buttons import AZURE, round_face
from art.ui.glyphs import GLYPHS, sign
from art.ui.treasure import coin, gold_star, heart, icon
from kit.finishes import glint
from kit.lettering import lettering
from kit.palette import BERRY, CHOCOLATE, CREAM, GOLD, PIECE_COLOURS, RED, SHADOW, WHITE, mix
from kit.svg import circle, document, group, line, linear, outlined, path, placed, polar, radial

RADIUS = 236
SECTOR_ANGLE = 30
# A spin for sector i ends with the wheel turned clockwise by this, plus i sectors, plus a part of one more.
_FIRST_STOP = 270
_BULBS = 24
_PRIZE_PIXELS = 168
_AMOUNT_SIZE = 22


def _gold(amount, hoard):
    figures = lettering(str(amount), _AMOUNT_SIZE, outlines=[(CHOCOLATE.dark, _AMOUNT_SIZE * 0.13)])
    return placed(hoard(coin()), y=-7, scale=0.5) + placed(figures, y=20)


def _free_spin():
    return placed(round_face(84, AZURE), placed(sign(GLYPHS["ui_retry"]), y=-3, scale=1.1), scale=0.68)


def _prizes():
    """Each sector's drawing, and the picture that shows it when won; boosters are shown by their own icons."""
    return (
        (_free_spin(), "apin_time_01"),
        (_gold(50, hoards.pair), "apin_time_02"),
        (boosters.cross(), None),
        (_gold(100, hoards.handful), "apin_time_04"),
        (boosters.five_moves(), None),
        (_gold(200, hoards.pile), "apin_time_06"),
        (boosters.hammer(), None),
        (_gold(300, hoards.cupcake_case), "apin_time_08"),
        (heart(), "apin_time_09"),
        (_gold(500, hoards.sack), "apin_time_10"),
        (boosters.wand(), None),
        (_gold(1000, hoards.chest), "apin_time_12"),
    )


def _bearing(sector):
    """Where a sector's middle is drawn, clockwise from the top, so that its spin brings it under the arrow."""
    return -(_FIRST_STOP + (sector + 0.5) * SECTOR_ANGLE)


def _sector(sector, prize):
    if sector % 2:
        inner, outer = CREAM.base, CREAM.light
    else:
        shades = list(PIECE_COLOURS.values())[sector // 2 - 2]
        inner, outer = shades.base, mix(shades.base, shades.light, 0.7)
    x, y = polar(RADIUS, SECTOR_ANGLE / 2)
    wedge = f"M0 0L{-x:.2f} {y:.2f}A{RADIUS} {RADIUS} 0 0 1 {x:.2f} {y:.2f}Z"
    return placed(
        outlined(wedge, linear(outer, inner), CREAM.dark, 1.5),
        placed(prize, y=-172, scale=1.22),
        *(circle(0, -distance, size, fill=WHITE, opacity=0.7) for distance, size in ((112, 7), (90, 5), (73, 3.5))),
        rotate=_bearing(sector),
    )


def _wheel(prizes):
    sectors = (_sector(sector, prize) for sector, (prize, _) in enumerate(prizes))
    return document(2 * RADIUS, 2 * RADIUS, *sectors, centred=True)


def _bulb_spots():
    return [polar(RADIUS + 17, 360 * bulb / _BULBS) for bulb in range(_BULBS)]


def _rim():
    """Lies over the wheel and stands still, with the hub."""

    def ring(radius, paint, width, **more):
        return circle(0, 0, radius, fill="none", stroke=paint, stroke_width=width, **more)

    bulb = radial(WHITE, GOLD.light, GOLD.base, centre=(0.4, 0.35), radius=0.7)
    size = 2 * (RADIUS + 42)
    return document(
        size,
        size,
        ring(RADIUS - 6, SHADOW, 10, opacity=0.16),
        ring(RADIUS + 18, GOLD.dark, 46),
        ring(RADIUS + 18, linear(GOLD.light, GOLD.base), 41),
        ring(RADIUS + 17.5, BERRY.dark, 30),
        ring(RADIUS + 17.5, linear(BERRY.light, BERRY.base), 26),
        *(circle(x, y, 7.5, fill=bulb, stroke=BERRY.dark, stroke_width=1.5) for x, y in _bulb_spots()),
        circle(0, 4, 56, fill=SHADOW, opacity=0.22),
        circle(0, 0, 52, fill=linear(GOLD.light, GOLD.base), stroke=GOLD.dark, stroke_width=3),
        circle(0, 0, 42, fill=linear(BERRY.base, BERRY.light), stroke=BERRY.dark, stroke_width=2.5),
        placed(gold_star(), y=1, scale=1.15),
        centred=True,
    )


def _arrow():
    pointer = "M0 38C-8 20-26 4-26-12A26 26 0 0 1 26-12C26 4 8 20 0 38Z"
    return document(
        60,
        88,
        placed(path(pointer, fill=SHADOW, opacity=0.3), y=5),
        outlined(pointer, linear(GOLD.light, GOLD.base, "#f59c0c"), GOLD.dark, 3),
        circle(0, -12, 13, fill=radial(*RED, centre=(0.4, 0.3), radius=0.8), stroke=GOLD.dark, stroke_width=2),
        glint(-4, -17, size=4.5),
        centred=True,
    )


def _map_icon():
    wedges = (
        placed(outlined("M0 0V-24A24 24 0 0 1 20.8-12Z", shades.base, WHITE, 1.5), rotate=60 * index + 30)
        for index, shades in enumerate(PIECE_COLOURS.values())
    )
    return group(
        circle(0, 1, 28.5, fill=linear(GOLD.light, GOLD.base), stroke=GOLD.dark, stroke_width=2),
        placed(*wedges, circle(0, 0, 6, fill=GOLD.light, stroke=GOLD.dark, stroke_width=1.5), y=1),
        line("M-19-8A21 21 0 0 1-9-18", WHITE, 3, opacity=0.7),
        outlined("M-7-30H7L0-16Z", WHITE, BERRY.dark, 2),
    )


def declare(catalog):
    prizes = _prizes()
    for prize, name in prizes:
        if name:
            catalog.picture(name, icon(prize, _PRIZE_PIXELS))
    catalog.picture("bet_zhuanpan", _wheel(prizes))
    catalog.picture("bet_zhuanpan_bg", _rim())
    catalog.picture("bet_zhuanpan_arrow", _arrow())
    catalog.picture("btn_zhuanpan", icon(_map_icon(), 80))
