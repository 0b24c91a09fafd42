"""The nested node files of the map: things with moving parts, which run their own timelines."""

from art.world import rides
from kit.nodes import node, node_file, track
from kit.svg import polar
from map import props
from map.props import prop_sprite, to_and_fro


def _upward(point):
    x, y = point
    return [x, -y]


def _drifting(prop, reach, length):
    drift = to_and_fro("drifter", "position", [-reach, 0], [reach, 0], length, length)
    return node_file(node(prop_sprite(prop, name="drifter")), length, [drift])


def _floating(prop, rise, lean):
    tracks = to_and_fro("floater", "position", [0, 0], [0, rise]), to_and_fro("floater", "rotation", -lean, lean)
    return node_file(node(prop_sprite(prop, name="floater")), props.IDLE_LENGTH, tracks)


def _mill():
    sails = prop_sprite("mill_sails", name="sails", position=_upward(rides.MILL_HUB))
    return node_file(node(prop_sprite("mill"), sails), 480, [track("sails", "rotation", (0, 0), (480, 360))])


def _big_wheel():
    length, cars = 900, [f"car_{index}" for index in range(6)]
    hung = (
        prop_sprite("wheel_car", name=car, position=_upward(polar(rides.WHEEL_RADIUS, 60 * index)))
        for index, car in enumerate(cars)
    )
    hub = node(prop_sprite("wheel"), *hung, name="hub", position=_upward(rides.WHEEL_HUB))
    # The cars turn against the wheel, and so hang straight.
    tracks = [track(name, "rotation", (0, 0), (length, 360 if name == "hub" else -360)) for name in ("hub", *cars)]
    return node_file(node(prop_sprite("wheel_stand"), hub), length, tracks)


def _butterfly():
    stops = ([-14, 26], [4, 44], [16, 28], [-2, 20], [-14, 26])
    tracks = (
        track("flutterer", "position", *((60 * index, stop, "sineInOut") for index, stop in enumerate(stops))),
        to_and_fro("flutterer", "rotation", 24, -24),
        to_and_fro("flutterer", "scale", [1, 1], [0.35, 1], period=20),
    )
    return node_file(node(prop_sprite("butterfly", name="flutterer")), props.IDLE_LENGTH, tracks)


def _stars():
    places = {"star_0": ([-22, 0], 1), "star_1": ([30, 38], 0.66), "star_2": ([24, -40], 0.5)}
    stars = (prop_sprite("star", name=name, position=place, scale=size) for name, (place, size) in places.items())
    swells = (
        to_and_fro(name, "scale", size, size * 0.8, period)
        for (name, (_, size)), period in zip(places.items(), (240, 120, 80))
    )
    return node_file(node(*stars), props.IDLE_LENGTH, [*swells, to_and_fro("star_0", "rotation", -12, 12)])


def _birds():
    birds, tracks = [], []
    for index, (x, y, size, period) in enumerate(((14, 0, 1, 30), (-28, 42, 0.72, 24))):
        bird, wing = f"bird_{index}", f"wing_{index}"
        parts = prop_sprite("bird"), prop_sprite("bird_wing", name=wing, position=[-3, -2])
        birds.append(node(*parts, name=bird, position=[x, y], scale=size))
        tracks.append(to_and_fro(bird, "position", [x, y], [x + 6, y + 12], 120 - 40 * index))
        tracks.append(to_and_fro(wing, "rotation", 40, -30, period))
    return node_file(node(*birds), props.IDLE_LENGTH, tracks)


def declare(catalog):
    files = {
        props.WHITE_CLOUD: _drifting("white_cloud", 22, 720),
        props.SMALL_CLOUDS: _drifting("small_cloud", -26, 600),
        props.ROSY_CLOUD: _drifting("rosy_cloud", -22, 840),
        props.MILL: _mill(),
        props.BIG_WHEEL: _big_wheel(),
        props.BALLOON: _floating("balloon", 20, 3),
        props.BOAT: _floating("boat", 3, 6),
        props.BUTTERFLY: _butterfly(),
        props.MOON: _floating("moon", 6, 7),
        props.STARS: _stars(),
        props.BIRDS: _birds(),
    }
    for machine, document in files.items():
        catalog.node_file(f"ui/{machine.file}.csb", document)
