"""The tutorials: the help list, a step file for each help, and the node files with their words.

A help is never abandoned, so each has a single step that the player can always end; see docs/tutorials.md.
"""

import json
from dataclasses import dataclass

from help import guide
from help.board_plan import SLOT_SIZE, BoardPlan
from pipeline.errors import ContentError

ANY_TAP = "helpSysTouchEnd"
PIECE = "_matrixNode"
GIFT_PACK = "gift_pack"
# Where the pack's button comes to rest. The button itself is still in the air when a step is measured.
GIFT_BUTTON = "btn_get_place"
STARTERS_WORDS = 6
BOOSTERS_WORDS = 7

# Every level with a swap lesson is built round the swap of this slot with the one below.
DRAGGED = (3, 3)


@dataclass(frozen=True)
class Lesson:
    triggers: list[str]
    end: str
    step_node: dict
    # The number of the node file that the step shows, and that file unless another lesson declares it.
    words: int
    node_file: dict | None = None


def _name(kind, slot):
    return f"{kind}_row{slot[0]}col{slot[1]}"


def _finger(target, offset, stroke, seconds, rotation):
    """Unturned, the hand lies below and to the right of its fingertip."""
    return {"positionType": "node", "position": target, "deltaPos": "{%d,%d}" % offset, "rotation": rotation,
            "action": {"time": seconds, "value": "{%d,%d}" % stroke}}


def _pressing(button, offset, stroke, rotation):
    return _finger(button, offset, stroke, 0.45, rotation)


def _touchable(names, finger):
    return {"hilightArea": names, "touchArea": {"equalsToHilight": True}, "finger": finger}


def _swap(number, level, words, slots, picture=None):
    """All the lit pieces can be moved, since a colour bomb may land on one as a booster and spoil the line.

    The gift pack comes up over any level while it is due, and is lit too so that it can be taken.
    """
    slots = [DRAGGED, *slots]
    finger = _finger(_name(PIECE, DRAGGED), (0, 0), (0, -SLOT_SIZE), 0.7, -70)
    pieces = [_name(PIECE, slot) for slot in slots]
    step_node = {"hilightArea": [*pieces, GIFT_PACK], "finger": finger,
                 "touchArea": {"equalsToHilight": False, "areas": [*pieces, GIFT_BUTTON]}}
    node_file = guide.saying(words, guide.height_beside(BoardPlan(level), slots), picture=picture)
    return Lesson([f"enterPlayScene{level}"], "updateMove", step_node, number, node_file)


def _row(first_column, last_column):
    return [(DRAGGED[0] + 1, column) for column in range(first_column, last_column + 1)]


def _booster_lessons():
    """Each follows the gift that pays for it. Whoever quits half-way sees it again on a later level."""
    starters = _touchable([f"select_item{n}" for n in range(1, 5)], _pressing("select_item1", (0, -50), (8, -14), 0))
    boosters = _touchable([f"item{n}" for n in range(1, 5)], _pressing("item1", (-8, 20), (-10, 12), 180))
    aiming = _touchable(["_matrix_", "use_item_bar"], _pressing("btn_item_ok", (-6, 22), (-10, 12), 180))
    return [
        Lesson(["getGiftGold", "enterSelectReady6"], ANY_TAP, starters, STARTERS_WORDS, guide.saying("starters", 110)),
        # Above the tallest board on every screen, because the whole board is lit while the player aims.
        Lesson(["getGiftPack", "enterPlayScene10"], ANY_TAP, boosters, BOOSTERS_WORDS,
               guide.saying("boosters", 202, pin=0.63)),
        # A quick finger can open a popup while the bar slides in, so this does not wait for the bar to go.
        Lesson(["itemBarShowed"], ANY_TAP, aiming, BOOSTERS_WORDS),
    ]


def _obstacle(number, level, words, find):
    """`find` gives the slots to light for each kind of node."""
    plan = BoardPlan(level)
    things = [(kind, slot) for kind, slots in find(plan).items() for slot in slots]
    if not things:
        raise ContentError(f"level {level} has no {words} for its tutorial")
    height = guide.height_beside(plan, [slot for _, slot in things])
    lit = [_name(kind, slot) for kind, slot in things if not guide.hides(plan, height, slot)]
    return Lesson([f"enterPlayScene{level}"], ANY_TAP, {"hilightArea": lit}, number,
                  guide.saying(words, height, waits_for_tap=True))


def _pieces(*prefixes):
    return lambda plan: {PIECE: plan.tiles(*prefixes)}


def _with_pieces(kind, slots):
    return {kind: slots, PIECE: slots}


def _cages(plan):
    """The tile is a cage's bottom-right slot, and the bubble must keep clear of the row above as well."""
    return {PIECE: [(row - up, column) for row, column in plan.tiles("animal") for up in (0, 1)]}


# (level, words, the lit slots besides the dragged one, a picture of what the swap makes)
SWAPS = (
    (1, "swap", _row(2, 4)),
    (2, "sweeper", _row(2, 5), "play_target_hv"),
    (3, "area_bomb", [*_row(2, 4), (5, 3), (6, 3)], "play_target_range"),
    (4, "colour_bomb", _row(1, 5), "game_cell_type_5xiao"),
    (6, "combination", _row(3, 3)),
)

# (level, words, what is lit)
OBSTACLES = (
    (9, "glass", lambda plan: _with_pieces("glass", plan.tiles("boLi"))),
    (15, "rock", _pieces("yanShi")),
    (21, "locks", _pieces("stateLock")),
    (28, "nuts", lambda plan: {PIECE: plan.tiles("nut"), "nutExit": plan.points("nutDesPos")}),
    (42, "leaves", _pieces("yeZi")),
    (56, "mystery", _pieces("shenMi")),
    (63, "bars", lambda plan: {"bar": plan.tiles("blockStick")}),
    (70, "virus", _pieces("bingDu")),
    (77, "pipes", lambda plan: {"pipeIn": plan.points("pipeIn"), "pipeOut": plan.points("pipeOut")}),
    (84, "timer_bombs", _pieces("bombNormal")),
    (98, "conveyors", lambda plan: _with_pieces("belt", plan.belts())),
    (105, "colour_balls", _pieces("colorBall")),
    (112, "insects", _pieces("chong")),
    (119, "generator", _pieces("bingDuQi")),
    (126, "animal", _cages),
)


def _lessons():
    """A help's id is its place in this list and its bit in the saved data, so new ones go at the end."""
    return [*(_swap(number, *swap) for number, swap in enumerate(SWAPS, 1)),
            *_booster_lessons(),
            *(_obstacle(number, *obstacle) for number, obstacle in enumerate(OBSTACLES, BOOSTERS_WORDS + 1))]


def declare(catalog):
    catalog.node_file(guide.PATH, guide.guide_file())
    help_list = []
    for help_id, lesson in enumerate(_lessons(), 1):
        help_list += [{"id": help_id, "trigEventName": trigger} for trigger in lesson.triggers]
        name = f"novice_{lesson.words:02}"
        step = {"endEventName": lesson.end, "stepNode": lesson.step_node | {"csbNode": {"fileName": f"{name}_csb"}}}
        catalog.file(f"help/help{help_id}.json", json.dumps([step], indent=2))
        if lesson.node_file:
            catalog.node_file(f"ui/{name}.csb", lesson.node_file)
    catalog.file("help/helpSystem.json", json.dumps(help_list, indent=2))
