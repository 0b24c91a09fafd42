"""The levels of the map can all be seen and tapped, and the road joins up."""

import itertools
import math
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "content"))

from art.world.map_furniture import LEVEL_SIZE
from map import pieces, road

BAR_HEIGHT = 260
# Where the game draws a level's stars, from the middle of its button.
STARS = (-35, 24), (0, 34), (35, 24)
STAR_RADIUS = 19


class MapTest(unittest.TestCase):
    def test_every_level_has_room_of_its_own(self):
        levels, bottom = [], 0
        for index in range(len(pieces.PIECES)):
            root = pieces.piece_file(index)["root"]
            named = (child for child in root["children"] if child.get("name", "").startswith("level_"))
            levels += [(child["name"], child["position"][0], bottom + child["position"][1]) for child in named]
            bottom += root["size"][1]

        self.assertEqual([name for name, _, _ in levels], [f"level_{number}" for number in range(1, 205)])
        for name, x, y in levels:
            self.assertTrue(LEVEL_SIZE < x < road.WIDTH - LEVEL_SIZE and BAR_HEIGHT <= y <= bottom - BAR_HEIGHT, name)
        for (name, x, y), (other, other_x, other_y) in itertools.permutations(levels, 2):
            self.assertGreaterEqual(max(abs(x - other_x), abs(y - other_y)), LEVEL_SIZE, f"{name} overlaps {other}")
            nearest_star = min(math.dist((x + across, y + up), (other_x, other_y)) for across, up in STARS)
            self.assertGreater(nearest_star, LEVEL_SIZE / 2 + STAR_RADIUS, f"the stars of {name} touch {other}")

    def test_the_road_has_no_gap(self):
        steps = itertools.pairwise(pieces.whole_road())
        self.assertLess(max(itertools.starmap(math.dist, steps)), 20)


if __name__ == "__main__":
    unittest.main()
