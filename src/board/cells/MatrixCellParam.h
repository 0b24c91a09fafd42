#pragma once

#include <string>

#include "engine/base/Geometry.h"

/// What the board asks of a cell that it hits or destroys.
struct MatrixCellParam {
    /// The score multiplier, which counts only outside a cascade.
    float scoreRate = 1;
    /// Of an area bomb's effect.
    float rangeScale = 1;
    /// The cell's place among those destroyed together; it staggers their flights to the goal.
    int groupIndex = 0;
    bool showDestroyEffect = true;
    bool showScore = true;
    /// A colour bomb sends its own beams.
    bool chain5Xiao = true;
    /// A sweeper or area bomb plays its effect and sound.
    bool showSpecialEffect = true;

    static constexpr MatrixCellParam withRate(float scoreRate) { return {.scoreRate = scoreRate}; }
};

/// What the cell answers. It has reported its own points already.
struct MatrixCellResult {
    bool handled = false;
    int score = 0;
};

/// The payload of "checkTargetCollect".
struct TargetCollectData {
    std::string name;
    engine::Vec2 worldPos;
    int groupIndex = 0;
};
