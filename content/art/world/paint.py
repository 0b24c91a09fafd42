"""The materials and brushwork of the scenery and of the archer."""

import math
import random

from kit.palette import BLUE, GREEN, PINK, RED, SHADOW, WHITE, YELLOW, Shades, mix
from kit.svg import circle, clip, disc, ellipse, group, line, linear, path, placed, radial, rect

ICING = Shades("#ffffff", "#fff3f0", "#c98a9c")
VANILLA = Shades("#fffdf2", "#ffedc2", "#c8924c")
STRAWBERRY = Shades("#ffd3e6", "#ff8fbd", "#c23c7a")
MINT = Shades("#d8ffe8", "#74e0b0", "#238c6c")
LILAC = Shades("#ead8ff", "#b690f5", "#6a44b4")
LEMON = Shades("#fffbd0", "#ffe264", "#c08a14")
PEACH = Shades("#ffe4c4", "#ffae6c", "#c2602a")
AQUA = Shades("#d4f8ff", "#62ccf8", "#2478c0")
GRASS = Shades("#c6f28a", "#72d05c", "#2f8c44")
LEAF = Shades("#9ce870", "#3cb84c", "#1c7038")
BISCUIT = Shades("#ffe0a0", "#eeb262", "#9c5a20")
GINGER = Shades("#e8a45c", "#c47432", "#74380e")
COCOA = Shades("#b47a4e", "#824622", "#48200a")
PLUM = Shades("#a48cf5", "#6448cc", "#32207c")
CANE = Shades(WHITE, WHITE, RED.dark)

SPRINKLE_COLOURS = (RED.base, YELLOW.base, GREEN.base, BLUE.base, PINK.base, WHITE)


def solid(outline, shades, *details, depth=5, edge=2):
    """A body lit from the upper left, with `details` painted on it. Overlapping outlines merge into one."""
    lit = placed(path(outline, fill=linear(shades.light, shades.base, end=(0.25, 0.85))), x=-depth * 0.6, y=-depth)
    return group(
        line(outline, shades.dark, 2 * edge) if edge else "",
        path(outline, fill=mix(shades.base, shades.dark, 0.24)),
        group(lit, *details, clip_path=clip(path(outline))),
    )


def ball(x, y, radius, shades, edge=1.5):
    body = circle(x, y, radius, fill=radial(*shades, centre=(0.36, 0.3), radius=0.9))
    rim = circle(x, y, radius + edge, fill=shades.dark)
    return group(rim, body, shine(x - radius * 0.34, y - radius * 0.42, radius * 0.32))


def shine(x, y, size, rotate=-35, opacity=0.85):
    return placed(ellipse(0, 0, size, size * 0.52, fill=WHITE, opacity=opacity), x=x, y=y, rotate=rotate)


def ground_shadow(radius, x=0, y=0):
    fading = radial((0, SHADOW, 0.3), (0.7, SHADOW, 0.2), (1, SHADOW, 0))
    return ellipse(x, y, radius, min(radius * 0.3, 12), fill=fading)


def rod(outline, shades, width, stripes=None):
    """A stick of sugar along a path, with bands of another colour if `stripes` names one."""
    bands = {"stroke_dasharray": f"{width * 0.8:.1f}", "stroke_linecap": "butt"}
    return group(
        line(outline, shades.dark, width + 3.5),
        line(outline, shades.base, width),
        line(outline, stripes, width, **bands) if stripes else "",
        placed(line(outline, WHITE, width * 0.22, opacity=0.6), x=-width * 0.18, y=-width * 0.14),
    )


def puffs(*discs):
    """The outline of discs run together; each is (x, y, radius)."""
    return "".join(disc(radius, x, y) for x, y, radius in discs)


def drips(left, right, y, length, count, sag=0):
    """Path commands for the runny lower edge of icing, from right to left. It hangs `sag` lower in the middle."""
    return drips_along(lambda x: y + sag * math.sin(math.pi * (x - left) / (right - left)), left, right, length, count)


def drips_along(level, left, right, length, count):
    """Drips that hang from the curve y = level(x)."""
    chance = random.Random(count)
    step = (right - left) / count
    commands = f"L{right} {level(right):.1f}"
    for index in range(count):
        start, middle, end = (right - step * (index + part) for part in (0, 0.5, 1))
        tip = level(middle) + length * chance.uniform(*((0.75, 1) if index % 2 else (0.35, 0.6)))
        commands += (
            f"C{start - step * 0.36:.1f} {level(start):.1f} {start - step * 0.04:.1f} {tip:.1f} {middle:.1f} {tip:.1f}"
            f"C{end + step * 0.04:.1f} {tip:.1f} {end + step * 0.36:.1f} {level(end):.1f} {end:.1f} {level(end):.1f}"
        )
    return commands


def scattered(draw, left, top, right, bottom, spacing, seed=1):
    """`draw(chance)` once in each square of a grid, shaken so that the grid does not show."""
    chance = random.Random(seed)
    return group(
        *(
            placed(draw(chance), x=x + chance.uniform(0, spacing * 0.8), y=y + chance.uniform(0, spacing * 0.8))
            for y in range(top, bottom, spacing)
            for x in range(left, right, spacing)
        )
    )


def sprinkle(chance):
    return placed(rect(-3.5, -1.4, 7, 2.8, 1.4, fill=chance.choice(SPRINKLE_COLOURS)), rotate=chance.uniform(0, 180))


def lattice(reach, spacing, colour, width=1.6):
    """The grooves of a wafer, `reach` to every side of the origin."""
    grooves = "".join(f"M{at} {-reach}V{reach}M{-reach} {at}H{reach}" for at in range(-reach, reach, spacing))
    return placed(line(grooves, colour, width, opacity=0.5), rotate=45)


def heart(size):
    return (
        f"M0 {size}C{-0.3 * size} {0.8 * size} {-size} {0.3 * size} {-size} {-0.3 * size}"
        f"C{-size} {-0.95 * size} {-0.27 * size} {-1.1 * size} 0 {-0.55 * size}"
        f"C{0.27 * size} {-1.1 * size} {size} {-0.95 * size} {size} {-0.3 * size}"
        f"C{size} {0.3 * size} {0.3 * size} {0.8 * size} 0 {size}Z"
    )


def cherry(x, y, radius):
    stalk = f"M{x} {y - radius * 0.7}q{radius * 0.1} {-radius} {radius * 0.8} {-radius * 1.2}"
    return group(ball(x, y, radius, RED), line(stalk, LEAF.dark, max(2, radius * 0.18)))


def smile(x, y, scale=1):
    """The small contented face of a living sweet."""
    eyes = (circle(side * 9, 0, 3.2, fill=COCOA.dark) + circle(side * 9 - 1, -1.1, 1.1, fill=WHITE) for side in (-1, 1))
    cheeks = (ellipse(side * 15, 5.5, 4, 2.6, fill="#ff5c8a", opacity=0.55) for side in (-1, 1))
    return placed(*cheeks, *eyes, line("M-3.5 4Q0 8.5 3.5 4", COCOA.dark, 1.8), x=x, y=y, scale=scale)
