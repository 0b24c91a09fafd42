"""Words in pictures."""

from xml.sax.saxutils import escape

from kit.palette import WHITE
from kit.svg import element, group
from kit.typefaces import face_for, text_width

_CAP_HEIGHT = 0.71


def set_size(text, size, max_width=None, language=None):
    """The size at which `lettering` sets the text: shrunk to `max_width`."""
    return size * min(1, max_width / text_width(text, size, language)) if max_width else size


def baseline(size):
    """Below the origin, so that capitals stand centred on it."""
    return size * _CAP_HEIGHT / 2


def lettering(text, size, fill=WHITE, outlines=(), max_width=None, language=None):
    """One line centred on the origin, shrunk to `max_width`, in the face that the language sets it in. `outlines` are
    (colour, width) pairs, widest first."""
    size = set_size(text, size, max_width, language)
    face = face_for(text, language)

    def layer(paint, stroke_width):
        return element("text", escape(text), y=baseline(size), fill=paint, stroke=paint, stroke_width=stroke_width)

    return group(
        *(layer(colour, 2 * width) for colour, width in outlines),
        layer(fill, 0),
        font_family=face.family,
        font_weight=face.weight,
        font_size=float(size),
        text_anchor="middle",
        stroke_linejoin="round",
    )
