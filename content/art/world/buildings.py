"""The landmarks of the land of sweets. Each stands on its origin."""

from art.world.figure import figure
from art.world.paint import (
    AQUA, BISCUIT, CANE, COCOA, GINGER, ICING, LEMON, LILAC, MINT, PLUM, STRAWBERRY, VANILLA, ball, cherry, drips,
    ground_shadow, heart, puffs, rod, scattered, shine, solid, sprinkle,
)
from art.world.pastry import door, drum, piping, scoop, tower, whip, window
from kit.palette import BERRY, GOLD, RED, WHITE
from kit.svg import circle, ellipse, line, placed, rounded_box


@figure(-145, -316, 145, 28)
def castle():
    return (
        *(tower(side * 68, -60, 19, 104, LILAC) for side in (-1, 1)),
        drum(0, 104, 76, BISCUIT, ICING, *(window(side * 58, -6, 18, 28) for side in (-1, 1))),
        drum(-78, 66, 62, STRAWBERRY, ICING, *(window(x, -79 - abs(x) * 0.1, 15, 24) for x in (-34, 0, 34))),
        piping(-76, 66, LEMON, 4),
        tower(0, -140, 25, 82, BERRY),
        piping(-139, 28, RED, 4.5),
        piping(2, 104, STRAWBERRY),
        door(0, 21, 42, 60),
        placed(solid(heart(9), RED, shine(-4, -3, 3), depth=2, edge=1.2), y=-46),
        *(tower(side * 112, 12, 21, 112, AQUA) for side in (-1, 1)),
    )


@figure(-66, -126, 66, 12)
def cottage(roof):
    thatch = "M-62 -48C-50 -84 -22 -108 0 -112C22 -108 50 -84 62 -48" + drips(-62, 62, -48, 14, 7, sag=-14) + "Z"
    return (
        ground_shadow(62),
        solid(rounded_box(24, -116, 16, 40, 3), COCOA, depth=3),
        solid(puffs((26, -117, 6), (38, -117, 6), (32, -118, 6)), ICING, depth=2, edge=1.2),
        solid("M-46 -70H46V0Q0 8 -46 0Z", GINGER, depth=7),
        *(rod(f"M{x} -2V-46", CANE, 6, stripes=RED.base) for x in (-45, 45)),
        door(-15, 2, 22, 36),
        window(20, -14, 18, 22),
        solid(thatch, roof, scattered(sprinkle, -50, -104, 50, -58, 15), shine(-26, -90, 9, -45), depth=6),
        ball(0, -82, 9, LEMON),
    )


@figure(-76, -178, 76, 16)
def cupcake_house(cream, case):
    pleats = line("".join(f"M{x} -70L{x * 0.8} 8" for x in range(-45, 46, 18)), case.dark, 2, opacity=0.35)
    sweets = scattered(sprinkle, -64, -130, 64, -60, 17)
    eaves = puffs(*((x, -76 - abs(x) * 0.1, 21) for x in range(-52, 53, 26)), *((x, -94, 22) for x in (-26, 0, 26)))
    dome = "M-50 -102C-54 -128 -20 -142 0 -142S54 -128 50 -102Q0 -84 -50 -102Z"
    return (
        ground_shadow(68, y=3),
        solid("M-62 -70H62L50 0Q0 14 -50 0Z", case, pleats, depth=9),
        door(0, 6, 28, 46),
        *(window(x, -22) for x in (-35, 35)),
        solid(eaves, cream, sweets, depth=7),
        solid(dome, cream, sweets, shine(-26, -124, 10), depth=7),
        cherry(0, -148, 13),
    )


@figure(-62, -124, 62, 12)
def toadstool_house():
    spots = (
        ellipse(x, y, size, size * 0.8, fill=WHITE, opacity=0.92)
        for x, y, size in ((-34, -82, 11), (0, -104, 10), (32, -86, 12), (-2, -72, 7))
    )
    return (
        ground_shadow(52),
        solid("M-28 -62H28Q42 -24 36 0Q0 10 -36 0Q-42 -24 -28 -62Z", VANILLA, depth=8),
        door(-10, 3, 22, 36),
        window(20, -20, 12, 16),
        solid("M-59 -66C-56 -140 56 -140 59 -66C40 -46 -40 -46 -59 -66Z", RED, *spots, depth=8),
    )


@figure(-54, -180, 54, 14)
def lighthouse():
    bands = line("M-40 -18Q0 -6 40 -18M-40 -56Q0 -46 40 -56M-40 -94Q0 -86 40 -94", RED.base, 18)
    return (
        ground_shadow(52, y=2),
        solid("M-22 -108H22L36 0Q0 12 -36 0Z", ICING, bands, line("M-16 -104L-26 -4", WHITE, 4, opacity=0.5), depth=8),
        door(0, 5, 20, 30),
        solid(rounded_box(-17, -138, 34, 30, 3), LEMON, line("M-6 -138v30M6 -138v30", GOLD.dark, 1.5), depth=3),
        rod("M-27 -108H27", AQUA, 7),
        whip(0, -137, 19, RED),
    )


@figure(-70, -146, 82, 16)
def observatory():
    stars = scattered(lambda _: circle(0, 0, 2, fill=LEMON.light), -54, -116, 54, -56, 18)
    return (
        ground_shadow(70, y=3),
        rod("M16 -92L52 -120", GOLD, 13),
        rod("M52 -120L66 -131", GOLD, 20),
        solid("M-52 -58C-52 -134 52 -134 52 -58Z", PLUM, stars, shine(-26, -98, 10, -45, 0.5), depth=8),
        drum(0, 56, 56, LILAC, ICING, window(-33, -8), window(33, -8)),
        door(0, 8, 24, 36),
    )


@figure(-76, -150, 76, 18)
def chocolate_fountain():
    def basin(y, half):
        bowl = solid(
            f"M{-half} {y}H{half}C{half} {y + half * 0.55} {-half} {y + half * 0.55} {-half} {y}Z", GOLD, depth=4
        )
        flow = f"M{-half - 2} {y}C{-half} {y - half * 0.36} {half} {y - half * 0.36} {half + 2} {y}"
        flow += drips(-half - 2, half + 2, y + 3, 18, round(half / 7), half * 0.1) + "Z"
        return bowl + solid(flow, COCOA, shine(-half * 0.45, y - half * 0.08, half * 0.2, -8, 0.5), depth=3, edge=1.5)

    return (
        ground_shadow(76, y=5),
        basin(-18, 70),
        rod("M0 -22V-60", GOLD, 15),
        basin(-68, 48),
        rod("M0 -72V-100", GOLD, 11),
        basin(-106, 29),
        cherry(0, -122, 11),
    )


@figure(-92, -180, 92, 16)
def sundae_peak():
    sauce = "M-30 -126C-26 -158 26 -158 30 -126" + drips(-30, 30, -126, 18, 5) + "Z"
    return (
        ground_shadow(92, y=3),
        rod("M28 -100L62 -156", BISCUIT, 11, stripes=COCOA.base),
        scoop(0, -112, 38, VANILLA),
        solid(sauce, COCOA, shine(-12, -140, 6), depth=3, edge=1.2),
        scoop(-28, -68, 38, LILAC),
        scoop(32, -66, 36, LEMON),
        scoop(-46, -28, 37, STRAWBERRY),
        scoop(46, -28, 37, MINT),
        scoop(0, -20, 33, COCOA),
        cherry(0, -156, 10),
    )
