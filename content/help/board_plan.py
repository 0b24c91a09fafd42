"""What a level's file says about where things stand. A slot is (row, column), from the top left."""

from xml.etree import ElementTree

from levels.level_files import level_path

SLOT_SIZE = 64


def _tile_types():
    tiles = ElementTree.parse(level_path(1).with_name("tiles.tsx")).findall("tile")
    return {int(tile.get("id")) + 1: tile.get("type") for tile in tiles}


class BoardPlan:
    def __init__(self, level):
        self._map = ElementTree.parse(level_path(level)).getroot()
        self.rows = int(self._map.get("height"))
        self._columns = int(self._map.get("width"))

    def tiles(self, *prefixes):
        """The slots, of any layer, whose tile's type begins with one of the prefixes."""
        types = _tile_types()
        return [divmod(index, self._columns)
                for data in self._map.findall("layer/data")
                for index, tile in enumerate(data.text.split(","))
                if types.get(int(tile), "").startswith(prefixes)]

    def points(self, prefix):
        """The slots that numbered properties such as "pipeIn1" name."""
        return [tuple(int(part) for part in entry.get("value").strip("{}").split(","))
                for entry in self._map.findall("properties/property") if entry.get("name").startswith(prefix)]

    def belts(self):
        return [(int(float(belt.get("y"))) // SLOT_SIZE, int(float(belt.get("x"))) // SLOT_SIZE)
                for group in self._map.findall("objectgroup") if group.get("name").startswith("path")
                for belt in group]

    def top_of(self, row):
        """How far the row's upper edge is above the board's centre."""
        return (self.rows / 2 - row) * SLOT_SIZE
