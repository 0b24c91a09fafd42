"""The bunny: moping in its cage, cheering at a hit, and leaping free."""

from art.board.animal import BODY_PLACE, EAR_ROOT, EAR_TURN, HEAD_PLACE
from art.board.cell import ZOOM
from effects.effect import Effect, declare_effects, fading, swaying
from kit.palette import GOLD

_ANIMATIONS = {"daiji": (0, 180), "kaixin": (190, 230)}


def _at(place):
    """A place in the drawing, in the parts' pixels with y pointing up."""
    return place[0] * ZOOM, -place[1] * ZOOM


def _bunny(effect, face, ear_turns, head_turns):
    ears = (
        effect.part(None, effect.part("board/bunny_ear", position=_at(EAR_ROOT), rotation=ear_turns), scale=(side, 1))
        for side in (1, -1)
    )
    features = *ears, effect.part("board/bunny_head"), effect.part(face, name="face")
    head = effect.part(None, *features, position=_at(HEAD_PLACE), rotation=head_turns)
    return effect.part(None, effect.part("board/bunny_body", position=_at(BODY_PLACE)), head, scale=1 / ZOOM)


def _caged():
    idle, cheer = _ANIMATIONS["daiji"], _ANIMATIONS["kaixin"]
    effect = Effect("game_cell_animal1", cheer[1], _ANIMATIONS)
    ears = swaying(*idle, 30, 44, 26, 50) + swaying(*cheer, 30, 0, EAR_TURN * 2, 0)
    head = swaying(*idle, 0, 6, 0, -6) + swaying(*cheer, 0, -7, 7)
    effect.add("board/cage_lining")
    effect.add(
        None,
        _bunny(effect, "board/bunny_sad", ears, head),
        position=swaying(*cheer, (0, 0), (0, 9), (0, -1), (0, 6)),
        scale=swaying(*idle, 1, (1.02, 0.98), 1, (1.02, 0.98)),
    )
    moods = (0, "sad"), (120, "blinking"), (130, "sad"), (cheer[0], "happy")
    effect.show("face", *((frame, f"board/bunny_{mood}") for frame, mood in moods))
    return effect


def _freed():
    effect = Effect("play_effect_tielongxiaochu", 72)
    effect.flare("effects/rays", 1.9, end=56, tint=GOLD.light, rotation=[(0, 0), (56, 60)])
    effect.swell("effects/shock_wave", 1.1, end=24)
    effect.toss("effects/cage_bar", 9, reach=130, spread=46)
    effect.add(
        None,
        _bunny(effect, "board/bunny_happy", swaying(0, 72, *(4, 30) * 3), swaying(0, 72, 0, -8, 8, -8)),
        position=[(0, (0, 0), "quadOut"), (16, (0, 44), "quadIn"), (32, (0, 0), "quadOut"), (72, (0, 170))],
        scale=[(0, 1, "backOut"), (16, 1.35), (28, 1.35), (33, (1.5, 1.15)), (42, (1.25, 1.45))],
        opacity=fading(56, 72),
    )
    effect.scatter(["effects/star", "effects/sparkle"], 10, reach=150, scale=1.2)
    return effect


def declare(catalog):
    declare_effects(catalog, _caged(), _freed())
