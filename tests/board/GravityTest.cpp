/*
 * Plays tables of small boards to check where cells go once slots are empty: straight down,
 * sideways round holes and bars, through pipes and out at exits. In cases marked Falling gaps may
 * stay open, in those marked Refilled new cells fill them from random draws, whose number is
 * checked too.
 */
#include "board/BoardTest.h"

namespace {

using GravityTest = BoardTest;
using enum BoardCase::Gravity;

// clang-format off

TEST_F(GravityTest, CellsFallBeforeTheySlide) {
    // In the first case B slides under the hole from the left and drops to the bottom, then O from
    // the right lands on it. In the pipe case O passes from {1,0} to {1,3}, B drops into its place
    // and one new R is drawn for {0,0}, while the slots beside O stay empty.
    const BoardCase kCases[] = {
        {.what = "a gap under a hole is filled from the top, and from the left first",
         .board = {"B#O", "#R#", "#GR", "#R#"}, .swaps = {{{2, 2}, {2, 1}}},
         .after = {".#.", "#.#", "#OG", "#B#"}, .score = 30, .gravity = Falling},
        {.what = "a cell on a bar slides off it, to the left", .board = {"#B##", "RRGR"}, .swaps = {{{1, 3}, {1, 2}}},
         .after = {"#.##", "B..G"}, .score = 30, .gravity = Falling, .bars = {".v..", "...."}},
        {.what = "or to the right when both ways to the left are barred",
         .board = {"#B##", "RRGR"}, .swaps = {{{1, 3}, {1, 2}}},
         .after = {"#.##", "..BG"}, .score = 30, .gravity = Falling, .bars = {">...", ".^.."}},
        {.what = "a lock holds a piece up, a leaf falls", .board = {"b#L", ".#."},
         .after = {"b#.", ".#L"}, .gravity = Falling},
        {.what = "a pipe fills its exit, and only listed slots drop",
         .board = {"B#####", "O#RRGR"}, .swaps = {{{1, 5}, {1, 4}}},
         .after = {"R#####", "B#.O.G"}, .score = 30, .draws = 1, .gravity = Falling,
         .rules = {{"pipeIn1", "{1,0}"}, {"pipeOut1", "{1,3}"}, {"dropPos1", "{0,0}"}}},
        {.what = "a pipe takes no locked piece", .board = {"b#."},
         .gravity = Falling, .rules = {{"pipeIn1", "{0,0}"}, {"pipeOut1", "{0,2}"}}},
    };
    playAll(kCases);
}

// The same three draws give R, G and P in the first two cases, so their places show the order:
// left to right along a row, and from the bottom up in a column.
TEST_F(GravityTest, NewCellsAreDrawnInOrder) {
    const BoardCase kCases[] = {
        {.what = "from the left", .board = {"RRGR"}, .swaps = {{{0, 3}, {0, 2}}},
         .after = {"RGPG"}, .score = 30, .draws = 3, .gravity = Refilled},
        {.what = "the first falls deepest", .board = {"R#", "GR", "R#"}, .swaps = {{{1, 1}, {1, 0}}},
         .after = {"P#", "GG", "R#"}, .score = 30, .draws = 3, .gravity = Refilled},
        {.what = "the last ratio takes the rest", .board = {"RRGR"}, .swaps = {{{0, 3}, {0, 2}}},
         .after = {"OOBG"}, .score = 30, .draws = 3, .gravity = Refilled,
         .rules = {{"drop1", "normal2"}, {"drop2", "normal4"}, {"ratio1", "0.5"}, {"ratio2", "0.3"}}},
        {.what = "a special slot has its own list", .board = {"RRGR"}, .swaps = {{{0, 3}, {0, 2}}},
         .after = {"R*PG"}, .score = 30, .draws = 3, .gravity = Refilled,
         .rules = {{"specialDropPos1", "{0,1}"}, {"specialDrop1", "yeZi,5xiao"}, {"specialDropRatio1", "0.4,0.6"}}},
    };
    playAll(kCases);
}

TEST_F(GravityTest, NewCellsStayOutOfSightUntilTheirLastStep) {
    load({.board = {"R#", "GR", "R#"}, .gravity = Refilled});
    ASSERT_TRUE(_driver->swap({1, 1}, {1, 0}));
    // One slot above the top row: a waiting cell may be shown there but no higher.
    const float highestShown = board().getNodePositionByRowColIndex({-1, 0}).y;
    for (int frame = 0; frame < Driver::kMostFramesToSettle && !board().isIdle(); ++frame) {
        _driver->runFrames(1);
        for (const GAMEMatrixCell* cell : board().cells()) {
            ASSERT_FALSE(cell->isVisible() && cell->position().y > highestShown);
        }
    }
    EXPECT_TRUE(board().isIdle());
}

TEST_F(GravityTest, NutsComeOneAtATimeAndLeaveOnlyAtAnExit) {
    // A nut brought by its goal takes no draw, so three new cells cost two. A special slot that
    // draws a nut while one lies on the board draws again, which makes four draws for three cells.
    const BoardCase kCases[] = {
        {.what = "an open goal brings one", .board = {"RRGR"}, .swaps = {{{0, 3}, {0, 2}}},
         .after = {"NRGG"}, .score = 30, .draws = 2, .collected = {{"nut", 0}}, .gravity = Refilled},
        {.what = "a special slot draws again for a second", .board = {"RRGRN"}, .swaps = {{{0, 3}, {0, 2}}},
         .after = {"BPGGN"}, .score = 30, .draws = 4, .gravity = Refilled,
         .rules = {{"specialDropPos1", "{0,0}"}, {"specialDrop1", "nut,normal4"}, {"specialDropRatio1", "0.9,0.1"}}},
        {.what = "the exit takes it", .board = {"N#", "R#", "GR", "R#"}, .swaps = {{{2, 1}, {2, 0}}},
         .after = {".#", ".#", "..", "G#"}, .score = 30, .collected = {{"nut", 1}}, .gravity = Falling,
         .rules = {{"nutDesPos1", "{3,0}"}}},
        {.what = "a sweep passes it by", .board = {"RR-GRNB"}, .swaps = {{{0, 3}, {0, 2}}},
         .after = {"....N."}, .score = 50 + 200},
    };
    playAll(kCases);
}

// clang-format on

TEST_F(GravityTest, PipesThatLeadInACircleComeToRest) {
    // The pipe's exit leads back to its entrance, straight down in the first board and by two
    // slides round the holes in the second, so without a stop the cells would circle for ever.
    for (const Rows& rows : {Rows{"#R", "#G", "#."}, Rows{"#R", ".#", "#."}}) {
        load({.board = rows, .gravity = Falling, .rules = {{"pipeIn1", "{2,1}"}, {"pipeOut1", "{0,1}"}}});
        EXPECT_TRUE(board().isIdle());
        expectSound();
    }
}

}  // namespace
