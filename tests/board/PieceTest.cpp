/*
 * Plays tables of boards to check swaps, lines and the special pieces they leave, what those do
 * alone or combined, and how locks, colour balls and mystery pieces behave. A score is written as
 * pieces times their rate plus the extras for blasts and combinations, so the sums show which rate
 * applied and how often something fired. The last two tests cover rewards outside the board and a
 * finger that stays down.
 */
#include "board/BoardTest.h"

namespace {

using PieceTest = BoardTest;

// clang-format off

TEST_F(PieceTest, ASwapThatMakesNothingCostsNothing) {
    // Most of these swaps would complete a line if they were allowed, so a board that stays as it
    // was shows the refusal. The locked piece and the bar are tried from both sides, since a drag
    // may start on either slot.
    const BoardCase kCases[] = {
        {.what = "no line", .board = {"RGBY"}, .swaps = {{{0, 0}, {0, 1}}}},
        {.what = "two slots apart", .board = {"RRGBR"}, .swaps = {{{0, 4}, {0, 2}}}},
        {.what = "diagonally", .board = {"RRG#", "###R"}, .swaps = {{{1, 3}, {0, 2}}}, .gravity = BoardCase::Falling},
        {.what = "a locked piece", .board = {"RRGr"}, .swaps = {{{0, 3}, {0, 2}}, {{0, 2}, {0, 3}}}},
        {.what = "a rock", .board = {"RR1R"}, .swaps = {{{0, 3}, {0, 2}}}},
        {.what = "across a bar", .board = {"RRGR"}, .swaps = {{{0, 3}, {0, 2}}, {{0, 2}, {0, 3}}},
         .gravity = BoardCase::Falling, .bars = {"..>."}},
        {.what = "a sweeper with a plain piece, a mystery piece or a timer bomb", .board = {"RG-B~#R-B!"},
         .swaps = {{{0, 1}, {0, 0}}, {{0, 1}, {0, 2}}, {{0, 4}, {0, 5}}}},
        {.what = "a colour bomb with a leaf", .board = {"*L"}, .swaps = {{{0, 0}, {0, 1}}}},
    };
    playAll(kCases);
}

TEST_F(PieceTest, LinesGoAndLeaveTheSpecialsThatTheyEarn) {
    // The rate for a piece grows with the shape: 10 for three, 15 for four, 20 for a T and 25 for
    // five. A new special lands on the swapped slot, or on the third of four when nothing was
    // swapped. The moved sweeper fires instead, so the new one goes to {0,0}, and with G and B
    // swept six pieces count at 15. Four timer bombs leave no piece to change and stay at 10. In a
    // cascade the second line pays 20 a piece, even for four.
    const BoardCase kCases[] = {
        {.what = "three across", .board = {"RRGR"}, .swaps = {{{0, 3}, {0, 2}}},
         .after = {"...G"}, .score = 30, .collected = {{"normal1", 3}, {"normal3", 0}}},
        {.what = "a line for each swapped piece", .board = {"RG", "GR", "RG"}, .swaps = {{{1, 0}, {1, 1}}},
         .after = {"..", "..", ".."}, .score = 60},
        {.what = "four down leave a row sweeper", .board = {"R#", "GR", "R#", "R#"}, .swaps = {{{1, 1}, {1, 0}}},
         .after = {".#", "R-G", ".#", ".#"}, .score = 4 * 15, .collected = {{"normal1", 4}}},
        {.what = "four across leave a column sweeper", .board = {"#R##", "RGRR"}, .swaps = {{{1, 1}, {0, 1}}},
         .after = {"#.##", "GR|.."}, .score = 4 * 15, .gravity = BoardCase::Falling},
        {.what = "four without a swap leave it on the third", .board = {"RRRR"},
         .after = {"..R|."}, .score = 4 * 15, .keepsLines = true},
        {.what = "five leave a colour bomb", .board = {"R#", "R#", "GR", "R#", "R#"}, .swaps = {{{2, 1}, {2, 0}}},
         .after = {".#", ".#", "*G", ".#", ".#"}, .score = 5 * 25},
        {.what = "a T leaves an area bomb", .board = {"##R#", "RRGR", "##R#"}, .swaps = {{{1, 3}, {1, 2}}},
         .after = {"##.#", "..R+G", "##.#"}, .score = 5 * 20},
        {.what = "an H is one group", .board = {"R###R", "RRRRR", "R###R"},
         .after = {".###.", "*....", ".###."}, .score = 9 * 25, .keepsLines = true},
        {.what = "a moved special fires, and the first plain piece takes the new one",
         .board = {"R##", "GR-B", "R##", "R##"}, .swaps = {{{1, 1}, {1, 0}}},
         .after = {"R-##", "...", ".##", ".##"}, .score = 6 * 15 + 200},
        {.what = "four specials earn nothing", .board = {"R!#", "GR!", "R!#", "R!#"}, .swaps = {{{1, 1}, {1, 0}}},
         .after = {".#", ".G", ".#", ".#"}, .score = 40},
        {.what = "a cascade's counter replaces the rate",
         .board = {"G#", "G#", "R#", "BR", "R#", "G#", "G#"}, .swaps = {{{3, 1}, {3, 0}}},
         .after = {".#", ".#", ".#", "..", ".#", "B#", "G-#"}, .score = 30 + 4 * 20, .gravity = BoardCase::Falling},
        {.what = "a starting line is dealt again, but for its specials and locks", .board = {"R-rR"},
         .after = {"R-gG"}, .rules = {{"drop1", "normal3"}}},
    };
    playAll(kCases);
}

TEST_F(PieceTest, SpecialsFireWhenTheyAreDestroyed) {
    // A blast adds its own sum, 200 for a sweeper and 240 for an area bomb, to 10 for each piece
    // it clears. In the corner the area bomb reaches four slots, and the third R of the line makes
    // the fifth piece. The swept colour bomb has O above and B below; one draw picks O, and the O
    // at the far end goes as well. Its 300 stands in place of the usual 10.
    const BoardCase kCases[] = {
        {.what = "a row sweeper", .board = {"OBRR-GRB"}, .swaps = {{{0, 5}, {0, 4}}},
         .after = {"......."}, .score = 70 + 200, .collected = {{"hengShuXiao", 1}, {"normal1", 3}}},
        {.what = "a column sweeper, across a hole",
         .board = {"#B##", "RR|GR", "####", "#O##"}, .swaps = {{{1, 3}, {1, 2}}},
         .after = {"#.##", "...G", "####", "#.##"}, .score = 50 + 200},
        {.what = "an area bomb in a corner", .board = {"R+RGR", "BOB#", "OB##"}, .swaps = {{{0, 3}, {0, 2}}},
         .after = {"...G", "..B#", "OB##"}, .score = 50 + 240, .collected = {{"fangXingXiao", 1}}},
        {.what = "a swept colour bomb picks among its neighbours",
         .board = {"O###O", "RR-GR*", "B###B"}, .swaps = {{{1, 3}, {1, 2}}},
         .after = {".###.", ".....", "B###B"}, .score = 60 + 200 + 300, .draws = 1, .collected = {{"5xiao", 1}}},
        {.what = "a mystery piece follows the level's ratios", .board = {"R~RGR"}, .swaps = {{{0, 3}, {0, 2}}},
         .after = {"R+..G"}, .score = 30, .draws = 1, .rules = {{"shenMiRatios", "0.01,0.01,0.1,0.88"}}},
        {.what = "its last ratio takes the rest", .board = {"R~RGR"}, .swaps = {{{0, 3}, {0, 2}}},
         .after = {"*..G"}, .score = 30, .draws = 1, .rules = {{"shenMiRatios", "0,0,0,0"}}},
        {.what = "without ratios it draws again", .board = {"R~RGR"}, .swaps = {{{0, 3}, {0, 2}}},
         .after = {"R|..G"}, .score = 30, .draws = 2},
    };
    playAll(kCases);
}

TEST_F(PieceTest, TwoSweepersOrAreaBombsCombine) {
    // Combined specials set a higher rate: 30 for two sweepers, 35 for a sweeper with an area
    // bomb, 40 for two area bombs. Both blasts and a bonus are added, as in 6 * 30 + 400 + 500.
    // The two area bombs at {3,3} and {3,4} clear rows 1 to 6 and columns 1 to 6, two rows up but
    // three down. Holes fill most of that square, so eight pieces count.
    const BoardCase kCases[] = {
        {.what = "two sweepers", .board = {"#OO#", "BR-G|B", "#OO#"}, .swaps = {{{1, 1}, {1, 2}}},
         .after = {"#.O#", "....", "#.O#"}, .score = 6 * 30 + 400 + 500, .collected = {{"hengShuJiaHengShu", 1}}},
        {.what = "a sweeper and an area bomb clear three lines along the swap",
         .board = {"BOBOB", "OBOBO", "BR-G+OB", "OBOBO", "BOBOB"}, .swaps = {{{2, 1}, {2, 2}}},
         .after = {"BOBOB", ".....", ".....", ".....", "BOBOB"}, .score = 15 * 35 + 440 + 1000,
         .collected = {{"hengShuJiaFangXing", 1}}},
        {.what = "or four columns across it", .board = {"BOBOBO", "OBG+R|OB", "BOBOBO"}, .swaps = {{{1, 2}, {1, 3}}},
         .after = {"B....O", "O....B", "B....O"}, .score = 12 * 35 + 440 + 1000},
        {.what = "or four rows", .board = {"B", "O", "R-", "G+", "B", "O"}, .swaps = {{{2, 0}, {3, 0}}},
         .after = {".", ".", ".", ".", "B", "O"}, .score = 4 * 35 + 440 + 1000, .gravity = BoardCase::Falling},
        {.what = "two area bombs clear six by six, off centre",
         .board = {"BOBOBOBO", "OB####OB", "B######O", "OB#R+G+#OB", "B######O", "O######B", "BO####BO", "OBOBOBOB"},
         .swaps = {{{3, 3}, {3, 4}}},
         .after = {"BOBOBOBO", "O.####.B", "B######O", "O.#..#.B", "B######O", "O######B", "B.####.O", "OBOBOBOB"},
         .score = 8 * 40 + 480 + 1500, .collected = {{"fangXingJiaFangXing", 1}}},
        {.what = "a virus that they destroy stops the spread", .board = {"R-G-#V", "####", "VB##"},
         .swaps = {{{0, 0}, {0, 1}}}, .after = {"..#.", "####", "VB##"}, .score = 2 * 230 + 300 + 500},
        {.what = "the last move's cascade does not replace their rate",
         .board = {"G#R-G-", "R###", "BR##", "R###", "G###", "G###"}, .swaps = {{{2, 1}, {2, 0}}, {{0, 2}, {0, 3}}},
         .after = {".#..", ".###", "..##", ".###", ".###", "B###"}, .score = 30 + 60 + 2 * 230 + 500,
         .gravity = BoardCase::Falling},
    };
    playAll(kCases);
}

TEST_F(PieceTest, AColourBombCombinesWithAnyPiece) {
    // With a plain piece the bomb pays 750 and 25 for each piece of its colour; the locked r loses
    // just its lock, for ten times that rate. In the second case the sweeper reaches R! and the
    // last R before their beams do, and each still counts once. Two bombs hit everything at a rate
    // of 50: four locks and a rock at 500 each and the B at 50, while the nut stays.
    const BoardCase kCases[] = {
        {.what = "a plain piece", .board = {"*RGRBr"}, .swaps = {{{0, 0}, {0, 1}}},
         .after = {"..G.BR"}, .score = 750 + 2 * 25 + 250},
        {.what = "a piece that is swept before its beam lands counts once", .board = {"R!*BR-R"},
         .swaps = {{{0, 0}, {0, 1}}}, .after = {"....."}, .score = 750 + 4 * 25 + 200, .collected = {{"normal1", 3}}},
        {.what = "a sweeper turns its colour into sweepers, which fire through locks",
         .board = {"*R|BO", "O#rO", "##B#"}, .swaps = {{{0, 0}, {0, 1}}},
         .after = {"....", "O#.O", "##.#"}, .score = 1200 + 5 * 40 + 400 + 2000, .draws = 2,
         .collected = {{"hengShuJiaWuXiao", 1}, {"hengShuXiao", 2}}},
        {.what = "an area bomb likewise", .board = {"*R+BOBRBO"}, .swaps = {{{0, 1}, {0, 0}}},
         .after = {"..BO...O"}, .score = 1200 + 4 * 40 + 480 + 2500, .collected = {{"fangXingJiaWuXiao", 1}}},
        {.what = "another colour bomb hits everything once", .board = {"**rrgr2BN"}, .swaps = {{{0, 0}, {0, 1}}},
         .after = {"..RRGR3.N"}, .score = 2 * 1500 + 5 * 500 + 50 + 5000, .collected = {{"wuXiaoJiaWuXiao", 1}},
         .hasSpareMove = false},
    };
    playAll(kCases);
}

TEST_F(PieceTest, ALockTakesTheFirstDestruction) {
    // A hit that opens a lock is spent on it. In the second case the line and the sweep both reach
    // the locked piece in one move, and it still survives, unlocked.
    const BoardCase kCases[] = {
        {.what = "in a line", .board = {"rRGR"}, .swaps = {{{0, 3}, {0, 2}}},
         .after = {"R..G"}, .score = 100 + 20, .collected = {{"normal1", 2}}},
        {.what = "a line and its sweep are one", .board = {"rR-GR"}, .swaps = {{{0, 3}, {0, 2}}},
         .after = {"R..."}, .score = 100 + 30 + 200},
    };
    playAll(kCases);
}

TEST_F(PieceTest, AColourBallChangesAfterEveryMove) {
    const LevelFixture::Properties redAndGreen{{"drop1", "normal1"}, {"drop2", "normal3"}};
    // With two colours to drop, a draw that gives the old colour is repeated, hence two draws for
    // one change. In the second case G would complete GGG, so the ball has to change again and
    // ends as R; the seven draws show that it did not simply stay.
    const BoardCase kCases[] = {
        {.what = "to another colour", .board = {"R@#BBOB"}, .swaps = {{{0, 5}, {0, 4}}},
         .after = {"G@#...O"}, .score = 30, .draws = 2, .rules = redAndGreen},
        {.what = "and again when that makes a line", .board = {"GGR@#BBOB"}, .swaps = {{{0, 7}, {0, 6}}},
         .after = {"GGR@#...O"}, .score = 30, .draws = 7, .rules = redAndGreen},
        {.what = "unless no other colour drops", .board = {"R@#BBOB"}, .swaps = {{{0, 5}, {0, 4}}},
         .after = {"R@#...O"}, .score = 30, .rules = {{"drop1", "normal1"}, {"drop2", "normal1"}}},
    };
    playAll(kCases);
}

// clang-format on

TEST_F(PieceTest, MysteryPiecesMayHoldAGemOrGold) {
    // The first four kinds have no share, so the pieces can hold nothing but a gem or gold. One of
    // each turns up, and neither leaves a piece on the board.
    load({.board = {"R~R~GR"}, .rules = {{"shenMiRatios", "0,0,0,0,0.1,0.9"}}});
    swap({0, 3}, {0, 2});
    EXPECT_EQ(drawing(), Rows{"...G"});
    EXPECT_EQ(state().gems, kFirstGems + 1);
    EXPECT_EQ(state().gold, kFirstGold + 1000);
}

TEST_F(PieceTest, AFingerThatStaysDownAfterACombinationSwapsNothingMore) {
    load({.board = {"R-G-", "BO"}, .gravity = BoardCase::Refilled});
    _driver->queueTouch(engine::InputEvent::TouchBegan, *playtest::centerOf({0, 0}));
    _driver->queueTouch(engine::InputEvent::TouchMoved, *playtest::centerOf({0, 1}));
    settle();
    // No TouchEnded has been sent, so the finger is still down from {0,0}, and {1,0} is the slot
    // right below it. The sweepers there are gone and a new R has taken the slot, which this drag
    // must not move.
    _driver->queueTouch(engine::InputEvent::TouchMoved, *playtest::centerOf({1, 0}));
    // One frame is enough, and settling would hide a mistake: no swap on this board makes a line,
    // so a wrong one would be taken back before the drawing is compared.
    _driver->runFrames(1);
    EXPECT_EQ(drawing(), (Rows{"RG", "BO"}));
}

}  // namespace
