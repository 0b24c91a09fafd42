/*
 * Plays small levels and checks what surrounds a move: the frame round the field, hints and
 * reshuffles, timer bombs, goals, bonus time and the score bar. A test loads a board from text
 * rows, swaps {row, column} slots or runs frames, and compares the drawing, the score, the popups
 * or the level's flags. Log entries and the number of random draws reveal steps that the board
 * itself does not show.
 */
#include "board/BoardTest.h"
#include "board/world/GAMEWorld.h"
#include "core/GAMEResManage.h"

namespace {

using engine::InputEvent;
using testing::Contains;
using testing::IsEmpty;

/// From the first frame of a level to its end.
class CourseTest : public BoardTest {
protected:
    static GAMEWorld& world() { return *GAMEWorld::getCurrGameWorld(); }

    // Counts tries, not successes: a board that stays stuck adds an entry for each try, up to the
    // hundred that end a level.
    int reshuffles() { return static_cast<int>(std::ranges::count(_log.take(), "refreshCanMoveCellsPos")); }

    /// The frame in quarters of slots. A straight piece points at the field; corners are lettered by their turn, in
    /// capitals where the field bends in.
    static Rows frameDrawing() {
        const std::pair<GAME_RES_IMG_ID, std::string_view> kSignsByTurn[] = {
            {IMG_PLAY_KUANG_SIDE, "^>v<"}, {IMG_PLAY_KUANG_CORNER_NEI, "abcd"}, {IMG_PLAY_KUANG_CORNER_WAI, "ABCD"}};
        Rows lines(2 * board()._rows + 2, std::string(2 * board()._cols + 2, ' '));
        for (const engine::Node* node : board().children()) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
            // In units of half a slot from the middle of the field, with y upwards. floor() rather
            // than a plain cast keeps -0.5 and 0.5 apart. With three columns, x = -3.5 goes to
            // column 3 + 1 - 4 = 0 and x = 3.5 to column 7.
            const engine::Vec2 quarters = node->position() * (2 / kCellSize.width);
            for (const auto& [picture, signs] : kSignsByTurn) {
                if (!sprite || sprite->texture() != GAMEResManage::getInstance()->getResTexture(picture)) continue;
                lines.at(board()._rows - static_cast<int>(std::floor(quarters.y)))
                    .at(board()._cols + 1 + static_cast<int>(std::floor(quarters.x))) =
                    signs.at(static_cast<int>(sprite->rotation()) / 90);
            }
        }
        return lines;
    }
};

TEST_F(CourseTest, TheFrameRunsRoundTheFieldAndItsHoles) {
    // An empty slot is part of the field, and its lock is ignored.
    LevelFixture{.board = {"#11", "1#1", "1.1"}, .locks = {"x..", "...", ".x."}}.writeTo(_data);
    startLevel(1);
    // The middle hole lies inside the field and gets four capitals. The one in the top left corner
    // moves the outline in by a slot, with one capital where it bends.
    const Rows expected{
        "  cvvvvd",  //
        "  >    <",  //
        "cvC    <",  //
        ">  AB  <",  //
        ">  DC  <",  //
        ">      <",  //
        ">      <",  //
        "b^^^^^^a",
    };
    EXPECT_EQ(frameDrawing(), expected);
}

TEST_F(CourseTest, NothingInterruptsAMoveInAnyOfItsFrames) {
    // Three R make 30, then the G that falls from the top completes a second line at 20 a piece.
    // The OOPO at the right is bait: dragging its last O to the left would make a line, so an
    // accepted touch would change the outcome.
    const BoardCase cascade{.board = {"G#OOPO", "R#####", "BR####", "R#####", "G#####", "G#####"},
                            .swaps = {{{2, 1}, {2, 0}}},
                            .after = {".#OOPO", ".#####", "..####", ".#####", ".#####", "B#####"},
                            .score = 90,
                            .gravity = BoardCase::Falling};
    load(cascade);
    GAMEItems::getInstance()->setItemNeiBuUseTimes(ITEM_HAMMER, 1);
    const auto queueDrag = [this](engine::Vec2 from, engine::Vec2 to) {
        _driver->queueTouch(InputEvent::TouchBegan, from);
        _driver->queueTouch(InputEvent::TouchMoved, to);
        _driver->queueTouch(InputEvent::TouchEnded, to);
    };

    ASSERT_TRUE(_driver->swap({2, 1}, {2, 0}));
    for (int frame = 0; frame < Driver::kMostFramesToSettle && !board().isIdle(); ++frame) {
        queueDrag(*playtest::centerOf({0, 5}), *playtest::centerOf({0, 4}));
        for (const char* name : {"btn_pause", "gold_bag", "item1"}) {
            const engine::Vec2 button = playtest::centerOf(*playtest::frontMostNamed(name));
            queueDrag(button, button);
        }
        _driver->pressBack();
        ASSERT_THAT(state().popups, IsEmpty()) << "frame " << frame;
    }
    expectOutcome(cascade);
    EXPECT_EQ(drawsSoFar(), 0) << "the hammer has picked a target";
}

