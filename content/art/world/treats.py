"""The cakes and sweets that stand about the land, each on its origin."""

import math

from art.world.figure import figure
from art.world.paint import (
    BISCUIT, COCOA, GINGER, ICING, LILAC, MINT, ball, cherry, drips, ground_shadow, heart, lattice, puffs, rod,
    scattered, shine, smile, solid, sprinkle,
)
from art.world.pastry import scoop, whip
from kit.palette import GOLD, RED, WHITE
from kit.svg import circle, disc, ellipse, line, path, placed, polar, polygon, rounded_box


@figure(-27, -42, 27, 9)
def gumdrop(shades):
    sugar = scattered(lambda _: circle(0, 0, 1.1, fill=WHITE, opacity=0.7), -22, -38, 22, 0, 8)
    outline = "M-21 -3C-21 -50 21 -50 21 -3C14 5 -14 5 -21 -3Z"
    return ground_shadow(27, y=1), solid(outline, shades, sugar, shine(-8, -28, 5), smile(0, -15, 0.8))


@figure(-38, -90, 38, 10)
def cupcake(cream, case):
    pleats = line("M-17 -32L-13 2M-6 -32L-4 3M6 -32L4 3M17 -32L13 2", case.dark, 1.8, opacity=0.45)
    sweets = scattered(sprinkle, -22, -66, 22, -46, 11)
    return (
        ground_shadow(33),
        solid("M-29 -32H29L22 0Q0 6 -22 0Z", case, pleats),
        solid(puffs((-22, -36, 13), (0, -34, 14), (22, -36, 13), (-11, -44, 13), (11, -44, 13)), cream),
        solid("M-24 -49C-26 -64 -10 -70 0 -70S26 -64 24 -49Q0 -40 -24 -49Z", cream, sweets),
        cherry(0, -73, 7.5),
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
        foot = solid("M-28 -8H28C30 6 -30 6 -28 -8Z", shades, depth=3)
        lid = solid("M-28 -15C-30 -37 30 -37 28 -15Q0 -11 -28 -15Z", shades, shine(-12, -24, 6, -15), depth=3)
        return placed(foot, rod("M-25 -11H25", ICING, 5), lid, x=x, y=y)

    return ground_shadow(36), macaron(0, 0, lower), macaron(3, -31, upper)


@figure(-36, -80, 36, 9)
def chocolate_bar(wrapper):
    squares = (solid(rounded_box(x, y, 18, 15, 2), COCOA, depth=2.5, edge=0.8) for x in (-20, 2) for y in (-70, -51))
    paper = solid("M-26 -34L26 -42V2H-26Z", wrapper, path(heart(8), fill=WHITE, transform="translate(0 -14)"))
    foil = solid("M-27 -40L-14 -37L-4 -44L10 -41L27 -49V-39L-27 -30Z", GOLD, depth=2, edge=1.2)
    return ground_shadow(34), placed(solid(rounded_box(-24, -74, 48, 60, 4), COCOA), *squares, paper, foil, rotate=6)


@figure(-28, -52, 28, 9)
def truffle(shades):
    drizzle = line("M-20 -30Q-6 -44 4 -46M-18 -18Q0 -38 16 -40M-4 -16Q10 -30 22 -30", WHITE, 2.4, opacity=0.85)
    pleats = line("M-12 -14L-9 3M0 -13V4M12 -14L9 3", GOLD.dark, 1.3)
    case = solid("M-23 -18Q0 -10 23 -18L17 1Q0 6 -17 1Z", GOLD, pleats, depth=3, edge=1.5)
    return ground_shadow(27), solid(disc(21, 0, -27), shades, drizzle), case


@figure(-34, -82, 34, 8)
def gingerbread_man():
    limbs = "M-25 -48L0 -40L25 -38M-13 -6L0 -32L13 -6"
    return (
        ground_shadow(27),
        line(limbs, GINGER.dark, 18),
        solid(disc(17, 0, -62) + rounded_box(-13, -50, 26, 32, 9), GINGER, depth=3),
        line(limbs, GINGER.base, 14),
        line("M-19 -52l-3 11M20 -44l-1 11M-17 -14l11 5M17 -14l-11 5", WHITE, 2.2),
        smile(0, -64, 0.75),
        ball(0, -38, 3, RED, edge=0.8),
        ball(0, -28, 3, MINT, edge=0.8),
    )


@figure(-32, -58, 32, 9)
def cookie():
    chips = (
        solid(disc(size, x, y), COCOA, depth=1.5, edge=0)
        for x, y, size in ((-12, -38, 4.5), (8, -42, 4), (15, -24, 5), (-3, -25, 3.5), (-15, -18, 4), (3, -9, 4))
    )
    return ground_shadow(30), solid(disc(27, 0, -27), BISCUIT, *chips)


@figure(-38, -96, 38, 10)
def snowman():
    return (
        ground_shadow(34),
        line("M-20 -34L-34 -46M20 -34L34 -46", COCOA.base, 3),
        scoop(0, -22, 26, ICING),
        solid(disc(19, 0, -55), ICING, smile(0, -56, 0.8), depth=3),
        rod("M-15 -39Q0 -32 15 -39M9 -36l4 13", RED, 5),
        solid("M-14 -70L4 -93L14 -69Q0 -65 -14 -70Z", BISCUIT, lattice(100, 7, BISCUIT.dark, 1), depth=3, edge=1.5),
    )


@figure(-48, -76, 48, 12)
def jelly_mould(shades):
    outline = "M-38 -4L-30 -46Q-28 -58 -16 -54Q0 -64 16 -54Q28 -58 30 -46L38 -4Q30 4 19 1Q0 9 -19 1Q-30 4 -38 -4Z"
    flutes = line("M-16 -52L-20 0M16 -52L20 0", shades.dark, 2, opacity=0.3)
    gloss = line("M-25 -44L-29 -16", WHITE, 4, opacity=0.7)
    dish = ellipse(0, 0, 46, 10, fill=WHITE, stroke=LILAC.dark, stroke_width=1.6)
    return dish, solid(outline, shades, flutes, gloss, smile(0, -28), depth=6), ball(0, -65, 7, RED)


@figure(-32, -60, 32, 9)
def meringue(shades):
    return ground_shadow(32), whip(0, -2, 25, shades)
