"""The six sweets. Each has its own silhouette, so that they can be told apart without their colours."""

from kit.finishes import drop_shadow, glint, jelly
from kit.palette import PIECE_COLOURS, WHITE
from kit.svg import blur, circle, clip, group, outlined, path, placed, polar, polygon

RADIUS = 28


def _flower():
    notches = [polar(17.5, 72 * petal - 36) for petal in range(6)]
    return "M" + "A11 11 0 1 1 ".join(f"{x:.2f} {y + 1.5:.2f}" for x, y in notches) + "Z"


def _lowered(points, drop):
    return [(x, y + drop) for x, y in points]


OUTLINES = {
    "red": "M0 26C-7 23-27 10-27-7C-27-24-7-29 0-15C7-29 27-24 27-7C27 10 7 23 0 26Z",
    "orange": polygon([polar(28.5, 30 + 60 * corner) for corner in range(6)], 0.22),
    "green": polygon([(0, -33), (33, 24), (-33, 24)], 0.25),
    "blue": "M-2-26Q0-28.5 2-26C10-16 23-7 23 6C23 19 12 27 0 27C-12 27-23 19-23 6C-23-7-10-16-2-26Z",
    "yellow": polygon(_lowered([polar(17 if tip % 2 else 34, 36 * tip) for tip in range(10)], 2), 0.34),
    "pink": _flower(),
}

# Where the light catches each one: x, y and the turn of the highlight.
_GLINTS = {
    "red": (-14, -13, -35),
    "orange": (-9, -15, -15),
    "green": (-7, -8, -58),
    "blue": (-11, -3, -60),
    "yellow": (-8, -6, -35),
    "pink": (-4, -18, -25),
}
# How far below the origin the body's middle lies.
MIDDLES = {"red": -1, "orange": 0, "green": 6, "blue": 5, "yellow": 2, "pink": 1.5}


def _soft_centre(colour):
    """The lighter filling that shows through the jelly, in the sweet's own shape."""
    shades, outline = PIECE_COLOURS[colour], OUTLINES[colour]
    rise = MIDDLES[colour] * 0.45
    return group(
        placed(path(outline, fill=shades.dark, opacity=0.3, filter=blur(2)), y=rise + 2, scale=0.6),
        placed(path(outline, fill=shades.base), y=rise, scale=0.56),
        placed(path(outline, fill=shades.light, opacity=0.6, filter=blur(3.5)), y=rise - 1, scale=0.5),
        clip_path=clip(path(outline)),
    )


def sweet(colour, pattern="", shadow=True):
    """The sweet of a colour's name, `RADIUS` about the origin. `pattern` is painted on it, under the shine."""
    outline, shades = OUTLINES[colour], PIECE_COLOURS[colour]
    x, y, turn = _GLINTS[colour]
    speck_x, speck_y = polar(10.5, turn - 100)
    return group(
        drop_shadow(outline, drop=2.2, softness=1.1, opacity=0.55) if shadow else "",
        jelly(outline, shades, RADIUS),
        group(pattern, clip_path=clip(path(outline))) if pattern else _soft_centre(colour),
        outlined(outline, "none", shades.dark, 2),
        glint(x, y, turn, 6.5),
        circle(x + speck_x, y + speck_y, 1.6, fill=WHITE, opacity=0.8),
    )
