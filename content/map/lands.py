"""The eight lands that the road climbs through, and the eighteen pieces that they make."""

from typing import NamedTuple

from art.world import islands
from art.world.islands import Cake, Water
from art.world.paint import AQUA, BISCUIT, COCOA, GINGER, GRASS, LEMON, LILAC, MINT, PEACH, PLUM, STRAWBERRY
from kit.palette import BERRY, BLUE, PINK, RED, Shades
from map import props, road

MOCHA = Shades("#f6d2a4", "#dca068", "#8c5226")
LAWN = Shades("#fff0a8", "#ffcc66", "#c07c20")
MOSS = Shades("#7cdc9c", "#30a880", "#146858")
SNOW = Shades("#ffffff", "#d4eeff", "#6ca4dc")
SAND = Shades("#ffe8c8", "#ffb894", "#cc6c50")
CANDYFLOSS = Shades("#ffe6f4", "#ffaed6", "#cc5c9c")
DUSK = Shades("#8c78ec", "#5440b8", "#2c1c74")


class Land(NamedTuple):
    name: str
    route: list
    cake: Cake
    level_colour: Shades
    # The names of its props, the first of which get the best places.
    props: str


class Piece(NamedTuple):
    land: Land
    mirror: bool
    landmarks: tuple
    # What floats to the left and to the right of the bridge.
    drifters: tuple


def _water(shades, width, *points, falls=False):
    return Water(road.curve([points[0], *points, points[-1]]), width, shades, falls)


MEADOW = Land(
    "meadow",
    road.SERPENT,
    Cake(GRASS, BISCUIT, RED, islands.daisy),
    BERRY,
    "pink_floss berry_lollipop pink_cupcake blue_lollipop lemon_floss red_bush red_cane lemon_gumdrop pink_flower "
    "aqua_gumdrop white_flower",
)
CHOCOLATE_RIVER = Land(
    "chocolate_river",
    road.HOOK,
    Cake(
        MOCHA,
        COCOA,
        PEACH,
        islands.chocolate_chip,
        _water(COCOA, 56, (640, 130), (540, 150), (410, 225), (395, 330), (345, 430), (330, 580), falls=True),
    ),
    BLUE,
    "cocoa_cupcake red_chocolate mint_floss cocoa_doughnut blue_chocolate orange_lollipop dark_truffle pink_truffle "
    "white_flower",
)
BISCUIT_VILLAGE = Land(
    "biscuit_village",
    road.SWEEP,
    Cake(LAWN, GINGER, STRAWBERRY, islands.cobble),
    BERRY,
    "pink_cottage white_cottage mint_floss gingerbread_man pink_doughnut red_cane cookie red_bush green_gumdrop "
    "aqua_flower",
)
BERRY_FOREST = Land(
    "berry_forest",
    road.HOOK,
    Cake(MOSS, STRAWBERRY, PLUM, islands.daisy),
    BERRY,
    "red_berries blue_berries strawberry red_toadstool blue_bush plum_toadstool red_bush pink_flower white_flower",
)
ICE_CREAM_PEAKS = Land(
    "ice_cream_peaks",
    road.SERPENT,
    Cake(SNOW, MINT, STRAWBERRY, islands.snowflake),
    BLUE,
    "pink_cornet mint_fir snowman cocoa_cornet aqua_fir pink_lolly peach_lolly ice_crystals blue_cane aqua_gumdrop",
)
JELLY_LAGOON = Land(
    "jelly_lagoon",
    road.SWEEP,
    Cake(SAND, LEMON, MINT, islands.starfish, _water(AQUA, 110, (250, 345), (330, 350), (400, 305))),
    BERRY,
    "palm red_jelly green_jelly palm pink_jelly orange_lollipop pink_gumdrop green_gumdrop aqua_gumdrop",
)
CLOUD_COURT = Land(
    "cloud_court",
    road.HOOK,
    Cake(CANDYFLOSS, LILAC, LEMON, islands.sweetheart),
    PLUM,
    "lilac_floss blue_lollipop macarons lemon_floss pink_cupcake aqua_meringue lemon_meringue lilac_meringue "
    "white_flower",
)
STARRY_NIGHT = Land(
    "starry_night",
    road.SERPENT,
    Cake(DUSK, PINK, LEMON, islands.stardust),
    BERRY,
    "aqua_fir lilac_floss pink_crystals blue_lollipop ice_crystals plum_toadstool lemon_meringue lemon_gumdrop "
    "aqua_flower",
)

PIECES = (
    Piece(MEADOW, False, (props.MILL, "pink_cottage", props.BUTTERFLY), (props.WHITE_CLOUD, props.BALLOON)),
    Piece(MEADOW, True, ("cupcake_house", props.BUTTERFLY), (props.BIRDS, props.SMALL_CLOUDS)),
    Piece(CHOCOLATE_RIVER, False, ("fountain",), (props.SMALL_CLOUDS, props.WHITE_CLOUD)),
    Piece(CHOCOLATE_RIVER, True, (props.MILL, "white_cottage"), (props.BALLOON, props.ROSY_CLOUD)),
    Piece(BISCUIT_VILLAGE, True, (props.BIG_WHEEL, "aqua_cottage"), (props.BIRDS, props.WHITE_CLOUD)),
    Piece(BISCUIT_VILLAGE, False, ("cupcake_house",), (props.SMALL_CLOUDS, props.BALLOON)),
    Piece(BERRY_FOREST, True, ("toadstool_house", props.BUTTERFLY), (props.WHITE_CLOUD, props.SMALL_CLOUDS)),
    Piece(
        BERRY_FOREST, False, ("toadstool_house", "toadstool_house", props.BUTTERFLY), (props.BIRDS, props.ROSY_CLOUD)
    ),
    Piece(ICE_CREAM_PEAKS, False, ("sundae", "aqua_cottage"), (props.WHITE_CLOUD, props.SMALL_CLOUDS)),
    Piece(ICE_CREAM_PEAKS, True, ("sundae", "sundae"), (props.SMALL_CLOUDS, props.BALLOON)),
    Piece(JELLY_LAGOON, False, ("lighthouse", props.BOAT), (props.BIRDS, props.WHITE_CLOUD)),
    Piece(JELLY_LAGOON, True, (props.BIG_WHEEL, props.BOAT), (props.BALLOON, props.SMALL_CLOUDS)),
    Piece(CLOUD_COURT, True, ("castle",), (props.ROSY_CLOUD, props.WHITE_CLOUD)),
    Piece(CLOUD_COURT, False, (props.BIG_WHEEL, "cupcake_house"), (props.BIRDS, props.ROSY_CLOUD)),
    Piece(CLOUD_COURT, True, (props.MILL, "fountain"), (props.ROSY_CLOUD, props.STARS)),
    Piece(STARRY_NIGHT, True, ("observatory",), (props.STARS, props.MOON)),
    Piece(STARRY_NIGHT, False, ("lighthouse", "toadstool_house"), (props.ROSY_CLOUD, props.STARS)),
    Piece(STARRY_NIGHT, True, ("observatory", "aqua_cottage"), (props.STARS, props.BALLOON)),
)
