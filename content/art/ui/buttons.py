"""The plates that buttons are made of. Captions and glyphs are laid over them by the node files."""

from kit.finishes import glint
from kit.palette import BERRY, BLUE, GO, WHITE, Shades
from kit.svg import circle, clip, document, ellipse, group, linear, placed, rect

HONEY = Shades("#ffe866", "#f59c0c", "#a86400")
AZURE = Shades("#7fd6ff", BLUE.base, BLUE.dark)
_EDGE = 3


def _lip(height):
    return max(3, round(height * 0.075))


def _face(x, y, width, height, radius, shades):
    """A lit face over its darker lip, with the light that gathers along the bottom of a boiled sweet."""
    outline = {"stroke": shades.dark, "stroke_width": _EDGE}
    pooled_light = rect(x, y - 3, width, height, radius, fill="none", stroke=shades.light, stroke_width=4, opacity=0.55)
    return group(
        rect(x, y + _lip(height), width, height, radius, fill=shades.dark, **outline),
        rect(x, y, width, height, radius, fill=linear(shades.light, shades.base)),
        group(pooled_light, clip_path=clip(rect(x, y, width, height, radius))),
        rect(x, y, width, height, radius, fill="none", **outline),
    )


def _gloss():
    return linear((0, WHITE, 0.65), (1, WHITE, 0.12))


def wide_plate(width, height, shades, radius=None):
    face_height = height - 4 - _lip(height)
    radius = radius or face_height / 2
    inset, gloss_height = 2 + radius * 0.42, min(28, face_height * 0.38)
    return document(
        width,
        height,
        _face(2, 2, width - 4, face_height, radius, shades),
        rect(inset, 7, width - 2 * inset, gloss_height, gloss_height / 2, fill=_gloss()),
    )


def round_face(size, shades):
    """A round plate that fills a square of `size` about the origin."""
    radius = (size - 4 - _lip(size)) / 2
    centre = 2 + radius - size / 2
    return placed(
        _face(-radius, -radius, 2 * radius, 2 * radius, radius, shades),
        ellipse(0, -radius * 0.5, radius * 0.62, radius * 0.36, fill=_gloss()),
        glint(-radius * 0.56, -radius * 0.52, rotate=-48, size=radius * 0.15),
        y=centre,
    )


def round_plate(size, shades):
    return document(size, size, round_face(size, shades), centred=True)


def badge(shades):
    """The small disc at a button's corner that holds a count or a sign."""
    return group(
        circle(0, 0, 17, fill=shades.dark),
        circle(0, 0, 14.5, fill=linear(shades.light, shades.base), stroke=WHITE, stroke_width=2.5),
    )


def declare(catalog):
    catalog.picture("ui_button_01", wide_plate(240, 88, GO))
    catalog.picture("ui_button_01_1", wide_plate(162, 62, GO))
    catalog.picture("ui_button_02", wide_plate(240, 88, HONEY))
    catalog.picture("ui_button_03", round_plate(84, BERRY))
    catalog.picture("ui_button_04", round_plate(84, GO))
    catalog.picture("ui_button_06", round_plate(84, AZURE))
    catalog.picture("ui_button_07", round_plate(84, HONEY))
    catalog.picture("parts/badge", document(36, 36, badge(AZURE), centred=True))
