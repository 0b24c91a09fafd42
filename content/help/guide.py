"""The archer and the speech bubble, and where they stand so as to hide nothing that is lit."""

from help.board_plan import SLOT_SIZE
from kit.nodes import nested, node, node_file, sprite, track

PATH = "ui/parts/guide.csb"

# Heights are measured from the middle of the screen, because the board and the popups keep to it.
HEIGHT = 220
GAP = 14
BOARD_CENTRE = -18
SHORTEST_SCREEN = 853
HIGHEST = (SHORTEST_SCREEN - HEIGHT) // 2


def guide_file():
    archer = sprite("ui_novice_guidance_angel", name="archer", scale=0.72)
    words = node(type="text", name="words", position=[228, 102], box=[404, 130], fontSize=29, color="#ffffff",
                 outline={"color": "#8a1c50", "width": 2})
    hint = node(type="text", name="hint", position=[286, -1], box=[300, 30], fontSize=21, color="#fff3d6",
                outline={"color": "#3a1430", "width": 2})
    bubble = sprite("ui_novice_guidance", words, hint, slices=[130, 60, 50, 70], size=[456, 200], position=[80, 20])
    low, high = [-232, -14], [-232, -4]
    hover = track("archer", "position", (0, low, "sineInOut"), (60, high, "sineInOut"), (120, low))
    return node_file(node(bubble, archer), 120, [hover])


def saying(words, height, pin=0.5, waits_for_tap=False, picture=None):
    """A tutorial's node file. A picture of what the words promise is pinned to the bubble's corner."""
    changes = {"words": {"text": f"@tutorial.{words}"}}
    if waits_for_tap:
        changes["hint"] = {"text": "@tutorial.carry_on"}
    badge = [sprite(picture, position=[258, -62], size=[76, 76], rotation=10)] if picture else []
    return node_file(node(nested(PATH, *badge, play="loop", pin=[0.5, pin], position=[0, height], set=changes)))


def height_beside(plan, slots):
    """Just above or just below the slots, as far as the shortest screen allows: wherever fewer are hidden."""
    rows = [row for row, _ in slots]
    reach = GAP + HEIGHT / 2
    above = min(BOARD_CENTRE + plan.top_of(min(rows)) + reach, HIGHEST)
    below = max(BOARD_CENTRE + plan.top_of(max(rows) + 1) - reach, -HIGHEST)
    return min(above, below, key=lambda height: sum(hides(plan, height, slot) for slot in slots))


def hides(plan, height, slot):
    middle = BOARD_CENTRE + plan.top_of(slot[0] + 0.5)
    return abs(middle - height) < (HEIGHT + SLOT_SIZE) / 2
