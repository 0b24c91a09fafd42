#pragma once

#include <map>
#include <string_view>

#include "core/SaveIds.h"
#include "data/ProductIds.h"

/// What each store product is worth, and how often each gem pack has been bought.
class GAMEDataGoods final {
public:
    GAMEDataGoods();

    // An unknown product is worth nothing.
    static int getCorrespondingRewardGem(std::string_view productId);
    /// For the host's analytics; the store decides what the player pays.
    static float getCorrespondingCostDollars(std::string_view productId);
    static GAME_SAVE_ID getCorrespondingSaveID(std::string_view productId);
    /// The three largest gem packs also fill the lives and make them unlimited for two hours.
    static bool givesUnlimitedLives(std::string_view productId);

    /// Counts the purchase of a gem pack; a discounted one counts as its base pack.
    void hasBuyGoods(std::string_view productId);
    /// The smallest pack until one has been bought.
    std::string_view getBuyMostGoods() const;

private:
    std::map<std::string_view, int> _goodsBuyNums;
};
