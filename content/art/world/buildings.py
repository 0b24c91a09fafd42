"""What is built in the land of sweets. Each building stands on its origin."""

from art.world.figure import figure
from art.world.garden import scoop, swirl
from art.world.paint import (
    AQUA,
    BISCUIT,
    CANE,
    COCOA,
    GINGER,
    ICING,
    LEMON,
    LILAC,
    MINT,
    PLUM,
    STRAWBERRY,
    VANILLA,
    ball,
    cherry,
    drips,
    ground_shadow,
    heart,
    lattice,
    puffs,
    rod,
    scattered,
    shine,
    smile,
    solid,
    sprinkle,
)
from kit.palette import BERRY, GOLD, RED, WHITE
from kit.svg import circle, disc, ellipse, group, line, linear, path, placed, polar, rounded_box


def _arch(x, y, width, height):
    half = width / 2
    return f"M{x - half} {y}V{y - height + half}A{half} {half} 0 0 1 {x + half} {y - height + half}V{y}Z"


def window(x, y, width=14, height=20):
    outline = _arch(x, y, width, height)
    bars = line(f"M{x} {y}v{-height}M{x - width / 2} {y - height * 0.45}h{width}", GINGER.base, 1.3)
    return group(
        path(outline, fill=linear(LEMON.light, GOLD.base)), bars, line(outline, GINGER.dark, 4), line(outline, WHITE, 2)
    )


def door(x, y, width, height):
    outline = _arch(x, y, width, height)
    planks = line(
        f"M{x} {y}v{-height}M{x - width / 2} {y - height / 3}h{width}m0 {-height / 3}h{-width}",
        COCOA.dark,
        1.4,
        opacity=0.6,
    )
    return line(outline, WHITE, 8) + solid(outline, COCOA, planks, depth=3, edge=1.5)


def drum(y, half, height, sponge, icing, *details):
    """A round tier of cake, iced on top, whose foot is at `y`."""
    sag, top = half * 0.16, y - height
    side = f"M{-half} {top}H{half}V{y}Q0 {y + 2 * sag} {-half} {y}Z"
    filling = line(
        f"M{-half} {y - height * 0.3}Q0 {y - height * 0.3 + 2 * sag} {half} {y - height * 0.3}",
        WHITE,
        height * 0.09,
        opacity=0.7,
    )
    rim = half + 3
    cap = f"M{-rim} {top}C{-rim} {top - sag * 1.7} {rim} {top - sag * 1.7} {rim} {top}"
    cap += drips(-rim, rim, top + 5, min(20, height * 0.34), max(3, round(half / 9)), sag) + "Z"
    return solid(side, sponge, filling, *details, depth=half * 0.14) + solid(cap, icing, depth=3, edge=1.5)


def piping(y, half, shades, size=5):
    """Beads of cream round the foot of a drum."""
    count = round(half / size)
    spots = ((2 * index / count - 1) for index in range(count + 1))
    return solid(
        puffs(*((half * at, y + half * 0.16 * (1 - at * at), size * 1.15) for at in spots)), shades, depth=2, edge=1.2
    )


def whip(x, y, half, shades):
    """A piped peak of cream, as a roof."""
    outline = "M-30 0C-46 -14 -30 -34 -14 -44Q-2 -52 2 -68Q10 -50 20 -42C38 -28 44 -12 30 0Q0 10 -30 0Z"
    ridges = line(
        "M-22 2C-30 -20 0 -36 2 -66M2 6C-2 -18 14 -30 5 -60M22 2C30 -14 22 -32 12 -48", WHITE, 4.5, opacity=0.75
    )
    return placed(solid(outline, shades, ridges, depth=6, edge=60 / half), x=x, y=y, scale=half / 32)


def pennant(x, y, shades):
    cloth = solid("M0 -26Q10 -28 14 -23T28 -20Q18 -12 12 -14T0 -12Z", shades, depth=2, edge=1.2)
    return placed(line("M0 0V-27", GOLD.dark, 2.4), cloth, ball(0, -28, 2.2, GOLD, edge=1), x=x, y=y)


