/*
 * Walks the way from the main menu over the map and the popup before a level into play, and checks
 * what each screen shows and saves. Options, level files and settings are prepared first, then
 * start() or startOnMap() runs the game with them; starting again within a test stands for a later
 * run that finds the save. The fixture's tap lets the game come to rest, so tests that need a
 * moment in between call the driver's own tap and step the frames themselves.
 */
#include "core/GAMEResManage.h"
#include "engine/platform/View.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/LoadingBar.h"
#include "screens/GAMELayerSelectMap.h"
#include "support/ScreenTest.h"

namespace {

using engine::Node;
using engine::Vec2;
using playtest::centerOf;
using playtest::frontMostNamed;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::StartsWith;

class RoadTest : public ScreenTest {
protected:
    /// With 20,000 gold, on the pre-level popup of a level that offers boosters.
    void openLevelWithBoosters() {
        // The level and the settings have to be in place before startOnMap(), which brings the
        // game up with them.
        writeLevel(6, kHopeless);
        unlockQuietly(6);
        _options.settings[SAVE_GOLDS_NUM] = 20'000;
        startOnMap();
        tap("level_6");
    }
};

TEST_F(RoadTest, AWinLeadsOnAndIsThereAtTheNextStart) {
    writeLevel(1, kWinnable);
    writeLevel(2, kHopeless);
    start();
    EXPECT_EQ(state().screen, "GAMELayerMainMenu");
    tap("btn_play");
    EXPECT_EQ(state().screen, "GAMELayerSelect");
    tap("level_1");
    EXPECT_EQ(text("level_num"), "1");
    tap("btn_play");
    playTheMove();

    EXPECT_EQ(state().popups, Names{"GAMELayerPlayWin"});
    EXPECT_EQ(text("curr_score_num"), std::to_string(level().score));
    EXPECT_THAT(hostCalls(), IsSupersetOf({"startLevel(level1)", "commitLeaderBoard(0,2)", "finishLevel(level1)"}));
    _driver->runFrames(267);
    EXPECT_EQ(text("bonus_gold_num"), "800");

    tap("btn_next");
    EXPECT_EQ(text("level_num"), "2");
    tap("btn_play");
    EXPECT_EQ(level().number, 2);
    // The first back key opens the pause, and going home from there costs the life that makes 4
    // after the restart. The next one leaves the map for the main menu, and the last asks the host
    // to exit.
    pressBack();
    tap("btn_home");
    pressBack();
    pressBack();
    EXPECT_EQ(hostCalls().back(), "exit()");

    startOnMap();
    EXPECT_EQ(state().unlocked, 2);
    EXPECT_EQ(state().lives, 4);
    EXPECT_EQ(text("total_star_num"), "2");
    // The win's bonus of 800 on top of the 10,000 gold that the run began with.
    EXPECT_EQ(text("total_gold_num"), "10800");
}

TEST_F(RoadTest, TheMenusButtonsReachTheHostInBothLayouts) {
    for (const float height : {853.0F, 1386.0F}) {
        _options.device.screen = {640, height};
        start();
        _driver->runFrames(3 * Driver::kFramesPerSecond);
        // The sound counts as started once in the second layout too, so each start() has to bring
        // a fresh platform with its own counts.
        EXPECT_EQ(_driver->platform().audio().timesStarted("sound/android/effect_shejian.ogg"), 1);
        EXPECT_FALSE(isShown("btn_more"));
        tap("btn_leaderboard");
        EXPECT_THAT(hostCalls(), Contains("showLeaderBoard()"));
        tap("btn_rate");
        EXPECT_THAT(_driver->platform().openedUrls(), ElementsAre(StartsWith("market://details?id=")));
    }
}

TEST_F(RoadTest, LoadingFillsItsBarAndShowsTheNativeAdvertMeanwhile) {
    unlockQuietly(9);
    _options.hostAnswers = {{"isNativeADLoaded", true}};
    start();
    // The fixture's tap would settle and run past the loading screen, so the driver's tap is
    // followed by single frames until that screen is up.
    ASSERT_TRUE(_driver->tap("btn_play"));
    while (state().screen != "GAMELayerLoading") _driver->runFrames(1);
    // These references keep the bar and the head alive, since settling replaces the loading screen
    // and their end values are read afterwards.
    const engine::RefPtr bar = dynamic_cast<engine::LoadingBar*>(frontMostNamed("jindu"));
    const engine::RefPtr head = frontMostNamed("head");
    settle();
    EXPECT_EQ(bar->percent(), 100);
    EXPECT_FLOAT_EQ(head->rotation(), 1036.8F);
    EXPECT_THAT(hostCalls(), ElementsAre("hideBaner()", StartsWith("showNativeAD("), "hideNativeAD()"));
}

TEST_F(RoadTest, TheMapOpensOnTheFurthestLevelAndGreysTheRest) {
    for (const int unlocked : {1, 100, 204}) {
        SCOPED_TRACE(unlocked);
        unlockQuietly(unlocked);
        startOnMap();
        for (int number = 1; number <= 204; ++number) {
            const Node* node = frontMostNamed("level_" + std::to_string(number));
            ASSERT_NE(node, nullptr) << number;
            // A shader program on the node is what greys a level, so only those above the unlocked
            // one may have it.
            EXPECT_EQ(node->program() != nullptr, number > unlocked) << number;
        }
        const Vec2 furthest = centerOf(*frontMostNamed("level_" + std::to_string(unlocked)));
        EXPECT_TRUE(playtest::isOnScreen(furthest));
        // The first and the last level only need to be on the screen, while one in the middle of
        // the road must be centred to within 1.
        if (unlocked == 100) {
            EXPECT_NEAR(furthest.y, engine::view().visibleSize().height / 2, 1);
        }
    }
}

TEST_F(RoadTest, EachEarnedStarLiesOnItsOwnSlot) {
    unlockQuietly(4);
    // Gives levels 1, 2 and 3 one, two and three stars; level 4 is unlocked but has none.
    _options.settings.insert({{SAVE_LEVEL_STARS, 1}, {nthId(SAVE_LEVEL_STARS, 1), 2}, {nthId(SAVE_LEVEL_STARS, 2), 3}});
    startOnMap();
    const GAMELayerSelectMap* map = nullptr;
    // Climbs from a level's button to the map that holds it. If there is none, the loop ends at
    // the root and the assertion below stops the test.
    for (const Node* node = frontMostNamed("level_1"); node && !map; node = node->parent()) {
        map = dynamic_cast<const GAMELayerSelectMap*>(node);
    }
    ASSERT_NE(map, nullptr);

    // In drawing order: "o" an empty slot, "*" an earned star, which must cover the slot drawn just before it.
    const engine::Texture* slot = GAMEResManage::getInstance()->getResTexture(IMG_PLAY_UI_STAR_DI);
    const engine::Texture* star = GAMEResManage::getInstance()->getResTexture(IMG_PLAY_UI_STAR);
    std::string drawn;
    Vec2 lastSlot;
    for (const Node* node : map->content().children()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        if (sprite && sprite->texture() == slot) {
            drawn += 'o';
            lastSlot = node->position();
        } else if (sprite && sprite->texture() == star) {
            drawn += node->position() == lastSlot ? '*' : '?';
        }
    }
    // One row for each of levels 1 to 3, with three slots in each. Level 4 adds nothing, not even
    // empty slots. A "?" would be a star that lies on another place than the last slot.
    EXPECT_EQ(drawn,
              "o*oo"
              "o*o*o"
              "o*o*o*");
}

TEST_F(RoadTest, TheTopBarTellsTheLivesAndWhenTheNextComes) {
    struct LivesCase {
        const char* what;
        int lives;
        bool unlimited;
        /// Since the refill or the unlimited lives started.
        int seconds;
        std::string count;
        std::string time;
    };
    // A life takes 900 seconds. After 300 there are 600 left, 10:00, and after 775 there are 125,
    // 2:05. After 1000 one life has come and 100 seconds count towards the next, which leaves 800,
    // 13:20. Unlimited lives run for 7200 seconds, so 3600 leaves an hour and 7200 is already
    // over.
    const LivesCase kCases[] = {
        {"none left", 0, false, 300, "0/5", "10:00"},
        {"some left", 3, false, 775, "3/5", "2:05"},
        {"one more came on the map", 3, false, 1000, "4/5", "13:20"},
        {"full", 5, false, 60, "5/5", "Full"},
        {"unlimited", 5, true, 3600, "5/5", "\u221e 1:00:00"},
        {"unlimited, and over", 5, true, 7200, "5/5", "Full"},
    };
    for (const LivesCase& lives : kCases) {
        SCOPED_TRACE(lives.what);
        const int started = static_cast<int>(_options.device.clock);
        _options.settings.insert({{SAVE_LIFE_NUM, lives.lives},
                                  {SAVE_IS_LIFE_CALCULATING, lives.lives < 5},
                                  {SAVE_LIFE_CALCULATE_START_TIME, started},
                                  {SAVE_IS_UNLIMITED_LIVES, lives.unlimited},
                                  {SAVE_UNLIMITED_LIVES_START_TIME, started}});
        startOnMap();
        // A second of the driver's clock may pass within the frame.
        while (state().clock != started + lives.seconds) {
            // Reaching the map has used up some of the time, so the clock is moved by what is
            // still missing and not by the case's full seconds. The frame after it lets the top
            // bar take in the new time.
            _driver->moveClock(started + lives.seconds - state().clock);
            _driver->runFrames(1);
        }
        EXPECT_EQ(text("lifes_num_text"), lives.count);
        EXPECT_EQ(text("life_time_text"), lives.time);
    }
}

TEST_F(RoadTest, LivesBelowTheMostWithNoRefillRunningShowNoTime) {
    _options.settings.insert({{SAVE_LIFE_NUM, 2}, {SAVE_IS_LIFE_CALCULATING, false}});
    startOnMap();
    EXPECT_EQ(text("lifes_num_text"), "2/5");
    EXPECT_FALSE(isShown("life_time_text"));
}

TEST_F(RoadTest, OnlyATapOnAnUnlockedLevelOpensIt) {
    writeLevel(1, kWinnable);
    startOnMap();
    tap("level_2");
    const Vec2 first = centerOf(*frontMostNamed("level_1"));
    // The height of the movement decides: 7 upwards is a scroll and opens nothing, while 4 upwards
    // still counts as a tap, even with 20 sideways.
    _driver->drag(first, first + Vec2{0, 7});
    settle();
    EXPECT_THAT(state().popups, IsEmpty());

    _driver->drag(first, first + Vec2{20, 4});
    settle();
    EXPECT_EQ(state().popups, Names{"GAMELayerSelectReady"});
}

TEST_F(RoadTest, ThePromotedGameAppearsOnlyWhenTheHostHasOne) {
    startOnMap();
    EXPECT_FALSE(isShown("btn_new_game"));
    // The answer is set before the second start, and the button is then looked for on a newly
    // built map.
    _options.hostAnswers = {{"isNewGameIconShow", true}};
    startOnMap();
    tap("btn_new_game");
    EXPECT_THAT(hostCalls(), Contains("showNewGame()"));
}

TEST_F(RoadTest, TheEntryPopupsComeOneAfterAnotherAndOncePerRun) {
    _options.settings.insert({{SAVE_UNLOCK_LEVEL, 10},
                              {SAVE_IS_DISCOUNT_GEM, true},
                              {SAVE_DISCOUNT_GEM_START_TIME, static_cast<int>(_options.device.clock)}});
    startOnMap();
    // Closing one popup brings up the next, so the order in this list is the order in which they
    // must come. The last one on the stack is the one in front.
    for (const char* popup : {"GAMELayerDiscountGem", "GAMELayerUnlimitedLivesTip", "GAMELayerZhuanPan"}) {
        ASSERT_THAT(state().popups, testing::Not(IsEmpty()));
        EXPECT_EQ(state().popups.back(), popup);
        expectSound();
        pressBack();
    }
    // Goes to the menu and back to the map within the same run, where the popups must not come
    // again.
    tap("btn_return");
    tap("btn_play");
    EXPECT_THAT(state().popups, IsEmpty());
}

TEST_F(RoadTest, BoostersArePaidWhenChosenAndRefundedUnlessTheLevelIsPlayed) {
    openLevelWithBoosters();
    // The second tap takes the choice back and returns the gold; the third pays for it again.
    tap("select_item1");
    tap("select_item1");
    EXPECT_EQ(state().gold, 20'000);
    tap("select_item1");
    tap("select_item2");
    EXPECT_EQ(state().gold, 0);

    // No gold is left for a third booster, so the tap leads to the shop. Closing the level's popup
    // afterwards pays back both boosters, which makes 20,000 again.
    tap("select_item3");
    EXPECT_EQ(state().popups.back(), "GAMELayerBuyGold");
    pressBack();
    hammer("btn_close");
    EXPECT_EQ(state().gold, 20'000);

    tap("level_6");
    tap("select_item3");
    EXPECT_TRUE(isShown("selected_gou"));
    hammer("btn_play");
    // Booster 3 costs 15,000, and since the level is now played, that gold is not returned.
    EXPECT_EQ(state().gold, 5'000);
    EXPECT_THAT(level().cells, Contains(Contains(StartsWith("rangeNormal"))));
}

TEST_F(RoadTest, BoostersChosenWhenTheGameEndsAreRefundedAtTheNextStart) {
    openLevelWithBoosters();
    tap("select_item1");
    tap("select_item2");
    EXPECT_EQ(state().gold, 0);
    // Gold bought meanwhile is the player's whatever happens.
    tap("select_item3");
    tap("btn_buy_1");
    EXPECT_EQ(std::pair(state().gold, state().gems), std::pair(1'000, kFirstGems - 1));
    // The refund of 20,000 joins the 1,000 bought, which makes 21,000. The second run shows that
    // it is not paid again.
    for (int run = 0; run < 2; ++run) {
        start();
        EXPECT_EQ(std::pair(state().gold, state().gems), std::pair(21'000, kFirstGems - 1)) << run;
    }

    // Nor has the level begun while the screen fades to it.
    tap("btn_play");
    tap("level_6");
    tap("select_item3");
    // The driver's tap does not settle, so after a second the screen is still fading when the game
    // is started anew, and the 15,000 must come back.
    ASSERT_TRUE(_driver->tap("btn_play"));
    _driver->runFrames(Driver::kFramesPerSecond);
    start();
    EXPECT_EQ(state().gold, 21'000);

    tap("btn_play");
    tap("level_6");
    tap("select_item3");
    // This time the level has begun before the restart, so the booster is spent: 21,000 less
    // 15,000 is 6,000.
    hammer("btn_play");
    start();
    EXPECT_EQ(state().gold, 6'000);
}

TEST_F(RoadTest, BoostersAreLockedUntilFiveLevelsAre) {
    writeLevel(4, kHopeless);
    unlockQuietly(4);
    startOnMap();
    tap("level_4");
    EXPECT_FALSE(isShown("select_item1"));
}

TEST_F(RoadTest, TheGoalsIntroHoldsTheBoardUntilItIsTappedAway) {
    writeLevel(1, kWinnable);
    startOnMap();
    tap("level_1");
    // Settling would run past the intro, so frames are run one at a time until the level exists.
    // The back key pressed then must not open the pause.
    ASSERT_TRUE(_driver->tap("btn_play"));
    while (!state().level) _driver->runFrames(1);
    _driver->pressBack();
    EXPECT_THAT(state().popups, IsEmpty());
    EXPECT_GT(level().lock, 0);

    // The second tap meets an intro that is already on its way out, and the board must still be
    // free half a second later.
    _driver->tap(Vec2{320, 100});
    _driver->tap(Vec2{320, 100});
    _driver->runFrames(Driver::kFramesPerSecond / 2);
    EXPECT_EQ(level().lock, 0);
    EXPECT_FALSE(isShown("target_panel"));
}

TEST_F(RoadTest, ARefusedLevelLeavesThePlayerWhereTheyWere) {
    writeLevel(1, kWinnable);
    _data.write("level/level2.tmx", "not a level");
    unlockQuietly(2);
    startOnMap();
    tap("level_2");
    EXPECT_THAT(state().popups, IsEmpty());
    EXPECT_THAT(_log.take(), Contains(HasSubstr("level2.tmx")));

    tap("level_1");
    tap("btn_play");
    // Spoils the file of the level being played. The retry has to be refused before a life is
    // taken or the board is dropped, so that the game can be resumed and won.
    _data.write("level/level1.tmx", "not a level");
    tap("btn_pause");
    tap("btn_retry");
    EXPECT_EQ(state().popups, Names{"GAMELayerPlayPause"});
    EXPECT_EQ(state().lives, 5);

    tap("btn_resume");
    playTheMove();
    // The next level is number 2, whose file is broken as well, so the win popup stays and level 1
    // remains the current one.
    tap("btn_next");
    EXPECT_EQ(state().popups, Names{"GAMELayerPlayWin"});
    EXPECT_EQ(level().number, 1);
}

}  // namespace
