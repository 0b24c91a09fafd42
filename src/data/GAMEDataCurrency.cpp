/*
 * Keeps gold and gems in memory and writes each change to the save store at once. Held gold is a
 * second, stored amount: holding moves gold out of the balance, releasing moves it back, and
 * spending only clears it.
 */
#include "data/GAMEDataCurrency.h"

#include <algorithm>
#include <utility>

#include "core/GAMESaveManage.h"
#include "engine/storage/SettingsStore.h"

using namespace engine;

namespace {

constexpr int kStartingGolds = 10'000;
constexpr int kStartingGems = 50;

}  // namespace

GAMEDataCurrency::GAMEDataCurrency()
    : _goldsNum(saves().getIntSave(SAVE_GOLDS_NUM, kStartingGolds, {0, kMost})),
      _gemsNum(saves().getIntSave(SAVE_GEMS_NUM, kStartingGems, {0, kMost})),
      _goldsHeld(saves().getIntSave(SAVE_GOLDS_HELD, 0, {0, kMost})) {
    // The balance has to be loaded by now, since the release adds to it.
    if (_goldsHeld > 0) releaseGolds(_goldsHeld);
}

void GAMEDataCurrency::setGoldsNum(int golds) {
    _goldsNum = std::clamp(golds, 0, kMost);
    saves().setIntSave(SAVE_GOLDS_NUM, _goldsNum);
}

void GAMEDataCurrency::setGemsNum(int gems) {
    _gemsNum = std::clamp(gems, 0, kMost);
    saves().setIntSave(SAVE_GEMS_NUM, _gemsNum);
}

void GAMEDataCurrency::holdGolds(int amount) { moveHeldGolds(amount); }

// Never gives back more than is held: with 100 held, releasing 150 returns 100.
void GAMEDataCurrency::releaseGolds(int amount) { moveHeldGolds(-std::min(amount, _goldsHeld)); }

void GAMEDataCurrency::spendHeldGolds() {
    if (std::exchange(_goldsHeld, 0) > 0) saves().setIntSave(SAVE_GOLDS_HELD, 0);
}

void GAMEDataCurrency::moveHeldGolds(int amount) {
    // Lives until the function returns, so the new balance and the new held amount are both stored
    // within one batch.
    const SettingsStore::Batch together;
    addGolds(-amount);
    _goldsHeld += amount;
    saves().setIntSave(SAVE_GOLDS_HELD, _goldsHeld);
}
