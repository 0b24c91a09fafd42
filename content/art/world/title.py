"""The pictures of the main menu and of the loading screen."""

from art.world import archer, buildings, garden, sky, treats
from art.world.backdrops import HEIGHT, WIDTH, arranged, countryside, daylight, hill, twinkles
from art.world.logo import logo
from art.world.paint import (
    AQUA, BISCUIT, GRASS, ICING, LEAF, LEMON, LILAC, MINT, PEACH, STRAWBERRY, rod, scattered, sprinkle,
)
from kit.finishes import glow, plate, sparkle
from kit.palette import BERRY, CHOCOLATE, CREAM, GO, PIECE_COLOURS, RED, WHITE
from kit.svg import clip, document, ellipse, group, line, linear, path, placed, polar, polygon, radial, rect
from kit.sweets import sweet


def _sunburst(radius):
    rays = "".join(polygon([(0, 0), polar(radius, turn), polar(radius, turn + 10)]) for turn in range(0, 360, 20))
    fading = radial((0, WHITE, 0.5), (1, WHITE, 0), centre=(0, 0), radius=radius, gradientUnits="userSpaceOnUse")
    return path(rays, fill=fading) + glow(radius * 0.45, WHITE, 0.6)


def _lane():
    """A paved way from the foreground up to the castle's door."""
    outline = "M446 884C420 930 250 920 226 1010C204 1100 120 1200 60 1400"
    outline += "H580C520 1200 420 1120 400 1040C386 970 486 950 486 884Z"
    colours = WHITE, STRAWBERRY.light, LEMON.light
    rows = ((900 + 9 * row + 1.5 * row**2, 13 + 3.4 * row, row % 2) for row in range(16))
    paving = (
        ellipse((2 * column + shift) * half * 1.08, y, half, half * 0.36, fill=colours[(column + 2 * shift) % 3])
        for y, half, shift in rows
        for column in range(round(WIDTH / half / 2))
    )
    stones = group(*paving, opacity=0.75, clip_path=clip(path(outline)))
    return path(outline, fill=linear(CREAM.base, BISCUIT.light)) + stones + rod(outline, ICING, 8, stripes=BERRY.light)


def _menu_background():
    return document(
        WIDTH,
        HEIGHT,
        daylight(0.62),
        placed(_sunburst(720), x=320, y=640),
        placed(sky.rainbow(300, 15, 0.9), x=390, y=860),
        twinkles(0, 700, 110),
        arranged(
            (sky.cloud(), 560, 130, 1.2),
            (sky.small_cloud(), 70, 90, 1.2),
            (sky.small_cloud(), 630, 560, 1),
            (sky.cloud(), 0, 600, 0.8),
        ),
        countryside(820),
        hill(
            "M0 960Q160 950 290 900T640 880",
            HEIGHT,
            GRASS,
            group(scattered(sprinkle, 0, 900, WIDTH, HEIGHT, 44), opacity=0.7),
            _lane(),
        ),
        arranged(
            (buildings.castle(), 466, 874, 0.92),
            (garden.floss_tree(STRAWBERRY), 616, 936, 0.9),
            (garden.bush(LEAF, RED), 330, 904, 0.65),
            (garden.lollipop(BERRY), 52, 1010, 1.25),
            (garden.candy_cane(RED), 112, 990, 0.9),
            (treats.cupcake(LILAC, PEACH), 586, 1010, 0.95),
            (treats.gumdrop(AQUA), 530, 956, 0.85),
            (garden.toadstool(RED), 598, 1246, 1.05),
            (garden.strawberry(), 50, 1250, 0.95),
        ),
    )


def _loading_background():
    return document(
        WIDTH,
        HEIGHT,
        rect(0, 0, WIDTH, HEIGHT, fill=linear((0, "#5a6cf0"), (0.24, "#7ca4ff"), (0.46, "#d8c0ff"), (0.62, "#ffd4e8"))),
        placed(_sunburst(620), x=320, y=560),
        placed(sky.rainbow(270, 14, 0.9), x=320, y=720),
        twinkles(0, 700, 100),
        arranged(
            (sky.cloud(), 90, 170, 1.1),
            (sky.small_cloud(), 560, 90, 1.1),
            (sky.cloud(), 50, 730, 1.1),
            (sky.cloud(), 600, 730, 1.1),
        ),
        placed(sky.cloud_bank(WIDTH, 240, LILAC._replace(light="#fff0fa", base="#f4b4e0"), 50), x=-20, y=790),
        placed(sky.cloud_bank(WIDTH, 260, sky.ROSY_CLOUD, 62), y=900),
        placed(sky.cloud_bank(WIDTH, 300, sky.CLOUD, 72), x=-30, y=1100),
    )


def _castle_on_cloud():
    return document(
        420,
        440,
        arranged(
            (sky.cloud(sky.ROSY_CLOUD), 210, 352, 2.2),
            (buildings.castle(), 210, 352, 1.06),
            (sky.small_cloud(), 86, 392, 1.3),
            (sky.small_cloud(), 334, 392, 1.3),
            (sky.cloud(), 210, 406, 0.9),
        ),
    )


def _progress_bar():
    stripes = line("".join(f"M{x} 36l30 -44" for x in range(-20, 460, 32)), WHITE, 11, opacity=0.4)
    jam = rect(0, 0, 440, 28, fill=linear(BERRY.light, BERRY.base))
    gloss = rect(8, 4, 424, 6, 3, fill=WHITE, opacity=0.45)
    return document(440, 28, group(jam, stripes, gloss, clip_path=clip(rect(0, 0, 440, 28, 14))))


def _progress_groove():
    return document(
        468,
        60,
        plate(2, 2, 464, 50, 25, CREAM, lip=5, glossy=False),
        rect(12, 11, 444, 32, 16, fill=linear(CHOCOLATE.dark, CHOCOLATE.base)),
    )


def _rolling_head():
    return document(92, 132, placed(archer.portrait("cheering"), y=14, scale=0.48), centred=True)


def _play_button():
    return document(336, 124, rect(1, 1, 334, 122, 61, fill=WHITE), plate(9, 9, 318, 98, 49, GO, lip=8))


def declare(catalog):
    catalog.picture("ui_cove_angel.jpg", _menu_background())
    catalog.picture("menu/logo", logo())
    catalog.picture("menu/play", _play_button())
    catalog.picture("menu/twinkle", document(48, 48, glow(20), sparkle(26), centred=True))
    catalog.picture("menu/balloon", sky.balloon(MINT).document(0.7))
    catalog.picture("menu/cloud", sky.small_cloud().document())
    for colour in PIECE_COLOURS:
        catalog.picture(f"menu/sweet_{colour}", document(68, 68, sweet(colour), centred=True))

    catalog.picture("loading_01.jpg", _loading_background())
    catalog.picture("loading_02", _castle_on_cloud())
    catalog.picture("loading_03", _progress_groove())
    catalog.picture("loading_04", _progress_bar())
    catalog.picture("loading_05", _rolling_head())
    catalog.alias("loadinggg", "loading_02")