def tower(x, y, half, height, wall, roof):
    bands = line(
        "".join(f"M{-half} {-at}l{2 * half} {-half * 0.8}" for at in range(0, height, 26)), roof.base, 7, opacity=0.4
    )
    shaft = solid(f"M{-half} {-height}H{half}V0Q0 {half * 0.4} {-half} 0Z", wall, bands, depth=half * 0.4)
    top = whip(0, -height, half * 1.2, roof)
    return placed(
        shaft,
        window(0, -height + 38, half * 0.66, half),
        pennant(half * 0.07, -height - half * 2.4, BERRY),
        top,
        x=x,
        y=y,
    )


@figure(-142, -324, 150, 28)
def castle(wall=STRAWBERRY, roofs=(BERRY, AQUA, LILAC)):
    crown, outer, inner = roofs
    return (
        *(tower(side * 68, -60, 19, 104, VANILLA, inner) for side in (-1, 1)),
        drum(0, 104, 76, BISCUIT, ICING, *(window(side * 58, -6, 18, 28) for side in (-1, 1))),
        drum(-78, 66, 62, wall, ICING, *(window(x, -79 - abs(x) * 0.1, 15, 24) for x in (-34, 0, 34))),
        piping(-76, 66, LEMON, 4),
        tower(0, -140, 25, 82, VANILLA, crown),
        piping(-139, 28, RED, 4.5),
        piping(2, 104, STRAWBERRY),
        door(0, 21, 42, 60),
        placed(solid(heart(9), RED, shine(-4, -3, 3), depth=2, edge=1.2), y=-46),
        *(tower(side * 112, 12, 21, 112, VANILLA, outer) for side in (-1, 1)),
    )


