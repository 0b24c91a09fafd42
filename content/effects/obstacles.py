"""Obstacles giving way or spreading, and the marks that glitter on the board."""

from art.board.cakes import FLAVOURS
from art.board.cell import CELL, HALF, ZOOM
from effects.effect import Effect, declare_effects, fading, swaying
from kit.palette import BLUE, GOLD, ICE, SPONGE


def _cake_hit(hits, flavour):
    effect = Effect(f"play_effect_cake_{hits:02}", 32)
    effect.swell("effects/puff", 1.15, end=14, opacity=220, tint=flavour.sponge.light, position=(0, 10))
    effect.toss("effects/crumb", 7, reach=44, scale=0.75, tints=(flavour.sponge.light, flavour.icing.base))
    effect.toss("effects/cherry", 1, reach=54)
    return effect


def _cake_gone():
    """It also serves for the bee's end, so it shows nothing that is only a cake's."""
    effect = Effect(f"play_effect_cake_{len(FLAVOURS):02}", 34)
    effect.scatter(["effects/puff"], 5, reach=34, scale=0.7, spin=60)
    effect.toss("effects/crumb", 8, reach=54, tints=(SPONGE.light, GOLD.base))
    effect.scatter(["effects/star"], 3, reach=60, scale=0.9)
    return effect


def _ice_breaks():
    effect = Effect("play_effect_ice", 32)
    effect.add("game_cell_type_boli1", scale=[(0, 1 / ZOOM), (9, 1.2 / ZOOM)], opacity=fading(0, 9, 220))
    effect.toss("effects/ice_shard", 7, reach=46, spread=20)
    effect.scatter(["effects/sparkle"], 3, reach=50, tints=(ICE.light,))
    return effect


def _biscuit_breaks():
    effect = Effect("play_effect_xiaochu_tielianxiaochu", 34)
    effect.swell("effects/puff", 1.2, end=15, hold=0.3)
    effect.toss("effects/crumb", 7, reach=46, spread=20, scale=0.85, tints=(SPONGE.light, SPONGE.base))
    flutter = [(0, (0, 0), "quadOut"), (14, (12, 36), "sineInOut"), (34, (-8, 14))]
    effect.add("effects/leaf", position=flutter, rotation=swaying(0, 34, 38, -40), opacity=fading(22, 34))
    return effect


def _goo_bursts():
    effect = Effect("play_effect_bingduxiaochu", 30)
    effect.flare("effects/splash_goo", 1.25, start=3, end=20, hold=0.5)
    squeeze = [(0, 1 / ZOOM), (4, (1.25 / ZOOM, 0.75 / ZOOM), "quadIn"), (10, 0)]
    effect.add("game_cell_type_bingdu", scale=squeeze)
    effect.toss("effects/droplet_goo", 7, reach=48, start=4, scale=0.85)
    return effect


def _goo_spreads():
    """It stands between the goo, on its left, and the piece that is swallowed."""
    effect = Effect("play_effect_bingduchuanran", 24)
    reach = [(0, (0.1, 0.6), "quadOut"), (10, (0.8, 1)), (17, (0.8, 1), "quadIn"), (24, (0.5, 0.2))]
    effect.add("effects/goo_tongue", anchor=(0, 0.5), position=(-12, 0), scale=reach, opacity=fading(20, 24))
    growth = [(7, 0, "backOut"), (22, 1 / ZOOM)]
    effect.add("board/goo_blob", position=(HALF, 0), scale=growth)
    return effect


def _nut_glitter():
    effect = Effect("play_effect_jiezi_star", 120)
    for start, position in ((0, (-17, 14)), (36, (19, 2)), (72, (-6, -19))):
        effect.twinkle(position, start, frames=36, tint=GOLD.light)
    return effect


def _pipe_mouth():
    """The game sets it off from the slot's edge by half its height. Sparks sink, as the pieces do."""
    effect = Effect("play_effect_chuansongmen_star", 60, size=(CELL, 6))
    effect.add("effects/portal", scale=swaying(0, 60, (1, 1), (1.04, 1.18)))
    for start, x in ((0, -22), (10, 8), (20, 24), (30, -8)):
        effect.twinkle([(start, (x, 14)), (start + 30, (x * 0.8, -12))], start, frames=30, scale=0.55, tint=BLUE.light)
    return effect


def declare(catalog):
    declare_effects(
        catalog,
        *(_cake_hit(hits, flavour) for hits, flavour in enumerate(FLAVOURS[:-1], 1)),
        _cake_gone(),
        _ice_breaks(),
        _biscuit_breaks(),
        _goo_bursts(),
        _goo_spreads(),
        _nut_glitter(),
        _pipe_mouth(),
    )
