"""Words and numbers that appear over the board."""

import functools
import math

from kit.bitmap_font import declare_bitmap_font
from kit.finishes import plate
from kit.lettering import lettering
from kit.palette import BERRY, BLUE, CHOCOLATE, CREAM, GO, GOLD, INK, ORANGE, PINK, RED, SHADOW, WHITE, Shades, mix
from kit.svg import document, group, linear, placed, rect
from kit.typefaces import text_width

_VIOLET = Shades("#dcc4ff", "#9458f4", "#45209c")
PRAISE_COLOURS = {
    "good": GO,
    "great": BLUE,
    "lumbry": BERRY,
    "delicious": ORANGE,
    "perfect": PINK,
    "excellent": _VIOLET,
    "amazing": RED,
    "unbelievable": GOLD,
    "bonustime": GOLD,
}
_PRAISE_SIZE = 92
_PRAISE_WIDTH = 520
_PRAISE_MARGIN = 20
_NUMERALS = "0123456789+"


def _candy_lettering(text, size, shades, edge, max_width, language):
    """Glossy letters, raised on their dark shade and iced in white."""
    top, waist = mix(shades.light, WHITE, 0.6), mix(shades.light, shades.base, 0.6)
    gloss = linear((0.2, top), (0.5, shades.light), (0.52, waist), (0.85, shades.base))

    def layer(drop, fill, *outlines):
        return placed(lettering(text, size, fill, outlines, max_width, language), y=drop * edge)

    return group(
        group(layer(1.5, SHADOW, (SHADOW, 2.2 * edge)), opacity=0.4),
        layer(0.6, WHITE, (WHITE, 2.1 * edge)),
        layer(-0.3, WHITE, (WHITE, 2.1 * edge)),
        layer(0.6, shades.dark, (shades.dark, edge)),
        layer(-0.3, gloss, (shades.dark, edge)),
    )


def _praise(shades, text, language):
    width = math.ceil(min(text_width(text, _PRAISE_SIZE, language), _PRAISE_WIDTH)) + 2 * _PRAISE_MARGIN
    words = _candy_lettering(text, _PRAISE_SIZE, shades, 5, _PRAISE_WIDTH, language)
    return document(width, 132, placed(words, y=-6), centred=True)


def _no_more_matches(text, language):
    return document(
        560,
        124,
        plate(-276, -58, 552, 108, 40, BERRY, lip=8, glossy=False),
        rect(-264, -47, 528, 86, 30, fill=linear(CREAM.light, CREAM.base), stroke=BERRY.dark, stroke_width=2),
        placed(lettering(text, 48, INK, [(WHITE, 3)], max_width=480, language=language), y=-5),
        centred=True,
    )


def _bonus_digit(character):
    return lettering(character, 56, linear((0.25, WHITE), (0.5, GOLD.light), (0.8, GOLD.base)), [(CHOCOLATE.base, 4.5)])


def _score_digit(character):
    return lettering(character, 44, linear((0.45, WHITE), (0.85, GOLD.light)), [(SHADOW, 4)])


def declare(catalog):
    for word, shades in PRAISE_COLOURS.items():
        catalog.word_picture(f"play_text_{word}", f"praise.{word}", functools.partial(_praise, shades))
    catalog.word_picture("play_label_no_more_matching", "praise.no_more_matches", _no_more_matches)
    declare_bitmap_font(catalog, "play_num", _NUMERALS, _bonus_digit, size=56, margin=6, tracking=2)
    declare_bitmap_font(catalog, "play_num2", _NUMERALS, _score_digit, size=44, margin=5, tracking=2)
