"""The spark at the tip of the score bar, and the cursor that aims a booster."""

from effects.effect import Effect, declare_effects, swaying
from kit.palette import YELLOW


def _score_spark():
    effect = Effect("play_effect_jindutiao_star", 90)
    effect.add("effects/glow", tint=YELLOW.light, scale=swaying(0, 90, 0.45, 0.65))
    effect.add("effects/sparkle", scale=swaying(0, 90, 0.7, 1, 0.7, 1), rotation=[(0, 0), (90, 90)])
    for start, rise in ((0, 9), (30, -8), (60, 4)):
        effect.twinkle([(start, (0, 0)), (start + 30, (-20, rise))], start, frames=30, scale=0.4)
    return effect


def _booster_cursor():
    effect = Effect("play_use_item_tip", 48)
    effect.add("play_select_hilight", scale=swaying(0, 48, 1.04, 1.18))
    hover = swaying(0, 48, (26, 26), (33, 36))
    effect.add("play_ui_prop_02", name="icon", size=(56, 56), position=hover, rotation=swaying(0, 48, -10, 8))
    return effect


def declare(catalog):
    declare_effects(catalog, _score_spark())
    declare_effects(catalog, _booster_cursor(), folder="ui")
