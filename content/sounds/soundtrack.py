"""Every sound file of the game: what makes it, and how loud it is."""

from functools import partial
from pathlib import Path

from sounds import board_effects, music, rewards, vorbis
from sounds.mixing import at_loudness

# Decibels below full scale, at the sound's loudest moment.
TUNE = -20
JINGLE = -17
EFFECT = -17
FREQUENT_EFFECT = -19
BIG_EFFECT = -15.5

SOUNDS = {
    "music_fail": (music.fail_sigh, JINGLE),
    "music_play_main": (music.play_stroll, TUNE),
    "music_select_main": (music.menu_waltz, TUNE),
    "music_win": (music.win_fanfare, JINGLE),
    "music_yaojiang": (music.wheel_polka, TUNE),
    "music_yaojiang_zhongjiang": (music.prize_flourish, JINGLE),
    "effect_5xiao_shengcheng": (board_effects.colour_bomb_charges, EFFECT),
    "effect_bingdu_destroy": (board_effects.goo_splats, EFFECT),
    "effect_bingdu_manyan": (board_effects.goo_spreads, EFFECT),
    "effect_bomb_explode": (board_effects.timed_bomb_explodes, BIG_EFFECT),
    "effect_bonus_time": (rewards.bonus_time, BIG_EFFECT),
    "effect_btn_pressed": (board_effects.button, FREQUENT_EFFECT),
    "effect_collect_ok": (board_effects.goal_met, EFFECT),
    "effect_fa_she": (board_effects.beams_fly, EFFECT),
    "effect_get_gem": (board_effects.gems_clink, FREQUENT_EFFECT),
    "effect_hengshu_destroy": (board_effects.sweeper_fires, EFFECT),
    "effect_normal_destroy": (board_effects.piece_pops, FREQUENT_EFFECT),
    "effect_range_destroy": (board_effects.area_bomb_bursts, EFFECT),
    "effect_shejian": (board_effects.arrow_flies, EFFECT),
    "effect_shengcheng_special": (board_effects.special_forms, EFFECT),
    **{f"effect_combo_{word}": (partial(rewards.praise, word), BIG_EFFECT) for word in rewards.PRAISE_RUNS},
    **{f"effect_star{count}": (partial(rewards.star, count), EFFECT) for count in rewards.STAR_CHORDS},
}


def make_sound(name):
    compose, decibels = SOUNDS[name]
    return vorbis.encode(at_loudness(compose(), decibels))


def declare(catalog):
    sources = list(Path(__file__).parent.glob("*.py"))
    for name in SOUNDS:
        catalog.computed(f"sound/android/{name}.ogg", make_sound, name, sources=sources)
