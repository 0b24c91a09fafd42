"""Finds room on an island for its props, clear of the road, the levels, the water and each other."""

import math
from typing import NamedTuple

from art.world import islands
from map import props, road

# The stars and the marker above a level need room too.
LEVEL_CLEARANCE = 50
STARS_RISE = 16
ROAD_CLEARANCE = islands.ROAD_WIDTH // 2 + 1
GRID = 12
LOOKALIKE_DISTANCE = 170
LANDMARK_HALF_WIDTH = 52


class Planted(NamedTuple):
    prop: str | props.Machine
    x: int
    y: int
    half_width: float
    height: float
    scale: float

    def crowds(self, other):
        """A prop may stand before another as long as it hides little of it, and nothing of a landmark."""
        behind, before = sorted((self, other), key=lambda each: each.y)
        beside = abs(self.x - other.x) >= 0.95 * (self.half_width + other.half_width)
        hidden = 0 if behind.half_width >= LANDMARK_HALF_WIDTH else 0.15 * behind.height
        repeats = self.prop == other.prop and math.dist((self.x, self.y), (other.x, other.y)) < LOOKALIKE_DISTANCE
        return repeats or (not beside and before.y - behind.y < max(40, before.height - hidden))

    def distance_to(self, x, y):
        return math.hypot(
            max(0, abs(x - self.x) - 0.85 * self.half_width), max(0, y - self.y - 6, self.y - self.height - y)
        )


def _extent(prop):
    if isinstance(prop, props.Machine):
        return prop.half_width, prop.height
    figure = props.PROPS[prop].figure
    return figure.width / 2, -figure.top


class Island:
    def __init__(self, course, levels, water, chance):
        """`water` is the course and the width of a river or lake."""
        self.planted = []
        self._water_course, water_width = water
        self._kept_clear = [(x, y - STARS_RISE / 2, LEVEL_CLEARANCE) for x, y in levels]
        self._kept_clear += [(x, y, ROAD_CLEARANCE) for x, y in course[::2]]
        wet = self._water_course[::3]
        grid = ((x, y) for x in range(0, road.WIDTH, GRID) for y in range(0, islands.HEIGHT, GRID))
        self._spots = [
            spot
            for spot in grid
            if islands.is_ashore(*spot, margin=14)
            and all(math.dist(spot, point) > water_width / 2 + 26 for point in wet)
            and all(math.dist(spot, (x, y)) > radius for x, y, radius in self._kept_clear)
        ]
        chance.shuffle(self._spots)

    def plant(self, prop, scale=1.0):
        """Returns whether there was room."""
        half_width, height = (side * scale for side in _extent(prop))
        candidates = (Planted(prop, x, y, half_width, height, scale) for x, y in self._spots)
        found = next(filter(self._has_room, candidates), None)
        if found:
            self.planted.append(found)
        return bool(found)

    def keep_clear(self, x, y, radius):
        self._kept_clear.append((x, y, radius))

    def launch(self, boat):
        x, y = self._water_course[len(self._water_course) // 2]
        self.planted.append(Planted(boat, round(x), round(y), *_extent(boat), 1.0))

    def _has_room(self, candidate):
        x, y, footing = candidate.x, candidate.y, candidate.half_width
        return (
            candidate.half_width <= x <= road.WIDTH - candidate.half_width
            and all(islands.is_ashore(x + side, y, margin=4) for side in (-footing, footing))
            and not any(candidate.crowds(other) for other in self.planted)
            and all(candidate.distance_to(x, y) > radius for x, y, radius in self._kept_clear)
        )
