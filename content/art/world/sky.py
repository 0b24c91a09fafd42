"""What hangs in the air: clouds, rainbows, balloons and stars."""

from art.world.figure import figure
from art.world.paint import (
    AQUA, BISCUIT, COCOA, LEMON, LILAC, MINT, PEACH, STRAWBERRY, lattice, puffs, shine, smile, solid,
)
from kit.palette import GOLD, WHITE, Shades, mix
from kit.svg import circle, ellipse, group, line, linear, path, placed, star

CLOUD = Shades(WHITE, "#f6f4ff", "#b4a8e8")
ROSY_CLOUD = Shades("#fff8fc", "#ffdcee", "#ec8cc0")


@figure(-92, -52, 92, 32)
def cloud(shades=CLOUD):
    outline = puffs(
        (-68, 6, 21), (-38, -10, 28), (4, -16, 34), (44, -4, 25), (71, 9, 18), (-34, 10, 20), (2, 10, 21), (38, 11, 18)
    )
    return (solid(outline, shades, depth=8, edge=0),)


@figure(-62, -38, 62, 24)
def small_cloud(shades=CLOUD):
    return (
        solid(
            puffs((-42, 3, 18), (-12, -10, 26), (22, -4, 20), (45, 6, 15), (-14, 7, 16), (16, 8, 15)),
            shades,
            depth=6,
            edge=0,
        ),
    )


def cloud_bank(width, depth, shades, size=46):
    """A row of billows along y = 0, filled down to `depth`."""
    swells = (1.0, 0.72, 1.15, 0.8, 0.95, 0.66, 1.1)
    columns = range(0, width + size, round(size * 1.25))
    billows = [(x, size * (1.2 - swells[index % 7]), size * swells[index % 7]) for index, x in enumerate(columns)]
    outline = puffs(*billows) + f"M{-size} 20H{width + size}V{depth}H{-size}Z"
    return path(outline, fill=linear(shades.light, shades.base))


def rainbow(radius, band, opacity=0.8):
    """The upper half of a ring about the origin."""
    arcs = (
        line(f"M{-reach} 0A{reach} {reach} 0 0 1 {reach} 0", mix(shades.base, shades.light, 0.35), band + 0.6)
        for index, shades in enumerate((STRAWBERRY, PEACH, LEMON, MINT, AQUA, LILAC))
        for reach in [radius - index * band]
    )
    return group(*arcs, opacity=opacity)


@figure(-46, -66, 46, 62)
def balloon(shades):
    envelope = "M0 -63C52 -63 54 -6 14 26H-14C-54 -6 -52 -63 0 -63Z"
    gores = path(
        "M0 -63C-36 -56 -36 -8 -9 26H-3C-12 -8 -12 -50 0 -63C12 -50 12 -8 3 26H9C36 -8 36 -56 0 -63Z",
        fill=WHITE,
        opacity=0.85,
    )
    return (
        line("M-12 26L-9 44M12 26L9 44", COCOA.base, 1.6),
        solid(envelope, shades, gores, shine(-24, -42, 8, -50), depth=7),
        solid("M-13 43H13L10 59H-10Z", BISCUIT, lattice(70, 6, BISCUIT.dark, 1), depth=3, edge=1.5),
    )


@figure(-29, -30, 29, 26)
def smiling_star():
    return (solid(star(30, 15), Shades(GOLD.light, LEMON.base, GOLD.dark), smile(0, -1, 0.7), depth=3, edge=1.6),)


@figure(-62, -66, 56, 64)
def moon():
    crescent = "M8 -62C-76 -60 -84 58 4 61C24 61 42 52 52 34C-14 48 -36 -30 8 -62Z"
    craters = (
        circle(x, y, size, fill=GOLD.base, opacity=0.35) for x, y, size in ((-30, -36, 5), (-8, 48, 6), (14, 50, 3))
    )
    dozing = line("M-42 -4q7 7 14 0M-28 20q8 7 15 0", COCOA.base, 2.6) + ellipse(
        -41, 12, 7, 4.5, fill="#ff8a7a", opacity=0.6
    )
    return (solid(crescent, LEMON, *craters, dozing),)


@figure(-19, -16, 19, 16)
def butterfly():
    wing = solid(puffs((9, -6, 8), (7, 7, 6)), LEMON, circle(10, -6, 3.2, fill=STRAWBERRY.dark), depth=2, edge=1.2)
    return wing, placed(wing, scale=(-1, 1)), line("M0 -8V9", COCOA.dark, 3.5)


@figure(-32, -22, 30, 20)
def bird():
    return (
        solid("M16 -6L27 -2L16 3Z", PEACH, depth=1, edge=1.2),
        solid("M-14 -2L-29 -10Q-28 6 -14 9Z" + puffs((0, 0, 17), (2, -16, 4)), LEMON, depth=4, edge=1.6),
        circle(8, -5, 2.8, fill=COCOA.dark) + circle(7.2, -6, 1, fill=WHITE),
        ellipse(8, 3, 4, 2.6, fill=STRAWBERRY.base),
    )


@figure(-22, -10, 5, 10)
def bird_wing():
    return (solid("M2 0C0 -9 -14 -8 -20 -4C-16 8 0 11 2 0Z", PEACH, depth=2, edge=1.3),)
