"""Everything that stands on the map or floats over it, with the way that it moves."""

from typing import Callable, NamedTuple

from art.world import buildings, garden, rides, sky, treats
from art.world.figure import Figure
from art.world.paint import AQUA, COCOA, ICING, LEAF, LEMON, LILAC, MINT, PEACH, PLUM, STRAWBERRY, VANILLA
from kit.nodes import nested, track
from kit.palette import BERRY, BLUE, GREEN, ICE, ORANGE, PINK, RED

IDLE_LENGTH = 240


def to_and_fro(name, animated, first, second, period=IDLE_LENGTH, length=IDLE_LENGTH):
    frames = range(0, length + 1, period // 2)
    return track(
        name, animated, *((frame, (first, second)[index % 2], "sineInOut") for index, frame in enumerate(frames))
    )


def sway(name, chance):
    lean = chance.choice((-3, 3))
    return to_and_fro(name, "rotation", lean, -lean, chance.choice((120, 240)))


def wobble(name, chance):
    start = chance.randrange(1, IDLE_LENGTH - 60)
    return track(name, "scale", (start, 1, "quadOut"), (start + 10, [1.12, 0.84], "elasticOut"), (start + 60, 1))


class Prop(NamedTuple):
    """A picture, moved by the timeline of its piece if it has a `motion`."""

    figure: Figure
    motion: Callable | None = None


class Machine(NamedTuple):
    """A nested node file with a timeline of its own. It reaches `half_width` to each side."""

    file: str
    half_width: int
    height: int

    def node(self, **members):
        return nested(f"ui/{self.file}.csb", play="loop", **members)


def _variants(name, draw, motion=None, **colours):
    return {f"{colour}_{name}": Prop(draw(shades), motion) for colour, shades in colours.items()}


PROPS = {
    **_variants("lollipop", garden.lollipop, sway, berry=BERRY, blue=BLUE, orange=ORANGE),
    **_variants("floss", garden.floss_tree, sway, pink=STRAWBERRY, lilac=LILAC, lemon=LEMON, mint=MINT),
    **_variants("cane", garden.candy_cane, red=RED, blue=BLUE),
    **_variants("gumdrop", treats.gumdrop, wobble, lemon=LEMON, aqua=AQUA, pink=PINK, green=GREEN),
    **_variants("flower", garden.flower, sway, pink=STRAWBERRY, white=ICING, aqua=AQUA),
    **_variants("toadstool", garden.toadstool, wobble, red=RED, plum=PLUM),
    **_variants("berries", garden.berry_tree, sway, red=BERRY, blue=PLUM),
    **_variants("fir", garden.fir, mint=MINT, aqua=AQUA),
    **_variants("lolly", treats.ice_lolly, sway, pink=STRAWBERRY, peach=PEACH),
    **_variants("doughnut", treats.doughnut, pink=STRAWBERRY, cocoa=COCOA),
    **_variants("cottage", buildings.cottage, pink=STRAWBERRY, white=ICING, aqua=AQUA),
    **_variants("truffle", treats.truffle, dark=COCOA, pink=STRAWBERRY),
    **_variants("chocolate", treats.chocolate_bar, red=RED, blue=BLUE),
    **_variants("jelly", treats.jelly_mould, wobble, red=RED, green=GREEN, pink=PINK),
    **_variants("crystals", garden.crystals, ice=ICE, pink=PINK),
    **_variants("meringue", treats.meringue, lemon=LEMON, lilac=LILAC, aqua=AQUA),
    **_variants("cloud", sky.cloud, white=sky.CLOUD, rosy=sky.ROSY_CLOUD),
    "red_bush": Prop(garden.bush(LEAF, RED)),
    "blue_bush": Prop(garden.bush(MINT, PLUM)),
    "pink_cupcake": Prop(treats.cupcake(STRAWBERRY, AQUA)),
    "cocoa_cupcake": Prop(treats.cupcake(COCOA, BERRY)),
    "pink_cornet": Prop(treats.cornet(MINT, STRAWBERRY)),
    "cocoa_cornet": Prop(treats.cornet(COCOA, VANILLA)),
    "macarons": Prop(treats.macarons(LILAC, MINT)),
    "strawberry": Prop(garden.strawberry()),
    "cookie": Prop(treats.cookie()),
    "gingerbread_man": Prop(treats.gingerbread_man(), sway),
    "snowman": Prop(treats.snowman(), wobble),
    "palm": Prop(garden.palm(), sway),
    "cupcake_house": Prop(buildings.cupcake_house(STRAWBERRY, AQUA)),
    "toadstool_house": Prop(buildings.toadstool_house()),
    "fountain": Prop(buildings.chocolate_fountain()),
    "sundae": Prop(buildings.sundae_peak()),
    "lighthouse": Prop(buildings.lighthouse()),
    "observatory": Prop(buildings.observatory()),
    "castle": Prop(buildings.castle()),
    "mill": Prop(rides.mill()),
    "mill_sails": Prop(rides.mill_sails()),
    "wheel_stand": Prop(rides.wheel_stand()),
    "wheel": Prop(rides.wheel()),
    "wheel_car": Prop(rides.wheel_car()),
    "boat": Prop(rides.boat()),
    "small_cloud": Prop(sky.small_cloud()),
    "balloon": Prop(sky.balloon(BERRY)),
    "moon": Prop(sky.moon()),
    "star": Prop(sky.smiling_star()),
    "butterfly": Prop(sky.butterfly()),
    "bird": Prop(sky.bird()),
    "bird_wing": Prop(sky.bird_wing()),
}

WHITE_CLOUD = Machine("map_01_cloud_01", 92, 52)
SMALL_CLOUDS = Machine("map_01_cloud_02", 92, 52)
ROSY_CLOUD = Machine("map_01_cloud_03", 92, 52)
MILL = Machine("map_02_01", 66, 170)
BIG_WHEEL = Machine("map_02_02", 76, 172)
BALLOON = Machine("map_02_03", 46, 66)
BOAT = Machine("map_02_04", 34, 62)
BUTTERFLY = Machine("map_02_05", 30, 56)
MOON = Machine("map_03_01", 62, 66)
STARS = Machine("map_03_02", 60, 50)
BIRDS = Machine("map_04_02", 60, 50)


def prop_sprite(prop, *children, **members):
    return PROPS[prop].figure.sprite(f"map/{prop}", *children, **members)
