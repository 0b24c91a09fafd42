"""What the pieces stand on and in: tiles, the frame, and the marks on slots."""

from art.board.cell import CELL, HALF
from kit.palette import BERRY, CREAM, GO, GOLD, SHADOW, WHITE
from kit.svg import blur, circle, document, group, line, linear, path, placed, polygon, rect

_QUARTER = HALF
# The frame's cross-section: how far from the slots each coat reaches, outermost first, with its colour and opacity.
_COATS = (
    *((reach, SHADOW, 0.05) for reach in range(19, 13, -1)),
    (13, CREAM.dark, 1),
    (10.5, "#f0c684", 1),
    (9.3, CREAM.base, 1),
    (7.6, CREAM.light, 1),
    (3.6, CREAM.base, 1),
    (1.8, "#c88a48", 1),
)
_PEARL_LINE = 6
_GROUT = "#3c2f74"


def _tile(colour):
    sheen = linear((0, WHITE, 0.06), (1, WHITE, 0))
    face = (rect(1, 1, CELL - 2, CELL - 2, 7, fill=paint) for paint in (colour, sheen))
    return document(CELL, CELL, rect(0, 0, CELL, CELL, fill=_GROUT), *face)


def _frame_quarter(region, pearls):
    """The slots lie above and to the left. The game turns these, so their light comes from no side."""
    coats = (region(reach, fill=colour, opacity=opacity) for reach, colour, opacity in _COATS)
    return document(_QUARTER, _QUARTER, *coats, *(circle(x, y, 1.9, fill=BERRY.light) for x, y in pearls))


def _straight(reach, **paint):
    return rect(0, 0, _QUARTER, reach, **paint)


def _convex(reach, **paint):
    return circle(0, 0, reach, **paint)


def _concave(reach, **paint):
    bend = min(reach * 0.5, 7)
    return path(f"M0 0H{_QUARTER}V{reach}H{reach + bend}q{-bend} 0 {-bend} {bend}V{_QUARTER}H0Z", **paint)


def _nut_exit():
    arrow = polygon([(-6, -10), (6, -10), (6, -2), (14, -2), (0, 11.5), (-14, -2), (-6, -2)], 0.15)
    edged = (line(arrow, GO.dark, 5.5), line(arrow, WHITE, 3), path(arrow, fill=linear(GO.light, GO.base)))
    return document(CELL, 26, placed(*edged, y=-0.5, scale=0.96), centred=True)


def _highlight():
    corner = "M-29-14V-21q0-8 8-8h7"
    corners = (placed(line(corner, GOLD.dark, 5.5), line(corner, WHITE, 3), rotate=turn) for turn in range(0, 360, 90))
    box = {"x": -28, "y": -28, "width": 56, "height": 56, "radius": 8}
    return group(
        rect(**box, fill="none", stroke=GOLD.base, stroke_width=4, filter=blur(1.6)),
        rect(**box, fill=GOLD.light, fill_opacity=0.18, stroke=GOLD.light, stroke_width=1.5),
        *corners,
    )


def declare(catalog):
    catalog.picture("play_cell_bg_1", _tile("#4f4090"))
    catalog.picture("play_cell_bg_2", _tile("#43357e"))
    near = _PEARL_LINE
    catalog.picture("play_kuang_side", _frame_quarter(_straight, [(8, near), (24, near)]))
    catalog.picture("play_kuang_corner_nei", _frame_quarter(_convex, []))
    catalog.picture("play_kuang_corner_wai", _frame_quarter(_concave, [(24, near), (near + 1, near + 1), (near, 24)]))
    catalog.picture("play_ui_frame_14", _nut_exit())
    catalog.picture("play_select_hilight", document(CELL, CELL, _highlight(), centred=True))