// Hints and reshuffles

TEST_F(CourseTest, AHintComesAfterThreeAndAHalfSecondsAndThenEveryTwo) {
    load({.board = {"RRGR"}, .hasSpareMove = false});
    const auto isSwollen = [](int col) { return board().getMatrixCellByRowColIndex({0, col})->scale().x > 1; };
    // At 60 frames a second the first hint is due at frame 210, between 205 and 213, and the
    // second at frame 330, between 325 and 333. A hint draws one random number, which is how the
    // second is noticed.
    _driver->runFrames(205);
    EXPECT_EQ(drawsSoFar(), 0);
    _driver->runFrames(8);
    EXPECT_EQ((std::array{isSwollen(0), isSwollen(1), isSwollen(2), isSwollen(3)}),
              (std::array{true, true, false, true}));
    _driver->runFrames(112);
    EXPECT_EQ(drawsSoFar(), 1);
    _driver->runFrames(8);
    EXPECT_EQ(drawsSoFar(), 2);
}

TEST_F(CourseTest, OnlyABoardWithoutAMoveIsReshuffled) {
    // A locked piece may take part in a line but cannot be the one that moves, hence rrGR has a
    // move and RRGr has none. Leaves and nuts can be swapped, rocks cannot. Two specials, or a
    // colour bomb beside a free coloured piece, need no line.
    const std::pair<Rows, bool> kHasMove[] = {
        {{"RRGR"}, true},  {{"RGRR"}, true},  {{"RGR", "#R#"}, true}, {{"R#", "R#", "GR"}, true},
        {{"rrGR"}, true},  {{"RLRR"}, true},  {{"R-G+"}, true},       {{"R", "N", "R", "R"}, true},
        {{"*G"}, true},    {{"**"}, true},    {{"RRGr"}, false},      {{"RR1R"}, false},
        {{"LLRL"}, false}, {{"R~G-"}, false}, {{"*L"}, false},        {{"*g"}, false},
    };
    for (const auto& [rows, hasMove] : kHasMove) {
        load({.board = rows, .gravity = BoardCase::Falling, .hasSpareMove = false});
        EXPECT_EQ(reshuffles() == 0, hasMove) << testing::PrintToString(rows);
    }

    load({.board = {"RRGR"}, .gravity = BoardCase::Falling, .bars = {"...<"}, .hasSpareMove = false});
    EXPECT_GT(reshuffles(), 0);
}

TEST_F(CourseTest, AReshuffleIsRepeatableAndLeavesFixedCellsInPlace) {
    // At first two pieces part the left R from the pair. Exchanging R and G leaves RBRR, which has
    // a move, while the nut, the locked o and the timer bomb keep their slots.
    const BoardCase stuck{.board = {"NRGBRRoY!"}, .after = {"NGRBRRoY!"}, .hasSpareMove = false};
    load(stuck);
    expectOutcome(stuck);
    EXPECT_EQ(reshuffles(), 1);
}

TEST_F(CourseTest, AHundredReshufflesInVainEndTheLevelAsItsGoalsStand) {
    load({.board = {"RGB"}, .hasSpareMove = false});
    EXPECT_EQ(reshuffles(), 100);
    EXPECT_TRUE(level().over);

    // The line meets the goal and leaves a single G without a move, so the level must end as won.
    load({.board = {"RRGR"}, .rules = {{"target1", "normal1"}, {"num1", "3"}}, .hasSpareMove = false});
    swap({0, 3}, {0, 2});
    EXPECT_TRUE(level().won);
    EXPECT_FALSE(level().over);
}

TEST_F(CourseTest, ACascadeWithoutEndEndsTheLevel) {
    // Nothing but R drops, so the refilled slots form the same line again and again until the game
    // itself stops it.
    load({.board = {"RRGR"}, .gravity = BoardCase::Refilled, .rules = {{"drop1", "normal1"}}, .hasSpareMove = false});
    swap({0, 3}, {0, 2});
    EXPECT_TRUE(level().over);
    EXPECT_THAT(_log.take(), testing::Contains("level 1: what drops makes lines without end"));
}

// Timer bombs

