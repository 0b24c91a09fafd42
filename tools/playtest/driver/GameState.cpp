/*
 * Copies the running game's state into plain values that a caller can keep and compare after the
 * game has moved on. readGameState reads the singletons and the stored data, then the screen and
 * the popup stack, and calls readLevel only while there is a world. Nothing is cached, so a second
 * call reads afresh. The game has to be running, since the singletons are dereferenced without a
 * test.
 */
#include "playtest/driver/GameState.h"

#include "board/matrix/GAMEMatrix.h"
#include "board/world/GAMEWorld.h"
#include "core/GAMEUtility.h"
#include "data/GAMEDataManager.h"
#include "layers/GAMELayerPopup.h"
#include "playtest/driver/OnScreen.h"
#include "screens/tutorial/GAMEHelpSystem.h"
#include "services/GAMEBetSystem.h"
#include "services/GAMEBuyDiscountSystem.h"
#include "services/GAMELifeManager.h"

namespace playtest {
namespace {

// The grid is chosen by a pointer to a member function, so one loop serves both layers. An empty
// slot still adds "", which keeps the later names of its row in their places.
CellNames namesIn(const GAMEMatrix& board, GAMEMatrixCell* (GAMEMatrix::*layer)(Slot) const) {
    CellNames names(board._rows);
    for (const Slot slot : board.slots()) {
        const GAMEMatrixCell* cell = (board.*layer)(slot);
        names[slot.row].push_back(cell ? cell->_cellName : "");
    }
    return names;
}

LevelState readLevel(const GAMEWorld& world) {
    const GAMEMatrix& board = *world._matrix;
    // The game counts levels from 0 and the report from 1: a _currLevel of 0 gives number 1.
    LevelState level{.number = GAMEDataManager::_dataLevel->_currLevel + 1,
                     .moves = world._movesNum,
                     .score = world._scores,
                     .lock = board._lockCount,
                     .paused = world._gamePaused,
                     .won = world._gameWon,
                     .over = world._gameOver,
                     .cells = namesIn(board, &GAMEMatrix::getMatrixCellByRowColIndex),
                     .under = namesIn(board, &GAMEMatrix::getMatrixSecondCellByRowColIndex)};
    // The label is the text that the goal shows, kept beside the counts so that the two can be
    // compared.
    for (const GAMEWorld::Target& goal : world.targets())
        level.goals.push_back({goal.name, goal.needNum, goal.collectNum, goal.numLabel->text()});
    for (const Slot slot : board.slots()) {
        const GAMEMatrixCell* cell = board.getMatrixCellByRowColIndex(slot);
        if (cell && cell->isLock()) level.locked.push_back(slot);
    }
    return level;
}

}  // namespace

GameState readGameState() {
    const GAMELifeManager& lives = *GAMELifeManager::getInstance();
    GameState state{.input = engine::events().isInputEnabled(),
                    .help = GAMEHelpSystem::getInstance()->runningHelpId(),
                    .gold = GAMEDataManager::_dataCurrency->_goldsNum,
                    .gems = GAMEDataManager::_dataCurrency->_gemsNum,
                    .lives = lives._lifeNum,
                    .maxLives = lives._lifeMaxValue,
                    .unlimitedLives = lives._isUnlimitedLives,
                    .unlimitedUntil = lives.getUnlimitedEndTime(),
                    .unlocked = GAMEDataManager::_dataLevel->_unlockLevel,
                    .stars = GAMEDataManager::_dataStar->_totalStars,
                    .freeSpins = GAMEBetSystem::getInstance()->_freePlayTimes,
                    .giftsTaken = {GAMEBuyDiscountSystem::getInstance()->_hasGotGiftPack,
                                   GAMEBuyDiscountSystem::getInstance()->_hasGotGiftGold},
                    .clock = GAMEUtility::getTimeSecondsNow()};
    // Without a screen the name stays empty.
    if (const GAMELayer* screen = currentScreen()) state.screen = classNameOf(*screen);
    for (const GAMELayerPopup* popup : GAMELayerPopup::layerPopupStack()) state.popups.push_back(classNameOf(*popup));
    for (const itemId id : kNeiBuItems)
        state.boosters.push_back(GAMEItems::getInstance()->getItemNeiBuLeftUseTimes(id));
    // Entries follow the order of the item list, so an index means the same booster in any two
    // states.
    for (const itemId id : kWaiBuItems) state.chosen.push_back(GAMEItems::getInstance()->getItemWaiBuLeftUseTimes(id));
    if (const GAMEWorld* world = GAMEWorld::getCurrGameWorld()) state.level = readLevel(*world);
    return state;
}

}  // namespace playtest
