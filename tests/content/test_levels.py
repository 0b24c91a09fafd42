"""The levels differ, teach one element at a time, and hold what their goals ask for."""

import functools
import sys
import unittest
from collections import Counter
from pathlib import Path
from xml.etree import ElementTree

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

from levels.level_files import LEVEL_COUNT, level_path

ROCKS = tuple(f"yanShi{digit}" for digit in range(1, 6))
COMBINATIONS = (
    "hengShuJiaHengShu",
    "hengShuJiaFangXing",
    "hengShuJiaWuXiao",
    "fangXingJiaFangXing",
    "fangXingJiaWuXiao",
    "wuXiaoJiaWuXiao",
)
SPECIAL_GOALS = ("goal hengShuXiao", "goal fangXingXiao", "goal 5xiao")
COMBINATION_GOALS = tuple(f"goal {name}" for name in COMBINATIONS)

# The level that teaches each element, and how the names of its tiles, properties, object groups or goals begin.
LESSONS = {
    7: "null",
    9: "boLi2",
    15: "yanShi",
    21: "stateLock",
    28: "nut",
    35: "boLi1",
    42: "yeZi",
    49: SPECIAL_GOALS,
    56: "shenMi",
    63: "blockStick",
    70: "bingDu",
    77: "pipeIn",
    84: "bombNormal",
    91: "specialDropPos",
    98: "path",
    105: "colorBall",
    112: ("chongLuan", "chongZi"),
    119: "bingDuQi",
    126: "animal",
    133: COMBINATION_GOALS,
}
# Holes shape any board, and three lessons cannot be given without an earlier element.
LESSON_NEEDS = {35: {9}, 91: {49}, 119: {70}}
HOLES = 7
LAST_NEWCOMER = 150

# The tiles that count for a goal, and the name of what makes more of them.
SUPPLIES = {
    "boLi2": (("boLi1", "boLi2"), None),
    "yanShi5": (ROCKS, None),
    "chongZi": (("chongLuan", "chongZi"), None),
    "animal": (("animal",), None),
    "bingDu": (("bingDu",), "bingDuQi"),
    "yeZi": (("yeZi",), "drop yeZi"),
}


@functools.cache
def tile_names():
    tileset = ElementTree.parse(level_path(1).with_name("tiles.tsx"))
    # Newer versions of Tiled save a tile's type as its class.
    return {int(tile.get("id")) + 1: tile.get("type") or tile.get("class") for tile in tileset.iter("tile")}


class Level:
    def __init__(self, number):
        root = ElementTree.parse(level_path(number)).getroot()
        self.number = number
        self.properties = {each.get("name"): each.get("value") for each in root.find("properties")}
        self.layers = frozenset(
            (layer.get("name"), layer.get("width"), tuple(map(int, layer.findtext("data").split(","))))
            for layer in root.iter("layer")
        )
        self.tiles = Counter(tile_names()[gid] for _, _, gids in self.layers for gid in gids if gid)
        self.goals = dict(zip(self._numbered("target"), map(int, self._numbered("num"))))
        drops = self._numbered("drop") + ",".join(self._numbered("specialDrop")).split(",")
        self.names = {
            *self.tiles,
            *self.properties,
            *(group.get("name") for group in root.iter("objectgroup")),
            *(f"goal {goal}" for goal in self.goals),
            *(f"drop {drop}" for drop in drops),
        }

    def has(self, element):
        return any(name.removeprefix("drop ").startswith(element) for name in self.names)

    def _numbered(self, stem):
        return [value for name, value in sorted(self.properties.items()) if name.rstrip("0123456789") == stem]


class LevelsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.levels = [Level(number) for number in range(1, LEVEL_COUNT + 1)]

    def levels_with(self, element):
        return [level.number for level in self.levels if level.has(element)]

    def test_no_two_levels_have_the_same_layers(self):
        first_with = {}
        for level in self.levels:
            self.assertEqual(first_with.setdefault(level.layers, level.number), level.number)

    def test_each_element_is_first_met_alone_in_its_lesson(self):
        for number, element in LESSONS.items():
            with self.subTest(element):
                self.assertEqual(self.levels_with(element)[0], number)
                met = {lesson for lesson, other in LESSONS.items() if self.levels[number - 1].has(other)}
                self.assertLessEqual(met, {number, HOLES, *LESSON_NEEDS.get(number, ())})

    def test_every_element_arrives_in_time_and_comes_back(self):
        returns = dict.fromkeys((*LESSONS.values(), *ROCKS), 5) | dict.fromkeys(COMBINATION_GOALS, 1)
        for element, fewest in returns.items():
            with self.subTest(element):
                first, *later = self.levels_with(element)
                self.assertLessEqual(first, LAST_NEWCOMER)
                self.assertGreaterEqual(len(later), fewest)

    def test_every_goal_can_be_met_from_what_the_level_holds_or_drops(self):
        for level in self.levels:
            for goal, count in level.goals.items():
                with self.subTest(level=level.number, goal=goal):
                    if goal.startswith("normal"):
                        self.assertIn(f"drop {goal}", level.names)
                    elif goal == "nut":
                        self.assertIn("nutDesPos1", level.names)
                        if "specialDropPos1" in level.names and "drop nut" not in level.names:
                            self.assertLessEqual(count, level.tiles["nut"])
                    elif goal in SUPPLIES and SUPPLIES[goal][1] not in level.names:
                        self.assertLessEqual(count, sum(level.tiles[tile] for tile in SUPPLIES[goal][0]))


if __name__ == "__main__":
    unittest.main()
