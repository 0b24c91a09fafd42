"""Light: glows, rings, rays and beams. The white ones are tinted by the effects that use them."""

import math

from art.board.pieces import RAINBOW
from kit.finishes import glow, sparkle
from kit.palette import BLUE, GOLD, ORANGE, PIECE_COLOURS, PINK, WHITE, YELLOW
from kit.svg import (
    blur, circle, document, ellipse, group, line, linear, path, placed, polar, radial, square_document, star,
)

# The game stretches the colour bomb's beam from this length to the distance that it has to cover.
BEAM_LENGTH = 227
BEAM_FRAMES = 3


def _ring(radius, inner):
    return circle(0, 0, radius, fill=radial((inner, WHITE, 0), (0.9, WHITE, 0.6), (0.95, WHITE), (1, WHITE, 0)))


def _rays(radius, colours):
    def ray(index, colour):
        reach, half_angle = radius * (0.75 if index % 2 else 1), 100 / len(colours)
        fade = radial((0.25, colour), (1, colour, 0), centre=(0, 0), radius=reach, gradientUnits="userSpaceOnUse")
        x, y = polar(reach, half_angle)
        return placed(path(f"M0 0L{x:.1f} {y:.1f}H{-x:.1f}Z", fill=fade), rotate=360 * index / len(colours))

    return group(*(ray(index, colour) for index, colour in enumerate(colours)))


def _blast():
    return group(
        path(star(66, 40, 11, 0.12), fill=radial((0.5, YELLOW.base), (1, ORANGE.base))),
        placed(path(star(50, 30, 11, 0.15), fill=radial((0.4, WHITE), (1, YELLOW.light))), rotate=16),
        glow(40),
    )


def _puff():
    lumps = [(*polar(14, turn), 13 + turn % 3) for turn in range(10, 360, 61)]
    cream = radial((0.6, WHITE), (1, "#e6dcf4"), centre=(0.45, 0.35), radius=0.65)
    return group(*(circle(*lump, fill=cream) for lump in lumps), circle(0, -2, 14, fill=WHITE))


def _streak(shades):
    """The band that a sweeper leaves along its line."""
    return group(
        ellipse(0, 0, 128, 28, fill=radial((0.35, shades.base, 0.95), (1, shades.base, 0))),
        ellipse(0, 0, 126, 13, fill=radial((0.45, WHITE), (1, shades.light, 0))),
    )


def _comet(shades):
    """It points right."""

    def tail(width, colour):
        fade = linear((0, colour, 0), (0.75, colour), end=(1, 0))
        return path(f"M-80 0Q0 {-width} 50 {-width}a{width} {width} 0 0 1 0 {2 * width}Q0 {width} -80 0Z", fill=fade)

    return group(group(tail(23, shades.base), filter=blur(2)), tail(17, shades.light), tail(11, WHITE))


def _shooting_star():
    body = path(star(19, 9.5, 5, 0.25), fill=radial(WHITE, YELLOW.base), stroke=GOLD.dark, stroke_width=1.6)
    # The game stretches it to twice its length in flight.
    head = placed(placed(body, rotate=18), x=32, scale=(0.7, 1.15))
    return placed(_comet(YELLOW), x=-3, scale=(0.55, 0.75)) + head


def _beam(frame):
    def strand(phase):
        def sway(x):
            return 9 * math.sin(math.pi * x / BEAM_LENGTH) ** 0.5 * math.sin(x / 19 - phase)

        return "M" + "L".join(f"{x} {16 + sway(x):.1f}" for x in range(2, BEAM_LENGTH, 4))

    phase = math.tau * frame / BEAM_FRAMES
    rainbow = linear(*(shades.base for shades in RAINBOW), end=(1, 0))
    return document(
        BEAM_LENGTH,
        32,
        line(strand(phase), rainbow, 9, filter=blur(1.6)),
        line(strand(phase + math.pi), PINK.light, 2),
        line(strand(phase), WHITE, 3.5),
    )


def _portal():
    return group(
        ellipse(0, 0, 34, 13, fill=radial((0.5, BLUE.light, 0.9), (1, BLUE.base, 0))),
        ellipse(0, 0, 28, 7, fill=radial("#10104c", "#2448c8", "#40e0ff"), stroke=BLUE.dark, stroke_width=5),
        ellipse(0, 0, 28, 7, fill="none", stroke=linear("#40e0ff", WHITE), stroke_width=3),
    )


def _spark():
    """A firework's ember, flying to the right."""
    return path("M-18 0L12-4.5a4.5 4.5 0 0 1 0 9Z", fill=linear((0, WHITE, 0), (0.7, WHITE), end=(1, 0)))


def _arrow():
    arrow = "M-4-9L4 0L-4 9"
    return line(arrow, WHITE, 6, filter=blur(1.5), opacity=0.7) + line(arrow, WHITE, 3.4)


def declare(catalog):
    catalog.picture("effects/glow", square_document(64, glow(32)))
    catalog.picture("effects/sparkle", square_document(32, glow(11, opacity=0.8), sparkle(20)))
    catalog.picture("effects/ring", square_document(96, _ring(48, 0.62)))
    catalog.picture("effects/shock_wave", square_document(256, _ring(128, 0.7)))
    catalog.picture("effects/rays", square_document(160, _rays(80, [WHITE] * 14)))
    rainbow = [shades.light for shades in RAINBOW]
    catalog.picture("effects/rainbow_rays", square_document(256, _rays(128, rainbow * 3)))
    catalog.picture("effects/blast", document(132, 132, _blast(), centred=True, zoom=2))
    catalog.picture("effects/puff", square_document(64, _puff()))
    catalog.picture("effects/spark", document(36, 12, _spark(), centred=True))
    catalog.picture("effects/arrow", document(20, 30, _arrow(), centred=True))
    catalog.picture("effects/portal", document(68, 26, _portal(), centred=True))
    catalog.picture("shootting_star_1", document(96, 48, _shooting_star(), centred=True))
    for frame in range(BEAM_FRAMES):
        catalog.picture(f"effects/beam_{frame}", _beam(frame))
    for colour, shades in PIECE_COLOURS.items():
        catalog.picture(f"effects/streak_{colour}", document(256, 56, _streak(shades), centred=True))
        catalog.picture(f"effects/comet_{colour}", document(160, 56, _comet(shades), centred=True))
