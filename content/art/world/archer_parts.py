"""The pieces of the archer, a cherub who is also a pastry chef. Each is drawn about the joint that it turns on."""

from art.world.figure import figure
from art.world.paint import CANE, LEAF, ball, cherry, heart, puffs, rod, shine, solid
from kit.palette import BERRY, GOLD, RED, WHITE, Shades
from kit.svg import circle, clip, disc, ellipse, group, line, linear, path, placed, radial

SKIN = Shades("#fff2e4", "#ffd5b6", "#c0704c")
HAIR = Shades("#ffe58a", "#f8b032", "#a85a14")
LINEN = Shades("#ffffff", "#f8f3ff", "#8e76b8")
FEATHER = Shades("#ffffff", "#e2f3ff", "#6c94d4")
LASH = "#4a1c24"
MOUTH = "#8c1c38"

ARM_LENGTH = 60
# Where the string is tied, from the bow's grip.
BOW_TIP = (-22, 64)
EYES = ((-25, -52), (33, -52))


@figure(-90, -140, 90, 4)
def head():
    curls = (
        (-66, -72, 20),
        (-62, -98, 22),
        (-36, -112, 24),
        (0, -114, 23),
        (36, -112, 24),
        (62, -98, 22),
        (67, -72, 19),
    )
    face = "M-67 -66C-69 -106 -40 -122 0 -122C40 -122 69 -106 67 -66C78 -22 44 1 2 1C-42 1 -76 -22 -67 -66Z"
    fringe = (
        "M-70 -62C-80 -110 -46 -130 0 -130C46 -130 80 -110 70 -62C60 -66 54 -76 52 -88C44 -80 30 -80 22 -94"
        "C18 -80 2 -72 -12 -78C-4 -82 -3 -88 -5 -94C-16 -80 -38 -78 -48 -88C-52 -76 -60 -66 -70 -62Z"
    )
    blush = radial((0, "#ff6f8e", 0.7), (0.55, "#ff7f96", 0.45), (1, "#ff8fa0", 0))
    return (
        solid(puffs(*curls, (-66, -34, 14), (67, -34, 13)), HAIR),
        *(solid(disc(11, x, -47), SKIN, circle(x, -47, 5, fill="#ffb49c"), depth=2) for x in (-71, 72)),
        solid(
            face,
            SKIN,
            placed(path(fringe, fill="#f0a884", opacity=0.5), y=6),
            *(ellipse(x, -29, 19, 13, fill=blush) + shine(x - 4, -32, 3.2) for x in (-42, 50)),
            depth=4,
        ),
        line("M2 -37Q5 -34.5 8 -37", "#e08c6c", 2.4),
        solid(
            fringe,
            HAIR,
            line("M-56 -96Q-50 -106 -40 -108M-28 -96Q-18 -99 -12 -106M34 -96Q42 -96 46 -101", "#fff6c8", 3.5),
            depth=4,
        ),
        line("M-76 -76q-4 -10 5 -14M77 -76q4 -10 -5 -14", HAIR.dark, 1.8, opacity=0.6),
    )


def _open_eye(x, y, outward):
    iris = linear((0, "#241450"), (0.45, "#2a56c0"), (1, "#6fe0ff"))
    eye = (
        ellipse(0, 0, 14, 16.5, fill=WHITE),
        group(
            ellipse(1, 0.5, 12, 15.5, fill=iris, stroke="#241450", stroke_width=1.4),
            ellipse(1, -1, 6.5, 8.5, fill="#1c0e38"),
            clip_path=clip(ellipse(0, 0, 14, 16.5)),
        ),
        circle(-3.5, -6.5, 5, fill=WHITE),
        circle(6, 6, 2.4, fill=WHITE),
        placed(path("M-15 0C-16 -22 12 -24 15 -8L21 -11L16 0C12 -19 -12 -20 -15 0Z", fill=LASH), scale=(outward, 1)),
    )
    return placed(*eye, x=x, y=y)


def _shut_eye(x, y, outward, arch=-15):
    lid = line(f"M-12 3Q0 {3 + arch} 12 3l4 -3", LASH, 4)
    return placed(lid, x=x, y=y, scale=(outward, 1))


def _brows(outline="M-35 -75Q-27 -80 -18 -76M26 -76Q35 -80 43 -75"):
    return line(outline, HAIR.dark, 2.8)


def _laugh(size):
    outline = "M-12 -2Q0 1 12 -2C13 17 -13 17 -12 -2Z"
    tongue = group(ellipse(1, 12, 8, 6.5, fill="#ff7c92"), clip_path=clip(path(outline)))
    return placed(path(outline, fill=MOUTH), tongue, line(outline, MOUTH, 1.8), x=5, y=-25, scale=size)


def _tear(x, y):
    drop = path(
        "M0 -9C3 -4 7 0 7 4A7 7 0 0 1 -7 4C-7 0 -3 -4 0 -9Z", fill="#9be4ff", stroke="#3c90dc", stroke_width=1.4
    )
    return placed(drop, shine(-2, 3, 2.6, -70), x=x, y=y)


