"""The folders of the game stand on each other as docs/architecture.md draws them."""

import re
import unittest
from pathlib import Path

SOURCES = Path("src")
DRAWING = Path("docs/architecture.md")


def floors_and_crossings():
    """The folders from the top floor down to the engine, and the (from, to) pairs that may go upward."""
    text = DRAWING.read_text(encoding="utf-8")
    floors = re.findall(r"^│ (\w+)/ ", text, re.MULTILINE)
    crossings = set(re.findall(r"^\| `(\w+)/` \| `(\w+)/` \|", text, re.MULTILINE))
    return floors, crossings


def includes():
    """Each (folder, included folder, file) of the game's sources."""
    for path in sorted(SOURCES.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        folder = path.relative_to(SOURCES).parts[0]
        for target in re.findall(r'^#include "(\w+)/', path.read_text(encoding="utf-8"), re.MULTILINE):
            yield folder, target, path


class FloorTest(unittest.TestCase):
    def test_the_drawing_names_every_folder_once(self):
        floors, _ = floors_and_crossings()
        folders = sorted(path.name for path in SOURCES.iterdir() if path.is_dir())
        self.assertEqual(sorted(floors), folders)
        self.assertEqual(floors[-1], "engine")

    def test_a_file_includes_only_its_floor_and_those_beneath_but_for_the_crossings_listed(self):
        floors, crossings = floors_and_crossings()
        height = {folder: len(floors) - index for index, folder in enumerate(floors)}
        upward = {(folder, target): path for folder, target, path in includes()
                  if target in height and height[target] > height[folder]}
        unlisted = {pair: str(path) for pair, path in upward.items() if pair not in crossings}
        self.assertEqual(unlisted, {}, "an include goes upward without a reason in the drawing")
        self.assertEqual(crossings - upward.keys(), set(), "the drawing lists a crossing that no include makes")


if __name__ == "__main__":
    unittest.main()
