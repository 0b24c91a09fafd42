#pragma once

#include "data/LevelData.h"

/// Reads a level file. One that cannot be read or played gets one log line that says why, and gives nothing.
[[nodiscard]] std::optional<LevelData> loadLevelFile(const std::string& path);
