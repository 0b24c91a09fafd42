"""The coloured pieces in their seven states, and the colour bomb."""

from art.board.cell import cell
from kit.finishes import drop_shadow, glint, glow, sparkle
from kit.lettering import lettering
from kit.palette import BLUE, GOLD, GREEN, ORANGE, PIECE_COLOURS, PINK, RED, SHADOW, WHITE, YELLOW, mix
from kit.svg import circle, disc, group, line, linear, outlined, path, placed, polar, polygon, radial, rect, star
from kit.sweets import MIDDLES, sweet

RAINBOW = (RED, ORANGE, YELLOW, GREEN, BLUE, PINK)
SWIRL_RADIUS = 26
# The game writes the moves left this far left of and below the middle of a timer bomb.
_DIAL_OFFSET = 5


def sweeper(colour, upright=False):
    """Cream stripes and arrowheads, both along the line that it clears."""
    shades, turn = PIECE_COLOURS[colour], 90 if upright else 0
    middle = 0 if upright else MIDDLES[colour] * 0.6
    stripes = (path(f"M-32 {y - 3}Q0 {y + 2} 32 {y - 3}v5.5Q0 {y + 7.5}-32 {y + 2.5}Z") for y in (-14, -2, 10))
    pattern = placed(*stripes, y=middle, rotate=turn, fill=WHITE, opacity=0.92)
    head = path(polygon([(32, 0), (21, -11), (21, 11)], 0.16), fill=WHITE, stroke=shades.dark, stroke_width=1.8)
    return group(
        glow(32, shades.light, 0.9),
        placed(sweet(colour, pattern), scale=0.92),
        *(placed(head, rotate=turn + side) for side in (0, 180)),
    )


def area_bomb(colour):
    """The sweet on a blazing rosette."""
    shades = PIECE_COLOURS[colour]
    blaze = radial((0.45, WHITE), (0.7, WHITE), (1, shades.light))
    return group(
        placed(path(star(33, 24, 10, 0.14), fill=shades.base), rotate=18),
        outlined(star(32.5, 24, 10, 0.14), blaze, shades.base, 1.5),
        placed(sweet(colour), y=-MIDDLES[colour] * 0.35, scale=0.76),
    )


def mystery(colour):
    shades = PIECE_COLOURS[colour]
    dots = (circle(x + y % 22 / 2, y, 2.6) for x in range(-33, 34, 11) for y in range(-33, 34, 11))
    return group(
        sweet(colour, group(*dots, fill=WHITE, opacity=0.45)),
        placed(lettering("?", 36, outlines=[(shades.dark, 3)]), y=MIDDLES[colour] * 0.8, rotate=8),
    )


def timer_bomb(colour):
    """A lit fuse, and a white dial for the number."""
    iron = linear("#8c86a8", "#2c2444", end=(1, 0))
    fuse = "M13-15Q15-25 24-23"
    shell = radial("#8078a8", "#342a58", "#140c2c", centre=(0.35, 0.25), radius=0.8)
    body = group(
        placed(rect(-7, -30, 14, 10, 2.5, fill=iron, stroke="#cfc8f0", stroke_width=1.2), rotate=42),
        circle(0, 0, 25.5, fill=shell, stroke="#cfc8f0", stroke_width=1.4),
        placed(sweet(colour, shadow=False), y=-MIDDLES[colour] * 0.6, scale=0.9),
        circle(0, 0, 14.3, fill=linear("#f2e6da", WHITE, WHITE), stroke=PIECE_COLOURS[colour].dark, stroke_width=2),
    )
    return group(
        line(fuse, GOLD.dark, 4.4),
        line(fuse, GOLD.light, 2.4),
        placed(body, x=-_DIAL_OFFSET, y=_DIAL_OFFSET),
        placed(glow(9, ORANGE.base), path(star(8, 3.4, 7, 0.1), fill=YELLOW.base), sparkle(5), x=23.5, y=-23.5),
    )


def colour_ball(colour):
    """The sweet in a bubble whose rainbow rim says that it will change."""
    shades = PIECE_COLOURS[colour]
    arc = "M0-27A27 27 0 0 1 {:.2f} {:.2f}".format(*polar(27, 61))
    rim = (line(arc, each.base, 4.5, stroke_linecap="butt") for each in RAINBOW)
    return group(
        circle(0, 0, 30.5, fill=WHITE),
        circle(0, 0, 26, fill=radial((0.5, mix(shades.light, WHITE, 0.7)), (1, shades.light))),
        *(placed(each, rotate=60 * index) for index, each in enumerate(rim)),
        circle(0, 0, 24.5, fill="none", stroke=WHITE, stroke_width=1.2),
        placed(sweet(colour), y=-MIDDLES[colour] * 0.45, scale=0.7),
        line("M-20-10A22 22 0 0 1-7-21", WHITE, 3, opacity=0.9),
    )


def swirl():
    """The colour bomb's rainbow, which its idle effect turns."""
    (x, y), (bend_x, bend_y) = polar(SWIRL_RADIUS, 60), polar(20, 115)
    arc = f"A{SWIRL_RADIUS} {SWIRL_RADIUS} 0 0 1 {x:.2f} {y:.2f}"
    edge = "M0 0Q{:.2f} {:.2f} 0 {}".format(*polar(20, 55), -SWIRL_RADIUS)
    blade = f"{edge}{arc}Q{bend_x:.2f} {bend_y:.2f} 0 0"
    blades = (placed(path(blade, fill=shades.base), rotate=60 * index) for index, shades in enumerate(RAINBOW))
    return group(*blades, *(placed(line(edge, WHITE, 1.6), rotate=turn) for turn in range(0, 360, 60)))


def swirl_shine():
    """What makes the swirl a glass ball; it stays still while the swirl turns."""
    depth = radial(
        (0, WHITE, 0.5), (0.35, WHITE, 0), (0.7, SHADOW, 0), (1, SHADOW, 0.5), centre=(0.4, 0.32), radius=0.7
    )
    return group(
        circle(0, 0, SWIRL_RADIUS, fill=depth),
        circle(0, 0, SWIRL_RADIUS + 0.8, fill="none", stroke=GOLD.dark, stroke_width=4.4),
        circle(0, 0, SWIRL_RADIUS + 0.8, fill="none", stroke=linear(WHITE, GOLD.light, GOLD.base), stroke_width=2.8),
        glint(-11, -14, size=7.5),
    )


def colour_bomb():
    halo = circle(0, 0, 32, fill=radial((0.85, WHITE, 0.9), (1, WHITE, 0)))
    return group(drop_shadow(disc(SWIRL_RADIUS)), halo, swirl(), swirl_shine())


STATES = {
    "normal": sweet,
    "normal_hor": sweeper,
    "normal_vec": lambda colour: sweeper(colour, upright=True),
    "normal_range": area_bomb,
    "normal_shenmi": mystery,
    "normal_bomb": timer_bomb,
    "colorball": colour_ball,
}


def declare(catalog):
    for state, draw in STATES.items():
        for number, colour in enumerate(PIECE_COLOURS, 1):
            catalog.picture(f"game_cell_type_{state}{number}", cell(draw(colour)))
    catalog.picture("game_cell_type_5xiao", cell(colour_bomb()))
    catalog.picture("board/swirl", cell(swirl()))
    catalog.picture("board/swirl_shine", cell(swirl_shine()))
