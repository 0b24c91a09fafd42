/*
 * Writes small TMX levels into the data folder, loads them through the level model and compares
 * its fields with what was written. The model outlives each load, so the tests also check what a
 * second load resets and that a refused file leaves the level before it in place. A refusal shows
 * twice, as a false result and as one line in the log.
 */
#include "data/LevelFile.h"
#include "support/LevelFixture.h"
#include "support/ServicesTest.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FloatEq;
using testing::HasSubstr;
using testing::Pointwise;

class LevelTest : public ServicesTest {
protected:
    // Files are numbered from 1 and levels from 0, so file 204 is level 203. Gives false when the
    // level is refused.
    bool load(const LevelFixture& file, int number = 1) {
        file.writeTo(_data, number);
        return level().setCurrLevel(number - 1);
    }

    // A full board without a match or a hole, for tests in which only the other parts of the file
    // matter.
    const LevelFixture::Rows _square{"RGB", "GBR", "BRG"};
};

TEST_F(LevelTest, AFileFillsTheModel) {
    // Slots are written as row and column, and cells are counted row by row: in this board of
    // three columns index 3 is {1,0}, where the glass lies.
    ASSERT_TRUE(
        load({.board = {"R#N", "?.1"},
              .properties = {{"move", "20"},
                             {"target1", "nut"},
                             {"num1", "2"},
                             {"target3", "boLi2"},
                             {"num3", "7"},
                             {"pipeIn1", "{0,2}"},
                             {"pipeOut1", "{1,0}"},
                             {"specialDropPos1", "{0,0}"},
                             {"specialDrop1", "nut,random"},
                             {"starScore2", "3000"}},
              .glass = {"...", "=.."},
              .objects = {{"firstNoFreshCells", {{{1, 2}}}}, {"path2", LevelFixture::conveyor({{1, 0}, {1, 1}})}}},
             204));
    EXPECT_EQ(level()._currLevel, 203);
    EXPECT_EQ(level()._rows, 2);
    EXPECT_EQ(level()._moves, 20);
    EXPECT_THAT(level()._cellCreateStrs, ElementsAre("normal1", "null", "nut", "random", "nothing", "yanShi1"));
    EXPECT_EQ(level().getSecondCellCreateStr(3), "boLi1");
    EXPECT_EQ(level().getStateLayerCreateStr(3), "nothing");
    // The numbers in the file may have gaps: target 3 moves up to second place, and its count
    // moves with it.
    EXPECT_THAT(level()._targetTypes, ElementsAre("nut", "boLi2"));
    EXPECT_THAT(level()._targetNums, ElementsAre(2, 7));
    EXPECT_THAT(level()._pipeInPositions, ElementsAre(Slot{0, 2}));
    EXPECT_THAT(level()._specialDrops, ElementsAre(ElementsAre("nut", "random")));
    // A drop position without ratios still gets a list, an empty one, so that the two lists stay
    // in step.
    EXPECT_THAT(level()._specialDropRatios, ElementsAre(ElementsAre()));
    EXPECT_THAT(level()._firstNoFreshCells, ElementsAre(Slot{1, 2}));
    ASSERT_EQ(level()._paths.size(), 1);
    EXPECT_EQ(level()._paths[0][0].next(), (Slot{1, 1}));
    EXPECT_TRUE(level()._paths[0][1].isEnd);
    EXPECT_FALSE(level().setCurrLevel(204));

    // A bare board names none of the properties, so what the first file set must go back to its
    // default instead of leaking into this level.
    ASSERT_TRUE(load({_square}));
    EXPECT_EQ(level()._moves, 0);
    EXPECT_EQ(level()._bossHealth, 10);
    EXPECT_TRUE(level()._paths.empty());
    EXPECT_EQ(level()._fixPosCellsWhenRefresh.size(), 8);
    EXPECT_EQ(GAMEDataManager::_dataStar->_starScore2, 3000) << "a score that is not named stays";
}

TEST_F(LevelTest, MissingDropRatiosShareWhatIsLeft) {
    // What the named ratios leave of 1 is split among the drops that have none, so 0.5 gives two
    // of them 0.25 each, and a sum of 1.2 leaves 0. A ratio written as 0 gets the share too,
    // though it does not count in the split, but only if some ratio is missing; in the last case
    // it stays 0.
    const std::pair<LevelFixture::Properties, std::vector<float>> kCases[] = {
        {{{"ratio1", "0.5"}}, {0.5F, 0.25F, 0.25F}},
        {{{"ratio1", "0.6"}, {"ratio2", "0.6"}}, {0.6F, 0.6F, 0}},
        {{{"ratio1", "0.5"}, {"ratio2", "0"}}, {0.5F, 0.5F, 0.5F}},
        {{{"ratio1", "0.5"}, {"ratio2", "0"}, {"ratio3", "0.25"}}, {0.5F, 0, 0.25F}},
    };
    // The case is copied because the drops are added to its properties.
    for (auto [properties, ratios] : kCases) {
        properties.insert({{"drop1", "normal1"}, {"drop2", "shenMi"}, {"drop3", "yeZi"}});
        ASSERT_TRUE(load({_square, properties}));
        EXPECT_THAT(level()._dropRatios, Pointwise(FloatEq(), ratios));
    }
    ASSERT_TRUE(load({_square}));
    // A file that names no drops gets six, each as likely as the others.
    EXPECT_THAT(level()._dropRatios, Pointwise(FloatEq(), std::vector(6, 1.0F / 6)));
}

