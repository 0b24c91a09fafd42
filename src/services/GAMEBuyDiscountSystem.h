#pragma once

#include <string>

#include "core/Service.h"

/// Decides when discounted packs are offered, and remembers which gifts have been taken.
class GAMEBuyDiscountSystem final : public Service<GAMEBuyDiscountSystem> {
public:
    bool checkCanPushDisGemTip() const;
    /// Starts the hour of the gem offer and shows it.
    void pushDiscountGemTip();
    /// Such as "59:59"; empty unless the gem offer runs.
    std::string getDiscountLeftTimeStr() const;
    bool hasDiscountedIndays(int days) const;

    bool checkCanPushDisItemTip() const;
    void pushDiscountItemTip();
    bool hasDiscountedItemIndays(int days) const;

    bool checkCanPushGiftTip() const;
    void pushGiftTip();
    void pushGiftGold();
    /// Marks the gift pack as taken.
    void getPushGift();
    /// Marks the gold gift as taken.
    void getPushGiftGold();

    // Each mirrors a stored setting, and is changed through the operations above only.
    bool _isDiscounting;
    int _discountStartTime;
    int _discountItemTime;
    bool _hasGotGiftPack;
    bool _hasGotGiftGold;

private:
    friend Service;

    GAMEBuyDiscountSystem();

    void update(float seconds) override;
    void customEventFailCallBack();
    void customEventWinCallBack();

    /// Levels failed since the last gem offer began.
    int _gemTipFailCount = 0;
    /// Levels failed in a row since the last item offer.
    int _itemTipFailCount = 0;
};
