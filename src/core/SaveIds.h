#pragma once

/// The stored settings. An id is an index into the key file, so it must never change its meaning; the gaps are
/// reserved. Times are seconds since 1970.
enum GAME_SAVE_ID : int {
    SAVE_MUSIC_ON = 1,
    SAVE_SOUND_ON = 2,
    SAVE_UNLOCK_LEVEL = 3,
    SAVE_LIFE_NUM = 4,
    SAVE_LIFE_MAX_VALUE = 5,
    SAVE_IS_LIFE_CALCULATING = 6,
    SAVE_LIFE_CALCULATE_START_TIME = 7,
    SAVE_IS_UNLIMITED_LIVES = 8,
    SAVE_UNLIMITED_LIVES_START_TIME = 9,
    SAVE_UNLIMITED_TIP_TIME = 10,
    SAVE_FINISHED_HELP_BITS = 11,
    SAVE_DISCOUNT_GEM_START_TIME = 12,
    SAVE_IS_DISCOUNT_GEM = 13,
    SAVE_DISCOUNT_ITEM_TIME = 14,
    SAVE_GIFT_TAKEN = 15,
    SAVE_GIFT_GOLD_TAKEN = 16,
    SAVE_BET_LAST_FREE_TIME = 17,
    /// The sector on which a spin that has been paid for stops, until its prize is granted; -1 for none.
    SAVE_BET_OWED_PRIZE = 18,
    SAVE_GOLDS_NUM = 19,
    SAVE_GEMS_NUM = 20,
    /// The first of one for each level.
    SAVE_LEVEL_SCORES = 21,
    /// The first of one for each level.
    SAVE_LEVEL_STARS = 225,
    SAVE_WENT_TO_RATE = 429,
    SAVE_RATE_POPUP_TIME = 430,
    /// Gold paid for the pre-level boosters that are chosen, until their level starts.
    SAVE_GOLDS_HELD = 431,
    /// The first of one for each in-play booster.
    SAVE_ITEM_NEIBU_NUM = 432,
    /// The first of one for each gem pack.
    SAVE_GOODS_BUY_NUM = 436,
    /// A free spin won on the wheel, which stays until it is spun, whatever the clock says.
    SAVE_BET_WON_FREE_SPIN = 442,
    SAVE_LAST_ID = 442,
};
