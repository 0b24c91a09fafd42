/*
 * Ties the chance, picture and prize of each wheel sector to one index, which the draw, the
 * wheel's stop and the prize popup share.
 */
#pragma once

#include <array>

#include "board/GAMEItems.h"
#include "core/ResourceIds.h"

struct WheelPrize {
    bool freeSpin = false;
    int gold = 0;
    itemId booster = ITEM_NONE;
    int lives = 0;
};

struct WheelSector {
    // A share of 1: the twelve add up to 1, so raising one means lowering another.
    float chance;
    GAME_RES_IMG_ID picture;
    WheelPrize prize;
};

// Also sets the wheel's sector angle, 360 / 12 = 30 degrees.
inline constexpr int kSectorNum = 12;

/// In the order in which the wheel's picture shows them.
inline constexpr std::array<WheelSector, kSectorNum> kWheelSectors{{
    {0.06F, IMG_APIN_TIME_01, {.freeSpin = true}},
    {0.15F, IMG_APIN_TIME_02, {.gold = 50}},
    {0.03F, IMG_PLAY_UI_PROP_04, {.booster = ITEM_CROSS}},
    {0.15F, IMG_APIN_TIME_04, {.gold = 100}},
    {0.01F, IMG_PLAY_UI_PROP_03, {.booster = ITEM_ADD_MOVES}},
    {0.15F, IMG_APIN_TIME_06, {.gold = 200}},
    {0.04F, IMG_PLAY_UI_PROP_02, {.booster = ITEM_HAMMER}},
    {0.15F, IMG_APIN_TIME_08, {.gold = 300}},
    {0.02F, IMG_APIN_TIME_09, {.lives = 1}},
    {0.12F, IMG_APIN_TIME_10, {.gold = 500}},
    {0.02F, IMG_PLAY_UI_PROP_01, {.booster = ITEM_COLOR_CLEAR}},
    {0.10F, IMG_APIN_TIME_12, {.gold = 1'000}},
}};
