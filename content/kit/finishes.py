"""The surfaces that make a shape belong to this game: jelly, plates, gloss and glow."""

from kit.palette import SHADOW, WHITE
from kit.svg import blur, circle, clip, ellipse, group, linear, outlined, path, placed, radial, rect, star


def glint(x, y, rotate=-35, size=7):
    """The sharp highlight on something wet."""
    return placed(ellipse(0, 0, size, size * 0.48, fill=WHITE, opacity=0.9), x=x, y=y, rotate=rotate)


def drop_shadow(outline, drop=3, softness=1.6, opacity=0.45):
    return placed(path(outline, fill=SHADOW, opacity=opacity, filter=blur(softness)), y=drop)


def jelly(outline, shades, radius=26, edge=2):
    """A translucent sweet of about `radius`, centred on the origin: lit from above and glowing at the bottom."""
    unit = radius / 26
    inner_light = group(
        ellipse(0, 22 * unit, 15 * unit, 7 * unit, fill=shades.light, opacity=0.75, filter=blur(5 * unit)),
        placed(path(outline, fill="none", stroke=WHITE, stroke_opacity=0.45, stroke_width=2.5 * unit), y=2.5 * unit),
        clip_path=clip(path(outline)),
    )
    return group(
        path(outline, fill=radial(*shades, centre=(0.4, 0.3), radius=0.8)),
        inner_light,
        outlined(outline, "none", shades.dark, edge),
    )


def plate(x, y, width, height, radius, shades, lip=7, glossy=True):
    """A raised slab, the stuff of buttons and panels. Its lip shows below `height`."""
    inset = radius * 0.45
    gloss_height = min(24, height * 0.34)
    gloss = rect(x + inset, y + 5, width - 2 * inset, gloss_height, gloss_height / 2, fill=WHITE, opacity=0.35)
    return group(
        rect(x, y + lip, width, height, radius, fill=shades.dark, stroke=shades.dark, stroke_width=3),
        rect(x, y, width, height, radius, fill=linear(shades.light, shades.base), stroke=shades.dark, stroke_width=3),
        gloss if glossy else "",
    )


def glow(radius, colour=WHITE, opacity=1.0):
    return circle(0, 0, radius, fill=radial((0, colour, opacity), (0.45, colour, opacity * 0.45), (1, colour, 0)))


def sparkle(radius, colour=WHITE):
    return path(star(radius, radius * 0.2, tips=4, rounding=0.25), fill=colour)
