"""The caged bunny, in the parts that its animations move, and the cage as it gives way."""

from art.board.cell import CELL, cell, part
from art.board.faces import BLUSH, PUPIL, bead_eye, mirrored
from kit.palette import BERRY, CREAM, GOLD, ICE, WHITE
from kit.svg import circle, document, ellipse, group, line, linear, path, placed, radial, rect

CAGE = 2 * CELL
CAGE_STAGES = 8
# From the middle of the cage, with y pointing down.
BODY_PLACE = (0, 22)
HEAD_PLACE = (0, -2)
# From the middle of the head.
EAR_ROOT = (12, -16)
EAR_TURN = 12

_SHEET = "game_cell_animal_and_chongzi"
_SHEET_COLUMNS = 4
_FUR_EDGE = "#9a78b0"
_FUR = {"fill": radial(WHITE, WHITE, "#e6d8f0", centre=(0.45, 0.35)), "stroke": _FUR_EDGE, "stroke_width": 1.6}
_DOME = "M-57 42V-22C-57-50-30-57 0-57C30-57 57-50 57-22V42"
# Each bar's x, and the stage at which it bends; it snaps one stage later.
_BARS = ((-41, 5), (-22, 2), (22, 3), (41, 6))
_CRACKS = (("M-52 38l4 6l-3 5l4 6", 4), ("M48 38l-4 7l4 4l-2 7", 6), ("M-34 38l-3 8l4 5M34 58l-3-8l4-5", 8))


def ear():
    """Its root is at the origin, and it points up."""
    return path("M-5 2C-12-12-9-32 0-32C9-32 12-12 5 2Z", **_FUR) + ellipse(0, -16, 3.8, 10.5, fill="#ffb4cc")


def head():
    return group(
        path("M0-22C17-22 28-10 29 4C30 17 16 22 0 22C-16 22-30 17-29 4C-28-10-17-22 0-22Z", **_FUR),
        mirrored(ellipse(19, 9, 5, 3.2, fill=BLUSH, opacity=0.7)),
        path("M-3 4h6q0 3.5-3 4q-3-.5-3-4Z", fill=BERRY.base),
    )


def body():
    return group(
        ellipse(0, 0, 21, 17, **_FUR),
        mirrored(ellipse(17, 11, 9, 6.5, **_FUR), ellipse(17, 11.5, 4, 3, fill="#ffb4cc")),
        mirrored(ellipse(7, 4, 5, 6, **_FUR)),
    )


_POUT = line("M0 8v2.5M-4 14Q0 9 4 14", PUPIL, 1.4) + mirrored(line("M8-11L15-8", _FUR_EDGE, 1.6))
FACES = {
    "sad": bead_eye(-11, 0, 4.8) + bead_eye(11, 0, 4.8) + _POUT + path("M15 5q4 6 0 7q-4-1 0-7Z", fill=ICE.base),
    "blinking": mirrored(line("M6.5 1Q11 4.5 15.5 1", PUPIL, 2)) + _POUT,
    "happy": group(
        mirrored(line("M6.5 2Q11-5 15.5 2", PUPIL, 2.3)),
        path("M-6.5 9.5Q0 11 6.5 9.5Q6 18.5 0 18.5Q-6 18.5-6.5 9.5Z", fill=BERRY.dark),
        ellipse(0, 16, 3.4, 2.2, fill=BLUSH),
    ),
}


def portrait():
    ears = mirrored(placed(ear(), x=EAR_ROOT[0], y=EAR_ROOT[1], rotate=EAR_TURN))
    return placed(ears, head(), FACES["happy"], y=11, scale=0.86)


def gilded(outline, width):
    coats = (GOLD.dark, width + 2.4), (GOLD.base, width), (GOLD.light, width * 0.35)
    return group(*(line(outline, *coat) for coat in coats))


def _bar(x, bends_at, stage):
    top, bulge = f"M{x * 0.6} -55Q{x} -46 {x} -24", 8 if x > 0 else -8
    if stage < bends_at:
        return gilded(f"{top}V40", 3)
    if stage == bends_at:
        return gilded(f"{top}l{bulge} 28l{-bulge} 26V40", 3)
    stump = 12 if stage < CAGE_STAGES else 4
    return gilded(f"{top}l{bulge * stump / 16} {stump}M{x} 40l{bulge * stump / 16} {-stump}", 3)


def cage(stage):
    """The plate at the bottom carries the number of hits left."""
    return group(
        *(_bar(x, bends_at, stage) for x, bends_at in _BARS),
        gilded("M-56-26Q0-36 56-26" if stage < 7 else "M-56-26l20-1M56-26l-18-5", 2.4),
        gilded(_DOME, 5),
        circle(0, -56, 6, fill=radial(*BERRY, centre=(0.35, 0.3), radius=0.8), stroke=GOLD.dark, stroke_width=1.5),
        rect(-62, 38, 124, 22, 8, fill=linear(GOLD.light, GOLD.base, "#e08c08"), stroke=GOLD.dark, stroke_width=2),
        *(line(crack, GOLD.dark, 1.6) for crack, opens_at in _CRACKS if stage >= opens_at),
        rect(-24, 35, 48, 26, 11, fill=linear(WHITE, CREAM.light), stroke=BERRY.dark, stroke_width=2),
    )


def cage_lining():
    return path(_DOME + "Z", fill=radial("#9c6cd0", "#5c2c8c", radius=0.7)) + ellipse(0, 38, 50, 9, fill=BERRY.base)


def _declare_cages(catalog):
    corners = [(index % _SHEET_COLUMNS * CAGE, index // _SHEET_COLUMNS * CAGE) for index in range(CAGE_STAGES)]
    cages = (placed(cage(stage), x=x + CELL, y=y + CELL) for stage, (x, y) in enumerate(corners, 1))
    catalog.picture(_SHEET, document(_SHEET_COLUMNS * CAGE, CAGE_STAGES // _SHEET_COLUMNS * CAGE, *cages))
    frames = {
        f"images/game_cell_animal_longzi{stage}.png": {"x": x, "y": y, "width": CAGE, "height": CAGE}
        for stage, (x, y) in enumerate(corners, 1)
    }
    catalog.property_list(f"images/{_SHEET}.plist", {"picture": f"images/{_SHEET}.png", "frames": frames})


def declare(catalog):
    _declare_cages(catalog)
    catalog.picture("game_cell_type_animal", cell(portrait()))
    catalog.picture("board/cage_lining", document(116, 116, cage_lining(), centred=True))
    catalog.picture("board/bunny_ear", part(22, 68, ear()))
    catalog.picture("board/bunny_head", part(62, 48, head()))
    catalog.picture("board/bunny_body", part(56, 40, body()))
    for mood, face in FACES.items():
        catalog.picture(f"board/bunny_{mood}", part(38, 40, face))
