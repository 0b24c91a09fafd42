"""The colour bomb: waiting, gathering its strength, its beams and its bursts."""

from art.board.cell import ZOOM
from art.board.pieces import RAINBOW
from art.effects.lights import BEAM_FRAMES, BEAM_LENGTH
from effects.effect import Effect, declare_effects, fading, outward, shown
from effects.pieces import DROPLETS

_RAINBOW_TINTS = [shades.light for shades in RAINBOW]


def _ball(effect, turn, **members):
    swirl = effect.part("board/swirl", scale=1 / ZOOM, rotation=turn)
    effect.add(None, swirl, effect.part("board/swirl_shine", scale=1 / ZOOM), **members)


def _idle():
    effect = Effect("play_effect_wuxiao_daiji", 180)
    _ball(effect, [(0, 0), (180, 360)])
    for index, angle in enumerate((50, 200, 320, 130)):
        effect.twinkle(outward(25, angle), start=45 * index, frames=36, scale=0.8)
    return effect


def _charge():
    effect = Effect("play_effect_wuxiao_shengcheng", 30)
    effect.add("effects/rainbow_rays", scale=[(0, 0.2, "quadOut"), (30, 0.9)], rotation=[(0, 0), (30, 90)])
    effect.add("effects/ring", scale=[(0, 2.4, "quadIn"), (26, 0.5)], opacity=[(0, 0), (12, 255)])
    for index, tint in enumerate(_RAINBOW_TINTS):
        inward = [(index, outward(110, 60 * index), "quadIn"), (24 + index, (0, 0))]
        effect.add("effects/sparkle", tint=tint, position=inward, scale=[(index, 0), (index + 10, 1.3)])
    _ball(effect, [(0, 0, "quadIn"), (30, 720)], scale=[(0, 1, "quadIn"), (30, 1.45)])
    effect.add("effects/glow", scale=1.6, opacity=[(16, 0), (30, 255)])
    return effect


def _beam():
    effect = Effect("play_effect_wuxiao_fly", 18)
    reach = [(0, (0.05, 0.6), "quadOut"), (9, (1, 1)), (14, (1, 1)), (18, (1, 0.4))]
    effect.add("effects/beam_0", name="beam", anchor=(0, 0.5), scale=reach)
    effect.show("beam", *((2 * step, f"effects/beam_{step % BEAM_FRAMES}") for step in range(9)))
    flight = [(0, (0, 0), "quadOut"), (9, (BEAM_LENGTH, 0))]
    effect.add("effects/glow", position=flight, scale=[(0, 0.3), (9, (0.6, 0.7)), (18, (0.8, 1.1))])
    return effect


def _burst():
    effect = Effect("play_effect_wuxiao_baozha", 40)
    effect.flare("effects/rainbow_rays", 1.2, end=40, rotation=[(0, 90), (40, 160)])
    effect.swell("effects/shock_wave", 0.95, start=14, end=36)
    _ball(effect, [(0, 0), (22, 540)], scale=[(0, 1.3), (14, 1.4, "backIn"), (22, 0)])
    effect.add("effects/glow", scale=[(14, 1), (30, 2.4)], opacity=shown(14, 20, 32))
    effect.scatter(DROPLETS, 12, reach=130, start=16)
    return effect


def _board_burst():
    effect = Effect("play_effect_wuxiaoquanping_baozha", 56)
    effect.flare("effects/rainbow_rays", 3, end=44, rotation=[(0, 0), (44, 70)])
    effect.swell("effects/shock_wave", 3.2, start=14, end=42, tint=_RAINBOW_TINTS[-1])
    effect.add("effects/glow", scale=[(0, 1, "quadOut"), (20, 5)], opacity=fading(14, 34))
    effect.scatter(["effects/sparkle"], 12, reach=330, start=10, scale=2, tints=_RAINBOW_TINTS)
    effect.scatter(["effects/star"], 12, reach=400, start=16, scale=1.4)
    return effect


def declare(catalog):
    declare_effects(catalog, _idle(), _charge(), _beam(), _burst(), _board_burst())
