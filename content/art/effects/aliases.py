"""Table entries that nothing shows point at related pictures, which the loading screen then loads in good time."""

import itertools

from art.effects.lights import BEAM_FRAMES
from kit.palette import PIECE_COLOURS
from pipeline.tables import read_keys

# The entries whose names start alike take the pictures in turn. An entry belongs to the first start that it has.
_FAMILIES = {
    "play_effect_baozha_": ["effects/blast", "effects/shock_wave", "effects/puff", "effects/star"],
    "play_effect_bingdu": ["effects/goo_tongue", "effects/splash_goo", "effects/droplet_goo"],
    "play_effect_chuansongmen_": ["effects/portal"],
    "play_effect_egg_": ["effects/shell", "effects/crumb", "effects/cherry", "effects/ice_shard", "effects/leaf"],
    "play_effect_fanweibaozha_": [f"effects/droplet_{colour}" for colour in PIECE_COLOURS],
    "play_effect_glow_": ["effects/glow", "effects/ring", "effects/rays", "effects/sparkle"],
    "play_effect_hengshubaozha_": ["effects/arrow"],
    "play_effect_hengxiao_": [f"effects/{part}_{colour}" for colour in PIECE_COLOURS for part in ("streak", "comet")],
    "play_effect_wuxiao_daiji_": ["board/swirl", "board/swirl_shine", "effects/rainbow_rays"],
    "play_effect_wuxiao_": [f"effects/beam_{frame}" for frame in range(BEAM_FRAMES)],
    **{f"play_effect_xiaochuglow_{colour}": [f"effects/splash_{colour}"] for colour in PIECE_COLOURS},
    **{f"play_effect_xiaochu_{colour}": [f"effects/droplet_{colour}"] for colour in PIECE_COLOURS},
    "play_effect_ziti": ["effects/rays"],
    "select_effect_yanhua": ["effects/sparkle"],
    "shootting_star_2": ["shootting_star_1"],
    "game_path_node_color": [f"game_cell_type_normal{number}" for number in range(1, len(PIECE_COLOURS) + 1)],
    "game_cell_type_normal_range7": ["play_target_range"],
    "play_goals": ["play_yes"],
    "play_target_00": ["game_cell_type_normal1"],
}


def declare(catalog):
    turns = {start: itertools.cycle(pictures) for start, pictures in _FAMILIES.items()}
    for key in read_keys("images"):
        if start := next(filter(key.startswith, turns), None):
            catalog.alias(key.removesuffix("_png"), next(turns[start]))
