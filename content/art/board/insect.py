"""The greedy bee and the egg that it hatches from, in the parts that their animations move."""

from art.board.cell import cell, part
from art.board.faces import BLUSH, PUPIL, eye, mirrored
from kit.finishes import drop_shadow, glint
from kit.palette import CHOCOLATE, GOLD, ICE, WHITE, Shades
from kit.svg import circle, clip, ellipse, group, line, linear, path, placed, radial

SHELL = Shades(WHITE, "#fdf0d8", "#a87c50")
SPECKLE = "#f4b03c"
EGG_STAGES = 3
# Where the right wing joins the body, and how far it is turned at rest.
WING_ROOT = (12, -7)
WING_TURN = -38

_EGG = "M0-28C13-28 23-8 23 7C23 20 13 28 0 28C-13 28-23 20-23 7C-23-8-13-28 0-28Z"


def egg(stage):
    spots = ((-12, 10, 5.5), (11, -10, 4.5), (13, 16, 4), (-6, -17, 3), (0, 23, 3), (-21, -3, 3.5), (3, 4, 2.4))
    damage = (
        "",
        line("M14-19L6-13L10-6L1-1L4 7M1-1L-7-4L-11 1", CHOCOLATE.base, 2),
        group(
            path("M-24-7L-14-13L-8-8L0-14L8-8L15-13L24-7V5L15 10L8 5L0 11L-8 5L-15 10L-24 4Z", fill=PUPIL),
            eye(-7, -2, 5, 0.8),
            eye(7, -2, 5, 0.8),
            line("M0-14L3-20L-1-26M0 11L-3 17L2 22M15 10l1 7", CHOCOLATE.base, 1.8),
        ),
    )
    return group(
        drop_shadow(_EGG, drop=2, softness=1),
        path(_EGG, fill=radial(SHELL.light, SHELL.base, "#e0bc90", centre=(0.4, 0.3), radius=0.8)),
        group(
            *(circle(*spot, fill=SPECKLE, opacity=0.85) for spot in spots), damage[stage], clip_path=clip(path(_EGG))
        ),
        path(_EGG, fill="none", stroke=SHELL.dark, stroke_width=1.8),
        glint(-10, -18, -55, 4),
    )


def wing():
    """Its root is at the origin, and it points right."""
    outline = "M0 0C5-9 20-10 21-2C22 7 7 7 0 0Z"
    membrane = path(outline, fill=linear(WHITE, "#b4e6ff"), stroke=ICE.dark, stroke_width=1.2)
    return membrane + line("M3-.5L14-2", ICE.base, 1)


def body():
    shape = {"x": 0, "y": 5, "radius_x": 22, "radius_y": 21.5}
    stripes = line("M-24 8Q0 24 24 8M-20 20Q0 31 20 20M-20-12Q0-21 20-12", CHOCOLATE.dark, 5)
    feeler = "M5-14Q6-24 12-26"
    return group(
        mirrored(line(feeler, GOLD.light, 3.6), line(feeler, CHOCOLATE.dark, 2)),
        mirrored(circle(12, -26, 3.2, fill=BLUSH, stroke=CHOCOLATE.dark, stroke_width=1.2)),
        mirrored(ellipse(9, 26.5, 5, 3.2, fill=CHOCOLATE.light, stroke=CHOCOLATE.dark, stroke_width=1.2)),
        ellipse(**shape, fill=radial(GOLD.light, GOLD.base, "#e88c00", centre=(0.42, 0.35), radius=0.7)),
        group(stripes, clip_path=clip(ellipse(**shape))),
        ellipse(**shape, fill="none", stroke=CHOCOLATE.base, stroke_width=1.8),
        mirrored(ellipse(15.5, 5, 3.4, 2.2, fill=BLUSH)),
    )


def _grin():
    return path("M-6 6Q0 8 6 6Q4 12 0 12Q-4 12-6 6Z", fill=PUPIL) + path("M-2 7h4v2.4h-4Z", fill=WHITE)


def _spiral_eye(x):
    spiral = "M0 0a1.2 1.2 0 0 1 2.4 0a2.6 2.6 0 0 1-5.2 0a3.7 3.7 0 0 1 7.2-1"
    return placed(circle(0, 0, 6.6, fill=WHITE, stroke=PUPIL, stroke_width=1), line(spiral, PUPIL, 1.3), x=x, y=-3)


FACES = {
    "awake": eye(-8, -3, 6.2, 0.4) + eye(8, -3, 6.2, -0.4) + mirrored(line("M3-9.5L13-12", PUPIL, 2)) + _grin(),
    "blinking": mirrored(line("M3-2Q8 1 13-3", PUPIL, 2)) + _grin(),
    "dizzy": _spiral_eye(-8) + _spiral_eye(8) + line("M-6 9q2-3 4 0t4 0t4 0", PUPIL, 1.7),
}


def bee():
    x, y = WING_ROOT
    return group(mirrored(placed(wing(), x=x, y=y, rotate=WING_TURN)), body(), FACES["awake"])


def declare(catalog):
    catalog.picture("game_cell_type_chongzi", cell(bee()))
    for stage in range(EGG_STAGES):
        catalog.picture(f"board/egg_{stage}", cell(egg(stage)))
    catalog.picture("board/bee_body", cell(body()))
    catalog.picture("board/bee_wing", part(46, 18, wing()))
    for mood, face in FACES.items():
        catalog.picture(f"board/bee_{mood}", part(32, 28, face))
