/*
 * Buys in each shop through its buttons and compares what is shown with what the balances really
 * gain or lose. For gem packs and offers the test also plays the store: a tap makes the game ask
 * the host, and a sale or refusal is then sent back. Gold, boosters and lives are paid for in
 * gems, and too few gems open the gem shop instead. Buttons are often hammered, to show that a
 * flurry of taps buys once.
 */
#include "data/GAMEDataManager.h"
#include "engine/base/Log.h"
#include "layers/GAMELayerPopup.h"
#include "services/GAMEBuyDiscountSystem.h"
#include "services/GAMELifeManager.h"
#include "support/ScreenTest.h"

namespace {

using engine::formatted;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class ShopTest : public ScreenTest {
protected:
    static constexpr int kOfferSeconds = 3600;

    // Starts the offer at the device's own clock, so that its whole hour still lies ahead when the
    // map opens. The offer is then the only popup.
    void openOffer() {
        _options.settings.insert(
            {{SAVE_IS_DISCOUNT_GEM, true}, {SAVE_DISCOUNT_GEM_START_TIME, static_cast<int>(_options.device.clock)}});
        startOnMap();
        ASSERT_EQ(state().popups, Names{"GAMELayerDiscountGem"});
    }

    // Takes the price from the game's data on goods, so the tests check that the label agrees with
    // it.
    static std::string priceOf(std::string_view productId) {
        return formatted("$%.2f", GAMEDataGoods::getCorrespondingCostDollars(productId));
    }
};

TEST_F(ShopTest, EachGemPackGivesWhatItShows) {
    // In the order of the shop's rows: the first pack belongs to btn_buy_1.
    const std::string_view kPacks[] = {PRODUCT_GEMS25,  PRODUCT_GEMS80,  PRODUCT_GEMS135,
                                       PRODUCT_GEMS275, PRODUCT_GEMS575, PRODUCT_GEMS1475};
    startOnMap();
    tap("btn_shop");
    for (int number = 1; const std::string_view pack : kPacks) {
        const std::string row = formatted("btn_buy_%d", number);
        const int gems = state().gems;
        // Empties the record of calls, so that the check after the taps sees this row's request
        // alone.
        hostCalls();
        hammer(row);
        EXPECT_EQ(hostCalls(), Names{buyCall(pack)});
        storeSells(pack);
        EXPECT_EQ(textIn(row, "price"), priceOf(pack));
        EXPECT_EQ(textIn(row, "amount"), std::to_string(state().gems - gems));
        // Compares the row before raising it. Unlimited lives begin with the fourth pack and are
        // still there for the fifth and sixth.
        EXPECT_EQ(GAMELifeManager::getInstance()->_isUnlimitedLives, number++ >= 4);
    }
    _driver->runFrames(1);
    // The 50 gems at the start and all six packs: 50 + 25 + 80 + 135 + 275 + 575 + 1475.
    EXPECT_EQ(text("total_gems_num"), "2615");
}

TEST_F(ShopTest, TheGemShopCreditsAStrangeProductOnceAndReportsAFailure) {
    startOnMap();
    tap("level_gems");
    tap("btn_buy_1");
    // The store answers with another product than the one asked for. It is worth 60 gems here,
    // credited once, and nothing for the pack that was tapped.
    storeSells(PRODUCT_ITEMS);
    EXPECT_EQ(state().gems, kFirstGems + 60);

    tap("btn_buy_1");
    storeRefuses(PRODUCT_GEMS25);
    EXPECT_EQ(state().popups, Names{"GAMELayerCommonPopup"});
    EXPECT_EQ(state().gems, kFirstGems + 60);
}

TEST_F(ShopTest, EachGoldPackCostsAndGivesWhatItShows) {
    // Enough for each of the five packs once, but not for another of the first, as the end of the
    // test shows.
    _options.settings[SAVE_GEMS_NUM] = 811;
    startOnMap();
    tap("level_gold");
    for (int number = 1; number <= 5; ++number) {
        const std::string row = formatted("btn_buy_%d", number);
        const auto before = state();
        tap(row);
        EXPECT_EQ(textIn(row, "price"), std::to_string(before.gems - state().gems));
        EXPECT_EQ(textIn(row, "amount"), std::to_string(state().gold - before.gold));
    }
    // Gives the displayed total a second to catch up with the balance.
    _driver->runFrames(Driver::kFramesPerSecond);
    EXPECT_EQ(text("total_golds_num"), "992000");

    const engine::Node* balance = playtest::frontMostNamed("total_golds_num");
    const float left = playtest::frontMostNamed("gold_icon")->bounds().left();
    EXPECT_NEAR(balance->scale().x, 1, 1e-3);
    // Icon and number are centred as one group: the middle between the icon's left edge and the
    // number's right edge must lie on the frame's centre, with the number at its full size.
    EXPECT_NEAR((left + balance->bounds().right()) / 2, playtest::frontMostNamed("bottom_frame")->position().x, 0.1);

    tap("btn_buy_1");
    EXPECT_THAT(state().popups, ElementsAre("GAMELayerBuyGold", "GAMELayerBuyGems"));
}

TEST_F(ShopTest, TheBoosterShopSellsOneToNine) {
    writeLevel(8, kHopeless);
    unlockQuietly(8);
    _options.settings[SAVE_GEMS_NUM] = 100;
    startLevel(8);
    tap("item4");
    // The shop opens with three boosters at 36 gems each, which is more than the 100 gems at hand.
    EXPECT_EQ(text("item_price"), "108");
    tap("btn_buy");
    EXPECT_EQ(state().popups.back(), "GAMELayerBuyGems");
    pressBack();

    // One tap more than could be needed, to run into the limits: the number stops at 9 on the way
    // up and at 1 on the way down, where the price is 36.
    for (int i = 0; i < 10; ++i) tap("btn_add");
    EXPECT_EQ(text("buy_item_num"), "x 9");
    for (int i = 0; i < 10; ++i) tap("btn_sub");
    EXPECT_EQ(text("item_price"), "36");
    hammer("btn_buy");
    EXPECT_EQ(state().gems, 64);
    EXPECT_THAT(state().boosters, ElementsAre(0, 0, 0, 1));
}

TEST_F(ShopTest, TheLifeShopChargesOnlyForWhatItGives) {
    _options.settings[SAVE_GEMS_NUM] = 300;
    startOnMap();
    // Opens the life shop anew for each purchase and returns the lives shown and the gems left.
    const auto buy = [this](std::string_view button) {
        tap("btn_lifes");
        hammer(button);
        return std::pair(GAMELifeManager::getInstance()->getLifeNumStr(), state().gems);
    };
    // Lives are full already, so nothing is charged. Three more places then cost 150 gems, and
    // filling them costs 120, which leaves 30.
    EXPECT_THAT(buy("btn_full"), testing::Pair("5/5", 300));
    EXPECT_THAT(buy("btn_add_max"), testing::Pair("5/8", 150));
    EXPECT_THAT(buy("btn_full"), testing::Pair("8/8", 30));
    // 30 gems do not pay for another 150, so nothing changes and the gem shop opens.
    EXPECT_THAT(buy("btn_add_max"), testing::Pair("8/8", 30));
    EXPECT_EQ(state().popups.back(), "GAMELayerBuyGems");
}

TEST_F(ShopTest, ThreeMoreLivesAtTheHighestMaximumCostNothing) {
    _options.settings.insert({{SAVE_GEMS_NUM, 300}, {SAVE_LIFE_MAX_VALUE, 9'999}, {SAVE_LIFE_NUM, 9'999}});
    startOnMap();
    tap("btn_lifes");
    hammer("btn_add_max");
    // The maximum cannot grow any further, so the shop closes without taking gems.
    EXPECT_THAT(state().popups, IsEmpty());
    EXPECT_EQ(GAMELifeManager::getInstance()->getLifeNumStr(), "9999/9999");
    EXPECT_EQ(state().gems, 300);
}

TEST_F(ShopTest, TheOfferClimbsWithEachPurchaseAndGivesWhatItShows) {
    // The last pack stands twice in the list below because there is none above it: the offer stays
    // there.
    openOffer();
    // Twice as many of each pack as of the one before make it the favourite.
    for (int favour = 1;
         const std::string_view pack : {PRODUCT_GEMS80_DIS, PRODUCT_GEMS135_DIS, PRODUCT_GEMS275_DIS,
                                        PRODUCT_GEMS575_DIS, PRODUCT_GEMS1475_DIS, PRODUCT_GEMS1475_DIS}) {
        const int gems = state().gems;
        // Read before the purchase, because the sale closes the offer.
        const std::string amount = text("amount");
        EXPECT_EQ(textIn("btn_buy", "caption"), priceOf(pack));
        tap("btn_buy");
        EXPECT_THAT(hostCalls(), Contains(buyCall(pack)));
        storeSells(pack);
        EXPECT_THAT(state().popups, IsEmpty());
        EXPECT_EQ(std::to_string(state().gems - gems), amount);

        favour *= 2;
        // Records extra purchases of this pack, 2 in the first round, then 4, 8 and so on, so that
        // it overtakes the pack before it.
        for (int i = 0; i < favour; ++i) GAMEDataManager::_dataGoods->hasBuyGoods(pack);
        tap("btn_discount");
    }
    // The offer sells large packs too, but unlike those in the gem shop they bring no unlimited
    // lives.
    EXPECT_FALSE(GAMELifeManager::getInstance()->_isUnlimitedLives);
}

TEST_F(ShopTest, TheOfferAndItsButtonGoWhenItsHourIsOver) {
    openOffer();
    _driver->moveClock(kOfferSeconds);
    settle();
    EXPECT_THAT(state().popups, IsEmpty());
    EXPECT_FALSE(isShown("btn_discount"));
}

TEST_F(ShopTest, APurchaseOutlastsTheOffer) {
    for (const bool paid : {true, false}) {
        _options.settings[SAVE_GEMS_NUM] = 0;
        // The paid round leaves gems and a counted purchase behind. Both go back to zero, because
        // the second round expects to be offered the same pack.
        _options.settings[static_cast<GAME_SAVE_ID>(SAVE_GOODS_BUY_NUM + 1)] = 0;
        openOffer();
        tap("btn_buy");
        // The offer's hour ends while the store has yet to answer. The answer must still count,
        // and no screen may be left waiting after it.
        _driver->moveClock(kOfferSeconds);
        _driver->runFrames(Driver::kFramesPerSecond);
        paid ? storeSells(PRODUCT_GEMS80_DIS) : storeRefuses(PRODUCT_GEMS80_DIS);
        EXPECT_EQ(state().gems, paid ? 80 : 0);
        EXPECT_EQ(state().popups, paid ? Names{} : Names{"GAMELayerCommonPopup"});
        EXPECT_FALSE(GAMELayer::isAnyScreenWaiting());
        expectSound();
    }
}

TEST_F(ShopTest, TheBoosterPackIsSoldThroughTheStore) {
    startOnMap();
    GAMEBuyDiscountSystem::getInstance()->pushDiscountItemTip();
    settle();
    tap("btn_get");
    storeSells(PRODUCT_ITEMS);
    EXPECT_THAT(state().popups, IsEmpty());
    // One of each booster and 1000 gold. The price is paid in the store, so the gems stay as they
    // were.
    EXPECT_THAT(state().boosters, ElementsAre(1, 1, 1, 1));
    EXPECT_EQ(state().gold, kFirstGold + 1'000);
    EXPECT_EQ(state().gems, kFirstGems);
}

}  // namespace
