"""The map's sky, its level buttons and their numbers, and the marker of the furthest level."""

from art.world import archer, sky
from art.world.backdrops import twinkles
from art.world.paint import LEMON, puffs, scattered, shine, solid
from kit.bitmap_font import declare_bitmap_font
from kit.finishes import sparkle
from kit.lettering import lettering
from kit.palette import GOLD, SHADOW, WHITE, mix
from kit.svg import circle, document, ellipse, group, line, linear, placed, polar, radial, rect

LEVEL_SIZE = 84
NUMBER_FONT = "map_num"
SKY_SIZE = 640, 900

_NUMBER_EDGE = "#4a1448"


def level_button(shades):
    """A jam tart."""
    crust = puffs((0, 0, 33), *((*polar(31, 30 * index), 8.5) for index in range(12)))
    jam = radial(
        mix(shades.light, shades.base, 0.25),
        shades.base,
        mix(shades.base, shades.dark, 0.6),
        centre=(0.42, 0.3),
        radius=0.8,
    )
    tart = (
        placed(solid(crust, GOLD._replace(light=GOLD.dark, base=GOLD.dark), edge=1.2), y=3),
        solid(crust, GOLD, depth=3, edge=1.2),
        circle(0, 0, 31, fill=jam, stroke=shades.dark, stroke_width=2),
        line("M-18 20Q0 33 18 20", shades.light, 3, opacity=0.7),
        ellipse(0, -17, 19, 10, fill=linear((0, WHITE, 0.65), (1, WHITE, 0.05))),
        shine(-17, -18, 4.5, -42),
    )
    return document(LEVEL_SIZE, LEVEL_SIZE, placed(*tart, y=-1.5, scale=0.99), centred=True)


def _sky():
    """Both halves as one drawing: dawn at the foot of the map, and night at its top."""
    width, height = SKY_SIZE[0], 2 * SKY_SIZE[1]
    hours = (
        (0, "#1c1458"),
        (0.14, "#3c2890"),
        (0.28, "#7c5cd8"),
        (0.4, "#8c9cfc"),
        (0.55, "#5ab8ff"),
        (0.8, "#a8dcff"),
        (1, "#ffd9ee"),
    )
    stars = scattered(lambda chance: circle(0, 0, chance.uniform(0.6, 1.7), fill=WHITE), 0, 0, width, 600, 44)
    far = (
        (90, 760, 0.7),
        (540, 860, 0.9),
        (250, 1010, 0.6),
        (600, 1170, 0.7),
        (60, 1260, 0.9),
        (420, 1400, 0.7),
        (130, 1540, 0.7),
    )
    return (
        rect(0, 0, width, height, fill=linear(*hours)),
        group(stars, opacity=0.75),
        twinkles(0, 1100, 120),
        group(*(placed(sky.cloud(), x=x, y=y, scale=size) for x, y, size in far), opacity=0.45),
        placed(sky.cloud_bank(width, 140, sky.ROSY_CLOUD), y=height - 130),
    )


def _pin():
    outline = puffs((0, -8, 40)) + "M-20 24H20L0 52Z"
    window = circle(0, -8, 34, fill=linear("#5ab8ff", "#c8ecff"), stroke=GOLD.dark, stroke_width=1.5)
    return document(
        88,
        132,
        placed(solid(outline, GOLD, depth=3), window, placed(archer.portrait(), y=-5, scale=0.39), y=10),
        centred=True,
    )


def _halo():
    """Hollow, since it is drawn over the level's button."""
    ring = radial((0.54, LEMON.light, 0), (0.6, WHITE, 1), (0.7, LEMON.base, 0.8), (1, LEMON.base, 0))
    glints = (
        placed(sparkle(11 if index % 2 else 7), x=x, y=y) for index in range(8) for x, y in [polar(58, 45 * index)]
    )
    return document(140, 140, circle(0, 0, 70, fill=ring), *glints, centred=True)


def _digit(character):
    shadow = placed(lettering(character, 29, SHADOW, [(SHADOW, 2.4)]), y=1.5, opacity=0.5)
    return shadow + lettering(character, 29, WHITE, [(_NUMBER_EDGE, 2.2)])


def declare(catalog):
    whole_sky = _sky()
    catalog.picture("map_bg_sky1", document(*SKY_SIZE, placed(*whole_sky, y=-SKY_SIZE[1])))
    catalog.picture("map_bg_sky2", document(*SKY_SIZE, *whole_sky))
    catalog.picture("map_checkpoint_ing", _pin())
    catalog.picture("map_checkpoint_on", _halo())
    declare_bitmap_font(catalog, NUMBER_FONT, "0123456789", _digit, size=29, margin=4, tracking=1)
