#include "data/GAMEDataCurrency.h"

#include <algorithm>

#include "core/GAMESaveManage.h"

namespace {

constexpr int kStartingGolds = 10'000;
constexpr int kStartingGems = 50;

}  // namespace

GAMEDataCurrency::GAMEDataCurrency()
    : _goldsNum(saves().getIntSave(SAVE_GOLDS_NUM, kStartingGolds, {0, kMost})),
      _gemsNum(saves().getIntSave(SAVE_GEMS_NUM, kStartingGems, {0, kMost})) {}

void GAMEDataCurrency::setGoldsNum(int golds) {
    _goldsNum = std::clamp(golds, 0, kMost);
    saves().setIntSave(SAVE_GOLDS_NUM, _goldsNum);
}

void GAMEDataCurrency::setGemsNum(int gems) {
    _gemsNum = std::clamp(gems, 0, kMost);
    saves().setIntSave(SAVE_GEMS_NUM, _gemsNum);
}
