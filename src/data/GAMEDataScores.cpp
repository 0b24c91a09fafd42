/*
 * Reads and writes best scores straight through the save store; an index that is no level reads as
 * 0 and stores nothing.
 */
#include "data/GAMEDataScores.h"

#include "core/GAMESaveManage.h"
#include "core/ResourceIds.h"
#include "data/LevelData.h"

int GAMEDataScores::getLevelScoresNum(int index) const {
    if (!isLevelIndex(index)) return 0;
    return saves().getIntSave(nthId(SAVE_LEVEL_SCORES, index), 0, GAMESaveManage::kNotNegative);
}

void GAMEDataScores::setLevelScoresNum(int index, int score) {
    if (!isLevelIndex(index) || score <= getLevelScoresNum(index)) return;
    saves().setIntSave(nthId(SAVE_LEVEL_SCORES, index), score);
}
