"""Features that the board's characters share."""

from kit.palette import WHITE
from kit.svg import circle, ellipse, group, placed

PUPIL = "#2a1238"
BLUSH = "#ff8cae"


def mirrored(*children):
    """The right half of something, and its mirror image."""
    return group(*children) + placed(*children, scale=(-1, 1))


def eye(x, y, radius, glance=0):
    """A white eye whose pupil looks `glance` (-1 to 1) to the side."""
    return group(
        ellipse(x, y, radius, radius * 1.12, fill=WHITE, stroke=PUPIL, stroke_width=1),
        bead_eye(x + glance * radius * 0.3, y + radius * 0.15, radius * 0.58),
    )


def bead_eye(x, y, radius):
    return group(
        ellipse(x, y, radius, radius * 1.15, fill=PUPIL),
        circle(x - radius * 0.3, y - radius * 0.45, radius * 0.42, fill=WHITE),
        circle(x + radius * 0.35, y + radius * 0.45, radius * 0.2, fill=WHITE),
    )
