"""The square that everything on the board is drawn in."""

from kit.svg import document

CELL = 64
HALF = CELL // 2
# Cells and their characters have two pixels a unit, to stay crisp while they swell and squash.
ZOOM = 2


def cell(*children):
    return part(CELL, CELL, *children)


def part(width, height, *children):
    """A picture at the cells' resolution, centred on the origin."""
    return document(width, height, *children, centred=True, zoom=ZOOM)
