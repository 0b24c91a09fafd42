"""The egg and the bee. The game draws these files at half size, so their units are the pictures' pixels."""

from art.board.cell import ZOOM
from art.board.insect import EGG_STAGES, WING_ROOT, WING_TURN
from effects.effect import Effect, declare_effects, outward, swaying
from kit.palette import GOLD

_EGG_ANIMATIONS = {"daiji": (0, 120), "tan": (130, 146)}
_BEE_ANIMATIONS = {"daiji": (0, 120), "yun": (130, 190)}


def _egg(stage):
    """The nearer it is to hatching, the harder it rocks."""
    effect = Effect(f"game_cell_chongzi{stage + 1}", _EGG_ANIMATIONS["tan"][1], _EGG_ANIMATIONS)
    tilt = 4 + 3 * stage
    rocking = swaying(60 - 20 * stage, 110, 0, tilt, -tilt, tilt, -tilt / 2)
    jolt = swaying(*_EGG_ANIMATIONS["tan"], 1, (1.2, 0.8), (0.88, 1.16))
    effect.add(f"board/egg_{stage}", anchor=(0.5, 0.15), position=(0, -45), rotation=rocking, scale=jolt)
    return effect


def _wing(effect, side):
    buzz = swaying(*_BEE_ANIMATIONS["daiji"], *(WING_TURN - 12, WING_TURN + 16) * 10)
    droop = swaying(*_BEE_ANIMATIONS["yun"], 5, 18)
    wing = effect.part("board/bee_wing", position=(WING_ROOT[0] * ZOOM, -WING_ROOT[1] * ZOOM), rotation=buzz + droop)
    return effect.part(None, wing, scale=(side, 1))


def _add_circling_stars(effect):
    start, end = _BEE_ANIMATIONS["yun"]
    for first in (0, 120, 240):
        orbit = [outward(44, first + 30 * step) for step in range(13)]
        keys = [(start + (end - start) * step // 12, (x, 44 + y * 0.25)) for step, (x, y) in enumerate(orbit)]
        effect.add("effects/star", position=keys, scale=1.2, visible=[(0, False), (start, True)])


def _bee():
    effect = Effect(f"game_cell_chongzi{EGG_STAGES + 1}", _BEE_ANIMATIONS["yun"][1], _BEE_ANIMATIONS)
    idle, stunned = _BEE_ANIMATIONS["daiji"], _BEE_ANIMATIONS["yun"]
    effect.add(
        None,
        *(_wing(effect, side) for side in (1, -1)),
        effect.part("board/bee_body"),
        effect.part("board/bee_awake", name="face"),
        position=swaying(*idle, (0, -1), (0, 6), (0, -1), (0, 6)) + swaying(*stunned, (-3, -4), (3, -4)),
        rotation=swaying(*idle, -3, 3) + swaying(*stunned, -12, 12),
    )
    moods = (0, "awake"), (84, "blinking"), (92, "awake"), (stunned[0], "dizzy")
    effect.show("face", *((frame, f"board/bee_{mood}") for frame, mood in moods))
    _add_circling_stars(effect)
    return effect


def _shell_bursts():
    effect = Effect("play_effect_dankexiaochu", 30)
    effect.swell("effects/ring", 1, end=14)
    effect.toss("effects/shell", 6, reach=44, spread=16)
    return effect


def _landing():
    """A ring closes on the piece, and dust flies as the bee comes down on it."""
    effect = Effect("play_effect_chongzi", 42)
    closing = [(0, 1.8, "quadIn"), (16, 0.6)]
    effect.add("effects/ring", tint=GOLD.base, scale=closing, opacity=[(0, 0), (6, 255), (16, 255), (20, 0)])
    effect.scatter(["effects/puff"], 6, reach=44, start=15, scale=0.55, spin=60)
    effect.scatter(["effects/star"], 4, reach=56, start=18, scale=0.8)
    return effect


def declare(catalog):
    declare_effects(catalog, *(_egg(stage) for stage in range(EGG_STAGES)), _bee(), _shell_bursts(), _landing())