TEST_F(CourseTest, TimerBombsLoseTheLevelOnceUnlessTheyAreDestroyed) {
    // Timers go to the bombs from left to right. The first would go off with the first move but is
    // part of its line. The other two run out together in the second counted move, which may still
    // cost no more than one life.
    load({.board = {"R!RGR#BBOB#G!#O!"}, .rules = {{"bombTimer1", "1"}, {"bombTimer2", "2"}, {"bombTimer3", "2"}}});
    swap({0, 3}, {0, 2});
    swap({0, 6}, {0, 7});
    EXPECT_FALSE(level().over) << "a swap that is taken back does not count";

    swap({0, 8}, {0, 7});
    EXPECT_EQ(state().popups, Names{"GAMELayerPlayFail"});
    EXPECT_EQ(state().lives, 4);
    world().gameWin();
    EXPECT_FALSE(level().won);
}

TEST_F(CourseTest, MovesAreNotOfferedToSomeoneWhoseBombIsGoingOff) {
    // The single move is used up in both rounds. With 2 the bomb has one move left and the offer
    // appears; with 1 it goes off in that move and the loss takes the offer's place.
    for (const auto& [timer, popup] : {std::pair{"2", "GAMELayerPlayNoMoves"}, {"1", "GAMELayerPlayFail"}}) {
        load({.board = {"RRGR#B!"}, .rules = {{"move", "1"}, {"bombTimer1", timer}}});
        swap({0, 3}, {0, 2});
        EXPECT_EQ(state().popups, Names{popup});
    }
}

// Goals, score and the win

TEST_F(CourseTest, BonusTimeSetsOffTheSpecialsAndTurnsTheMovesIntoStars) {
    const struct {
        const char* what;
        const char* lowerRow;
        const char* moves;
        Rows after;
        int bonus;
    } kCases[] = {
        {"the last move wins at once", "B-BOB", "1", {"...G", "B-BOB"}, 0},
        {"each star makes a row sweeper", "BBOB", "3", {"...G", "...."}, 2 * 2500 + 40 + 400},
        {"specials go first", "B-BOB", "2", {"....", "...."}, 240 + 2500 + 210},
        {"four stars a volley, while there are pieces", "BBOB", "9", {"....", "...."}, 5 * (2500 + 210)},
    };
    // The opening line scores 30 and meets the goal. A move that is left becomes a star of 2500
    // and turns a piece into a sweeper, worth 10 + 200 when it clears just itself. Of nine moves
    // eight are left but only five pieces, so five stars count and the other three moves lapse.
    for (const auto& [what, lowerRow, moves, after, bonus] : kCases) {
        SCOPED_TRACE(what);
        load({.board = {"RRGR", lowerRow},
              .rules = {{"move", moves}, {"target1", "normal1"}, {"num1", "3"}},
              .hasSpareMove = false});
        swap({0, 3}, {0, 2});
        EXPECT_EQ(drawing(), after);
        EXPECT_EQ(level().score, 30 + bonus);
        EXPECT_EQ(level().moves, 0);
        EXPECT_THAT(state().popups, Contains("GAMELayerPlayWin"));
    }
}

TEST_F(CourseTest, GoalsStopAtTheirNeedAndTheirLabelsOnlyCountDown) {
    // The last icon of the longer line is counted before those of the shorter one, and lands after them.
    load({.board = {"RRRRR#RRR"},
          .rules = {{"target1", "normal1"}, {"num1", "9"}, {"target2", "normal1"}, {"num2", "2"}},
          .keepsLines = true});
    std::vector<int> shown;
    for (int frame = 0; frame < 2 * Driver::kFramesPerSecond; ++frame) {
        shown.push_back(std::stoi(level().goals[0].label));
        _driver->runFrames(1);
    }
    EXPECT_EQ(shown.front(), 9);
    EXPECT_EQ(shown.back(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(shown, std::greater())) << testing::PrintToString(shown);
    EXPECT_EQ(level().goals[1].got, 2);
    EXPECT_FALSE(level().won);
}

TEST_F(CourseTest, TheScoreBarFillsTowardsItsStars) {
    // With a score of 30, a full score of 120 gives 25 percent, and the star for 15 points sits at
    // 15 / 120 = 0.125 of the bar. At 20 the fill is capped at 100, and at 0 there must be no
    // division.
    const struct {
        const char* fullScore;
        float percent;
        float firstStarAt;
    } kCases[] = {{"120", 25, 0.125F}, {"20", 100, 0.75F}, {"0", 0, 0}};
    for (const auto& [fullScore, percent, firstStarAt] : kCases) {
        load({.board = {"RRGR"}, .rules = {{"starScore1", "15"}, {"starScoreMax", fullScore}}});
        swap({0, 3}, {0, 2});
        auto& bar = dynamic_cast<engine::LoadingBar&>(*playtest::frontMostNamed("score_bar"));
        EXPECT_FLOAT_EQ(bar.percent(), percent) << fullScore;
        EXPECT_FLOAT_EQ(bar.find("star1")->position().x, firstStarAt * bar.size().width) << fullScore;
        EXPECT_EQ(text("score_num"), "30");
    }
}

}  // namespace
