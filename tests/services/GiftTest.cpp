/*
 * Checks the gifts, tips and rating prompt as a player meets them: a test prepares a level and
 * settings, starts the game, taps buttons by name, then compares popups, balances and opened
 * pages. Gifts are taken through one helper that counts their event, and the steps after it show
 * that the same gift does not come back.
 */
#include "core/GameEvents.h"
#include "engine/scene/Actor.h"
#include "services/GAMELifeManager.h"
#include "services/GAMERateSystem.h"
#include "support/ScreenTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GiftTest : public ScreenTest {
protected:
    /// The back key, then a flurry of taps. Returns how often the event was sent.
    int takeGift(std::string_view event) {
        int sent = 0;
        engine::Actor listener;
        listener.listen(event, [&sent](engine::Event&) { ++sent; });
        // Back comes first: a count of 1 then shows that the gift stayed up after it, and that the
        // flurry took the gift once.
        pressBack();
        hammer("btn_get");
        return sent;
    }
};

TEST_F(GiftTest, TheBoosterPackFollowsTheGoalsOnce) {
    writeLevel(8, kHopeless);
    _options.settings.insert({{SAVE_UNLOCK_LEVEL, 8}, {SAVE_ITEM_NEIBU_NUM, 2}});
    startLevel(8);
    EXPECT_EQ(takeGift(EVENT_GET_GIFT_PACK), 1);
    // The pack adds one of each booster, so the 2 saved above become 3 and the others go from 0 to
    // 1.
    EXPECT_THAT(state().boosters, ElementsAre(3, 1, 1, 1));
    EXPECT_EQ(state().gold, kFirstGold + 1'000);

    startLevel(8);
    EXPECT_THAT(state().popups, IsEmpty());
}

TEST_F(GiftTest, TheGoldLiesOverThePreLevelPopupOnce) {
    writeLevel(5, kHopeless);
    _options.settings[SAVE_UNLOCK_LEVEL] = 5;
    startOnMap();
    tap("level_5");
    EXPECT_EQ(takeGift(EVENT_GET_GIFT_GOLD), 1);
    EXPECT_EQ(state().gold, kFirstGold + 10'000);
    EXPECT_EQ(state().popups, Names{"GAMELayerSelectReady"});

    pressBack();
    tap("level_5");
    EXPECT_FALSE(isShown("btn_get"));
}

TEST_F(GiftTest, TheGoldBagAndTheTipMakeWayForTheirShops) {
    writeLevel(1, kHopeless);
    startLevel(1);
    for (const auto& [button, shop] :
         {std::pair("btn_buy_gems", "GAMELayerBuyGems"), std::pair("btn_buy_gold", "GAMELayerBuyGold")}) {
        tap("gold_bag");
        EXPECT_EQ(text("text_gems_num") + " " + text("text_gold_num"), "50 10000");
        tap(button);
        EXPECT_EQ(state().popups, Names{shop});
        pressBack();
    }

    GAMELifeManager::getInstance()->pushUnlimitedLivesTip();
    settle();
    tap("btn_continue");
    EXPECT_EQ(state().popups, Names{"GAMELayerBuyGems"});
}

TEST_F(GiftTest, OnlyTheRateButtonOpensTheStorePage) {
    startOnMap();
    // The rate button must come last, because each round begins by expecting that no page has been
    // opened yet.
    for (const char* button : {"btn_later", "btn_close", "btn_rate"}) {
        EXPECT_THAT(_driver->platform().openedUrls(), IsEmpty());
        GAMERateSystem::getInstance()->pushRate();
        settle();
        tap(button);
        EXPECT_THAT(state().popups, IsEmpty());
    }
    EXPECT_EQ(_driver->platform().openedUrls().size(), 1U);
}

}  // namespace
