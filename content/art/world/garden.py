"""What grows in the land of sweets. Each plant stands on its origin."""

from art.world.figure import figure
from art.world.paint import (
    BISCUIT, COCOA, GINGER, LEAF, LEMON, MINT, VANILLA, ball, drips, ground_shadow, puffs, rod, scattered, shine, smile,
    solid,
)
from art.world.pastry import swirl
from kit.palette import RED, WHITE, Shades
from kit.svg import circle, ellipse, line, path, placed, polar, polygon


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


@figure(-42, -52, 42, 10)
def bush(shades, berries):
    leaves = puffs((-22, -14, 17), (22, -14, 17), (-6, -30, 19), (12, -28, 16), (0, -13, 17))
    fruit = (ball(x, y, 4.5, berries, edge=1) for x, y in ((-22, -16), (-6, -33), (3, -12), (20, -24)))
    return ground_shadow(42, y=-1), solid(leaves, shades, depth=6), *fruit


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
    hull = [(-26, -62), (-8, -69), (8, -69), (26, -62), (11, -59), (13, -49), (0, -57), (-13, -49), (-11, -59)]
    return (
        ground_shadow(28),
        solid("M0 -62C44 -76 40 -18 8 1Q0 5 -8 1C-40 -18 -44 -76 0 -62Z", RED, seeds, shine(-19, -46, 7, -60), depth=6),
        rod("M0 -64q0 -8 5 -13", LEAF, 3.5),
        solid(polygon(hull, 0.2), LEAF, depth=2),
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
        snow = f"M{-half} {-height - 4}H{half}" + drips(-half, half, -height * 0.56, 11, 6) + "Z"
        waist = f"{half * 0.5} {-height * 0.35}"
        outline = f"M0 {-height}Q{waist} {half} -4Q0 10 {-half} -4Q-{waist} 0 {-height}Z"
        return placed(solid(outline, shades, path(snow, fill=WHITE)), y=y)

    return ground_shadow(32), rod("M0 -3V-16", COCOA, 10), tier(-14, 39, 56), tier(-42, 31, 48), tier(-68, 23, 46)


@figure(-58, -130, 62, 9)
def palm():
    rib = line("M4 -3Q28 -18 48 0", MINT.dark, 1.2, opacity=0.5)
    frond = solid("M0 0C14 -24 42 -20 52 4C34 -6 16 -4 0 0Z", MINT, rib, depth=3, edge=1.6)
    fronds = (
        placed(frond, x=4, y=-86, rotate=side * turn, scale=(side * size, size))
        for turn, size in ((-44, 0.8), (24, 0.9), (-6, 1))
        for side in (-1, 1)
    )
    trunk = rod("M0 -4Q-8 -44 4 -84", BISCUIT, 11, stripes=GINGER.base)
    return ground_shadow(28), trunk, *fronds, ball(-3, -80, 6.5, RED), ball(10, -79, 6.5, RED)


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


@figure(-38, -84, 38, 9)
def crystals(shades):
    facet = path("M-13 -56L0 -78L-2 -52V0H-11Z", fill=WHITE, opacity=0.45)
    shard = solid("M-11 0L-13 -56L0 -78L13 -56L11 0Z", shades, facet, depth=4, edge=1.6)
    cluster = ((0, -2, 0, 1), (-12, 0, -26, 0.64), (12, 1, 24, 0.7))
    return ground_shadow(34), *(placed(shard, x=x, y=y, rotate=turn, scale=size) for x, y, turn, size in cluster)
