/*
 * Plays through the tutorials with the driver's followHelp, which does what a step asks for, and
 * checks that each lesson can be read, ends and is then marked as finished. The parameterized
 * tests run on three screen heights, because the bubble must keep clear of what is lit on each of
 * them. Others disturb a lesson by quitting, by lacking gold or boosters, or by opening a popup at
 * the wrong moment. A test first sets the unlocked levels and the gifts, then starts, and then
 * follows the help by its id.
 */
#include "board/cells/GAMEMatrixCell5Xiao.h"
#include "board/matrix/GAMEMatrix.h"
#include "core/GAMESaveManage.h"
#include "screens/tutorial/GAMEHelpSystem.h"
#include "support/ScreenTest.h"

using namespace engine;
using namespace testing;

namespace {

constexpr int kStartersHelp = 6;
constexpr int kBoostersHelp = 7;
// Choosing a booster on the board leads on to this help, so the boosters' lesson runs into it.
constexpr int kAimingHelp = 8;

/// The tutorials that the game ships, none of them finished.
class TutorialTest : public ScreenTest {
protected:
    // A finished help is kept in the settings, so they are cleared to have the lessons shown.
    TutorialTest() { _options.settings.clear(); }

    /// Everything that the step names is lit, and the archer's bubble is on the screen and clear of it.
    static void expectReadable() {
        const GAMEHelpSystem& help = *GAMEHelpSystem::getInstance();
        const std::optional<HelpAreas>& areas = help.areas();
        const Node* words = playtest::frontMostNamed("words");
        if (!areas || !words) FAIL() << "no step is shown";

        const Names& names = help.shownStep()->hilight.names;
        // Each name in the step must have given a rectangle, or something the lesson points at is
        // not lit. The gift pack is the one name that may be missing.
        EXPECT_EQ(areas->hilightRects().size(), names.size() - std::ranges::count(names, "gift_pack"));
        const Rect bubble = words->worldBounds();
        EXPECT_TRUE(playtest::isOnScreen(bubble.origin) && playtest::isOnScreen({bubble.right(), bubble.top()}));
        // Upwards is the larger y, so the two are clear of each other when the lit area ends below
        // the bubble or begins above it.
        for (const Rect lit : areas->hilightRects())
            EXPECT_TRUE(lit.top() <= bubble.bottom() || lit.bottom() >= bubble.top());
    }

    void follow(int id) {
        EXPECT_EQ(state().help, id);
        EXPECT_TRUE(_driver->followHelp());
        EXPECT_TRUE(GAMEHelpSystem::getInstance()->isCurrHelpFinished(id));
    }

