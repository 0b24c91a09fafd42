#pragma once

#include <string>

#include "core/Service.h"

/// Decides when the lucky wheel is open, and when it gives a free spin.
class GAMEBetSystem final : public Service<GAMEBetSystem> {
public:
    bool checkCanPushBet() const { return _isBetOpen && _freePlayTimes > 0; }
    void pushBet();
    /// Uses the free spin, if there is one.
    void freePlayed();
    /// Such as "3:59:07"; empty unless the player is waiting for a free spin.
    std::string getNextFreeLeftTimeStr() const;

    /// A spin has been paid for, and will stop on this sector: its prize is owed until the wheel stops, or until the
    /// next start if the game ends before. The caller stores both together.
    void owePrize(int sector);
    /// Grants the prize of the sector on which the wheel has stopped, and owes nothing more.
    void grantPrize(int sector);

    static constexpr int kNoPrize = -1;

    bool _isBetOpen;
    int _lastFreeTime;
    /// 0 or 1.
    int _freePlayTimes = 0;

private:
    /// The free spin was won, rather than waited for.
    bool _hasWonFreeSpin;

    friend Service;

    GAMEBetSystem();

    void update(float seconds) override;
    void giveFreeSpin();
};
