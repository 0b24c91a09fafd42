/*
 * Plays levels up to their pause, out-of-moves, fail and win popups and checks what each button
 * does to lives, gems, gold and moves. A level without a win is lost after one move, which makes
 * runOutOfMoves the usual way to the offers of more moves. The tests act as the store and the
 * advert host as well: they set the host's answers before or during play, read the calls that the
 * game made and then report the result.
 */
#include "data/GAMEDataManager.h"
#include "data/Shorthands.h"
#include "screens/popups/GAMELayerPlayWin.h"
#include "support/ScreenTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

class PlayPopupTest : public ScreenTest {
protected:
    // A failed ASSERT in here returns from this helper only, and the calling test goes on.
    void runOutOfMoves() {
        writeLevel(1, kHopeless);
        startLevel(1);
        playTheMove();
        ASSERT_EQ(state().popups, Names{"GAMELayerPlayNoMoves"});
    }

    // Sweepers are known by the start of their cell names, "hor" or "vec", and each match adds 1
    // to the count.
    static int sweepersOnBoard() {
        int count = 0;
        for (const auto& row : level().cells) {
            for (const std::string& name : row) count += name.starts_with("hor") || name.starts_with("vec");
        }
        return count;
    }
};

TEST_F(PlayPopupTest, ThePauseLastsAsLongAsItsPopupAndGivingUpCostsOneLife) {
    writeLevel(1, kHopeless);
    startLevel(1);
    for (const char* button : {"btn_resume", "btn_close"}) {
        tap("btn_pause");
        EXPECT_TRUE(level().paused);
        tap(button);
        EXPECT_FALSE(level().paused) << button;
    }

    tap("btn_pause");
    hammer("btn_retry");
    EXPECT_EQ(state().popups, Names{"GAMELayerSelectReady"});
    EXPECT_EQ(state().lives, 4);

    tap("btn_play");
    tap("btn_pause");
    hammer("btn_home");
    EXPECT_EQ(state().screen, "GAMELayerSelect");
    EXPECT_EQ(state().lives, 3);
}

TEST_F(PlayPopupTest, EveryThirdPauseHasAnInterstitialAndTheOthersTheNativeAdvert) {
    writeLevel(9, kHopeless);
    unlockQuietly(9);
    _options.hostAnswers = {{"isNativeADLoaded", true}};
    startLevel(9);
    // The first hostCalls throws away what was called earlier. One back key then opens the pause
    // and the next closes it, so the result holds the calls of a single pause.
    const auto pause = [this] {
        hostCalls();
        pressBack();
        pressBack();
        return hostCalls();
    };
    // The count runs for as long as the program does.
    const std::vector<Names> pauses{pause(), pause(), pause()};
    const auto native = ElementsAre(StartsWith("showNativeAD("), "hideBaner()", "hideNativeAD()", "showBaner()");
    EXPECT_THAT(pauses, testing::UnorderedElementsAre(ElementsAre("showGameAd0()", "showGameAd1()", "showBaner()"),
                                                      native, native));
}

TEST_F(PlayPopupTest, GemsBuyFiveMovesOnce) {
    // 64 would pay the price of 32 twice, so a purchase that went through twice would leave 0
    // instead of 32.
    _options.settings[SAVE_GEMS_NUM] = 64;
    runOutOfMoves();
    pressBack();
    EXPECT_EQ(text("gem_price"), "32");
    hammer("btn_goon_gems");
    EXPECT_EQ(state().gems, 32);
    EXPECT_EQ(level().moves, 5);
    EXPECT_FALSE(level().paused);
}

TEST_F(PlayPopupTest, AFailedPurchaseWaitsToBeReadAndLeadsToTheDearerOfferWithASweeper) {
    // 41 is one short of the dearer price of 42. The 25 gems bought on the way make 66, and paying
    // 42 leaves 24.
    _options.settings[SAVE_GEMS_NUM] = 41;
    runOutOfMoves();
    tap("btn_goon_money");
    EXPECT_THAT(hostCalls(), Contains(buyCall(PRODUCT_MOVES)));
    storeRefuses(PRODUCT_MOVES);
    // Runs a full second instead of settling, to show that the message does not go away by itself
    // and that the board stays paused behind it.
    _driver->runFrames(Driver::kFramesPerSecond);
    EXPECT_EQ(state().popups, Names{"GAMELayerCommonPopup"});
    EXPECT_EQ(text("text"), resources().getResText(TXT_PURCHASE_FAIL).asText());
    EXPECT_TRUE(level().paused);
    tap("btn_ok");
    EXPECT_EQ(state().popups, Names{"GAMELayerPlayNoMoves"});
    EXPECT_EQ(text("gem_price"), "42");

    tap("btn_goon_gems");
    EXPECT_THAT(state().popups, ElementsAre("GAMELayerPlayNoMoves", "GAMELayerBuyGems"));
    tap("btn_buy_1");
    storeSells(PRODUCT_GEMS25);
    pressBack();
    EXPECT_EQ(text("total_gems_num"), "66");

    // Counted just before paying, since the board may already hold sweepers and only the added one
    // matters.
    const int sweepers = sweepersOnBoard();
    tap("btn_goon_gems");
    EXPECT_EQ(state().gems, 24);
    EXPECT_EQ(level().moves, 5);
    EXPECT_EQ(sweepersOnBoard(), sweepers + 1);
}

