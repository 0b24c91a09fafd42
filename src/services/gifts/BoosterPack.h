#pragma once

/// Gives the player one of each in-play booster and some gold.
void grantBoosterPack();
