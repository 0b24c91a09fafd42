"""The ground of the map: great cakes afloat in the sky, and the road of icing that crosses and joins them."""

import math
from typing import Callable, NamedTuple

from art.world import sky
from art.world.figure import Figure
from art.world.paint import ICING, LEMON, STRAWBERRY, VANILLA, drips_along, heart, scattered, solid, sprinkle
from kit.finishes import sparkle
from kit.palette import BERRY, SHADOW, WHITE, Shades, mix
from kit.svg import circle, clip, ellipse, group, line, linear, path, placed, polar, polyline, rect, star

WIDTH, HEIGHT = 640, 720
ROAD_WIDTH = 54

_MIDDLE_X, _MIDDLE_Y = 320, 284
_REACH_X, _REACH_Y = 314, 278
_SQUARENESS = 2.7
_DEPTH = 136


class Water(NamedTuple):
    course: list
    width: int
    shades: Shades
    falls: bool


class Cake(NamedTuple):
    icing: Shades
    sponge: Shades
    jam: Shades
    # Draws one of the little things strewn on the icing, given a random generator.
    topping: Callable
    water: Water | None = None


def _shore_point(degrees):
    across, down = polar(1, degrees)
    radius = (abs(across) ** _SQUARENESS + abs(down) ** _SQUARENESS) ** (-1 / _SQUARENESS)
    radius *= 1 - 0.016 * (1 + math.cos(math.radians(6 * degrees)))
    return _MIDDLE_X + _REACH_X * radius * across, _MIDDLE_Y + _REACH_Y * radius * down


_SHORE = [_shore_point(degrees) for degrees in range(0, 360, 2)]
_FRONT = [_shore_point(degrees) for degrees in range(90, 271, 2)]


def is_ashore(x, y, margin):
    across, down = abs(x - _MIDDLE_X) / (_REACH_X - margin), abs(y - _MIDDLE_Y) / (_REACH_Y - margin)
    return across**_SQUARENESS + down**_SQUARENESS < 0.92


def _front_at(x):
    return min(_FRONT, key=lambda point: abs(point[0] - x))[1]


def _layer(top, bottom):
    """The outline of the cake's side between two depths. It narrows towards its foot."""

    def edge(depth):
        narrowing = 0.985 - 0.09 * (depth / _DEPTH) ** 2
        return [(_MIDDLE_X + (x - _MIDDLE_X) * narrowing, y + depth) for x, y in _FRONT]

    return polyline(edge(top) + edge(bottom)[::-1]) + "Z"


def _side(cake):
    outline, sponge = _layer(0, _DEPTH), cake.sponge

    def crumb(chance):
        return ellipse(0, 0, chance.uniform(1.5, 4), chance.uniform(1.2, 2.4), fill=sponge.dark, opacity=0.22)

    roundness = linear((0, SHADOW, 0.3), (0.22, SHADOW, 0), (0.72, SHADOW, 0), (1, SHADOW, 0.36), end=(1, 0))
    layers = (
        scattered(crumb, 0, _MIDDLE_Y, WIDTH, HEIGHT, 19),
        path(_layer(58, 84), fill=cake.jam.base, stroke=cake.jam.dark, stroke_width=1.5),
        path(_layer(58, 71), fill=VANILLA.light),
        path(_layer(84, 90), fill=SHADOW, opacity=0.14),
        path(_layer(116, _DEPTH), fill=sponge.dark, opacity=0.35),
        rect(0, 0, WIDTH, HEIGHT, fill=roundness),
    )
    body = path(outline, fill=mix(sponge.light, sponge.base, 0.65))
    return line(outline, sponge.dark, 5) + body + group(*layers, clip_path=clip(path(outline)))


def _overflow(shades):
    """The icing that runs over the front edge."""
    left, right = _MIDDLE_X - _REACH_X + 12, _MIDDLE_X + _REACH_X - 12
    runs = drips_along(lambda x: _front_at(x) + 15, left, right, 36, 19)
    outline = f"M{left} {_MIDDLE_Y}H{right}{runs}Z"
    shadow = group(placed(path(outline, fill=SHADOW, opacity=0.2), y=6), clip_path=clip(path(_layer(0, _DEPTH))))
    return shadow + line(outline, shades.dark, 4) + path(outline, fill=mix(shades.base, shades.dark, 0.22))


def _water(water):
    course, shades = polyline(water.course), water.shades
    ripples = (
        placed(
            line("M-9 0q4.5 4 9 0q4.5 4 9 0", shades.light, 2.2),
            x=x + water.width * 0.2 * (index % 3 - 1),
            y=y + water.width * 0.2 * (index % 2 - 0.5),
        )
        for index, (x, y) in enumerate(water.course[::4])
    )
    return group(
        line(course, VANILLA.light, water.width + 14),
        line(course, shades.dark, water.width + 3),
        placed(line(course, shades.base, water.width - 3), y=2),
        line(course, shades.light, water.width * 0.55, opacity=0.25),
        *ripples,
    )


def _waterfall(water):
    x, half = water.course[-1][0], water.width / 2
    top, bottom = _front_at(x) - 12, HEIGHT - 44
    outline = f"M{x - half} {top}H{x + half}" + drips_along(lambda _: bottom, x - half - 3, x + half + 3, 30, 4) + "Z"
    streaks = line(f"M{x - 14} {top + 14}v64M{x + 2} {top + 40}v70M{x + 15} {top + 10}v40", water.shades.light, 4)
    return path(outline, fill=water.shades.base) + streaks