@figure(-50, -84, 58, -6)
def face(mood):
    left, right = EYES
    both_open = _open_eye(*left, -1), _open_eye(*right, 1)
    return {
        "happy": (*both_open, _brows(), _laugh(1)),
        "blinking": (_shut_eye(*left, -1, 11), _shut_eye(*right, 1, 11), _brows(), _laugh(1)),
        "aiming": (
            _shut_eye(*left, -1, -9),
            _open_eye(*right, 1),
            _brows("M-35 -71Q-26 -72 -17 -67M26 -75Q35 -81 43 -77"),
            solid("M8 -20C10 -10 22 -14 17 -24Z", BERRY, depth=1, edge=0.8),
            line("M-6 -23Q6 -16 18 -26", MOUTH, 2.8),
        ),
        "cheering": (_shut_eye(*left, -1), _shut_eye(*right, 1), _brows(), _laugh(1.3)),
        "sad": (
            *both_open,
            *(ellipse(x, y + 14, 13, 4.5, fill="#bfeeff", opacity=0.9) for x, y in EYES),
            _brows("M-38 -71Q-26 -73 -17 -80M25 -80Q34 -73 46 -71"),
            line("M-5 -17Q5 -28 15 -17", MOUTH, 3),
            _tear(-37, -26),
        ),
    }[mood]


@figure(-70, -100, 70, 12)
def hat():
    crown = puffs((-42, -42, 25), (-16, -58, 27), (17, -58, 27), (42, -42, 25), (0, -34, 30))
    folds = line("M-26 -16Q-33 -34 -30 -50M0 -18V-54M26 -16Q33 -34 30 -50", LINEN.dark, 2, opacity=0.35)
    ribbon = line("M-48 3Q0 -9 48 3", BERRY.base, 9) + line("M-48 1Q0 -11 48 1", BERRY.light, 2.5)
    return (
        solid(crown, LINEN, folds, depth=7),
        solid("M-43 -20Q0 -32 43 -20L46 9Q0 -3 -46 9Z", LINEN, ribbon, depth=2),
        solid("M27 -76Q36 -92 50 -84Q42 -72 27 -76Z", LEAF, depth=2, edge=1.2),
        cherry(22, -78, 10),
    )


@figure(-46, -48, 46, 48)
def body():
    jacket = "M-22 -44H22C36 -36 39 -6 42 24C30 40 -30 40 -42 24C-39 -6 -36 -36 -22 -44Z"
    return (
        solid(puffs((-17, 27, 18), (17, 27, 18)), BERRY),
        solid(jacket, LINEN, line("M20 -34Q26 0 22 36", LINEN.dark, 1.6, opacity=0.5), depth=6),
        *(ball(x, y, 3, GOLD, edge=1) for x in (-9, 13) for y in (-6, 8, 22)),
        solid("M-25 -45H25Q24 -30 3 -27Q-22 -29 -25 -45Z", RED, depth=2, edge=1.5),
        solid("M3 -30Q-14 -28 -13 -14Q1 -15 3 -30Q6 -15 19 -16Q19 -29 3 -30Z", RED, depth=2, edge=1.5),
        ball(3, -30, 4.5, RED),
    )


@figure(-15, -16, 75, 16)
def arm():
    hand = "M26 -9L52 -8V8L26 9Z" + puffs((ARM_LENGTH, 0, 12), (ARM_LENGTH - 4, -9, 5))
    return (
        solid(hand, SKIN, line("M65 -3h6M65 3h6", SKIN.dark, 1.3, opacity=0.6), depth=3),
        solid("M0 -12L32 -12V12L0 12A12 12 0 0 1 0 -12Z", LINEN, depth=4),
        solid("M30 -13h6q4 13 0 26h-6q3 -13 0 -26Z", BERRY, depth=2, edge=1.5),
    )


@figure(-15, -15, 15, 15)
def fist():
    return (solid(disc(12), SKIN, line("M4 -5h8M4 0h8M4 5h8", SKIN.dark, 1.3, opacity=0.6), depth=3),)


@figure(-16, -14, 26, 54)
def leg():
    return (
        solid("M-13 0A12 11 0 0 1 13 0C14 14 10 24 9 36H-9C-11 24 -14 14 -13 0Z", SKIN, depth=4),
        solid("M-10 31Q0 35 10 31C26 34 27 51 11 51H-3C-13 51 -13 40 -10 31Z", BERRY, shine(11, 39, 4, 20), depth=3),
    )


@figure(-116, -80, 8, 30)
def wing():
    outline = (
        "M4 4C-6 -40 -50 -52 -100 -76C-116 -78 -114 -48 -94 -38C-114 -36 -104 -10 -80 -10"
        "C-94 0 -76 16 -56 9C-60 26 -38 28 -28 19C-20 30 2 26 4 4Z"
    )
    quills = line("M-94 -38Q-76 -28 -60 -26M-80 -10Q-64 -6 -50 -10M-56 9Q-46 8 -38 3", FEATHER.dark, 1.8, opacity=0.7)
    coverts = line("M-52 -36q-12 12 4 16q-8 14 10 14q-2 13 14 11", FEATHER.dark, 1.8, opacity=0.45)
    return (solid(outline, FEATHER, quills, coverts, depth=6),)


@figure(-32, -86, 12, 86)
def bow():
    x, y = BOW_TIP
    limb = f"M0 0C6 -30 -6 -48 {x} {-y}C-30 -74 -18 -84 -10 -76"
    return (rod(limb + f"M0 0C6 30 -6 48 {x} {y}C-30 74 -18 84 -10 76", CANE, 8, stripes=RED.base),)


@figure(-2, -BOW_TIP[1], 2, 0)
def bowstring():
    """Half of the string, from a tip of the bow to the nock."""
    outline = f"M0 0V{-BOW_TIP[1]}"
    return line(outline, GOLD.dark, 2.8), line(outline, GOLD.light, 1.2)


@figure(-6, -17, 128, 17)
def arrow():
    tip = placed(solid(heart(14), RED, shine(-6, -5, 4), depth=3, edge=1.5), x=111, rotate=-90)
    return rod("M0 0H104", GOLD, 3.5), solid("M26 0L14 -10H-3L6 0L-3 10H14Z", BERRY, depth=2, edge=1.5), tip
