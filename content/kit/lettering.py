"""Words in pictures."""

from xml.sax.saxutils import escape

from kit.palette import WHITE
from kit.svg import element, group
from kit.typefaces import EAST_ASIAN, family_for, text_width

_CAP_HEIGHT = 0.71
# The East Asian face has one light weight; a stroke in the fill's colour brings it near the Latin black.
_EMBOLDENING = 0.055


def lettering(text, size, fill=WHITE, outlines=(), max_width=None):
    """One line centred on the origin, shrunk to `max_width`. `outlines` are (colour, width) pairs, widest first."""
    if max_width:
        size *= min(1, max_width / text_width(text, size))
    family = family_for(text)
    weight = size * _EMBOLDENING if family == EAST_ASIAN else 0

    def layer(paint, stroke_width):
        baseline = size * _CAP_HEIGHT / 2
        return element("text", escape(text), y=baseline, fill=paint, stroke=paint, stroke_width=stroke_width)

    return group(
        *(layer(colour, 2 * width + weight) for colour, width in outlines),
        layer(fill, weight),
        font_family=family if family == EAST_ASIAN else "Roboto",
        font_weight=400 if family == EAST_ASIAN else 900,
        font_size=float(size),
        text_anchor="middle",
        stroke_linejoin="round",
    )