def road(course):
    """Cut square at both ends, so that the next stretch carries on from it."""
    outline, square = polyline(course), {"stroke_linecap": "butt"}
    return group(
        line(outline, BERRY.dark, ROAD_WIDTH, **square),
        line(outline, WHITE, ROAD_WIDTH - 4, **square),
        line(outline, "#ff6ca4", ROAD_WIDTH - 4, stroke_dasharray="13", **square),
        line(outline, VANILLA.dark, ROAD_WIDTH - 17, **square),
        line(outline, VANILLA.base, ROAD_WIDTH - 20, **square),
        line(outline, VANILLA.light, ROAD_WIDTH - 34, **square),
        line(outline, "#f0b868", 7, stroke_dasharray="0 19.5"),
    )


def _run_on(course, by):
    """The course lengthened straight down at its start and straight up at its end."""
    (first_x, first_y), (last_x, last_y) = course[0], course[-1]
    return [(first_x, first_y + by), *course, (last_x, last_y - by)]


def island(cake, route):
    shore, icing = polyline(_SHORE) + "Z", cake.icing

    def knoll(chance):
        half = chance.uniform(34, 74)
        return ellipse(0, 0, half, half * 0.42, fill=chance.choice((WHITE, icing.light, icing.dark)), opacity=0.11)

    surface = group(
        scattered(knoll, -20, 0, WIDTH, 560, 92),
        scattered(sprinkle, 0, 0, WIDTH, 560, 58, seed=2),
        scattered(cake.topping, 0, 0, WIDTH, 560, 50, seed=3),
        placed(line(shore, WHITE, 9, opacity=0.4), y=1),
        _water(cake.water) if cake.water else "",
        placed(line(polyline(route), icing.dark, ROAD_WIDTH + 8, opacity=0.3, stroke_linecap="butt"), y=5),
        clip_path=clip(path(shore)),
    )
    clouds = ((74, 590, 0.78), (168, 668, 1), (556, 606, 0.85), (478, 676, 0.8))
    layers = (
        _side(cake),
        line(shore, icing.dark, 4),
        _overflow(icing),
        path(shore, fill=linear(icing.light, icing.base)),
        surface,
        _waterfall(cake.water) if cake.water and cake.water.falls else "",
        road(_run_on(route, 3)),
        *(placed(sky.small_cloud(), x=x, y=y, scale=size * 1.15) for x, y, size in clouds),
    )
    return Figure("".join(layers), (0, 0, WIDTH, HEIGHT))


def bridge(course):
    outline, margin = polyline(course[:-1]), ROAD_WIDTH // 2 + 2
    underside = (
        placed(line(outline, colour, ROAD_WIDTH - thinner, stroke_linecap="butt"), y=drop)
        for colour, thinner, drop in ((BERRY.dark, 0, 13), (STRAWBERRY.dark, 4, 12), (STRAWBERRY.dark, 4, 6))
    )
    across = [round(x) for x, _ in course]
    bounds = min(across) - margin, round(course[-1][1]), max(across) + margin, round(course[0][1])
    return Figure("".join((*underside, road(_run_on(course, 3)))), bounds)


# Toppings


def daisy(chance):
    if chance.random() < 0.55:
        return line("M-5 0l-2 -6M0 0v-8M5 0l2 -6", "#1c7038", 2, opacity=0.35)
    return "".join(circle(*polar(4, 72 * petal), 2.8, fill=WHITE) for petal in range(5)) + circle(
        0, 0, 2.4, fill=LEMON.base
    )


def chocolate_chip(chance):
    chip = path("M-5 3Q-3 -2 0 -6Q3 -2 5 3Q0 6 -5 3Z", fill=chance.choice(("#6c3414", "#6c3414", VANILLA.light)))
    return placed(chip, scale=chance.uniform(0.7, 1.2))


def cobble(chance):
    stones = (rect(x, y, 15, 8, 3.5) for x, y in ((0, 0), (17, 0), (8, 10))[: chance.randint(1, 3)])
    return group(*stones, fill=chance.choice((WHITE, "#d88c30")), opacity=0.38)


def snowflake(chance):
    spokes = line("M0 -6V6M-5.2 -3L5.2 3M-5.2 3L5.2 -3", "#8cc4f0", 1.8)
    return placed(spokes, rotate=chance.uniform(0, 60), scale=chance.uniform(0.6, 1.2))


def starfish(chance):
    if chance.random() < 0.6:
        return line("M-10 0q5 -4 10 0t10 0", WHITE, 2, opacity=0.55)
    return placed(
        solid(star(9, 4), chance.choice((STRAWBERRY, ICING)), depth=1, edge=0.7), rotate=chance.uniform(0, 72)
    )


def sweetheart(chance):
    return placed(path(heart(chance.uniform(3.5, 6.5)), fill=WHITE, opacity=0.75), rotate=chance.uniform(-25, 25))


def stardust(chance):
    return sparkle(chance.uniform(4, 10), chance.choice((LEMON.base, WHITE, "#9be4ff")))
