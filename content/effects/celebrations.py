"""Praise, the bonus banner, prizes and fireworks."""

from art.effects.words import PRAISE_COLOURS
from effects.effect import Effect, declare_effects, fading, outward
from kit.palette import BLUE, GOLD, PINK, RED, WHITE, YELLOW


def _add_glitter(effect, count, first, last):
    for index in range(count):
        position = effect.chance.uniform(-230, 230), effect.chance.uniform(28, 60) * (-1) ** index
        effect.twinkle(position, first + (last - first) * index // count, frames=20, scale=1.4)


def _praise(word, rank):
    """The higher its rank, the more stars fly."""
    effect = Effect(f"play_effect_text_{word}", 66)
    effect.flare("effects/rays", 2.4, end=44, tint=PRAISE_COLOURS[word].light, rotation=[(0, 0), (44, 40)])
    effect.scatter(["effects/star"], 5 + rank, reach=270, start=2, scale=1.4)
    effect.add(
        f"play_text_{word}",
        scale=[(0, 0.1, "backOut"), (14, 1), (52, 1.04, "quadIn"), (66, 1.15)],
        rotation=[(0, -16, "backOut"), (16, -4)],
        position=[(48, (0, 0), "quadIn"), (66, (0, 50))],
        opacity=fading(54, 66),
    )
    _add_glitter(effect, 5, 10, 42)
    return effect


def _bonus_time():
    effect = Effect("play_effect_text_bonustime", 78)
    effect.flare("effects/rainbow_rays", 2, start=10, end=70, hold=0.7, rotation=[(10, 0), (70, 60)])
    effect.scatter(["effects/star"], 14, reach=300, start=14, scale=1.5)
    effect.add(
        "play_text_bonustime",
        position=[(0, (-640, 0), "backOut"), (18, (0, 0)), (62, (0, 0), "backIn"), (78, (680, 0))],
        scale=[(18, 1, "sineInOut"), (40, 1.08, "sineInOut"), (62, 1)],
        rotation=-4,
    )
    _add_glitter(effect, 6, 16, 48)
    return effect


def _prize(name, amount, tint):
    effect = Effect(name, 60)
    effect.swell("effects/ring", 1.6, end=20, tint=tint)
    effect.scatter(["effects/sparkle"], 6, reach=80, scale=1.3, tints=(tint, WHITE))
    effect.add(
        None,
        type="bitmapText",
        font="fonts/play_num.fnt",
        text=amount,
        position=[(0, (0, 10), "quadOut"), (60, (0, 90))],
        scale=[(0, 0.3, "backOut"), (12, 1)],
        opacity=fading(42, 60),
    )
    return effect


def _firework(number, outer, inner):
    effect = Effect(f"select_effect_yanhua_{number}", 56)
    effect.swell("effects/glow", 2.2, end=16, hold=0.2, tint=outer.light)
    for count, reach, shades in ((14, 105, outer), (8, 58, inner)):
        for index in range(count):
            angle = 360 * index / count
            x, y = outward(reach, angle)
            effect.add(
                "effects/spark",
                tint=shades.base if index % 2 else shades.light,
                rotation=-angle,
                position=[(0, (0, 0), "quadOut"), (28, (x * 0.92, y * 0.92), "sineIn"), (56, (x, y - 20))],
                scale=[(0, 0.4), (12, (1.2, 1)), (56, (0.3, 0.6))],
                opacity=fading(34, 56),
            )
    effect.scatter(["effects/sparkle"], 6, reach=95, start=10, scale=0.9)
    return effect


def declare(catalog):
    praise = (_praise(word, rank) for rank, word in enumerate(PRAISE_COLOURS) if word != "bonustime")
    declare_effects(catalog, *praise, _bonus_time(), _firework(1, PINK, YELLOW), _firework(2, YELLOW, RED))
    prizes = _prize("play_text_add_gem", "+1", BLUE.light), _prize("play_text_add_gold", "+1000", GOLD.light)
    declare_effects(catalog, *prizes, folder="ui")
