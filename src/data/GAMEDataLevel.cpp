/*
 * Holds the loaded level by inheriting its data, and stores how many levels are unlocked. Loading
 * replaces the inherited part as a whole and then passes the scores on through the pointers of
 * `GAMEDataManager`, which must be set by then. The getters read the lists by position and give a
 * fallback beyond the end.
 */
#include "data/GAMEDataLevel.h"

#include "core/GAMESaveManage.h"
#include "data/GAMEDataManager.h"
#include "data/LevelFile.h"
#include "data/TileTypes.h"
#include "engine/base/Log.h"

namespace {

constexpr int kNoTimer = -1;

// An empty layer has no entry at any position, so it needs no case of its own.
std::string entryOr(const std::vector<std::string>& list, std::size_t i, std::string_view fallback) {
    return i < list.size() ? list[i] : std::string(fallback);
}

/// A score that the file does not name stays as the level before had it.
void publish(const LevelScores& scores) {
    const auto set = [](int& field, std::optional<int> score) { field = score.value_or(field); };
    set(GAMEDataManager::_dataStar->_starScore1, scores.starScore1);
    set(GAMEDataManager::_dataStar->_starScore2, scores.starScore2);
    set(GAMEDataManager::_dataStar->_starScore3, scores.starScore3);
    set(GAMEDataManager::_dataStar->_starScoreMax, scores.starScoreMax);
    set(GAMEDataManager::_dataScores->_maxGoldScore, scores.maxGoldScore);
}

}  // namespace

GAMEDataLevel::GAMEDataLevel() : _unlockLevel(saves().getIntSave(SAVE_UNLOCK_LEVEL, 1, {1, kLevelCount})) {}

bool GAMEDataLevel::setCurrLevel(int index) {
    if (!isLevelIndex(index)) return false;
    // Index 0 loads "level/level1.tmx".
    std::optional<LevelData> level = loadLevelFile(engine::formatted("level/level%d.tmx", index + 1));
    if (!level) return false;

    // Assigns the base part only, so `_unlockLevel` is untouched. It comes after the checks,
    // because a refused level must leave the present one whole.
    LevelData::operator=(std::move(*level));
    _currLevel = index;
    publish(_scores);
    return true;
}

void GAMEDataLevel::levelUnlock() {
    // Stops at the last level, which keeps the stored number within the range that the constructor
    // accepts.
    if (_unlockLevel < kLevelCount) saves().setIntSave(SAVE_UNLOCK_LEVEL, ++_unlockLevel);
}

GAME_RES_IMG_ID GAMEDataLevel::getImgIDByString(std::string_view name) { return pictureOfType(name); }

std::string GAMEDataLevel::getCellCreateStr(std::size_t i) const { return entryOr(_cellCreateStrs, i, kNoCell); }

std::string GAMEDataLevel::getSecondCellCreateStr(std::size_t i) const {
    return entryOr(_secondCellCreateStrs, i, kNoCell);
}

std::string GAMEDataLevel::getBlockSwapCellCreateStr(std::size_t i) const {
    return entryOr(_blockSwapCellCreateStrs, i, kNoCell);
}

std::string GAMEDataLevel::getStateLayerCreateStr(std::size_t i) const {
    return entryOr(_stateLayerCreateStrs, i, kNoCell);
}

std::string GAMEDataLevel::getDropDownCreateStr(std::size_t i) const { return entryOr(_dropDownTypes, i, ""); }

std::string GAMEDataLevel::getTargetTypesCreateStr(std::size_t i) const { return entryOr(_targetTypes, i, ""); }

int GAMEDataLevel::getTargetTypeTargetNum(std::size_t i) const { return i < _targetNums.size() ? _targetNums[i] : 0; }

// Takes the timers in the order of the level file and uses them up; loading a level brings them
// back. With `_bombNum` 2 and the timers 5, 7 and 9, the calls give 5, 7 and then -1.
int GAMEDataLevel::getBombTimerNum() {
    if (_bombNum == 0 || _bombTimers.empty()) return kNoTimer;
    const int timer = _bombTimers.front();
    _bombTimers.erase(_bombTimers.begin());
    --_bombNum;
    return timer;
}
