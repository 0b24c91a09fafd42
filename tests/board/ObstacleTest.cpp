/*
 * Plays tables of boards with glass, rocks, leaves, viruses, eggs, insects, the animal and
 * conveyors, and checks what a hit does to them and what they do after a move. Scores are written
 * as sums, so that a hit counted twice or left out shows. The last test steps in by hand between
 * the choice of a target and its capture, which a table cannot do.
 */
#include "board/BoardTest.h"
#include "board/cells/InfectiousCell.h"
#include "core/GameEvents.h"
#include "engine/event/EventDispatcher.h"

namespace {

using ObstacleTest = BoardTest;

// clang-format off

TEST_F(ObstacleTest, GlassBreaksUnderDestroyedPieces) {
    // Glass pays 100 times the line's rate for a piece: 1000 at 10 and 1500 at 15. In the first
    // case two layers break and are reported twice, hence 4 * 1000. In the last the rock and the
    // lock take the hit, 100 each, and the glass below them stays whole.
    const BoardCase kCases[] = {
        {.what = "a layer at a time, and the piece reports its points again", .board = {"RRGR"},
         .swaps = {{{0, 3}, {0, 2}}}, .after = {"...G"}, .score = 30 + 4 * 1000, .collected = {{"boLi2", 1}},
         .glass = {"=-.-"}, .glassAfter = {"-..-"}},
        {.what = "under a new special it counts once", .board = {"R#", "GR", "R#", "R#"}, .swaps = {{{1, 1}, {1, 0}}},
         .after = {".#", "R-G", ".#", ".#"}, .score = 60 + 1500,
         .glass = {"..", "-.", "..", ".."}, .glassAfter = {"..", "..", "..", ".."}},
        {.what = "under a rock or a lock it is safe", .board = {"5RrGR"}, .swaps = {{{0, 4}, {0, 3}}},
         .after = {"..R.G"}, .score = 20 + 100 + 100, .collected = {{"yanShi5", 1}},
         .glass = {"-.-.."}, .glassAfter = {"-.-.."}},
    };
    playAll(kCases);
}

TEST_F(ObstacleTest, RocksTakeOneHitAtATimeAndLeavesStopSweeps) {
    // A rock's digit rises by one with a hit, and after 5 it is gone. The first rock has two
    // destroyed pieces beside it and still goes from 1 to 2 only. In the last case both leaves go,
    // 100 each, but the sweep stops there and spares the B behind them.
    const BoardCase kCases[] = {
        {.what = "a rock beside two pieces", .board = {"#1R#", "RRGR", "##R#"}, .swaps = {{{1, 3}, {1, 2}}},
         .after = {"#2.#", "..R+G", "##.#"}, .score = 100 + 200},
        {.what = "a sweep goes on past a rock", .board = {"RR-GR#3#B"}, .swaps = {{{0, 3}, {0, 2}}},
         .after = {"....#4#."}, .score = 50 + 200 + 100},
        {.what = "a leaf is swapped, and goes at its first hit", .board = {"RRLR"}, .swaps = {{{0, 2}, {0, 3}}},
         .after = {"...."}, .score = 30 + 100, .collected = {{"yeZi", 1}}},
        {.what = "a leaf ends a sweep, even when a neighbour has removed it", .board = {"BLR-RGRLB"},
         .swaps = {{{0, 5}, {0, 4}}}, .after = {"B......B"}, .score = 40 + 200 + 200},
    };
    playAll(kCases);
}

TEST_F(ObstacleTest, OneVirusSpreadsAfterAMoveThatHasDestroyedNone) {
    const BoardCase::Swap line{{0, 3}, {0, 2}};
    // The first line stands apart from the viruses, so their spread is all that changes the rest.
    // One draw picks the neighbour. A second is needed when a virus has to be picked too, as among
    // the three that reach only specials. A locked piece and a colour bomb wall a virus in.
    const BoardCase kCases[] = {
        {.what = "a destroyed one stops viruses and generators", .board = {"RRGR#VB#QB", "V#########"},
         .swaps = {line}, .after = {"...G#VB#QB", ".#########"}, .score = 130, .collected = {{"bingDu", 1}}},
        {.what = "to a random neighbour", .board = {"RRGR#B#", "####OVG"}, .swaps = {line},
         .after = {"...G#B#", "####VVG"}, .score = 30, .draws = 1},
        {.what = "the first beside a plain piece", .board = {"RRGR#B-V#VO#VO"}, .swaps = {line},
         .after = {"...G#B-V#VV#VO"}, .score = 30, .draws = 1},
        {.what = "a random one when they reach only specials", .board = {"RRGR#VB-#VO-#VG-"}, .swaps = {line},
         .after = {"...G#VB-#VV#VG-"}, .score = 30, .draws = 2},
        {.what = "a generator when they are walled in", .board = {"RRGR#bV*#QO"}, .swaps = {line},
         .after = {"...G#bV*#QV"}, .score = 30, .draws = 2},
        {.what = "a walled-in one tries on every still frame, of which a played move has one",
         .board = {"RRGR#BBOB#V"}, .swaps = {line, {{0, 8}, {0, 7}}},
         .after = {"...G#...O#V"}, .score = 60, .draws = 2},
    };
    playAll(kCases);
}

TEST_F(ObstacleTest, EggsHatchAndInsectsEatUnlessTheyAreHit) {
    // The egg has an R line waiting on its left, on its right and below, so three swaps hit it one
    // at a time. After the third the insect eats the G at {0,0}, which brings neither points nor
    // progress for the normal3 goal.
    const Rows nest{"RGRRERRGR", "####R####", "####R####", "####GR###"};
    const BoardCase::Swap left{{0, 0}, {0, 1}};
    const BoardCase::Swap right{{0, 8}, {0, 7}};
    const Rows threeLines{"IRRGR#BBNB#OONO"};
    // The first line touches the insect and the other two lie beyond holes. The nuts in them are
    // not eaten, so the G that the first swap leaves is the only prey when the insect jumps after
    // the third move.
    const std::vector<BoardCase::Swap> hitThenMisses{{{0, 4}, {0, 3}}, {{0, 9}, {0, 8}}, {{0, 14}, {0, 13}}};
    const BoardCase kCases[] = {
        {.what = "two hits crack an egg", .board = nest, .swaps = {left, right},
         .after = {"G...D...G", "####R####", "####R####", "####GR###"}, .score = 60},
        {.what = "the third hatches it, and it jumps at once", .board = nest, .swaps = {left, right, {{3, 5}, {3, 4}}},
         .after = {"I.......G", "####.####", "####.####", "####.G###"}, .score = 90, .draws = 1,
         .collected = {{"normal3", 0}}},
        {.what = "a hit stuns it, and the next kills it", .board = {"RGRRIRRGR"}, .swaps = {left, right},
         .after = {"G.......G"}, .score = 60 + 1000, .collected = {{"chongZi", 1}}},
        {.what = "two hits at once only stun it", .board = {"IR-RGR"}, .swaps = {{{0, 4}, {0, 3}}},
         .after = {"I...."}, .score = 40 + 200},
        {.what = "it recovers for one move, and jumps after the next", .board = threeLines, .swaps = hitThenMisses,
         .after = {"....I#...N#...N"}, .score = 90, .draws = 1},
        {.what = "a timer bomb that it eats does not go off", .board = {"IR!#BBOB#G"}, .swaps = {{{0, 6}, {0, 5}}},
         .after = {".I#...O#G"}, .score = 30, .draws = 1, .rules = {{"bombTimer1", "1"}}},
    };
    playAll(kCases);
}

TEST_F(ObstacleTest, TheAnimalTakesEveryNeighbourButOneBlastAMove) {
    const Rows sweeps{"RR-GR#AA", "BB-OB#AA"};
    // Two pieces destroyed beneath the animal are two hits and use up a health of 2. A sweep
    // counts once, whether it crosses both columns or also destroys a piece beside the animal, so
    // it takes a second move to free it.
    const BoardCase kCases[] = {
        {.what = "two pieces at its side", .board = {"AA##", "AA##", "RRGR"}, .swaps = {{{2, 3}, {2, 2}}},
         .after = {"..##", "..##", "...G"}, .score = 30 + 5000, .collected = {{"animal", 1}},
         .rules = {{"bossHealth", "2"}}},
        {.what = "a sweep through both its columns", .board = sweeps, .swaps = {{{0, 3}, {0, 2}}},
         .after = {"....#AA", "BB-OB#AA"}, .score = 240, .rules = {{"bossHealth", "2"}}},
        {.what = "and another in the next move", .board = sweeps, .swaps = {{{0, 3}, {0, 2}}, {{1, 3}, {1, 2}}},
         .after = {"....#..", "....#.."}, .score = 480 + 5000, .rules = {{"bossHealth", "2"}}},
        {.what = "a sweep after a neighbour", .board = {"RR-GRAA", "####AA"}, .swaps = {{{0, 3}, {0, 2}}},
         .after = {"....AA", "####AA"}, .score = 240, .rules = {{"bossHealth", "2"}}},
        {.what = "without health it is freed once", .board = {"AA##", "AA##", "RRGR"}, .swaps = {{{2, 3}, {2, 2}}},
         .after = {"..##", "..##", "...G"}, .score = 30 + 5000, .collected = {{"animal", 1}},
         .rules = {{"bossHealth", "0"}}},
    };
    playAll(kCases);
}

TEST_F(ObstacleTest, AConveyorMovesOnceAMove) {
    // The belt moves after the line has gone. In the second case that brings the last B beside the
    // other two, and their line scores 20 a piece as the second step of the cascade.
    const BoardCase kCases[] = {
        {.what = "whatever lies on it, and from its end to its start", .board = {"RRGR#b1.O"},
         .swaps = {{{0, 3}, {0, 2}}}, .after = {"...G#Ob1."}, .score = 30,
         .conveyor = {{0, 5}, {0, 6}, {0, 7}, {0, 8}}},
        {.what = "its lines are a cascade of that move", .board = {"RRGR#BBOB"}, .swaps = {{{0, 3}, {0, 2}}},
         .after = {"...G#...O"}, .score = 30 + 60, .conveyor = {{0, 7}, {0, 8}}},
    };
    playAll(kCases);
}

// clang-format on

TEST_F(ObstacleTest, ATargetThatHasGoneMeanwhileIsLeftAlone) {
    // Call this between the choice of a target and its capture. The nut then lies in the chosen
    // slot, and the virus or insect must not take it in the target's place.
    const auto replaceTargetByNut = [this](GAMEMatrixCell& target) {
        target.destroyDirectlly({});
        board().placeCell(GAMEMatrixCell::create("nut"), {0, 1});
        settle();
        expectSound();
    };

    load({.board = {"VB"}});
    ASSERT_TRUE(static_cast<InfectiousCell*>(board().getMatrixCellByRowColIndex({0, 0}))->newBingDu());
    replaceTargetByNut(*board().getMatrixCellByRowColIndex({0, 1}));
    EXPECT_EQ(drawing(), Rows{"VN"});

    load({.board = {"IB"}});
    // Fetched before the jump, because during it both slots are drawn as empty and the prey can no
    // longer be looked up there.
    GAMEMatrixCell& prey = *board().getMatrixCellByRowColIndex({0, 1});
    engine::events().send(EVENT_AFTER_USE_MOVE);
    ASSERT_EQ(drawing(), Rows{".."});
    replaceTargetByNut(prey);
    EXPECT_EQ(drawing(), Rows{"IN"});
}

}  // namespace
