#pragma once

#include <string_view>

#include "core/ResourceIds.h"

/// The create string of an empty tile.
inline constexpr std::string_view kNoCell = "nothing";

/// The create string of a tile of the level files; `kNoCell` for an id that the tileset lacks.
std::string_view translateCorrespondingTypeID(unsigned gid);

/// The picture that stands for a cell or a goal, or `IMG_NONE`.
GAME_RES_IMG_ID pictureOfType(std::string_view typeName);