@figure(-66, -126, 66, 12)
def cottage(roof, wall=GINGER):
    thatch = "M-62 -48C-50 -84 -22 -108 0 -112C22 -108 50 -84 62 -48" + drips(-62, 62, -48, 14, 7, sag=-14) + "Z"
    return (
        ground_shadow(62),
        solid(rounded_box(24, -116, 16, 40, 3), COCOA, depth=3),
        solid(puffs((26, -117, 6), (38, -117, 6), (32, -118, 6)), ICING, depth=2, edge=1.2),
        solid("M-46 -70H46V0Q0 8 -46 0Z", wall, depth=7),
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
    return (
        ground_shadow(68, y=3),
        solid("M-62 -70H62L50 0Q0 14 -50 0Z", case, pleats, depth=9),
        door(0, 6, 28, 46),
        *(window(x, -22) for x in (-35, 35)),
        solid(
            puffs(
                *((x, -76 - abs(x) * 0.1, 21) for x in range(-52, 53, 26)), (-26, -94, 22), (26, -94, 22), (0, -94, 22)
            ),
            cream,
            sweets,
            depth=7,
        ),
        solid(
            "M-50 -102C-54 -128 -20 -142 0 -142S54 -128 50 -102Q0 -84 -50 -102Z",
            cream,
            sweets,
            shine(-26, -124, 10),
            depth=7,
        ),
        cherry(0, -148, 13),
    )


MILL_HUB = (0, -104)


@figure(-54, -158, 54, 14)
def mill():
    return (
        ground_shadow(54, y=2),
        solid(
            "M-28 -104H28L42 0Q0 12 -42 0Z",
            VANILLA,
            line("M-40 -46Q0 -34 40 -46M-40 -76Q0 -66 40 -76", STRAWBERRY.base, 9),
            depth=9,
        ),
        door(0, 5, 24, 36),
        whip(0, -98, 27, BERRY),
    )


@figure(-72, -72, 72, 72)
def mill_sails():
    sail = line("M0 0V-66", COCOA.base, 4) + solid(
        rounded_box(1, -68, 21, 48, 3), BISCUIT, lattice(76, 8, BISCUIT.dark), depth=3, edge=1.5
    )
    return *(placed(sail, rotate=90 * index) for index in range(4)), swirl(11, RED, 1.6)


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
    return line("M0 0L-10 14M0 0L10 14", COCOA.base, 1.8), solid(
        "M-14 13H14C14 34 -14 34 -14 13Z", AQUA, line("M-14 15H14", WHITE, 4), depth=3, edge=1.5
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


@figure(-36, -80, 36, 9)
def chocolate_bar(wrapper):
    squares = (solid(rounded_box(x, y, 18, 15, 2), COCOA, depth=2.5, edge=0.8) for x in (-20, 2) for y in (-70, -51))
    paper = solid("M-26 -34L26 -42V2H-26Z", wrapper, path(heart(8), fill=WHITE, transform="translate(0 -14)"))
    foil = solid("M-27 -40L-14 -37L-4 -44L10 -41L27 -49V-39L-27 -30Z", GOLD, depth=2, edge=1.2)
    return ground_shadow(34), placed(solid(rounded_box(-24, -74, 48, 60, 4), COCOA), *squares, paper, foil, rotate=6)


@figure(-28, -52, 28, 9)
def truffle(shades):
    drizzle = line("M-20 -30Q-6 -44 4 -46M-18 -18Q0 -38 16 -40M-4 -16Q10 -30 22 -30", WHITE, 2.4, opacity=0.85)
    case = solid(
        "M-23 -18Q0 -10 23 -18L17 1Q0 6 -17 1Z",
        GOLD,
        line("M-12 -14L-9 3M0 -13V4M12 -14L9 3", GOLD.dark, 1.3),
        depth=3,
        edge=1.5,
    )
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


@figure(-92, -180, 92, 16)
def sundae_peak():
    sauce = solid(
        "M-30 -126C-26 -158 26 -158 30 -126" + drips(-30, 30, -126, 18, 5) + "Z",
        COCOA,
        shine(-12, -140, 6),
        depth=3,
        edge=1.2,
    )
    return (
        ground_shadow(92, y=3),
        rod("M28 -100L62 -156", BISCUIT, 11, stripes=COCOA.base),
        scoop(0, -112, 38, VANILLA),
        sauce,
        scoop(-28, -68, 38, LILAC),
        scoop(32, -66, 36, LEMON),
        scoop(-46, -28, 37, STRAWBERRY),
        scoop(46, -28, 37, MINT),
        scoop(0, -20, 33, COCOA),
        cherry(0, -156, 10),
    )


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
    flutes = line("M-16 -52L-20 0M16 -52L20 0", shades.dark, 2, opacity=0.3) + line(
        "M-25 -44L-29 -16", WHITE, 4, opacity=0.7
    )
    dish = ellipse(0, 0, 46, 10, fill=WHITE, stroke=LILAC.dark, stroke_width=1.6)
    return dish, solid(outline, shades, flutes, smile(0, -28), depth=6), ball(0, -65, 7, RED)


@figure(-58, -130, 62, 9)
def palm():
    frond = solid(
        "M0 0C14 -24 42 -20 52 4C34 -6 16 -4 0 0Z",
        MINT,
        line("M4 -3Q28 -18 48 0", MINT.dark, 1.2, opacity=0.5),
        depth=3,
        edge=1.6,
    )
    fronds = (
        placed(frond, x=4, y=-86, rotate=side * turn, scale=(side * size, size))
        for turn, size in ((-44, 0.8), (24, 0.9), (-6, 1))
        for side in (-1, 1)
    )
    return (
        ground_shadow(28),
        rod("M0 -4Q-8 -44 4 -84", BISCUIT, 11, stripes=GINGER.base),
        *fronds,
        ball(-3, -80, 6.5, RED),
        ball(10, -79, 6.5, RED),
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


@figure(-34, -62, 34, 12)
def boat():
    return (
        ellipse(0, 4, 33, 7, fill=WHITE, opacity=0.45),
        line("M0 -6V-58", COCOA.base, 2.5),
        solid("M3 -56Q26 -38 26 -14H3Z", ICING, line("M0 -36H30M0 -22H30", RED.base, 5), depth=2, edge=1.4),
        solid("M-3 -46L-20 -14H-3Z", LEMON, depth=2, edge=1.4),
        solid("M-28 -10H28C22 12 -22 12 -28 -10Z", BISCUIT, lattice(40, 7, BISCUIT.dark, 1), depth=3, edge=1.5),
    )


@figure(-38, -84, 38, 9)
def crystals(shades):
    shard = solid(
        "M-11 0L-13 -56L0 -78L13 -56L11 0Z",
        shades,
        path("M-13 -56L0 -78L-2 -52V0H-11Z", fill=WHITE, opacity=0.45),
        depth=4,
        edge=1.6,
    )
    return ground_shadow(34), *(
        placed(shard, x=x, y=y, rotate=turn, scale=size)
        for x, y, turn, size in ((0, -2, 0, 1), (-12, 0, -26, 0.64), (12, 1, 24, 0.7))
    )


@figure(-32, -60, 32, 9)
def meringue(shades):
    return ground_shadow(32), whip(0, -2, 25, shades)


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
