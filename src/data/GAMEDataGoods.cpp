/*
 * Answers questions about a product from one constant table, and counts gem pack purchases in a
 * map that mirrors the save store. The constructor fills the map from the first rows of the table,
 * and its keys then decide which purchases are counted.
 */
#include "data/GAMEDataGoods.h"

#include <algorithm>

#include "core/GAMESaveManage.h"
#include "core/ResourceIds.h"

namespace {

struct goodsData {
    std::string_view productId;
    // These defaults are also the answer for an unknown product: no gems, no cost, no lives.
    GAME_SAVE_ID saveId = SAVE_GOODS_BUY_NUM;
    int rewardGems = 0;
    float costDollars = 0;
    bool unlimitedLives = false;
};

constexpr std::string_view kDiscountSuffix = ".dis";
/// The table begins with them, smallest first.
constexpr int kGemPacks = 6;

/// The row's product also fills the lives, and none is spent for two hours.
constexpr bool kUnlimitedLives = true;

// Packs are numbered from 0 in the order of the table. A discounted row uses the id of its base
// pack, so both raise the same stored count.
constexpr GAME_SAVE_ID buyNumOfPack(int pack) { return nthId(SAVE_GOODS_BUY_NUM, pack); }

constexpr goodsData kGoodsTable[] = {
    {PRODUCT_GEMS25, buyNumOfPack(0), 25, 0.99F},
    {PRODUCT_GEMS80, buyNumOfPack(1), 80, 2.99F},
    {PRODUCT_GEMS135, buyNumOfPack(2), 135, 4.99F},
    {PRODUCT_GEMS275, buyNumOfPack(3), 275, 9.99F, kUnlimitedLives},
    {PRODUCT_GEMS575, buyNumOfPack(4), 575, 19.99F, kUnlimitedLives},
    {PRODUCT_GEMS1475, buyNumOfPack(5), 1475, 49.99F, kUnlimitedLives},
    {PRODUCT_GEMS80_DIS, buyNumOfPack(1), 80, 1.99F},
    {PRODUCT_GEMS135_DIS, buyNumOfPack(2), 135, 2.99F},
    {PRODUCT_GEMS275_DIS, buyNumOfPack(3), 275, 4.99F},
    {PRODUCT_GEMS575_DIS, buyNumOfPack(4), 575, 9.99F},
    {PRODUCT_GEMS1475_DIS, buyNumOfPack(5), 1475, 24.99F},
    {PRODUCT_ITEMS, buyNumOfPack(1), 60, 1.99F},
    {PRODUCT_MOVES, buyNumOfPack(0), 25, 0.99F},
    {PRODUCT_PREMOVES, buyNumOfPack(1), 60, 1.99F},
};

goodsData goodsOf(std::string_view productId) {
    const auto* row = std::ranges::find(kGoodsTable, productId, &goodsData::productId);
    return row != std::end(kGoodsTable) ? *row : goodsData{};
}

}  // namespace

GAMEDataGoods::GAMEDataGoods() {
    for (int pack = 0; pack < kGemPacks; ++pack) {
        // The keys are views of the constant table's ids, so they stay valid as long as the
        // program runs.
        const goodsData& goods = kGoodsTable[pack];
        _goodsBuyNums[goods.productId] = saves().getIntSave(goods.saveId, 0, GAMESaveManage::kNotNegative);
    }
}

int GAMEDataGoods::getCorrespondingRewardGem(std::string_view productId) { return goodsOf(productId).rewardGems; }

float GAMEDataGoods::getCorrespondingCostDollars(std::string_view productId) { return goodsOf(productId).costDollars; }

GAME_SAVE_ID GAMEDataGoods::getCorrespondingSaveID(std::string_view productId) { return goodsOf(productId).saveId; }

bool GAMEDataGoods::givesUnlimitedLives(std::string_view productId) { return goodsOf(productId).unlimitedLives; }

void GAMEDataGoods::hasBuyGoods(std::string_view productId) {
    const goodsData goods = goodsOf(productId);
    std::string_view basePack = goods.productId;
    // The counts are kept under the base pack's id, so the suffix has to go before the lookup.
    if (basePack.ends_with(kDiscountSuffix)) basePack.remove_suffix(kDiscountSuffix.size());

    const auto count = _goodsBuyNums.find(basePack);
    // An id without a count, which includes the empty one of an unknown product, changes nothing.
    // A count at the largest int stays there, as one more would overflow.
    if (count == _goodsBuyNums.end() || count->second == std::numeric_limits<int>::max()) return;
    saves().setIntSave(goods.saveId, ++count->second);
}

std::string_view GAMEDataGoods::getBuyMostGoods() const {
    // `at` finds each of the packs because the constructor has entered them all, bought or not.
    const auto timesBought = [this](const goodsData& goods) { return _goodsBuyNums.at(goods.productId); };
    // Among equal counts the first wins, and the packs stand smallest first.
    return std::ranges::max_element(kGoodsTable, kGoodsTable + kGemPacks, {}, timesBought)->productId;
}
