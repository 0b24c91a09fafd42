"""The eighteen pieces of the level map. Each is an island and the bridge that leads up to it."""

import functools
import random
from pathlib import Path

from art.world import islands
from art.world.map_furniture import NUMBER_FONT, level_button
from kit.nodes import node, node_file, sprite
from levels.level_files import LEVEL_COUNT
from map import props, road
from map.lands import PIECES
from map.planting import Island
from map.props import PROPS, prop_sprite
from pipeline.errors import ContentError
from pipeline.tables import read_keys

LAST_PIECE = len(PIECES) - 1
# The screen's bars cover both ends of the map.
FIRST_LEVEL_HEIGHT = 420
HEADROOM = 470
CASTLE_GROUNDS = 130
# A level this close under a piece belongs to that piece, whose bridge would otherwise be drawn over it.
HANDOVER = 46
LANDMARK_SCALES = (1.0, 0.9, 0.8, 0.7)
PLANTING_ROUNDS = (1.0, 1.0, 0.8)

# The y, in an island's picture, of the bottom edge of its piece.
FLOOR = road.LOWER_GATE + road.BRIDGE_RISE


def _position(x, y):
    """A point of an island's picture, in its piece."""
    return [round(x), round(FLOOR - y)]


def _route(index):
    return road.mirrored(PIECES[index].land.route, PIECES[index].mirror)


def _bridge_to(index):
    """The name of the bridge up to an island, and whether it is mirrored."""
    start = _route(index - 1)[-1][0] if index else road.RIGHT
    return "back" if start == _route(index)[0][0] else "across", start == road.RIGHT


def whole_road():
    """Every point of the road, with y measured up from the bottom of the map."""
    points = []
    for index in range(len(PIECES)):
        name, mirror = _bridge_to(index)
        course = road.mirrored(road.BRIDGES[name], mirror)[:-1] + _route(index)[:-1]
        points += [(x, index * road.PIECE_HEIGHT + FLOOR - y) for x, y in course]
    return points


@functools.cache
def _level_places():
    """Where the levels stand on the whole map, first to last."""
    last = len(PIECES) * road.PIECE_HEIGHT - HANDOVER
    stretch = [point for point in whole_road() if FIRST_LEVEL_HEIGHT <= point[1] <= last]
    return road.evenly_spaced(stretch, LEVEL_COUNT)


def _seen_from(index, points):
    """Those points of the whole map that are on or near an island, in its picture."""
    moved = ((x, FLOOR + index * road.PIECE_HEIGHT - y) for x, y in points)
    return [(x, y) for x, y in moved if -road.BRIDGE_RISE < y < islands.HEIGHT]


def _planted(index, chance):
    piece = PIECES[index]
    water = piece.land.cake.water
    wet = (road.mirrored(water.course, piece.mirror), water.width) if water else ([], 0)
    island = Island(_seen_from(index, whole_road()), _seen_from(index, _level_places()), wet, chance)
    if index == LAST_PIECE:
        island.keep_clear(*_route(index)[-1], CASTLE_GROUNDS)
    for landmark in piece.landmarks:
        if landmark == props.BOAT:
            island.launch(landmark)
        elif not any(island.plant(landmark, scale) for scale in LANDMARK_SCALES):
            raise ContentError(f"map piece {index + 1} has no room for {landmark}")
    for scale in PLANTING_ROUNDS:
        for prop in piece.land.props.split():
            island.plant(prop, scale)
    return sorted(island.planted, key=lambda each: each.y)


def _scenery(index):
    """The nodes of an island's props, and the tracks that move them."""
    chance = random.Random(index)
    nodes, tracks = [], []
    for number, (prop, x, y, _, _, scale) in enumerate(_planted(index, chance)):
        members = {"position": _position(x, y), "scale": scale}
        if isinstance(prop, props.Machine):
            nodes.append(prop.node(**members))
        elif motion := PROPS[prop].motion:
            nodes.append(node(prop_sprite(prop, name=f"prop_{number}"), **members))
            tracks.append(motion(f"prop_{number}", chance))
        else:
            nodes.append(prop_sprite(prop, **members))
    return nodes, tracks


