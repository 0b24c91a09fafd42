#pragma once

/// The order of the board's children, from the back.
enum BoardZOrder : int {
    Z_BONUS_PARTICLES = 9,
    Z_BACKGROUND = 10,
    Z_FRAME = 20,
    Z_SECOND_CELL = 40,
    Z_FLOOR_MARKING = 41,
    Z_BAR = 60,
    Z_CELL = 70,
    Z_DESTROY_EFFECT = 80,
    Z_NUT_EXIT = 80,
    Z_GOAL_ICON = 80,
    Z_BLAST_EFFECT = 100,
    Z_BOOSTER_GLOW = 110,
    Z_TOP = 120,
};
