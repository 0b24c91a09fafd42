/*
 * Changes the player's balances, stars, scores and purchases through the data classes and checks
 * what they keep, often after a restart or straight from the saves. Limits are tested both when a
 * value is set and when a damaged one is loaded.
 */
#include <climits>

#include "support/ServicesTest.h"

namespace {

using PlayerDataTest = ServicesTest;
using Data = GAMEDataManager;

TEST_F(PlayerDataTest, BalancesStartFromTheirDefaultsAndStayInRange) {
    EXPECT_EQ(Data::_dataCurrency->getGoldsNumStr(), "10000");
    EXPECT_EQ(gems(), 50);
    Data::_dataCurrency->setGoldsNum(-5);
    Data::_dataCurrency->setGemsNum(INT_MAX);
    // Reads the saves to show that the limited value is the one stored. The default of 1 would
    // show if nothing had been written.
    EXPECT_EQ(saves().getIntSave(SAVE_GOLDS_NUM, 1), 0);
    EXPECT_EQ(saves().getIntSave(SAVE_GEMS_NUM, 1), 999'999'999);
}

TEST_F(PlayerDataTest, DamagedValuesAreHeldToTheirRanges) {
    const auto restartWithAll = [this](int value) {
        for (const auto id : {SAVE_UNLOCK_LEVEL, SAVE_GOLDS_NUM, SAVE_GEMS_NUM, SAVE_LEVEL_STARS}) {
            // Goes beneath the data classes, whose setters would limit the value, so that the
            // restart has to do it.
            saves().setIntSave(id, value);
        }
        restart();
        return std::vector{level()._unlockLevel, Data::_dataCurrency->_goldsNum, gems(), Data::_dataStar->_totalStars};
    };
    EXPECT_THAT(restartWithAll(INT_MIN), testing::ElementsAre(1, 0, 0, 0));
    // Only the first level's stars are damaged, and a level has at most three, so the total is 3.
    EXPECT_THAT(restartWithAll(INT_MAX), testing::ElementsAre(204, 999'999'999, 999'999'999, 3));
    level().levelUnlock();
    EXPECT_EQ(level()._unlockLevel, 204);
}

TEST_F(PlayerDataTest, OnlyBetterResultsAreKeptAndTheTotalFollows) {
    // This opens the second level. The stars given to the third do not count, so the total is 3 +
    // 2.
    level().levelUnlock();
    for (const int stars : {1, 3, 2, 4}) Data::_dataStar->setLevelStarNum(0, stars);
    Data::_dataStar->setLevelStarNum(1, 2);
    Data::_dataStar->setLevelStarNum(2, 3);
    for (const int score : {120, 100, -1}) Data::_dataScores->setLevelScoresNum(203, score);
    // Index 204 is one past the last score, and the setting that follows holds the first level's
    // stars. Writing there would replace the 3 checked below.
    Data::_dataScores->setLevelScoresNum(204, 999);
    EXPECT_EQ(Data::_dataStar->_totalStars, 5);

    restart();
    EXPECT_EQ(Data::_dataStar->_totalStars, 5);
    EXPECT_EQ(Data::_dataScores->getLevelScoresNum(203), 120);
    EXPECT_EQ(saves().getIntSave(SAVE_LEVEL_STARS, 0), 3) << "the setting after the last score";
}

TEST_F(PlayerDataTest, AWinEarnsStarsFromEachThresholdOn) {
    Data::_dataStar->_starScore2 = 3000;
    Data::_dataStar->_starScore3 = 6000;
    // A threshold belongs to the higher count, and a win with a score of 0 still earns one star.
    for (const auto& [score, stars] : {std::pair{0, 1}, {2999, 1}, {3000, 2}, {5999, 2}, {6000, 3}}) {
        EXPECT_EQ(Data::_dataStar->calculateCurrLevelGetStar(score), stars);
    }
}

TEST_F(PlayerDataTest, ADiscountedPackCountsAsItsBasePackAndOtherProductsNotAtAll) {
    for (const auto product : {PRODUCT_PREMOVES, PRODUCT_ITEMS}) Data::_dataGoods->hasBuyGoods(product);
    // Neither product counts as a pack, so the answer is still the one given when nothing was
    // bought.
    EXPECT_EQ(Data::_dataGoods->getBuyMostGoods(), PRODUCT_GEMS25);

    for (const auto product : {PRODUCT_GEMS275_DIS, PRODUCT_GEMS80, PRODUCT_GEMS275_DIS}) {
        Data::_dataGoods->hasBuyGoods(product);
    }
    restart();
    EXPECT_EQ(Data::_dataGoods->getBuyMostGoods(), PRODUCT_GEMS275);
    // Both discounted purchases are added to the count of the base pack, which is kept under this
    // id.
    EXPECT_EQ(saves().getIntSave(static_cast<GAME_SAVE_ID>(439), 0), 2);
}

}  // namespace
