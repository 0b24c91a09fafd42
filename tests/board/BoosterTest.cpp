/*
 * Plays the boosters as a player would, by button and touch, and checks the board, the moves and
 * the stock left. Most tests load a board, choose a booster, which stocks one and presses its
 * button, and then confirm with the OK button.
 */
#include "board/BoardTest.h"
#include "board/world/GAMEWorld.h"

namespace {

class BoosterTest : public BoardTest {
protected:
    static GAMEItems& items() { return *GAMEItems::getInstance(); }
    static bool isAiming() { return GAMEWorld::getCurrGameWorld()->isUsingItem(); }

    /// Waits for the bars to slide as well.
    void press(std::string_view button) {
        tap(button);
        _driver->runFrames(Driver::kFramesPerSecond / 4);
    }

    /// Gives the player one of them first.
    void choose(itemId id) {
        items().setItemNeiBuUseTimes(id, 1);
        // The buttons count from 1 in the order of the ids, with ITEM_HAMMER on "item1".
        press("item" + std::to_string(id - ITEM_HAMMER + 1));
    }

    // Looks at the top row alone, and at characters rather than slots, so "R-" counts under both
    // 'R' and '-'.
    int countOnBoard(char sign) const { return static_cast<int>(std::ranges::count(drawing().front(), sign)); }
};

TEST_F(BoosterTest, AnAimedBoosterIsSpentAndCostsNoMove) {
    const struct {
        itemId id;
        /// Touched in turn; those that the booster refuses leave the target where it was.
        std::vector<Slot> aims;
        BoardCase played;
    } kCases[] = {
        // clang-format off
        {ITEM_HAMMER, {{0, 1}, {0, 2}, {0, 3}, {0, 4}},
         {.what = "the hammer", .board = {"1RNQ#"}, .after = {"2.NQ#"}, .score = 10 + 100}},
        {ITEM_HAMMER, {{0, 0}},
         {.what = "the hammer on a lock", .board = {"r-G"}, .after = {"R-G"}, .score = 100}},
        {ITEM_CROSS, {{1, 1}, {1, 4}},
         {.what = "the cross", .board = {"RG##AA", "BNL#AA", "RO####"}, .after = {"R.##AA", ".N.#AA", "R.####"},
          .score = 30 + 100}},
        {ITEM_CROSS, {{0, 0}},
         {.what = "the cross that hits nothing", .board = {"N"}}},
        {ITEM_COLOR_CLEAR, {{0, 0}, {0, 1}},
         {.what = "the colour clear", .board = {"R*GR|r", "###B#"}, .after = {".*G.R", "###.#"},
          .score = 30 + 200 + 100}},
        // clang-format on
    };
    for (const auto& [id, aims, played] : kCases) {
        SCOPED_TRACE(played.what);
        load(played);
        choose(id);
        // A swap from a slot to itself stands for a touch.
        for (const Slot aim : aims) swap(aim, aim);
        press("btn_item_ok");
        // The cases list no swaps, so this also checks that no move was spent.
        expectOutcome(played);
        EXPECT_EQ(items().getItemNeiBuLeftUseTimes(id), 0);
    }
}

TEST_F(BoosterTest, TheFirstTargetIsDrawnUntilOneIsAccepted) {
    load({.board = {"#**G"}, .hasSpareMove = false});
    choose(ITEM_COLOR_CLEAR);
    // The G is the one piece here that the booster accepts, and it takes three draws to land on
    // it.
    EXPECT_EQ(board().useItemTarget(), board().getMatrixCellByRowColIndex({0, 3}));
    EXPECT_EQ(drawsSoFar(), 3);
}

TEST_F(BoosterTest, FiveMoreMovesNeedNoTarget) {
    load({.board = {"R"}});
    choose(ITEM_ADD_MOVES);
    press("btn_item_ok");
    EXPECT_EQ(level().moves, BoardCase::kMoves + 5);
    EXPECT_EQ(items().getItemNeiBuLeftUseTimes(ITEM_ADD_MOVES), 0);
}

TEST_F(BoosterTest, NothingIsSpentWithoutATargetOnABusyBoardOrOnCancelling) {
    load({.board = {"**"}, .hasSpareMove = false});
    // With no coloured piece on the board there is nothing to aim at, so the aiming never begins.
    choose(ITEM_COLOR_CLEAR);
    EXPECT_FALSE(isAiming());

    choose(ITEM_HAMMER);
    // While the board is locked the OK button does nothing: the booster stays aimed until it is
    // cancelled.
    board().processEvent(MATRIX_EVENT_LOCK);
    ASSERT_TRUE(_driver->tap("btn_item_ok"));
    EXPECT_TRUE(isAiming());
    _driver->pressBack();
    EXPECT_FALSE(isAiming());

    board().processEvent(MATRIX_EVENT_UNLOCK);
    settle();
    EXPECT_EQ(drawing(), Rows{"**"});
    // Both boosters given above are still in stock.
    EXPECT_EQ(state().boosters, (std::vector{1, 0, 1, 0}));
}

TEST_F(BoosterTest, EachPreLevelBoosterTakesAPlainUnlockedPieceWhileThereIsOne) {
    start();
    for (const itemId id : kWaiBuItems) items().setItemWaiBuUseTimes(id, 1);

    // The first row has four plain unlocked pieces, G R B O, enough for '-', '|', '+' and '*'. The
    // second has three, so '*' goes without. The locked pieces and the '~' must not be used up in
    // its place.
    for (const auto& [row, colorBombs] : {std::pair{"rrGR#B#O#Y~g", 1}, {"rrGR#B#Y~g", 0}}) {
        SCOPED_TRACE(row);
        load({.board = {row}, .hasSpareMove = false});
        for (const char sign : {'-', '|', '+', '~', 'g'}) EXPECT_EQ(countOnBoard(sign), 1) << sign;
        EXPECT_EQ(countOnBoard('*'), colorBombs);
        expectSound();
    }
}

}  // namespace
