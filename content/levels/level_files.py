"""The levels are edited in Tiled and reach the game as they are. The tileset beside them is for the editor alone."""

from pathlib import Path

LEVEL_COUNT = 204


def level_path(number):
    return Path(__file__).with_name(f"level{number}.tmx")


def declare(catalog):
    for source in map(level_path, range(1, LEVEL_COUNT + 1)):
        catalog.file(f"level/{source.name}", source.read_bytes())
