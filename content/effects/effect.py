"""An effect under construction, and the motions that most effects are made of. Times are frames, 60 to a second."""

import math
import random

from kit.nodes import node, node_file, sprite, track
from kit.palette import WHITE
from pipeline.catalog import picture_path

OPAQUE = 255


def fading(start, end, opacity=OPAQUE):
    return [(start, opacity), (end, 0)]


def shown(start, fade_from, end, opacity=OPAQUE):
    """Opacity keys: hidden until `start`, and fading away between `fade_from` and `end`."""
    waiting = [(0, 0, "step")] if start else []
    held = [(fade_from, opacity)] if fade_from > start else []
    return [*waiting, (start, opacity), *held, (end, 0)]


def swaying(start, end, *values):
    """Keys that ease through the values at even intervals and come back to the first."""
    interval = (end - start) / len(values)
    return [(round(start + interval * index), value, "sineInOut") for index, value in enumerate((*values, values[0]))]


def outward(distance, degrees):
    """The point at a distance from the origin, anticlockwise from the right."""
    return distance * math.cos(math.radians(degrees)), distance * math.sin(math.radians(degrees))


class Effect:
    def __init__(self, name, length, animations=None, **root):
        self.name = name
        self.length = length
        self.chance = random.Random(name)
        self._animations = animations
        self._root = root
        self._children = []
        self._tracks = []
        self._made = 0

    def part(self, picture, *children, **members):
        """A sprite, or a plain node without a picture, yet to be given a parent. A list of keys animates a member."""
        self._made += 1
        name = members.setdefault("name", f"part{self._made}")
        animated = {member: keys for member, keys in members.items() if isinstance(keys, list)}
        self._tracks += [track(name, member, *keys) for member, keys in animated.items()]
        members |= {member: keys[0][1] for member, keys in animated.items()}
        return sprite(picture, *children, **members) if picture else node(*children, **members)

    def show(self, name, *keys):
        """Changes the picture of the part of that name; each key is (frame, picture)."""
        self._tracks.append(track(name, "picture", *((frame, picture_path(picture)) for frame, picture in keys)))

    def add(self, picture, *children, **members):
        self._children.append(self.part(picture, *children, **members))

    def swell(self, picture, scale, end, start=0, hold=0.4, opacity=OPAQUE, **members):
        """A picture that grows from a third of `scale`, and fades once `hold` of its time has passed."""
        growth = [(start, scale / 3, "quadOut"), (end, scale)]
        fade_from = round(start + (end - start) * hold)
        self.add(picture, scale=growth, opacity=shown(start, fade_from, end, opacity), **members)

    def flare(self, picture, scale, end, **options):
        """A swell of light, which brightens what lies under it instead of greying as it fades."""
        self.swell(picture, scale, end, blend="add", **options)

    def scatter(self, pictures, count, reach, start=0, scale=1.0, tints=(WHITE,), spin=200):
        """Pictures that shoot out all around and dwindle."""
        for index, angle in enumerate(self._directions(count)):
            distance, size = reach * self.chance.uniform(0.7, 1), scale * self.chance.uniform(0.7, 1.1)
            end = self.length - self.chance.randrange(self.length // 5)
            waiting = [(0, 0, "step")] if start else []
            self.add(
                pictures[index % len(pictures)],
                tint=tints[index % len(tints)],
                position=[(start, outward(distance * 0.2, angle), "quadOut"), (end, outward(distance, angle))],
                scale=[*waiting, (start, size, "quadIn"), (end, 0)],
                rotation=[(start, angle), (end, angle + self.chance.uniform(-spin, spin))],
            )

    def toss(self, picture, count, reach, spread=14, start=0, scale=1.0, tints=(WHITE,)):
        """Pieces that are thrown up and out from `spread` around the middle, and tumble down."""
        for index, angle in enumerate(self._directions(count)):
            (x, y), (speed_x, speed_y) = outward(spread, angle), outward(reach * self.chance.uniform(0.6, 1.1), angle)
            times = [step / 6 for step in range(7)]
            flight = [(x + speed_x * t, y + (speed_y + reach * 1.5) * t - reach * 2.4 * t * t) for t in times]
            self.add(
                picture,
                tint=tints[index % len(tints)],
                scale=scale * self.chance.uniform(0.7, 1.1),
                position=[(round(start + (self.length - start) * t), point) for t, point in zip(times, flight)],
                rotation=[(start, angle), (self.length, angle + math.copysign(300, speed_x))],
                opacity=shown(start, round(self.length * 0.7), self.length),
            )

    def twinkle(self, position, start, frames=24, scale=0.7, tint=WHITE):
        end = start + frames
        growth = [(start, 0, "sineOut"), (start + frames // 2, scale, "sineIn"), (end, 0)]
        self.add("effects/sparkle", position=position, tint=tint, scale=growth, rotation=[(start, -30), (end, 60)])

    def document(self):
        return node_file(node(*self._children, **self._root), self.length, self._tracks, self._animations)

    def _directions(self, count):
        first = self.chance.uniform(0, 360)
        return [first + 360 * (index + self.chance.uniform(-0.25, 0.25)) / count for index in range(count)]


def declare_effects(catalog, *effects, folder="effect"):
    for effect in effects:
        catalog.node_file(f"{folder}/{effect.name}.csb", effect.document())
