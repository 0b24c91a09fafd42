"""Things with moving parts. Each part is drawn about the point that it stands or turns on."""

from art.world.figure import figure
from art.world.paint import (
    AQUA, BISCUIT, CANE, COCOA, ICING, LEMON, MINT, STRAWBERRY, VANILLA, ball, ground_shadow, lattice, rod, solid,
)
from art.world.pastry import door, swirl, whip
from kit.palette import BERRY, RED, WHITE
from kit.svg import disc, ellipse, line, placed, polar, rounded_box


MILL_HUB = (0, -104)


@figure(-54, -158, 54, 14)
def mill():
    bands = line("M-40 -46Q0 -34 40 -46M-40 -76Q0 -66 40 -76", STRAWBERRY.base, 9)
    wall = solid("M-28 -104H28L42 0Q0 12 -42 0Z", VANILLA, bands, depth=9)
    return ground_shadow(54, y=2), wall, door(0, 5, 24, 36), whip(0, -98, 27, BERRY)


@figure(-72, -72, 72, 72)
def mill_sails():
    wafer = solid(rounded_box(1, -68, 21, 48, 3), BISCUIT, lattice(76, 8, BISCUIT.dark), depth=3, edge=1.5)
    sails = (placed(line("M0 0V-66", COCOA.base, 4), wafer, rotate=90 * index) for index in range(4))
    return *sails, swirl(11, RED, 1.6)


WHEEL_HUB = (0, -100)
WHEEL_RADIUS = 62


@figure(-52, -108, 52, 12)
def wheel_stand():
    return ground_shadow(52), rod("M-36 -3L0 -100L36 -3", CANE, 8, stripes=RED.base), rod("M-42 -2H42", BISCUIT, 9)


@figure(-72, -72, 72, 72)
def wheel():
    spokes = "".join("M0 0L{:.1f} {:.1f}".format(*polar(WHEEL_RADIUS, 30 * index)) for index in range(12))
    bulbs = (ball(*polar(WHEEL_RADIUS, 30 * index), 5.5, (LEMON, AQUA, MINT)[index % 3]) for index in range(12))
    return (
        rod(spokes, VANILLA, 2),
        rod(disc(36), LEMON, 4),
        rod(disc(WHEEL_RADIUS), STRAWBERRY, 11),
        *bulbs,
        swirl(15, BERRY, 1.8),
    )


@figure(-17, -6, 17, 32)
def wheel_car():
    cup = solid("M-14 13H14C14 34 -14 34 -14 13Z", AQUA, line("M-14 15H14", WHITE, 4), depth=3, edge=1.5)
    return line("M0 0L-10 14M0 0L10 14", COCOA.base, 1.8), cup


@figure(-34, -62, 34, 12)
def boat():
    return (
        ellipse(0, 4, 33, 7, fill=WHITE, opacity=0.45),
        line("M0 -6V-58", COCOA.base, 2.5),
        solid("M3 -56Q26 -38 26 -14H3Z", ICING, line("M0 -36H30M0 -22H30", RED.base, 5), depth=2, edge=1.4),
        solid("M-3 -46L-20 -14H-3Z", LEMON, depth=2, edge=1.4),
        solid("M-28 -10H28C22 12 -22 12 -28 -10Z", BISCUIT, lattice(40, 7, BISCUIT.dark, 1), depth=3, edge=1.5),
    )
