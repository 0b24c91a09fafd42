"""What grows in the land of sweets. Each plant stands on its origin."""

import math

from art.world.figure import figure
from art.world.paint import (
    BISCUIT,
    COCOA,
    ICING,
    LEAF,
    LEMON,
    VANILLA,
    ball,
    cherry,
    drips,
    ground_shadow,
    lattice,
    polyline,
    puffs,
    rod,
    scattered,
    shine,
    smile,
    solid,
    sprinkle,
)
from kit.palette import RED, WHITE, Shades, mix
from kit.svg import circle, disc, ellipse, line, path, placed, polar, polygon


def swirl(radius, shades, turns=2.6):
    """A disc of wound candy about the origin."""
    steps = 80
    spiral = polyline(polar(radius * 1.05 * step / steps, 360 * turns * step / steps) for step in range(steps + 1))
    winding = line(spiral, WHITE, radius / turns * 0.42, opacity=0.92)
    strong = Shades(mix(shades.light, shades.base, 0.6), shades.base, shades.dark)
    return solid(disc(radius), strong, winding, depth=radius * 0.14) + shine(
        -radius * 0.42, -radius * 0.56, radius * 0.26
    )


@figure(-38, -116, 38, 8)
def lollipop(shades):
    ribbon = solid("M0 -38L-15 -46V-30L15 -46V-30Z", LEMON, depth=2, edge=1.4) + ball(0, -38, 3.5, LEMON)
    return ground_shadow(24), rod("M0 -2V-50", VANILLA, 7), placed(swirl(35, shades), y=-79), ribbon


@figure(-50, -118, 50, 10)
def floss_tree(shades):
    crown = puffs((-26, -62, 21), (26, -62, 21), (-18, -88, 22), (16, -92, 23), (0, -62, 25))
    curls = line("M-30 -70q8 -10 18 -4M6 -78q10 -8 20 0M-10 -52q8 6 18 0", shades.dark, 2, opacity=0.3)
    pearls = (circle(x, y, 3, fill=WHITE) for x, y in ((-32, -58), (-6, -72), (24, -98), (30, -60), (12, -60)))
    return (
        ground_shadow(32),
        rod("M0 -4V-44", BISCUIT, 12, stripes=COCOA.base),
        solid(crown, shades, curls, *pearls, shine(-22, -96, 9), depth=8),
    )


@figure(-24, -90, 34, 7)
def candy_cane(shades):
    stick = Shades(WHITE, WHITE, shades.dark)
    return ground_shadow(20), rod("M0 -4V-66C0 -88 26 -88 26 -66v4", stick, 11, stripes=shades.base)


@figure(-27, -42, 27, 9)
def gumdrop(shades):
    sugar = scattered(lambda _: circle(0, 0, 1.1, fill=WHITE, opacity=0.7), -22, -38, 22, 0, 8)
    outline = "M-21 -3C-21 -50 21 -50 21 -3C14 5 -14 5 -21 -3Z"
    return ground_shadow(27, y=1), solid(outline, shades, sugar, shine(-8, -28, 5), smile(0, -15, 0.8))


@figure(-42, -52, 42, 10)
def bush(shades, berries):
    leaves = puffs((-22, -14, 17), (22, -14, 17), (-6, -30, 19), (12, -28, 16), (0, -13, 17))
    fruit = (ball(x, y, 4.5, berries, edge=1) for x, y in ((-22, -16), (-6, -33), (3, -12), (20, -24)))
    return ground_shadow(42, y=-1), solid(leaves, shades, depth=6), *fruit


@figure(-38, -90, 38, 10)
def cupcake(cream, case):
    pleats = line("M-17 -32L-13 2M-6 -32L-4 3M6 -32L4 3M17 -32L13 2", case.dark, 1.8, opacity=0.45)
    return (
        ground_shadow(33),
        solid("M-29 -32H29L22 0Q0 6 -22 0Z", case, pleats),
        solid(puffs((-22, -36, 13), (0, -34, 14), (22, -36, 13), (-11, -44, 13), (11, -44, 13)), cream),
        solid(
            "M-24 -49C-26 -64 -10 -70 0 -70S26 -64 24 -49Q0 -40 -24 -49Z",
            cream,
            scattered(sprinkle, -22, -66, 22, -46, 11),
        ),
        cherry(0, -73, 7.5),
    )


@figure(-38, -70, 38, 9)
def toadstool(shades):
    spots = (
        ellipse(x, y, size, size * 0.8, fill=WHITE, opacity=0.92)
        for x, y, size in ((-18, -46, 7), (5, -57, 6), (21, -41, 6))
    )
    return (
        ground_shadow(28),
        solid("M-12 -34H12L16 -4Q0 7 -16 -4Z", VANILLA, smile(0, -16, 0.62)),
        solid("M-35 -36C-34 -78 34 -78 35 -36C24 -24 -24 -24 -35 -36Z", shades, *spots),
    )


