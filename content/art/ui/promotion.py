"""The three app icons of the map's promotion corner, and the sign of a video advert."""

import functools
import math

from art.ui.buttons import AZURE, HONEY
from art.ui.glyphs import PLAY, sign
from art.ui.titles import badge_width
from art.ui.treasure import icon
from kit.finishes import plate, sparkle
from kit.palette import GO, WHITE
from kit.svg import document, group, placed, rect
from kit.sweets import sweet

_APP_ICONS = ((AZURE, "red"), (HONEY, "pink"), (GO, "orange"))
# The badge's word lies across the tile, which grows for a word longer than the English one.
_TILE_WIDTH = 90
_BADGE_MARGIN = 6


def _app_icon(shades, colour, badge, language):
    width = max(_TILE_WIDTH, 2 * math.ceil(badge_width(badge, language) / 2 + _BADGE_MARGIN))
    return document(
        width + 6,
        96,
        plate(-width / 2, -46, width, 86, 24, shades, lip=6),
        placed(sweet(colour), y=-3, rotate=-10, scale=1.15),
        placed(sparkle(10), x=width / 2 - 17, y=-28),
        centred=True,
    )


def _film():
    holes = (rect(x, y, 5, 5, 1.4, fill=WHITE) for x in (-26, 21) for y in (-17, -8, 1, 10))
    frame = plate(-30, -23, 60, 44, 8, AZURE, lip=3, glossy=False)
    return group(frame, *holes, placed(sign(PLAY), x=-1, y=-1, scale=0.72))


def declare(catalog):
    for number, (shades, colour) in enumerate(_APP_ICONS, start=1):
        catalog.word_picture(f"new_game_icon{number}", "play.new_game", functools.partial(_app_icon, shades, colour))
    catalog.picture("btn_whtch_video", icon(_film(), 64))
