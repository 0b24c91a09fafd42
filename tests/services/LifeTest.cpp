/*
 * Checks how lives are counted, refilled and saved by moving the clock and restarting between
 * calls to the life manager. A life comes back every 15 minutes, and the remaining wait is shown
 * as text that is empty when no life is on its way.
 */
#include <climits>

#include "services/GAMELifeManager.h"
#include "support/ServicesTest.h"

namespace {

using LifeTest = ServicesTest;

GAMELifeManager& lives() { return *GAMELifeManager::getInstance(); }

/// Such as "3/5 2:05".
std::string shown() { return lives().getLifeNumStr() + " " + lives().getLifeCalculatingTimeStr(); }

TEST_F(LifeTest, LivesRefillOnOneGridAlsoWhileTheGameIsClosed) {
    lives().useLife(4);
    EXPECT_EQ(shown(), "1/5 15:00");
    // 2000 seconds are two waits of 900 and 200 more: two lives come back, and 700 seconds, or
    // 11:40, remain of the third wait.
    _platform->moveClock(2000);
    restart();
    EXPECT_EQ(shown(), "3/5 11:40");
    passTime(699);
    EXPECT_EQ(shown(), "3/5 0:01");
    passTime(1);
    EXPECT_EQ(shown(), "4/5 15:00");
    passTime(3000);
    EXPECT_EQ(shown(), "5/5 ");
    EXPECT_FALSE(lives()._isCalculatingTime);
}

TEST_F(LifeTest, AClockThatGoesBackRestartsTheWait) {
    lives().useLife(1);
    passTime(600);
    passTime(-5000);
    EXPECT_EQ(shown(), "4/5 15:00");
}

TEST_F(LifeTest, CountsStayWithinTheirLimits) {
    lives().addLifeMaxValue(3);
    // A higher maximum gives no lives, but it starts the wait for the next one.
    EXPECT_EQ(shown(), "5/8 15:00");
    lives().useLife(9);
    // Negative amounts must change nothing, in either direction.
    lives().useLife(-1);
    lives().addLife(-1);
    EXPECT_EQ(lives().getLifeNumStr(), "0/8");
    lives().addLifeMaxValue(INT_MAX);
    lives().addLife(1);
    lives().addLife(INT_MAX);
    EXPECT_EQ(shown(), "9999/9999 ");
}

TEST_F(LifeTest, DamagedValuesAreMended) {
    restartWith(SAVE_LIFE_NUM, 6);
    EXPECT_EQ(saves().getIntSave(SAVE_LIFE_NUM, 0), 5);
    restartWith(SAVE_LIFE_NUM, -3);
    EXPECT_EQ(lives().getLifeNumStr(), "0/5");

    lives().startCalculateTime();
    // The time since such a start does not fit in an int, and must still count as long enough to
    // fill up.
    restartWith(SAVE_LIFE_CALCULATE_START_TIME, INT_MIN);
    EXPECT_EQ(shown(), "5/5 ");
}

TEST_F(LifeTest, UnlimitedLivesLastTwoHours) {
    restartWith(SAVE_UNLOCK_LEVEL, 9);
    EXPECT_FALSE(lives().checkCanPushUnlimitedLivesTip());
    level().levelUnlock();
    lives().useLife(2);
    lives().setUnlimitiedLives();
    restart();
    // One second short of two hours, so the life used next is still free.
    passTime(7199);
    lives().useLife(1);
    EXPECT_EQ(shown(), "5/5 ");
    EXPECT_FALSE(lives().checkCanPushUnlimitedLivesTip());
    passTime(1);
    lives().useLife(1);
    EXPECT_EQ(shown(), "4/5 15:00");
    EXPECT_TRUE(lives().checkCanPushUnlimitedLivesTip());
}

}  // namespace