TEST_F(PlayPopupTest, TheStoreSellsMovesAndAnyOtherProductBecomesGems) {
    runOutOfMoves();
    tap("btn_goon_money");
    // The store delivers another product than the one asked for. It is credited as gems, the moves
    // stay at 0 and the offer remains open for the next tap.
    storeSells(PRODUCT_GEMS80);
    EXPECT_EQ(state().gems, kFirstGems + 80);
    EXPECT_EQ(level().moves, 0);

    tap("btn_goon_money");
    EXPECT_THAT(hostCalls(), Contains(buyCall(PRODUCT_PREMOVES)));
    storeSells(PRODUCT_PREMOVES);
    EXPECT_EQ(state().gems, kFirstGems + 80);
    EXPECT_EQ(level().moves, 5);
}

TEST_F(PlayPopupTest, EachLossCostsOneLifeAndAfterThreeAVideoGivesMoves) {
    _options.hostAnswers = {{"isCanShowVideoAd", true}};
    runOutOfMoves();
    // Three rounds leave 4, 3 and 2 lives. Each ends by using up the moves again, so after the
    // loop the out-of-moves popup is open for the fourth time, now with the video button.
    for (int lives = 4; lives >= 2; --lives) {
        hammer("btn_close");
        ASSERT_EQ(state().popups, Names{"GAMELayerPlayFail"});
        EXPECT_THAT(hostCalls(), Contains("failLevel(level1)"));
        tap("btn_retry");
        EXPECT_EQ(state().lives, lives);
        tap("btn_play");
        playTheMove();
    }

    tap("btn_watch");
    EXPECT_EQ(state().popups, Names{"GAMELayerWatchVideo"});
    EXPECT_TRUE(state().input) << "the host has no video to show";

    // Once the host agrees to show the video, input stays off until its callback arrives from the
    // host thread; settle() then lets the game take it in.
    _driver->host().setAnswer("showVideoAd", true);
    tap("btn_watch");
    EXPECT_FALSE(state().input);
    Driver::onHostThread([] { GAMEAddition::onVideoCompleteCallBack("5moves", true); });
    settle();
    EXPECT_THAT(state().popups, IsEmpty());
    EXPECT_EQ(level().moves, 5);
}

TEST_F(PlayPopupTest, TheGoldBonusFollowsTheScoreWithinItsLimits) {
    const struct {
        int score;
        int fullScore;
        // The bonus is the score's share of 800, kept from 200 to 800: 3000 of 9000 is a third,
        // 266.67, cut to 266. A full score of 0 or less gives the lowest bonus. Two thousand
        // million is close to the top of a 32-bit int and must still give 800.
        int bonus;
    } kCases[] = {{0, 9000, 200},          {3000, 9000, 266}, {9000, 9000, 800},
                  {2'000'000'000, 1, 800}, {5000, 0, 200},    {5000, -1, 200}};
    writeLevel(1, kWinnable);
    startLevel(1);
    for (const auto& [score, fullScore, bonus] : kCases) {
        GAMEDataManager::_dataScores->_maxGoldScore = fullScore;
        const int gold = state().gold;
        GAMELayerPopup::replaceLayerPopup(GAMELayerPlayWin::create(score));
        settle();
        EXPECT_EQ(state().gold - gold, bonus) << score << " of " << fullScore;
    }
    // The two later wins with 5000 points have not replaced the best score, and six wins of level
    // 1 have unlocked only level 2.
    EXPECT_THAT(text("best_score_num"), EndsWith("  2000000000"));
    EXPECT_EQ(state().stars, 3);
    EXPECT_EQ(state().unlocked, 2);
}

TEST_F(PlayPopupTest, TheLastLevelHasNoNextAndLeavingARetryLeadsToTheMap) {
    writeLevel(204, kWinnable);
    unlockQuietly(204);
    startLevel(204);
    playTheMove();
    tap("btn_next");
    EXPECT_EQ(state().popups, Names{"GAMELayerPlayWin"});
    // Retrying has already left the board for the popup before the level, so backing out of that
    // popup leads to the map.
    tap("btn_retry");
    EXPECT_EQ(text("level_num"), "204");
    pressBack();
    EXPECT_EQ(state().screen, "GAMELayerSelect");
}

}  // namespace
