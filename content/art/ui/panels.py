"""Panels, wells, ribbons and bars. Most are stretched by the node files, through their `slices`."""

from art.ui.buttons import wide_plate
from kit.finishes import glow, sparkle
from kit.palette import BERRY, CHOCOLATE, CREAM, GO, GOLD, PIECE_COLOURS, SHADOW, WHITE
from kit.svg import (
    circle, clip, document, group, line, linear, outlined, path, placed, polar, polygon, radial, rect, star,
)

POPUP_WIDTH = 560
# The popup's picture begins this far above its panel, so that the ribbon lies inside the popup's size.
_HEADROOM = 46
_ICING = "#ffc6de"
_DRIP_WIDTHS = (34, 30, 38, 44, 46, 44, 44, 44, 46, 44, 42, 32, 36)
_DRIP_LENGTHS = (44, 16, 29, 10, 18, 8, 16, 8, 18, 10, 26, 13, 49)
_SPRINKLES = ((24, 122, 60), (46, 108, -20), (92, 114, 25), (468, 114, -30), (505, 110, 40), (536, 126, -65))
# The ribbon's band, about its centre: its top edge runs from one end to the other, bowing up to the middle, and is
# drawn this wide.
RIBBON_HALF_WIDTH = 190
_RIBBON_END_TOP = -34
_RIBBON_BOW = -56
RIBBON_EDGE = 3


def _slab(x, y, width, height, radius, lip):
    return group(
        rect(x, y + lip, width, height, radius, fill=CREAM.dark, stroke="#96561c", stroke_width=3),
        rect(x, y, width, height, radius, fill=linear(CREAM.light, CREAM.base), stroke=CREAM.dark, stroke_width=3),
        rect(x + 4, y + 4, width - 8, height - 8, radius - 4, fill="none", stroke=WHITE, stroke_width=3, opacity=0.7),
    )


def _icing():
    drips = zip(_DRIP_WIDTHS, _DRIP_LENGTHS)
    hem = "".join(f"c2 {length} {width - 2} {length} {width} 0q1.5-5 3 0" for width, length in drips)
    outline = f"M0 0V112{hem}V0Z"
    sprinkles = (line("M-4 0H4", shades.base, 4.5) for shades in PIECE_COLOURS.values())
    return group(
        placed(path(outline, fill=CREAM.dark, opacity=0.2), y=4),
        outlined(outline, _ICING, "#f094bc", 2),
        *(placed(sprinkle, x=x, y=y, rotate=turn) for sprinkle, (x, y, turn) in zip(sprinkles, _SPRINKLES)),
    )


def _popup():
    face = (2, _HEADROOM, POPUP_WIDTH - 4, 320 - _HEADROOM - 14, 48)
    return document(
        POPUP_WIDTH,
        320,
        _slab(*face, lip=12),
        group(_icing(), clip_path=clip(rect(*face))),
        rect(*face, fill="none", stroke=CREAM.dark, stroke_width=3),
    )


def ribbon_top(x):
    """Where the band's top edge lies above (or below) x, y pointing down."""
    share = min(max((x + RIBBON_HALF_WIDTH) / (2 * RIBBON_HALF_WIDTH), 0), 1)
    return _RIBBON_END_TOP + 2 * share * (1 - share) * (_RIBBON_BOW - _RIBBON_END_TOP)


def _ribbon():
    tail = group(
        outlined("M-236-20H-160V46H-236L-216 13Z", linear("#d43a80", "#b02464"), "#7c1244", 3),
        outlined("M-190 32L-160 46V30Z", "#7c1244", "#7c1244", 3),
    )
    band = (f"M{-RIBBON_HALF_WIDTH} {_RIBBON_END_TOP}Q0 {_RIBBON_BOW} {RIBBON_HALF_WIDTH} {_RIBBON_END_TOP}"
            "Q196 0 190 34Q0 26-190 34Q-196 0-190-34Z")
    return document(
        480,
        104,
        tail,
        placed(tail, scale=(-1, 1)),
        placed(outlined(band, BERRY.dark, BERRY.dark, 3), y=5),
        outlined(band, linear(BERRY.light, BERRY.base), BERRY.dark, 3),
        path("M-184-29Q0-51 184-29V-14Q0-30-184-14Z", fill=WHITE, opacity=0.25),
        line("M-180 26Q0 19 180 26", WHITE, 2, stroke_dasharray="7 8", opacity=0.55),
        centred=True,
    )


def _well(width, height, radius, floor, wall):
    """A hollow pressed into a panel."""
    return document(
        width,
        height,
        rect(0, 2, width, height - 2, radius, fill=WHITE, opacity=0.8),
        rect(0, 0, width, height - 2, radius, fill=wall),
        rect(1, 4, width - 2, height - 6, radius - 1, fill=floor),
    )


def _card():
    return document(
        96,
        88,
        rect(1, 6, 94, 81, 22, fill="#e2b474"),
        rect(1, 1, 94, 81, 22, fill=linear(WHITE, "#fff6e4"), stroke="#e2b474", stroke_width=2),
    )


def _tag():
    return document(48, 30, rect(1, 1, 46, 28, 14, fill=CHOCOLATE.base, stroke=CREAM.light, stroke_width=2))


def _score_fill():
    box = (0, 0, 336, 18, 9)
    stripes = (line(f"M{x} 22l14-26", WHITE, 6, opacity=0.22) for x in range(0, 336, 18))
    return document(
        336,
        18,
        rect(*box, fill=linear(GO.light, GO.base)),
        group(*stripes, clip_path=clip(rect(*box))),
        rect(6, 2, 324, 5, 2.5, fill=WHITE, opacity=0.45),
    )


def _rays():
    fade = radial((0, GOLD.base, 0.95), (0.55, GOLD.base, 0.5), (1, GOLD.base, 0))
    beams = "".join(polygon([(0, 0), polar(152, turn - 8), polar(152, turn + 8)]) for turn in range(0, 360, 30))
    return document(300, 300, path(beams, fill=fade), glow(110, GOLD.light), centred=True)


def _rosette():
    return document(
        116,
        116,
        placed(path(star(56, 47, tips=14, rounding=0.35), fill=SHADOW, opacity=0.25), y=3),
        outlined(star(55, 46, tips=14, rounding=0.35), linear(BERRY.light, BERRY.base), BERRY.dark, 2.5),
        circle(0, 0, 41, fill="none", stroke=WHITE, stroke_width=2, stroke_dasharray="4 5", opacity=0.7),
        centred=True,
    )


def declare(catalog):
    catalog.picture("parts/popup", _popup())
    catalog.picture("parts/ribbon", _ribbon())
    catalog.picture("parts/tray", document(112, 100, _slab(2, 2, 108, 90, 36, lip=6)))
    catalog.picture("parts/counter", document(72, 52, _slab(2, 2, 68, 44, 22, lip=4)))
    catalog.picture("parts/well", _well(64, 52, 24, "#f5dcb0", "#e2bc84"))
    catalog.picture("parts/card", _card())
    catalog.picture("parts/plaque", wide_plate(124, 116, BERRY, radius=28))
    catalog.picture("parts/tag", _tag())
    catalog.picture("parts/trough", _well(344, 28, 13, "#8a5a34", CHOCOLATE.dark))
    catalog.picture("play_ui_score", _score_fill())
    catalog.picture("parts/rosette", _rosette())
    catalog.picture("bet_zhongjiang_guang", _rays())
    catalog.picture("parts/twinkle", document(48, 48, glow(20, GOLD.base), sparkle(24), centred=True))