def _levels(index):
    """The clouds that carry the levels on a piece's bridge, and the nodes of all its levels."""
    clouds, levels = [], []
    for number, (x, map_y) in enumerate(_level_places(), start=1):
        y = map_y - index * road.PIECE_HEIGHT
        if min((map_y + HANDOVER) // road.PIECE_HEIGHT, LAST_PIECE) != index:
            continue
        if 120 < y < road.BRIDGE_RISE - 60:
            clouds.append(prop_sprite("small_cloud", position=[round(x), round(y) - 40], scale=1.15))
        label = node(
            type="bitmapText", font=f"fonts/{NUMBER_FONT}.fnt", text=str(number), pin=[0.5, 0.5], position=[0, 1]
        )
        picture = f"map/{PIECES[index].land.name}_level"
        levels.append(sprite(picture, label, name=f"level_{number}", position=[round(x), round(y)]))
    return clouds, levels


def _ground(index):
    piece = PIECES[index]
    middle = _position(islands.WIDTH / 2, islands.HEIGHT / 2)
    return sprite(f"map/{piece.land.name}", position=middle, flipX=piece.mirror)


def _bridge(index):
    name, mirror = _bridge_to(index)
    figure = islands.bridge(road.BRIDGES[name])
    [middle] = road.mirrored([((figure.left + figure.right) / 2, (figure.top + figure.bottom) / 2)], mirror)
    return sprite(f"map/bridge_{name}", position=[middle[0], FLOOR - middle[1]], flipX=mirror)


def _journeys_end():
    """The castle at the top of the road."""
    x, y = _position(*_route(LAST_PIECE)[-1])
    return (
        props.MOON.node(position=[110, y + 230]),
        props.STARS.node(position=[230, y + 300]),
        prop_sprite("rosy_cloud", position=[x, y + 30], scale=1.8),
        prop_sprite("castle", position=[x, y + 40]),
        *(prop_sprite("small_cloud", position=[x + side * 100, y + 16], scale=1.1) for side in (-1, 1)),
    )


def piece_file(index):
    is_last = index == LAST_PIECE
    left, right = PIECES[index].drifters
    scenery, tracks = _scenery(index)
    clouds, levels = _levels(index)
    root = node(
        left.node(position=[62, 150]),
        right.node(position=[580, 160]),
        _ground(index),
        *clouds,
        _bridge(index),
        *(_journeys_end() if is_last else ()),
        *scenery,
        *levels,
        size=[road.WIDTH, road.PIECE_HEIGHT + (HEADROOM if is_last else 0)],
    )
    return node_file(root, props.IDLE_LENGTH, tracks)


def _preload(catalog, figures):
    """Gives the map's spare picture ids, which the loading screen preloads, to its biggest pictures."""
    ids = (key.removesuffix("_png") for key in read_keys("images") if key.startswith("map_"))
    spare = (name for name in ids if not name.startswith(("map_bg_sky", "map_checkpoint_ing", "map_checkpoint_on")))
    biggest = sorted(figures, key=lambda name: -figures[name].width * figures[name].height)
    for name, picture in zip(spare, biggest):
        catalog.alias(name, picture)


def declare(catalog):
    lands = {piece.land.name: piece.land for piece in PIECES}
    figures = {
        **{f"map/{name}": islands.island(land.cake, land.route) for name, land in lands.items()},
        **{f"map/bridge_{name}": islands.bridge(course) for name, course in road.BRIDGES.items()},
        **{f"map/{name}": prop.figure for name, prop in PROPS.items()},
    }
    for name, figure in figures.items():
        catalog.picture(name, figure.document())
    _preload(catalog, figures)
    for name, land in lands.items():
        catalog.picture(f"map/{name}_level", level_button(land.level_colour))
    for index in range(len(PIECES)):
        catalog.node_file(f"ui/map_{index + 1:02}.csb", piece_file(index))
    catalog.file("shaders/gray.fsh", Path(__file__).with_name("gray.fsh").read_bytes())
