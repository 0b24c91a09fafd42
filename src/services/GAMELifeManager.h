#pragma once

#include <string>

#include "core/Service.h"

/// The player's lives. They refill by the wall clock, also while the game is closed. Each operation stores what it
/// changes in one step.
class GAMELifeManager final : public Service<GAMELifeManager> {
public:
    static constexpr int kHighestMaximum = 9999;

    void useLife(int count);
    void addLife(int count);
    void addLifeMaxValue(int count);
    /// Fills the lives, and for two hours none is spent.
    void setUnlimitiedLives();
    /// Lives never keep the player from a level.
    bool checkCanUseLife() const { return true; }

    void startCalculateTime();
    void stopCalculateTime();

    /// Such as "3/5".
    std::string getLifeNumStr() const;
    /// The time to the next life, such as "14:05"; empty when none is on its way.
    std::string getLifeCalculatingTimeStr() const;
    /// What is left of the unlimited lives, such as "1:59:07"; empty when they are off.
    std::string getUnlimitedLeftTimeStr() const;
    /// When the unlimited lives end, in wall-clock seconds; 0 when they are off.
    int getUnlimitedEndTime() const;

    bool checkCanPushUnlimitedLivesTip() const;
    void pushUnlimitedLivesTip();

    // Each mirrors a stored setting, and is changed through the operations above only.
    int _lifeMaxValue;
    int _lifeNum;
    bool _isCalculatingTime;
    int _calculateStartTime;
    bool _isUnlimitedLives;
    int _unlimitedStartTime;
    int _unlimitedTipTime;

private:
    friend Service;

    GAMELifeManager();

    void update(float seconds) override;
    void refill();
};
