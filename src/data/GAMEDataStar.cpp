/*
 * Stores the stars of each level and keeps their total in memory. The total is summed once from
 * the unlocked levels and then follows each improvement.
 */
#include "data/GAMEDataStar.h"

#include "core/GAMESaveManage.h"
#include "data/GAMEDataManager.h"

GAMEDataStar::GAMEDataStar(int unlockedLevels) {
    for (int index = 0; index < unlockedLevels; ++index) _totalStars += getLevelStarNum(index);
}

int GAMEDataStar::calculateCurrLevelGetStar(int score) const {
    if (score < _starScore2) return 1;
    return score < _starScore3 ? 2 : kMostStars;
}

int GAMEDataStar::getLevelStarNum(int index) const {
    if (!isLevelIndex(index)) return 0;
    return saves().getIntSave(nthId(SAVE_LEVEL_STARS, index), 0, {0, kMostStars});
}

void GAMEDataStar::setLevelStarNum(int index, int stars) {
    const int oldStars = getLevelStarNum(index);
    // More than three stars are refused, not cut down to three.
    if (!isLevelIndex(index) || stars > kMostStars || stars <= oldStars) return;

    saves().setIntSave(nthId(SAVE_LEVEL_STARS, index), stars);
    // Only the gain is added: going from 1 star to 3 adds 2.
    if (index < GAMEDataManager::_dataLevel->_unlockLevel) _totalStars += stars - oldStars;
}
