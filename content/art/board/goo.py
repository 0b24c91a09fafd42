"""The spreading goo, and the pot that brews it."""

from art.board.cell import cell
from art.board.faces import PUPIL, eye, mirrored
from kit.finishes import drop_shadow, glint, jelly
from kit.palette import GOLD, WHITE, Shades
from kit.svg import circle, ellipse, group, line, linear, path, radial

GOO = Shades("#8cf8dc", "#12b0a0", "#07505c")
_IRON = Shades("#9a94b8", "#443c64", "#181028")


def _bubble(x, y, radius):
    return group(
        circle(x, y, radius, fill=GOO.light, fill_opacity=0.7, stroke=GOO.dark, stroke_opacity=0.5, stroke_width=0.8),
        circle(x - radius * 0.3, y - radius * 0.35, radius * 0.3, fill=WHITE),
    )


def goo_blob():
    outline = (
        "M-28-16C-31-30-17-32-9-28C-2-25 4-32 14-30C27-31 32-22 29-11C27-3 32 2 30 12C29 17 31 29 23 29"
        "C17 29 18 24 13 25C8 26 9 31 2 30.5C-5 30-5 25-10 25C-15 25-15 30-22 29C-32 28-29 17-29 10C-32 0-26-6-28-16Z"
    )
    bubbles = (_bubble(*each) for each in ((21, -20, 3.5), (-21, 15, 3.2), (22, 14, 2.4), (14, -23, 1.8)))
    return group(jelly(outline, GOO, 30), *bubbles, glint(-19, -22, -25, 5))


def goo():
    return group(
        goo_blob(),
        eye(-10, -4, 7, 0.6),
        eye(10, -4, 7, -0.6),
        mirrored(line("M3-9L17-15", GOO.dark, 4.2)),
        path("M-11 10Q0 14 11 9Q9 20 0 20Q-9 20-11 10Z", fill=PUPIL),
        mirrored(path("M2.5 11.5l2.7 4.5l2.6-5.5Z", fill=WHITE)),
    )


def goo_pot():
    belly = "M-22-10C-35 4-29 28 0 28C29 28 35 4 22-10Z"
    froth = (
        "M-23-13C-26-22-17-25-12-22C-9-31 5-31 8-23C15-27 26-22 23-13C22-9 18-9 17-8C18 2 10 2 10-6"
        "Q2-5-6-6C-5 6-15 6-14-8Q-22-9-23-13Z"
    )
    return group(
        drop_shadow(belly, drop=2, softness=1),
        mirrored(line("M16 22l4 6", GOLD.dark, 6.5), line("M16 22l4 6", GOLD.base, 4)),
        path(belly, fill=radial(*_IRON, centre=(0.35, 0.25), radius=0.85), stroke="#b8b0e0", stroke_width=1.4),
        ellipse(0, -11, 28, 7.5, fill=linear(GOLD.light, GOLD.base), stroke=GOLD.dark, stroke_width=1.5),
        path(froth, fill=linear(GOO.light, GOO.base), stroke=GOO.dark, stroke_width=1.5),
        *(_bubble(*each) for each in ((-2, -20, 4), (13, -16, 2.6), (-15, -16, 2.2), (21, -27, 3.2), (-21, -28, 2.2))),
        mirrored(path("M4 13L17 7Q17 17 10 16.5Q6 16 4 13Z", fill=GOO.light)),
        line("M-7 22l3.5-2l3.5 2l3.5-2l3.5 2", GOO.light, 1.6),
    )


def declare(catalog):
    catalog.picture("game_cell_type_bingdu", cell(goo()))
    catalog.picture("game_cell_type_bingdufashengqi", cell(goo_pot()))
    catalog.picture("board/goo_blob", cell(goo_blob()))
