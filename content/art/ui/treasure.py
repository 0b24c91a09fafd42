"""What the player owns and wins: gems, coins, lives, stars and gifts. Each is about 60 units across."""

from kit.finishes import glint, jelly, sparkle
from kit.palette import BERRY, CHOCOLATE, GOLD, ICE, RED, WHITE, YELLOW, Shades
from kit.svg import (
    circle, clip, document, ellipse, group, line, linear, outlined, path, placed, polar, polygon, rect, star,
)
from kit.sweets import OUTLINES

AQUA = Shades("#b8fbff", "#22c8f0", "#0a5ea8")
_DOUGH = Shades("#c9a87c", "#e6cfa8", "#b08a5a")
STAR = star(31, 16.5, rounding=0.26)

_GEM_FACETS = (
    ("M-16-22L-29-6H-13Z", "#7fe9ff"),
    ("M-16-22L-13-6L0-22Z", "#c8fbff"),
    ("M0-22L-13-6H13Z", "#8df0ff"),
    ("M16-22L13-6L0-22Z", "#e6feff"),
    ("M16-22L29-6H13Z", "#48d2f8"),
    ("M-29-6H-13L0 26Z", "#1fb2ee"),
    ("M-13-6H13L0 26Z", "#54dcfc"),
    ("M29-6H13L0 26Z", "#1288d8"),
)


def gem():
    return group(
        *(outlined(facet, colour, AQUA.light, 0.7) for facet, colour in _GEM_FACETS),
        outlined("M-16-22H16L29-6L0 26L-29-6Z", "none", AQUA.dark, 2.6),
        placed(sparkle(9), x=-12, y=-11),
    )


def coin():
    rim = {"stroke": GOLD.dark, "stroke_width": 2.2}
    emblem = star(15, 7.5, rounding=0.25)
    return group(
        circle(0, 2, 25, fill="#e08a00", **rim),
        circle(0, -2, 25, fill=linear(GOLD.light, GOLD.base, "#f5a400"), **rim),
        circle(0, -2, 18, fill=linear("#f0a010", "#ffd84a"), stroke="#d98a00", stroke_width=1.6),
        placed(path(emblem, fill="#c87800"), y=0.5),
        placed(path(emblem, fill=linear("#fffbd0", "#ffe266")), y=-1.5),
        glint(-14, -18, size=5.5),
    )


def heart():
    return jelly(OUTLINES["red"], RED, 28) + glint(-14, -13)


def endless_heart():
    loop = "M0 0C5-8 16-8 16 0S5 8 0 0S-16-8-16 0S-5 8 0 0Z"
    return heart() + placed(line(loop, RED.dark, 7.5), line(loop, WHITE, 4), y=1)


def broken_heart():
    crack = "M0-30V-15L-5-6L5 2L-3 11L0 30"
    halves = ((-1, f"{crack}H-40V-30Z"), (1, f"{crack}H40V-30Z"))
    torn_edge = line(crack, RED.dark, 4, clip_path=clip(path(OUTLINES["red"])))
    return group(
        *(
            placed(group(heart(), torn_edge, clip_path=clip(path(half))), x=3 * side, rotate=9 * side)
            for side, half in halves
        )
    )


def gold_star():
    ridges = (polygon([(0, 0), polar(29, tip), polar(16, tip + 36)]) for tip in range(0, 360, 72))
    return group(
        jelly(STAR, YELLOW, 28, edge=0),
        group(*(path(ridge, fill="#f08c00") for ridge in ridges), opacity=0.28, clip_path=clip(path(STAR))),
        outlined(STAR, "none", GOLD.dark, 1.8),
        glint(-9, -8, size=5.5),
    )


def star_socket():
    return outlined(STAR, linear(_DOUGH.light, _DOUGH.base), _DOUGH.dark, 1.8)


def gift_box():
    wrapping, band = linear(BERRY.light, BERRY.base), linear(GOLD.light, GOLD.base)
    bow = outlined("M0-15C-6-31-22-32-20-21C-19-15-8-14 0-15Z", band, GOLD.dark, 1.2)
    bow += line("M-4-17Q-9-22-14-22", "#e09a00", 1.4)
    dots = ((-16, 4), (-10, 12), (-16, 20), (16, 4), (10, 12), (16, 20))
    return group(
        rect(-22, -6, 44, 33, 4, fill=wrapping, stroke=BERRY.dark, stroke_width=1.2),
        *(circle(x, y, 2.2, fill=WHITE, opacity=0.75) for x, y in dots),
        rect(-5, -6, 10, 33, fill=band, stroke=GOLD.dark, stroke_width=1.2),
        rect(-22, -4, 44, 4, fill=BERRY.dark, opacity=0.35),
        rect(-26, -15, 52, 12, 3.5, fill=wrapping, stroke=BERRY.dark, stroke_width=1.2),
        rect(-23, -13.2, 46, 3.4, 1.7, fill=WHITE, opacity=0.45),
        rect(-6, -15, 12, 12, fill=band, stroke=GOLD.dark, stroke_width=1.2),
        bow,
        placed(bow, scale=(-1, 1)),
        ellipse(0, -17, 5, 4.2, fill=band, stroke=GOLD.dark, stroke_width=1.2),
    )


def stopwatch():
    edge = {"stroke": BERRY.dark, "stroke_width": 2.4}
    return group(
        rect(-7, -29, 14, 10, 3, fill=GOLD.base, stroke=GOLD.dark, stroke_width=2),
        circle(0, 4, 25, fill=linear(BERRY.light, BERRY.base), **edge),
        circle(0, 4, 17.5, fill=linear(WHITE, ICE.light), **edge),
        line("M0-7V4L8 9", CHOCOLATE.base, 4),
    )


def icon(drawing, pixels):
    """A square picture of a drawing that fits 64 units."""
    return document(64, 64, drawing, centred=True, zoom=pixels / 64)


def _star_icon(drawing, pixels):
    return icon(placed(drawing, y=2, scale=1.12), pixels)


def declare(catalog):
    catalog.picture("ui_shop_ui_diamonds_00", icon(gem(), 64))
    catalog.picture("ui_shop_ui_gold_00", icon(coin(), 64))
    catalog.picture("ui_checkpoint_life", icon(heart(), 64))
    catalog.picture("play_ui_time", icon(stopwatch(), 56))
    catalog.picture("play_ui_star", _star_icon(gold_star(), 46))
    catalog.picture("play_ui_star_di", _star_icon(star_socket(), 46))
    catalog.picture("win_star_01", _star_icon(gold_star(), 164))
    catalog.picture("win_star_02", _star_icon(star_socket(), 164))
    catalog.picture("ui_unlimited_lives_love", icon(endless_heart(), 200))
    catalog.picture("ui_fail_tarvel", icon(placed(broken_heart(), scale=0.92), 140))
    catalog.picture("parts/star", _star_icon(gold_star(), 60))
    catalog.picture("parts/heart", icon(heart(), 128))
    catalog.picture("parts/endless_heart", icon(endless_heart(), 48))
    catalog.picture("parts/gift_box", icon(gift_box(), 230))
