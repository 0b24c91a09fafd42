/*
 * Checks the test driver itself: equal calls must replay an equal game, settling must run only
 * while reported work is outstanding, and the soundness check must name each kind of damage. The
 * fixture writes a small level 1 into the test data before a test starts it.
 */
#include "board/matrix/GAMEMatrix.h"
#include "data/ProductIds.h"
#include "engine/event/EventDispatcher.h"
#include "services/GAMEAddition.h"
#include "support/GameTest.h"
#include "support/LevelFixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class DriverTest : public GameTest {
protected:
    DriverTest() {
        LevelFixture{.board = {"RRGR", "BYRB", "GBYG", "OPOO"},
                     .properties = {{"move", "20"}, {"target1", "normal1"}, {"num1", "99"}}}
            .writeTo(_data);
    }
};

TEST_F(DriverTest, TheSameCallsGiveTheSameGame) {
    const auto play = [this] {
        startLevel(1);
        EXPECT_TRUE(_driver->swap({1, 2}, {0, 2}));
        const std::optional<int> frames = _driver->settle();
        EXPECT_GT(level().score, 0);
        return std::tuple{frames, level().score, level().cells};
    };
    // The frame counts are compared too, so a replay that reaches the same cells in a different
    // time fails.
    const auto first = play();
    EXPECT_EQ(play(), first);
}

TEST_F(DriverTest, SettlingWaitsForWhatTheHostHasReportedAndNoLonger) {
    startOnMap();
    tap("btn_shop");
    tap("btn_buy_1");
    const int gems = state().gems;
    EXPECT_FALSE(state().input);
    // The purchase is still open and input is off, yet settling takes 0 frames, because the host
    // has reported nothing so far.
    EXPECT_EQ(_driver->settle(), 0);

    Driver::onHostThread([] { GAMEAddition::buyItemOK(std::string(PRODUCT_GEMS25)); });
    EXPECT_EQ(_driver->settle(), 1);
    EXPECT_EQ(state().gems, gems + 25);
    EXPECT_THAT(state().popups, ElementsAre("GAMELayerBuyGems"));
    expectSound();
}

TEST_F(DriverTest, ADamagedGameIsNotSound) {
    startLevel(1);
    expectSound();

    GAMEMatrix& board = *playtest::currentBoard();
    // Four cells and the input are each broken in a different way, which makes five faults.
    // UnorderedElementsAre also fails on a sixth, so one kind of damage must not be reported
    // twice.
    board.getMatrixCellByRowColIndex({0, 0})->setVisible(false);
    board.getMatrixCellByRowColIndex({0, 1})->setX(500);
    board.removeCellFromMatrixCells(board.getMatrixCellByRowColIndex({1, 0}));
    board.getMatrixCellByRowColIndex({2, 3})->detach();
    engine::events().setInputEnabled(false);
    EXPECT_THAT(playtest::soundnessFaults(),
                UnorderedElementsAre(HasSubstr("0,0 is hidden"), HasSubstr("0,1 is off"), HasSubstr("in no grid"),
                                     HasSubstr("2,3 is not on the board"), "input is off"));
}

}  // namespace
