"""The wide views behind the board, the main menu and the loading screen."""

from art.world import buildings, garden, sky, treats
from art.world.paint import AQUA, GRASS, LEAF, LEMON, LILAC, MINT, PEACH, STRAWBERRY, drips, scattered, sprinkle
from kit.finishes import glow, sparkle
from kit.palette import BERRY, RED, SKY, WHITE, mix
from kit.svg import clip, document, group, line, linear, path, placed, rect

WIDTH, HEIGHT = 640, 1386


def arranged(*entries):
    """Each entry is (drawing, x, y, scale)."""
    return group(*(placed(drawing, x=x, y=y, scale=scale) for drawing, x, y, scale in entries))


def hill(crest, bottom, shades, *details):
    """Land from the path `crest`, which crosses the picture, down to `bottom`."""
    outline = f"{crest}V{bottom}H0Z"
    rim = placed(line(crest, WHITE, 7, opacity=0.4), y=3)
    return group(
        path(outline, fill=linear(shades.light, shades.base)), group(rim, *details, clip_path=clip(path(outline)))
    )


def daylight(horizon):
    top, middle, low = SKY
    return rect(
        0,
        0,
        WIDTH,
        HEIGHT,
        fill=linear((0, mix(top, "#3c8cf0", 0.6)), (0.2, top), (horizon * 0.68, middle), (horizon, low)),
    )


def twinkles(top, bottom, spacing=130):
    def twinkle(chance):
        return group(sparkle(chance.uniform(4, 10)), opacity=chance.uniform(0.4, 0.9))

    return scattered(twinkle, 0, top, WIDTH, bottom, spacing)


def iced_peak(shades):
    outline = "M-130 0C-80 -50 -50 -170 0 -170S80 -50 130 0Z"
    icing = path("M-90 -180H90" + drips(-90, 90, -112, 34, 7) + "Z", fill=WHITE, opacity=0.9)
    flank = path("M10 -172C40 -120 40 -50 60 0H140V-172Z", fill=shades.dark, opacity=0.1)
    return path(outline, fill=linear(shades.base, shades.light)) + group(icing, flank, clip_path=clip(path(outline)))


def countryside(y):
    """Iced peaks and rolling hills, from a horizon at `y` to the bottom of the picture."""
    sweets = group(scattered(sprinkle, 0, 150, WIDTH, HEIGHT - y, 46), opacity=0.6)
    return placed(
        arranged(
            (iced_peak(LILAC), 70, 40, 1.15),
            (iced_peak(AQUA), 440, 40, 0.8),
            (iced_peak(LILAC), 590, 40, 1.05),
            (iced_peak(STRAWBERRY), 230, 40, 0.7),
        ),
        placed(sky.cloud_bank(WIDTH, 120, sky.ROSY_CLOUD, 34), y=20),
        hill("M0 50Q120 -20 290 60T640 30", 260, STRAWBERRY),
        arranged(
            (garden.floss_tree(LILAC), 36, 62, 0.6),
            (garden.lollipop(AQUA), 96, 46, 0.5),
            (buildings.cottage(MINT), 560, 106, 0.62),
            (garden.floss_tree(LEMON), 618, 84, 0.55),
            (garden.candy_cane(RED), 492, 114, 0.5),
        ),
        hill("M0 150Q170 80 360 140T640 125", HEIGHT - y, GRASS, sweets),
        y=y,
    )


def play_background():
    return document(
        WIDTH,
        HEIGHT,
        daylight(0.68),
        placed(glow(330, WHITE, 0.5), x=320, y=760),
        placed(sky.rainbow(400, 15, 0.7), x=320, y=930),
        twinkles(0, 820),
        arranged(
            (sky.cloud(), 90, 110, 1.1),
            (sky.small_cloud(), 520, 190, 1.1),
            (sky.cloud(), 600, 450, 1.0),
            (sky.cloud(), 30, 500, 0.9),
            (sky.small_cloud(), 330, 330, 0.9),
            (sky.small_cloud(), 620, 690, 0.8),
            (sky.balloon(STRAWBERRY), 410, 110, 0.6),
        ),
        countryside(930),
        arranged(
            (garden.bush(LEAF, RED), 150, 1190, 0.8),
            (treats.cupcake(STRAWBERRY, AQUA), 560, 1200, 0.9),
            (garden.lollipop(PEACH), 50, 1200, 1),
            (garden.flower(LILAC), 440, 1180, 0.8),
        ),
    )


def foreground_hills():
    """The board's screen sinks the lowest 100 rows below its bottom edge."""
    height = 230
    return document(
        WIDTH,
        height,
        arranged((garden.lollipop(BERRY), 30, 96, 0.8), (garden.candy_cane(RED), 604, 86, 0.85)),
        hill(
            "M0 74Q110 56 250 96T470 88T640 66",
            height,
            LEAF._replace(light=GRASS.base),
            scattered(sprinkle, 0, 80, WIDTH, height, 40),
        ),
        arranged(
            (treats.gumdrop(LEMON), 70, 112, 0.75),
            (garden.flower(STRAWBERRY), 570, 108, 0.8),
            (garden.flower(AQUA), 620, 120, 0.7),
        ),
    )


def declare(catalog):
    catalog.picture("play_bg_01.jpg", play_background())
    catalog.picture("play_bg_02", foreground_hills())
