"""The pastry cook's building blocks, of which houses, rides and treats are made."""

from art.world.paint import COCOA, GINGER, LEMON, VANILLA, ball, drips, puffs, shine, solid
from kit.palette import BERRY, GOLD, WHITE, mix
from kit.svg import disc, line, linear, path, placed, polar, polyline


def _arch(x, y, width, height):
    half = width / 2
    return f"M{x - half} {y}V{y - height + half}A{half} {half} 0 0 1 {x + half} {y - height + half}V{y}Z"


def window(x, y, width=14, height=20):
    outline = _arch(x, y, width, height)
    pane = path(outline, fill=linear(LEMON.light, GOLD.base))
    bars = line(f"M{x} {y}v{-height}M{x - width / 2} {y - height * 0.45}h{width}", GINGER.base, 1.3)
    return pane + bars + line(outline, GINGER.dark, 4) + line(outline, WHITE, 2)


def door(x, y, width, height):
    outline = _arch(x, y, width, height)
    grooves = f"M{x} {y}v{-height}M{x - width / 2} {y - height / 3}h{width}m0 {-height / 3}h{-width}"
    planks = line(grooves, COCOA.dark, 1.4, opacity=0.6)
    return line(outline, WHITE, 8) + solid(outline, COCOA, planks, depth=3, edge=1.5)


def drum(y, half, height, sponge, icing, *details):
    """A round tier of cake, iced on top, whose foot is at `y`."""
    sag, top, rim = half * 0.16, y - height, half + 3
    side = f"M{-half} {top}H{half}V{y}Q0 {y + 2 * sag} {-half} {y}Z"
    filling = line(f"M{-half} {y - height * 0.3}q{half} {2 * sag} {2 * half} 0", WHITE, height * 0.09, opacity=0.7)
    cap = f"M{-rim} {top}C{-rim} {top - sag * 1.7} {rim} {top - sag * 1.7} {rim} {top}"
    cap += drips(-rim, rim, top + 5, min(20, height * 0.34), max(3, round(half / 9)), sag) + "Z"
    return solid(side, sponge, filling, *details, depth=half * 0.14) + solid(cap, icing, depth=3, edge=1.5)


def piping(y, half, shades, size=5):
    """Beads of cream round the foot of a drum."""
    count = round(half / size)
    spots = (2 * index / count - 1 for index in range(count + 1))
    beads = puffs(*((half * at, y + half * 0.16 * (1 - at * at), size * 1.15) for at in spots))
    return solid(beads, shades, depth=2, edge=1.2)


def whip(x, y, half, shades):
    """A piped peak of cream, as a roof."""
    outline = "M-30 0C-46 -14 -30 -34 -14 -44Q-2 -52 2 -68Q10 -50 20 -42C38 -28 44 -12 30 0Q0 10 -30 0Z"
    ridges = "M-22 2C-30 -20 0 -36 2 -66M2 6C-2 -18 14 -30 5 -60M22 2C30 -14 22 -32 12 -48"
    peak = solid(outline, shades, line(ridges, WHITE, 4.5, opacity=0.75), depth=6, edge=60 / half)
    return placed(peak, x=x, y=y, scale=half / 32)


def _pennant(x, y):
    cloth = solid("M0 -26Q10 -28 14 -23T28 -20Q18 -12 12 -14T0 -12Z", BERRY, depth=2, edge=1.2)
    return placed(line("M0 0V-27", GOLD.dark, 2.4), cloth, ball(0, -28, 2.2, GOLD, edge=1), x=x, y=y)


def tower(x, y, half, height, roof):
    winding = "".join(f"M{-half} {-at}l{2 * half} {-half * 0.8}" for at in range(0, height, 26))
    bands = line(winding, roof.base, 7, opacity=0.4)
    shaft = solid(f"M{-half} {-height}H{half}V0Q0 {half * 0.4} {-half} 0Z", VANILLA, bands, depth=half * 0.4)
    top = _pennant(half * 0.07, -height - half * 2.4) + whip(0, -height, half * 1.2, roof)
    return placed(shaft, window(0, -height + 38, half * 0.66, half), top, x=x, y=y)


def swirl(radius, shades, turns=2.6):
    """A disc of wound candy about the origin."""
    steps = 80
    spiral = polyline(polar(radius * 1.05 * step / steps, 360 * turns * step / steps) for step in range(steps + 1))
    winding = line(spiral, WHITE, radius / turns * 0.42, opacity=0.92)
    strong = shades._replace(light=mix(shades.light, shades.base, 0.6))
    gloss = shine(-radius * 0.42, -radius * 0.56, radius * 0.26)
    return solid(disc(radius), strong, winding, depth=radius * 0.14) + gloss


def scoop(x, y, radius, shades):
    frill = puffs(*((30 * at, 21.6 - 6 * at * at, 8.4) for at in (-0.84, -0.42, 0, 0.42, 0.84)))
    ice_cream = solid("M-30 15C-34.5 -42 34.5 -42 30 15Z" + frill, shades, shine(-13, -14, 8), edge=60 / radius)
    return placed(ice_cream, x=x, y=y, scale=radius / 30)
