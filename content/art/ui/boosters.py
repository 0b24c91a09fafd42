"""The boosters' icons, and the padlock that stands in for one that is not available yet."""

from art.board.pieces import area_bomb, colour_bomb, sweeper
from art.ui.buttons import HONEY
from art.ui.treasure import AQUA, gold_star, icon
from kit.finishes import glint, sparkle
from kit.lettering import lettering
from kit.palette import BERRY, GO, GOLD, PIECE_COLOURS, RED, WHITE
from kit.svg import circle, clip, document, group, line, linear, outlined, path, placed, radial, rect, star


def _candy_stick(top, length, width, shades):
    box = (-width / 2, top, width, length, width / 2)
    stripes = (line(f"M-8 {y + 4}L8 {y - 4}", shades.base, 4) for y in range(top, top + length + 4, 9))
    return group(
        rect(*box, fill=WHITE),
        group(*stripes, clip_path=clip(rect(*box))),
        rect(*box, fill="none", stroke=shades.dark, stroke_width=1.8),
    )


def hammer():
    edge = {"stroke": HONEY.dark, "stroke_width": 1.8}
    head = group(
        rect(-18, -25, 36, 23, 4, fill=linear(GOLD.light, GOLD.base, HONEY.base), **edge),
        *(rect(x, -27.5, 10, 28, 4.5, fill=linear(WHITE, "#ffe0a8"), **edge) for x in (-23, 13)),
        rect(-10, -22, 20, 4, 2, fill=WHITE, opacity=0.75),
        placed(path(star(6.5, 3.2), fill=BERRY.base), y=-10.5),
    )
    return placed(_candy_stick(-6, 40, 9, RED), head, x=-1, y=2, rotate=38, scale=0.95)


def cross():
    arms = (
        "M0-30L12-16H5.5V-5.5H16V-12L30 0L16 12V5.5H5.5V16H12"
        "L0 30L-12 16H-5.5V5.5H-16V12L-30 0L-16-12V-5.5H-5.5V-16H-12Z"
    )
    return group(
        outlined(arms, linear(WHITE, AQUA.light, AQUA.base), AQUA.dark, 2),
        circle(0, 0, 9.5, fill=radial(*GOLD, centre=(0.4, 0.3), radius=0.95), stroke=GOLD.dark, stroke_width=1.8),
        glint(-3, -4, size=3.6),
    )


def wand():
    drops = ((-20, -19, 4.6), (-25, -6, 3.6), (-9, -26, 3.4), (9, 23, 3.4), (21, 17, 4.6), (27, 6, 3))
    return group(
        placed(_candy_stick(-4, 39, 8, PIECE_COLOURS["blue"]), rotate=40),
        placed(gold_star(), x=8, y=-8, rotate=18, scale=0.76),
        *(
            circle(x, y, radius, fill=linear(shades.light, shades.base), stroke=shades.dark, stroke_width=1.2)
            for (x, y, radius), shades in zip(drops, PIECE_COLOURS.values())
        ),
    )


def five_moves():
    return group(
        outlined(star(30.5, 25, tips=12, rounding=0.45), linear(GO.light, GO.base), GO.dark, 1.8),
        circle(0, 0, 21.5, fill="none", stroke=WHITE, stroke_width=1.2, opacity=0.6),
        lettering("+5", 31, fill=linear(WHITE, GOLD.light), outlines=[(GO.dark, 3)]),
        placed(sparkle(7), x=-17, y=-18),
    )


def padlock():
    shackle = "M-11-4V-12A11 11 0 0 1 11-12V-4"
    return group(
        line(shackle, "#a07a4a", 9),
        line(shackle, "#fff4dc", 5),
        rect(-19, -6, 38, 30, 7, fill=linear("#fff4dc", "#e2c08c"), stroke="#a07a4a", stroke_width=2.2),
        circle(0, 6, 4.4, fill="#8a6234"),
        line("M0 7V15", "#8a6234", 4),
    )


def _locked_slot():
    hollow = circle(0, 0, 41, fill=linear("#dcb884", "#f3d9ac"), stroke="#d0a56a", stroke_width=2)
    return document(88, 88, hollow, padlock(), centred=True)


def declare(catalog):
    for number, booster in enumerate((wand, hammer, five_moves, cross), start=1):
        catalog.picture(f"play_ui_prop_{number:02}", icon(booster(), 128))
    starters = (sweeper("red"), sweeper("blue", upright=True), area_bomb("green"), colour_bomb())
    for number, special in enumerate(starters, start=1):
        catalog.picture(f"item_waibu_icon_{number}", icon(special, 128))
    catalog.picture("play_out_of_move_add", icon(five_moves(), 190))
    catalog.picture("item_icon_lock", _locked_slot())
