"""Coloured pieces: bursting, becoming special, waiting as a special, and going off."""

from art.board.cell import ZOOM
from effects.effect import Effect, declare_effects, fading, outward
from kit.palette import GOLD, ORANGE, PIECE_COLOURS, RED, WHITE, YELLOW

DROPLETS = [f"effects/droplet_{colour}" for colour in PIECE_COLOURS]
# Far enough to cross the widest board from its edge.
_SWEEP_REACH = 600
_SWEEP_FRAMES = 28
_SUGAR_DUST = (WHITE, "#ffe0ec")


def _burst(number, colour):
    effect = Effect(f"play_effect_xiaochu_{colour}", 26)
    effect.flare(f"effects/splash_{colour}", 1.1, start=3, end=16, hold=0.5)
    effect.add(f"game_cell_type_normal{number}", scale=[(0, 1 / ZOOM, "quadOut"), (3, 1.2 / ZOOM, "quadIn"), (8, 0)])
    effect.toss(f"effects/droplet_{colour}", 5, reach=44, start=4, scale=0.72)
    effect.scatter(["effects/sparkle"], 2, reach=38, start=4, scale=0.9)
    return effect


def _add_sweep(effect, colour, turn=0):
    streak = effect.part(
        f"effects/streak_{colour}",
        scale=[(0, (0.3, 1.3), "quadOut"), (12, (4.6, 1.1), "quadIn"), (_SWEEP_FRAMES, (5, 0.1))],
        opacity=fading(16, _SWEEP_FRAMES),
    )
    comets = (
        effect.part(
            f"effects/comet_{colour}",
            rotation=side,
            position=[(0, outward(10, side)), (18, outward(_SWEEP_REACH, side))],
            scale=[(0, (0.3, 1)), (5, (1.3, 1))],
            opacity=fading(13, 18),
        )
        for side in (0, 180)
    )
    effect.add(None, streak, *comets, rotation=turn)


def _sweep(colour):
    effect = Effect(f"play_effect_hengbaozha_{colour}", _SWEEP_FRAMES)
    _add_sweep(effect, colour)
    effect.swell("effects/ring", 1.4, end=16, tint=PIECE_COLOURS[colour].light)
    for step in (-4, -3, -2, -1, 1, 2, 3, 4):
        effect.twinkle((step * 66, effect.chance.uniform(-22, 22)), start=2 * abs(step) + 2, frames=18, scale=1)
    return effect


def _cross():
    effect = Effect("play_effect_shizibaozha", _SWEEP_FRAMES)
    for turn in (0, 90):
        _add_sweep(effect, "yellow", turn)
    effect.swell("effects/blast", 1.1 / ZOOM, end=18)
    effect.swell("effects/ring", 2, end=20)
    return effect


def _explosion(name, radius, length, pieces):
    effect = Effect(name, length)
    effect.swell("effects/shock_wave", radius * 1.25 / 128, end=length * 2 // 3, tint=YELLOW.light)
    effect.scatter(["effects/puff"], pieces, reach=radius, start=3, scale=radius / 85, tints=_SUGAR_DUST, spin=60)
    effect.swell("effects/blast", radius / 60 / ZOOM, end=length // 2, hold=0.75, rotation=[(0, 0), (length, 40)])
    effect.scatter(DROPLETS, pieces, reach=radius * 1.35, scale=1.1)
    effect.scatter(["effects/sparkle"], pieces // 2, reach=radius * 1.2, start=4, scale=1.5, tints=(YELLOW.light,))
    return effect


def _timer_explosion():
    effect = Effect("play_effect_baozha_quanping", 54)
    effect.swell("effects/shock_wave", 3.6, start=6, end=34, tint=ORANGE.base)
    effect.scatter(["effects/puff"], 12, reach=300, start=8, scale=2.8, tints=("#6c6480", "#a49cb4"), spin=50)
    effect.flare("effects/blast", 4.4 / ZOOM, start=6, end=32, hold=0.6, tint=ORANGE.base)
    effect.swell("effects/blast", 2.6 / ZOOM, end=24, hold=0.6, rotation=20)
    effect.toss("effects/droplet_orange", 10, reach=260, start=6, scale=1.2)
    return effect


def _timer_warning():
    effect = Effect("play_effect_baozhatishi", 36)
    effect.swell("effects/ring", 1.15, end=30, hold=0.5, tint=RED.base, position=(-5, -5))
    for start in (0, 18):
        effect.twinkle((23, 23), start, frames=18, scale=1.1, tint=YELLOW.light)
    return effect


def _sweeper_idle():
    effect = Effect("play_effect_hengbaozha_daiji", 54)
    for side in (0, 180):
        drift = [(0, outward(24, side), "quadOut"), (40, outward(39, side))]
        effect.add("effects/arrow", rotation=side, position=drift, opacity=[(0, 0), (10, 255), (22, 255), (40, 0)])
    return effect


def _area_bomb_idle():
    effect = Effect("play_effect_fanweibaozha_daiji", 72)
    pulse = [(0, 0.55, "quadOut"), (44, 0.88)]
    effect.add("effects/ring", scale=pulse, opacity=[(0, 0), (12, 190), (44, 0)])
    for start, angle in ((0, 130), (24, 10), (48, 250)):
        effect.twinkle(outward(24, angle), start)
    return effect


def _special_appears(name, tint):
    effect = Effect(name, 32)
    effect.flare("effects/rays", 1.15, end=32, tint=tint, rotation=[(0, 0), (32, 50)])
    effect.swell("effects/ring", 1.5, end=22)
    effect.scatter(["effects/sparkle"], 6, reach=66, scale=1.1, tints=(WHITE, tint))
    return effect


def _lock_breaks():
    effect = Effect("play_effect_zhizhuwang", 32, z=8)
    effect.swell("effects/ring", 1.1, end=14)
    effect.toss("effects/link", 8, reach=40, spread=22)
    effect.toss("effects/padlock", 1, reach=44, spread=0, scale=1.3)
    return effect


def declare(catalog):
    declare_effects(
        catalog,
        *(_burst(number, colour) for number, colour in enumerate(PIECE_COLOURS, 1)),
        *(_sweep(colour) for colour in PIECE_COLOURS),
        _cross(),
        _explosion("play_effect_3x3baozha", radius=100, length=32, pieces=7),
        _explosion("play_effect_5x5baozha", radius=195, length=42, pieces=12),
        _timer_explosion(),
        _timer_warning(),
        _sweeper_idle(),
        _area_bomb_idle(),
        _special_appears("play_effect_teshutangguo_shengcheng", YELLOW.light),
        _special_appears("play_effect_glow", GOLD.base),
        _lock_breaks(),
    )
