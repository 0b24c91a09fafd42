#pragma once

#include "data/LevelData.h"
#include "engine/files/TileMap.h"

// What would crash, hang or corrupt the board, in words for the level's author. Empty when all is well.

/// The shape of the map, which must be right before anything is read from it.
std::string findMapFault(const engine::TileMap& map);
std::string findLevelFault(const LevelData& level);
