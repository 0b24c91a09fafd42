#pragma once

#include "core/Service.h"
#include "data/GAMEDataCurrency.h"
#include "data/GAMEDataGoods.h"
#include "data/GAMEDataLevel.h"
#include "data/GAMEDataScores.h"
#include "data/GAMEDataStar.h"

/// Owns the player's data and publishes it to the whole game.
class GAMEDataManager final : public Service<GAMEDataManager> {
public:
    ~GAMEDataManager() override;

    static inline GAMEDataCurrency* _dataCurrency = nullptr;
    static inline GAMEDataLevel* _dataLevel = nullptr;
    static inline GAMEDataStar* _dataStar = nullptr;
    static inline GAMEDataScores* _dataScores = nullptr;
    static inline GAMEDataGoods* _dataGoods = nullptr;

    /// Levels failed in a row in this run.
    int _failCount = 0;
    /// The level-select screen has not been entered in this run.
    bool _isFirstEnterSelect = true;

private:
    friend Service;

    GAMEDataManager();

    GAMEDataCurrency _currency;
    GAMEDataLevel _level;
    GAMEDataStar _star{_level._unlockLevel};
    GAMEDataScores _scores;
    GAMEDataGoods _goods;
};
