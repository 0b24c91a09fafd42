#pragma once

#include "core/ResourceIds.h"
#include "data/LevelData.h"

/// How far the player has come, and the level that is about to be played.
class GAMEDataLevel final : public LevelData {
public:
    GAMEDataLevel();

    /// Loads the level of that index, and hands its scores to the star and score data. A level that cannot be played
    /// is logged and refused, and the one loaded before stays as it was.
    [[nodiscard]] bool setCurrLevel(int index);
    void levelUnlock();

    /// The picture that stands for a cell or a goal, or `IMG_NONE`.
    static GAME_RES_IMG_ID getImgIDByString(std::string_view name);

    // By `indexOf` a slot; "nothing" in a layer that the level lacks.
    std::string getCellCreateStr(std::size_t i) const;
    std::string getSecondCellCreateStr(std::size_t i) const;
    std::string getBlockSwapCellCreateStr(std::size_t i) const;
    std::string getStateLayerCreateStr(std::size_t i) const;

    int getNumOfDropDownTypes() const { return static_cast<int>(_dropDownTypes.size()); }
    std::string getDropDownCreateStr(std::size_t i) const;
    int getNumOfTargetTypes() const { return static_cast<int>(_targetTypes.size()); }
    std::string getTargetTypesCreateStr(std::size_t i) const;
    int getTargetTypeTargetNum(std::size_t i) const;

    /// Hands out the next of the level's bomb timers, or -1 when none is left.
    int getBombTimerNum();

    /// The index of the loaded level.
    int _currLevel = 0;
    /// Levels with a lower index can be played.
    int _unlockLevel;
};
