"""The course of the road. Points are in an island's own picture, where y points down."""

import math

WIDTH = 640
# The road comes onto an island at the lower gate and leaves at the upper one, heading straight up at both.
LEFT, RIGHT = 190, 450
LOWER_GATE, UPPER_GATE = 530, 50
BRIDGE_RISE = 400
PIECE_HEIGHT = LOWER_GATE - UPPER_GATE + BRIDGE_RISE

_STEPS = 12


def curve(points):
    """Closely spaced points of a Catmull-Rom spline. The first and last points only steer its ends."""

    def between(a, b, c, d, t):
        return b + 0.5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)))

    spans = zip(points, points[1:], points[2:], points[3:])
    inner = [tuple(between(*axis, step / _STEPS) for axis in zip(*span)) for span in spans for step in range(_STEPS)]
    return inner + [points[-2]]


def _climb(*points):
    (_, first_y), (second_x, _), (second_last_x, _), (_, last_y) = points[0], points[1], points[-2], points[-1]
    return curve([(second_x, first_y + 110), *points, (second_last_x, last_y - 110)])


def _route(*bends, leaves):
    return _climb((LEFT, LOWER_GATE), *bends, (leaves, UPPER_GATE))


def _bridge(*bends, arrives):
    return _climb((LEFT, LOWER_GATE + BRIDGE_RISE), *bends, (arrives, LOWER_GATE))


SERPENT = _route((228, 462), (345, 462), (470, 440), (525, 350), (450, 270), (320, 245), (215, 165), leaves=LEFT)
HOOK = _route(
    (150, 450), (105, 360), (145, 272), (255, 270), (350, 335), (462, 335), (525, 245), (480, 145), leaves=RIGHT
)
SWEEP = _route((232, 466), (360, 468), (485, 415), (538, 295), (490, 180), (370, 142), (240, 125), leaves=LEFT)

# Bridges start from the left gate of the island below; the others are their mirror images.
BRIDGES = {
    "across": _bridge((185, 850), (245, 775), (385, 715), (452, 625), arrives=RIGHT),
    "back": _bridge((225, 855), (325, 800), (358, 725), (305, 655), (220, 605), arrives=LEFT),
}


def mirrored(points, mirror=True):
    return [(WIDTH - x, y) for x, y in points] if mirror else list(points)


def _strides(points, stride):
    """Walks a path from its start in steps of one length, measured as the crow flies."""
    stops = [points[0]]
    for (x, y), (next_x, next_y) in zip(points, points[1:]):
        before, after = math.dist(stops[-1], (x, y)), math.dist(stops[-1], (next_x, next_y))
        if after >= stride:
            part = (stride - before) / (after - before)
            stops.append((x + (next_x - x) * part, y + (next_y - y) * part))
    return stops


def evenly_spaced(points, count):
    """`count` points along a path, as far apart as they can be. Unlike lengths of road, they never crowd in a bend."""
    fits, too_long = 0, WIDTH
    while too_long - fits > 0.01:
        stride = (fits + too_long) / 2
        fits, too_long = (stride, too_long) if len(_strides(points, stride)) >= count else (fits, stride)
    return _strides(points, fits)[:count]
