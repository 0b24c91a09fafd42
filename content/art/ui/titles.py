"""The words on the popups' ribbons, in every language, and the figures that match them."""

import functools
import math

from art.ui.panels import RIBBON_EDGE, ribbon_top
from kit.bitmap_font import declare_bitmap_font
from kit.lettering import baseline, lettering, set_size
from kit.palette import CREAM, WHITE
from kit.svg import document, linear, placed
from kit.typefaces import ink_box, text_width

_SIZE = 46
_RIBBON_ROOM = 336
# The level's number stands beside this word.
_LEVEL_ROOM = 180
# The badge of the new game's icon is set as small as the English word once was, and grows for a longer word, as its
# tile does.
_BADGE_SIZE = 36
_BADGE_ROOM = 172
_MARGIN = 7
_EDGE = "#8a1c50"
_OUTLINE_SHARE = 0.095
# The popups' frame sets the title this far above the middle of its ribbon.
_RAISED = 8

TITLES = {
    "ui_best_value_text": "shop.offer",
    "ui_get_lives_text": "shop.lives",
    "ui_gifts_text": "shop.gift",
    "ui_have_fun_text": "shop.having_fun",
    "ui_outofmoves_text": "play.out_of_moves",
    "ui_paused_text": "play.paused",
    "ui_playwithplas_text": "shop.friends",
    "ui_shop": "shop.gems",
    "ui_unlimited_lives_text": "shop.unlimited_lives",
    "ui_value_pack_text": "shop.value_pack",
    "win_youwin": "play.you_win",
    "titles/boosters": "shop.boosters",
    "titles/goals": "play.goals",
    "titles/gold": "shop.gold",
    "titles/notice": "play.notice",
    "titles/prize": "shop.prize",
    "titles/purse": "shop.purse",
    "titles/wheel": "shop.wheel",
}


def _embossed(text, size=_SIZE, room=None, language=None):
    outlines = [(_EDGE, size * _OUTLINE_SHARE)]
    lip = placed(lettering(text, size, _EDGE, outlines, room, language), y=size * 0.045)
    return lip + lettering(text, size, linear(WHITE, WHITE, CREAM.base), outlines, room, language)


def _title(text, language, room=_RIBBON_ROOM, size=_SIZE):
    width = 2 * math.ceil(min(room, text_width(text, size, language)) / 2 + _MARGIN)
    return document(width, 72, _embossed(text, size, room, language), centred=True)


def crowds_its_ribbon(text, language):
    """Why a title would look squeezed onto its ribbon: where the letters and their outline reach the edge of the
    band, which comes down towards its ends. Tall letters run into it long before they run out of room."""
    size = set_size(text, _SIZE, _RIBBON_ROOM, language)
    left, top, right, _ = ink_box(text, size, language)
    outline = size * _OUTLINE_SHARE
    half_width = text_width(text, size, language) / 2
    reach = max(half_width - left, right - half_width) + outline
    clearance = baseline(size) + top - outline - _RAISED - (ribbon_top(reach) + RIBBON_EDGE / 2)
    return f"runs into the edge of its ribbon by {-clearance:.1f} units" if clearance < 0 else None


def badge_width(word, language):
    """How wide the new game's badge sets the word."""
    return min(_BADGE_ROOM, text_width(word, _BADGE_SIZE, language))


def declare(catalog):
    for name, key in TITLES.items():
        catalog.word_picture(name, key, _title, refuse=crowds_its_ribbon)
    catalog.word_picture("ui_level_text", "play.level", functools.partial(_title, room=_LEVEL_ROOM))
    badge = functools.partial(_title, room=_BADGE_ROOM, size=_BADGE_SIZE)
    catalog.word_picture("new_game_text", "play.new_game", badge)
    for name, size in (("ribbon_num", _SIZE), ("moves_num", 58)):
        glyph = functools.partial(_embossed, size=size)
        declare_bitmap_font(catalog, name, "0123456789", glyph, size, margin=_MARGIN, tracking=2)
