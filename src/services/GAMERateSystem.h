#pragma once

#include "core/Service.h"

/// Decides when to ask for a rating, and opens the game's page in the store.
class GAMERateSystem final : public Service<GAMERateSystem> {
public:
    bool checkCanPopRate() const;
    void pushRate();
    bool hasPopupRateInDays(int days) const;
    void gotoRate();

private:
    friend Service;

    GAMERateSystem();

    void customEventLevelWinCallBack();
    void customEventLevelFailCallBack();

    bool _hasGoneToRate;
    int _lastRatePopupTime;
    /// Levels won in a row in this run, once the player is far enough in.
    int _winCount = 0;
};
