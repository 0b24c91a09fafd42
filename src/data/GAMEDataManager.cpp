/*
 * Publishes its own members through the static pointers for as long as it lives, and counts
 * failures until the next win.
 */
#include "data/GAMEDataManager.h"

#include "core/GameEvents.h"

using namespace engine;

GAMEDataManager::GAMEDataManager() {
    // The members are built before this body runs, so their constructors still find these pointers
    // null.
    _dataCurrency = &_currency;
    _dataLevel = &_level;
    _dataStar = &_star;
    _dataScores = &_scores;
    _dataGoods = &_goods;

    listen(EVENT_LEVEL_FAIL, [this](Event&) { ++_failCount; });
    listen(EVENT_LEVEL_WIN, [this](Event&) { _failCount = 0; });
}

GAMEDataManager::~GAMEDataManager() {
    _dataCurrency = nullptr;
    _dataLevel = nullptr;
    _dataStar = nullptr;
    _dataScores = nullptr;
    _dataGoods = nullptr;
}