    // The gift is marked as not yet taken, so its popup comes up and the test can tap "btn_get".
    void unlockBeforeGift(int levels, GAME_SAVE_ID gift) {
        _options.settings[gift] = false;
        unlockQuietly(levels);
    }
};

class TutorialOnScreenTest : public TutorialTest, public WithParamInterface<int> {
protected:
    TutorialOnScreenTest() { _options.device.screen = {640, static_cast<float>(GetParam())}; }
};

INSTANTIATE_TEST_SUITE_P(Heights, TutorialOnScreenTest, Values(853, 960, 1386));

TEST_P(TutorialOnScreenTest, EachLevelsLessonIsShownOnceAndEndsAsItsFingerOrItsHintSays) {
    constexpr int kLevels[] = {1, 2, 3, 4, 6, 9, 15, 21, 28, 42, 56, 63, 70, 77, 84, 98, 105, 112, 119, 126};
    unlockQuietly(204);
    start();
    for (const int number : kLevels) {
        SCOPED_TRACE(number);
        ASSERT_TRUE(_driver->playLevel(number));
        expectReadable();
        const int moves = level().moves;
        follow(state().help);
        // The lessons up to level 6 are ended by a real swap, which costs one move; the later ones
        // only explain and leave the moves as they were.
        EXPECT_EQ(level().moves, number <= 6 ? moves - 1 : moves);

        ASSERT_TRUE(_driver->playLevel(number));
        EXPECT_EQ(state().help, 0);
    }
    // Help n is bit n - 1, so helps 6 to 8 are bits 5 to 7. This test does not play those three,
    // so they are filled in, and with the 20 lessons above they must make 23 set bits without a
    // gap.
    const int boosterHelps = 0b111 << (kStartersHelp - 1);
    EXPECT_EQ(saves().getIntSave(SAVE_FINISHED_HELP_BITS, 0) | boosterHelps, (1 << 23) - 1);
}

TEST_P(TutorialOnScreenTest, TheGiftOfGoldBuysTheFirstBooster) {
    unlockBeforeGift(5, SAVE_GIFT_GOLD_TAKEN);
    // Without any gold of the player's own, only the gift can pay for the booster.
    _options.settings[SAVE_GOLDS_NUM] = 0;
    startOnMap();
    tap("level_5");
    tap("btn_get");
    expectReadable();
    follow(kStartersHelp);
    EXPECT_TRUE(isShown("selected_gou"));
    tap("btn_play");
    EXPECT_EQ(level().number, 5);
}

TEST_P(TutorialOnScreenTest, TheGiftPacksHammerIsChosenAndUsed) {
    unlockBeforeGift(8, SAVE_GIFT_TAKEN);
    startLevel(8);
    tap("btn_get");
    expectReadable();
    follow(kBoostersHelp);
    // The aiming help follows the boosters' help once the bar has slid in, which this second
    // allows for.
    _driver->runFrames(Driver::kFramesPerSecond);
    expectReadable();
    EXPECT_TRUE(_driver->followHelp());
    EXPECT_TRUE(GAMEHelpSystem::getInstance()->isCurrHelpFinished(kAimingHelp));
    // The gift held one of each booster, and only the first was used.
    EXPECT_THAT(state().boosters, ElementsAre(0, 1, 1, 1));
}

TEST_F(TutorialTest, ASwapLessonSurvivesStrayInputAndQuitting) {
    startLevel(1);
    swap({3, 3}, {3, 3});
    tap("btn_pause");
    pressBack();
    EXPECT_EQ(state().help, 1);
    // Quitting in the middle has not marked the lesson as finished, so it is there again and can
    // be completed.
    startLevel(1);
    follow(1);
}

TEST_F(TutorialTest, TheStartersLessonComesBackAfterQuittingAndEndsWithoutGold) {
    unlockBeforeGift(5, SAVE_GIFT_GOLD_TAKEN);
    startOnMap();
    tap("level_5");
    tap("btn_get");

    // The next run starts with no gold, so the booster cannot be paid and following the lesson
    // ends at the gold shop.
    _options.settings = {{SAVE_UNLOCK_LEVEL, 6}, {SAVE_GOLDS_NUM, 0}};
    startOnMap();
    tap("level_6");
    follow(kStartersHelp);
    EXPECT_THAT(state().popups, Contains("GAMELayerBuyGold"));
    pressBack();
    tap("btn_play");
    EXPECT_EQ(level().number, 6);
}

TEST_F(TutorialTest, TheBoostersLessonComesBackAfterQuittingAndEndsWithoutBoosters) {
    unlockBeforeGift(8, SAVE_GIFT_TAKEN);
    startLevel(8);
    tap("btn_get");

    // With none of the first booster left, the lesson ends at the shop for boosters. Aiming with
    // the second one then starts the next help, and closing the bar ends it.
    _options.settings = {{SAVE_ITEM_NEIBU_NUM, 0}};
    unlockQuietly(10);
    startLevel(10);
    follow(kBoostersHelp);
    EXPECT_THAT(state().popups, ElementsAre("GAMELayerBuyItem"));
    pressBack();

    tap("item2");
    _driver->runFrames(Driver::kFramesPerSecond);
    EXPECT_EQ(state().help, kAimingHelp);
    tap("btn_item_close");
    _driver->runFrames(Driver::kFramesPerSecond);
    EXPECT_EQ(state().help, 0);
}

TEST_F(TutorialTest, TheAimingLessonEndsOverAPopupThatWasOpenedWhileTheBarSlidIn) {
    unlockQuietly(11);
    _options.settings[SAVE_ITEM_NEIBU_NUM] = 1;
    startLevel(11);
    // The driver's tap does not wait for the bar, so the gold bag is tapped while it still slides
    // in.
    ASSERT_TRUE(_driver->tap("item1"));
    tap("gold_bag");
    ASSERT_THAT(state().popups, SizeIs(1));
    follow(kAimingHelp);
}

TEST_F(TutorialTest, TheAimingLessonEndsWithItsLevel) {
    unlockQuietly(12);
    _options.settings[SAVE_ITEM_NEIBU_NUM] = 1;
    startLevel(12);
    ASSERT_TRUE(_driver->tap("item1"));
    // The pause is opened with the aiming help still running, so that leaving for the map has a
    // help to end.
    tap("btn_pause");
    ASSERT_EQ(state().help, kAimingHelp);
    tap("btn_home");
    EXPECT_EQ(state().screen, "GAMELayerSelect");
    EXPECT_EQ(state().help, 0);
}

TEST_P(TutorialOnScreenTest, ASwapLessonEndsUnderTheGiftPack) {
    unlockBeforeGift(8, SAVE_GIFT_TAKEN);
    startLevel(1);
    tap("btn_get");
    ASSERT_THAT(state().popups, IsEmpty());
    // Choosing one of its boosters would leave no way to swap.
    tap("item1");
    follow(1);
}

TEST_F(TutorialTest, ASwapLessonEndsWhenAColourBombHasSpoiltItsLine) {
    startLevel(1);
    GAMEMatrix& board = *playtest::currentBoard();
    // Puts a colour bomb where the lesson's line needs an ordinary cell, so the swap can no longer
    // make that line, yet the help must still end.
    board.replaceCell(*board.getMatrixCellByRowColIndex({4, 2}), GAMEMatrixCell5Xiao::create());
    follow(1);
}

}  // namespace
