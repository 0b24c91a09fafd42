/*
 * Checks when the wheel, the discount offers, the gifts and the rating prompt may appear. Each
 * depends on the unlocked levels, on wins and failures sent as events, or on time passed, so the
 * tests set these up, move the clock and ask the system again. Restarts in between show that the
 * state is kept.
 */
#include <ctime>

#include "core/GameEvents.h"
#include "layers/GAMELayerPopup.h"
#include "services/GAMEBetSystem.h"
#include "services/GAMEBuyDiscountSystem.h"
#include "services/GAMERateSystem.h"
#include "support/ServicesTest.h"

namespace {

constexpr int kDay = 86'400;

GAMEBetSystem& wheel() { return *GAMEBetSystem::getInstance(); }
GAMEBuyDiscountSystem& offers() { return *GAMEBuyDiscountSystem::getInstance(); }
GAMERateSystem& rating() { return *GAMERateSystem::getInstance(); }

class OfferTest : public ServicesTest {
protected:
    /// At local noon, whatever the time zone.
    void startOn(int month, int day, int unlockedLevels) {
        // The month counts from 0 and the year from 1900, so 130 is 2030. The -1 lets mktime find
        // out whether summer time applies. Starting at noon leaves room for an hour's offer within
        // the same day.
        std::tm noon{.tm_hour = 12, .tm_mday = day, .tm_mon = month - 1, .tm_year = 130, .tm_isdst = -1};
        saves().setIntSave(SAVE_UNLOCK_LEVEL, unlockedLevels);
        restartOn({.clock = static_cast<double>(std::mktime(&noon))});
    }
};

TEST_F(OfferTest, TheWheelOpensWithTheEighthLevelAndSpinsFreeEveryFourHours) {
    restartWith(SAVE_UNLOCK_LEVEL, 7);
    EXPECT_FALSE(wheel().checkCanPushBet());
    level().levelUnlock();
    runFrames(1);
    EXPECT_TRUE(wheel().checkCanPushBet());
    EXPECT_EQ(wheel().getNextFreeLeftTimeStr(), "");

    wheel().freePlayed();
    restart();
    passTime(53);
    // Four hours less 53 seconds.
    EXPECT_EQ(wheel().getNextFreeLeftTimeStr(), "3:59:07");
    // Once the clock has gone back, the wait starts again in full: 14'399 of its 14'400 seconds
    // leave one.
    passTime(-kDay);
    passTime(14'399);
    EXPECT_EQ(wheel().getNextFreeLeftTimeStr(), "0:00:01");
    passTime(1);
    EXPECT_TRUE(wheel().checkCanPushBet());
}

TEST_F(OfferTest, TheGemOfferFollowsFiveFailuresAndRunsForAnHour) {
    startOn(6, 1, 12);
    send(EVENT_LEVEL_FAIL, 4);
    // A win does not set this count back: four failures before it and one after make five.
    send(EVENT_LEVEL_WIN);
    EXPECT_FALSE(offers().checkCanPushDisGemTip());
    send(EVENT_LEVEL_FAIL);
    EXPECT_TRUE(offers().checkCanPushDisGemTip());

    offers().pushDiscountGemTip();
    // The popup is not pushed at once but with the next frame.
    EXPECT_EQ(GAMELayerPopup::layerPopupStack().size(), 0);
    runFrames(1);
    EXPECT_EQ(GAMELayerPopup::layerPopupStack().size(), 1);
    restart();
    passTime(3539);
    // 3600 less 3539 leaves 61 seconds, shown as 1:01.
    EXPECT_EQ(offers().getDiscountLeftTimeStr(), "1:01");
    passTime(61);
    EXPECT_EQ(offers().getDiscountLeftTimeStr(), "");

    send(EVENT_LEVEL_FAIL, 5);
    passTime(kDay);
    // Five new failures are not enough one day after the last offer; two days after it they are.
    EXPECT_FALSE(offers().checkCanPushDisGemTip());
    passTime(kDay);
    EXPECT_TRUE(offers().checkCanPushDisGemTip());
}

TEST_F(OfferTest, ANewYearForgetsTheLastOffer) {
    startOn(12, 31, 12);
    offers().pushDiscountGemTip();
    EXPECT_TRUE(offers().hasDiscountedIndays(2));
    passTime(kDay);
    // Only a day has passed, which would be within the two asked for, but the year has changed.
    EXPECT_FALSE(offers().hasDiscountedIndays(2));
}

TEST_F(OfferTest, TheItemOfferNeedsTwelveLevelsAndThreeFailuresInARow) {
    startOn(6, 1, 11);
    send(EVENT_LEVEL_FAIL, 5);
    EXPECT_FALSE(offers().checkCanPushDisItemTip() || offers().checkCanPushDisGemTip());
    level().levelUnlock();
    // The five failures from before the unlock count as soon as the twelfth level is there. Unlike
    // the gem offer's count, this one starts again after a win.
    EXPECT_TRUE(offers().checkCanPushDisItemTip());
    send(EVENT_LEVEL_WIN);
    send(EVENT_LEVEL_FAIL, 2);
    EXPECT_FALSE(offers().checkCanPushDisItemTip());
}

TEST_F(OfferTest, AGiftThatWasTakenIsNotShownAgain) {
    offers().getPushGift();
    restart();
    offers().pushGiftTip();
    offers().pushGiftGold();
    offers().pushGiftGold();
    runFrames(1);
    // The gift taken before the restart stays away, and the gold pushed twice shows once.
    EXPECT_EQ(GAMELayerPopup::layerPopupStack().size(), 1);
}

TEST_F(OfferTest, TheRatingPromptFollowsThreeWinsDailyOrWeeklyOnceRated) {
    startOn(6, 1, 19);
    send(EVENT_LEVEL_WIN);
    level().levelUnlock();
    send(EVENT_LEVEL_WIN, 2);
    // The win at 19 levels does not count, so only the two since the unlock do.
    EXPECT_FALSE(rating().checkCanPopRate());
    send(EVENT_LEVEL_WIN);
    EXPECT_TRUE(rating().checkCanPopRate());

    rating().pushRate();
    EXPECT_FALSE(rating().checkCanPopRate());
    passTime(6 * kDay);
    EXPECT_TRUE(rating().checkCanPopRate());
    rating().gotoRate();
    EXPECT_THAT(_platform->openedUrls(), testing::ElementsAre("market://details?id=" TARVEL_PACKAGE_ID));
    EXPECT_FALSE(rating().checkCanPopRate());
    // Seven days since the prompt was last pushed, though only one since the rating: the week runs
    // from the prompt.
    passTime(kDay);
    EXPECT_TRUE(rating().checkCanPopRate());
    send(EVENT_LEVEL_FAIL);
    EXPECT_FALSE(rating().checkCanPopRate());
}

}  // namespace