TEST_F(LevelTest, BombTimersGoInOrderToNoMoreBombsThanTheBoardHas) {
    // The board has two bombs, so the third timer is dropped and the third call gives -1.
    ASSERT_TRUE(load({{"bombNormal3_timer5 R bombNormal1_timer5"},
                      {{"bombTimer1", "9"}, {"bombTimer2", "8"}, {"bombTimer3", "7"}}}));
    for (const int timer : {9, 8, -1}) EXPECT_EQ(level().getBombTimerNum(), timer);
}

TEST_F(LevelTest, ALevelThatCannotBePlayedIsRefusedAndChangesNothing) {
    const auto with = [this](LevelFixture::Properties properties) {
        // This score differs from the 3000 loaded below, so a refused file that still set its
        // scores would be noticed at the end.
        properties["starScore2"] = "1";
        return LevelFixture{_square, properties}.toTmx();
    };
    const auto belts = [](const LevelFixture::Rows& board, const std::vector<LevelFixture::Object>& first,
                          const std::vector<LevelFixture::Object>& second = {}) {
        return LevelFixture{.board = board, .objects = {{"path1", first}, {"path2", second}}}.toTmx();
    };
    const auto loop = LevelFixture::conveyor({{0, 0}, {0, 1}, {0, 2}});
    // Two rings in one path are refused even though each is closed by itself.
    auto twoLoops = LevelFixture::conveyor({{1, 0}, {1, 1}});
    twoLoops.insert(twoLoops.end(), loop.begin(), loop.end());

    // Each case pairs a part of the expected log line with a file. The broken XML has no such part
    // and is matched by its path alone. An animal fills its own cell and those above, to the left
    // and between, so one at {1,1} needs {0,0} free and one in the first column runs off the
    // board.
    const std::pair<const char*, std::string> kCases[] = {
        {"", "<map"},
        {"no layer", R"(<map width="3" height="3" tilewidth="64" tileheight="64"/>)"},
        {"1 to 32", LevelFixture{{std::string(33, 'R')}}.toTmx()},
        {"another size", LevelFixture{.board = _square, .locks = {"x"}}.toTmx()},
        {R"(no "num")", with({{"target1", "nut"}})},
        {R"("dropPos" is not)", with({{"dropPos1", "{3,0}"}})},
        {R"("nutDesPos" is not)", with({{"nutDesPos1", "{0,1e30}"}})},
        {R"("pipeIn" is not)", with({{"pipeIn1", "top"}, {"pipeOut1", "{0,0}"}})},
        {"firstNoFreshCells", LevelFixture{.board = _square, .objects = {{"firstNoFreshCells", {{{0, 3}}}}}}.toTmx()},
        {R"(no "pipeOut")", with({{"pipeIn1", "{0,0}"}})},
        {R"(no "pipeIn")", with({{"pipeOut1", "{0,0}"}})},
        {R"(no "specialDrop")", with({{"specialDropPos1", "{0,0}"}})},
        {"more ratios",
         with({{"specialDropPos1", "{0,0}"}, {"specialDrop1", "nut"}, {"specialDropRatio1", "0.5,0.5"}})},
        {R"("random")", with({{"drop1", "random"}})},
        {R"("normal7" gives no)", with({{"drop1", "normal7"}})},
        {R"("shenMi" gives no)", with({{"drop1", "shenMi"}, {"drop2", "horNormal1"}})},
        {R"("bingDu" gives no)", with({{"specialDropPos1", "{0,0}"}, {"specialDrop1", "nut,bingDu"}})},
        {"glass at {0,1}", LevelFixture{{"R="}}.toTmx()},
        {"bar at {0,0}", LevelFixture{{"<R"}}.toTmx()},
        {"{0,1} is not glass", LevelFixture{.board = {"RG"}, .glass = {"-N"}}.toTmx()},
        {"off the board", LevelFixture{{"..", "A."}}.toTmx()},
        {"{0,0} is not free", LevelFixture{{"R.", ".A"}}.toTmx()},
        {"{1,1} is not free", LevelFixture{{"...", "..A", ".A."}}.toTmx()},
        {"closed loop", belts(_square, {loop[0], loop[1]})},
        {"closed loop", belts(_square, twoLoops)},
        {"off the board", belts({"RG"}, loop)},
        {"shares", belts(_square, loop, LevelFixture::conveyor({{1, 2}, {0, 2}}))},
        {"over a hole", belts({"R#G"}, loop)},
        {"over an animal", belts({"R..", "R.A"}, loop)},
    };

    // A good level comes first, so that there is something for the refused ones to spoil.
    ASSERT_TRUE(load({{"..R", ".AG"}, {{"starScore2", "3000"}}}));
    for (const auto& [fault, text] : kCases) {
        _data.write("level/level2.tmx", text);
        EXPECT_FALSE(level().setCurrLevel(1)) << fault;
        // Taking the log empties it, so each file must account for exactly one line of its own.
        EXPECT_THAT(_log.take(), ElementsAre(AllOf(HasSubstr("level/level2.tmx"), HasSubstr(fault))));
    }
    EXPECT_EQ(level()._currLevel, 0);
    // Index 4 is {1,1}, the cell in which the animal was written.
    EXPECT_EQ(level().getCellCreateStr(4), "animal");
    EXPECT_EQ(GAMEDataManager::_dataStar->_starScore2, 3000);
}

TEST_F(LevelTest, AMissingFileIsRefused) {
    // Calls the loader directly, without the level model, so the failure must already be reported
    // there.
    EXPECT_FALSE(loadLevelFile("level/absent.tmx"));
    EXPECT_THAT(_log.take(), ElementsAre(HasSubstr("level/absent.tmx")));
}

}  // namespace