@figure(-36, -82, 36, 9)
def strawberry():
    seeds = scattered(lambda _: ellipse(0, 0, 1.4, 2.3, fill=LEMON.light), -30, -58, 30, 0, 13)
    return (
        ground_shadow(28),
        solid("M0 -62C44 -76 40 -18 8 1Q0 5 -8 1C-40 -18 -44 -76 0 -62Z", RED, seeds, shine(-19, -46, 7, -60), depth=6),
        rod("M0 -64q0 -8 5 -13", LEAF, 3.5),
        solid(
            polygon(
                [(-26, -62), (-8, -69), (8, -69), (26, -62), (11, -59), (13, -49), (0, -57), (-13, -49), (-11, -59)],
                0.2,
            ),
            LEAF,
            depth=2,
        ),
    )


@figure(-50, -122, 50, 10)
def berry_tree(shades):
    rows = ((-104, (-10, 10)), (-88, (-25, -1, 24)), (-69, (-33, 33, -11, 11)), (-51, (-21, 21, 0)))
    return (
        ground_shadow(32),
        solid("M-7 -46H7Q6 -12 14 0Q0 5 -14 0Q-6 -12 -7 -46Z", COCOA, depth=4),
        *(ball(x, y, 14, shades) for y, columns in rows for x in columns),
    )


@figure(-42, -118, 42, 10)
def fir(shades):
    def tier(y, half, height):
        snow = f"M{-half} {y - height - 4}H{half}" + drips(-half, half, y - height * 0.56, 11, 6) + "Z"
        outline = f"M0 {y - height}Q{half * 0.5} {y - height * 0.35} {half} {y - 4}Q0 {y + 10} {-half} {y - 4}Q{-half * 0.5} {y - height * 0.35} 0 {y - height}Z"
        return solid(outline, shades, path(snow, fill=WHITE))

    return ground_shadow(32), rod("M0 -3V-16", COCOA, 10), tier(-14, 39, 56), tier(-42, 31, 48), tier(-68, 23, 46)


def scoop(x, y, radius, shades):
    frill = [
        (x + radius * at, y + radius * (0.72 - 0.2 * at * at), radius * 0.28) for at in (-0.84, -0.42, 0, 0.42, 0.84)
    ]
    dome = f"M{x - radius} {y + radius * 0.5}C{x - radius * 1.15} {y - radius * 1.4} {x + radius * 1.15} {y - radius * 1.4} {x + radius} {y + radius * 0.5}Z"
    return solid(
        dome + puffs(*frill), shades, shine(x - radius * 0.42, y - radius * 0.46, radius * 0.26), depth=radius * 0.18
    )


@figure(-33, -128, 33, 8)
def cornet(lower, upper):
    return (
        ground_shadow(22),
        solid("M-22 -52H22L5 1H-5Z", BISCUIT, lattice(60, 8, BISCUIT.dark)),
        scoop(0, -68, 26, lower),
        scoop(0, -94, 21, upper),
        ball(0, -118, 6.5, RED),
    )


@figure(-26, -94, 26, 8)
def ice_lolly(shades):
    dip = solid("M-24 -94H24" + drips(-24, 24, -70, 14, 4) + "Z", COCOA, depth=2, edge=0)
    outline = "M-22 -70C-22 -98 22 -98 22 -70V-28Q22 -22 16 -22H-16Q-22 -22 -22 -28Z"
    return (
        ground_shadow(20),
        rod("M0 -3V-26", BISCUIT, 8),
        solid(outline, shades, dip, shine(-10, -81, 5), smile(0, -44, 0.85)),
    )


@figure(-42, -80, 42, 10)
def doughnut(shades):
    hole = "M-10 -39a10 10 0 0 0 20 0a10 10 0 0 0 -20 0Z"
    glaze = polygon(
        [(x, y - 40) for x, y in (polar(30 + 3.5 * math.cos(step * math.pi), step * 20) for step in range(18))], 0.5
    )
    return (
        ground_shadow(34),
        solid(disc(38, 0, -38) + hole, BISCUIT),
        solid(glaze + hole, shades, scattered(sprinkle, -30, -70, 30, -10, 12), shine(-15, -59, 6), depth=3, edge=1.2),
    )


@figure(-36, -68, 36, 10)
def macarons(lower, upper):
    def macaron(x, y, shades):
        shells = solid("M-28 -8H28C30 6 -30 6 -28 -8Z", shades, depth=3), rod("M-25 -11H25", ICING, 5)
        return placed(
            *shells,
            solid("M-28 -15C-30 -37 30 -37 28 -15Q0 -11 -28 -15Z", shades, shine(-12, -24, 6, -15), depth=3),
            x=x,
            y=y,
        )

    return ground_shadow(36), macaron(0, 0, lower), macaron(3, -31, upper)


@figure(-20, -46, 20, 6)
def flower(shades):
    petals = puffs(*((x, y - 28, 7) for x, y in (polar(9, 72 * index) for index in range(5))))
    leaves = solid("M0 -2Q-14 -2 -15 -13Q-3 -13 0 -2Q3 -13 15 -13Q14 -2 0 -2Z", LEAF, depth=2, edge=1.2)
    return (
        ground_shadow(15),
        line("M0 0V-20", LEAF.dark, 3),
        leaves,
        solid(petals, shades, depth=2, edge=1.4),
        ball(0, -28, 4.5, LEMON, edge=1),
    )
