"""Particle files (see docs/node-files.md)."""

from kit.palette import GOLD, PINK, WHITE, YELLOW

_SPARKLE = "images/effects/sparkle.png"


def _colours(start, end):
    return {"startColor": f"{start}ff", "endColor": f"{end}00"}


def _trail(colour, rate, size):
    return {
        "picture": _SPARKLE,
        "rate": rate,
        "lifetime": 0.4,
        "lifetimeVariance": 0.12,
        "spreadX": size // 6,
        "spreadY": size // 6,
        "angleVariance": 180,
        "speed": 24,
        "gravityY": -90,
        "startSize": size,
        "startSizeVariance": size // 4,
        "endSize": 4,
        "spinVariance": 200,
        **_colours(WHITE, colour),
    }


_STAR_REACHED = {
    "picture": "images/effects/star.png",
    "duration": 0.1,
    "burst": 16,
    "lifetime": 0.7,
    "lifetimeVariance": 0.2,
    "angleVariance": 180,
    "speed": 130,
    "speedVariance": 50,
    "gravityY": -220,
    "startSize": 24,
    "startSizeVariance": 6,
    "endSize": 8,
    "spinVariance": 300,
    **_colours(WHITE, GOLD.light),
}

# Some eighty of these run at once around the board, so each keeps only a spark or two alive.
_FRAME_GLITTER = {
    "picture": _SPARKLE,
    "rate": 2.5,
    "lifetime": 0.7,
    "lifetimeVariance": 0.35,
    "spreadX": 16,
    "spreadY": 16,
    "angleVariance": 60,
    "speed": 26,
    "speedVariance": 16,
    "startSize": 24,
    "startSizeVariance": 10,
    "endSize": 6,
    "spinVariance": 160,
    **_colours(YELLOW.light, GOLD.base),
}

_PARTICLES = {
    "play_particle_mofabang": _trail(GOLD.base, rate=50, size=34),
    "play_particle_jindutiao_star": _STAR_REACHED,
    "particle_supermode": _FRAME_GLITTER,
    "select_particle_yanhua_fly_01": _trail(PINK.base, rate=90, size=22),
    "select_particle_yanhua_fly_02": _trail(YELLOW.base, rate=90, size=22),
}


def declare(catalog):
    for name, description in _PARTICLES.items():
        catalog.property_list(f"particle/{name}.plist", description)
