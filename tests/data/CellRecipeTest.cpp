/*
 * Turns the strings that describe cells, the tile numbers of a map and comma lists into values,
 * and checks the texts at the edge of what is accepted. The parsers need no services, so these are
 * plain tests.
 */
#include <gmock/gmock.h>

#include "data/CellRecipe.h"
#include "data/CommaList.h"
#include "data/TileTypes.h"

namespace {

using testing::ElementsAre;

TEST(CellRecipeTest, ACreateStringSaysKindDigitStateAndTimer) {
    // A mystery without a digit is a kind of its own, while one with a digit is a piece of that
    // color in the mystery state.
    const std::pair<const char*, CellRecipe> kCases[] = {
        {"normal6", {CellKind::Piece, 6}},
        {"shenMiNormal2", {CellKind::Piece, 2, NORMAL_STATE_SHENMI}},
        {"shenMi", {CellKind::MysteryOfAnyColor, 0, NORMAL_STATE_SHENMI}},
        {"bombNormal3", {CellKind::Piece, 3, NORMAL_STATE_BOMB}},
        {"bombNormal3_timer12", {.digit = 3, .state = NORMAL_STATE_BOMB, .timer = 12}},
        {"yanShi5", {CellKind::Rock, 5}},
        {"bingDuQi", {CellKind::VirusGenerator}},
        {"blockStickLeft", {.kind = CellKind::Bar, .edge = BLOCK_POSITION_LEFT}},
    };
    for (const auto& [text, recipe] : kCases) EXPECT_EQ(parseCreateString(text), recipe) << text;
    // These are near misses, such as a missing digit, a digit out of range or a leading space.
    for (const char* text : {"", "nothing", "normal", "normal0", "horNormal7", "boLi3", "yanShi6", "nuts", " nut"}) {
        EXPECT_EQ(parseCreateString(text), std::nullopt) << text;
    }
}

TEST(CellRecipeTest, EveryTileButTheLockGivesACell) {
    for (unsigned gid = 2; gid <= 59; ++gid) EXPECT_TRUE(parseCreateString(translateCorrespondingTypeID(gid))) << gid;
    EXPECT_EQ(translateCorrespondingTypeID(60), "nothing");
}

TEST(CommaListTest, OnlyTheEmptyPieceAfterAFinalCommaIsDropped) {
    EXPECT_THAT(parseStringToStringVector("a,, b,"), ElementsAre("a", "", " b"));
    // An empty text has no final comma, so its one empty piece stays.
    EXPECT_THAT(parseStringToStringVector(""), ElementsAre(""));
    // A piece that is no number, or one too large for a float, gives 0 and keeps its place in the
    // list.
    EXPECT_THAT(parseStringToFloatVector("0.5,x,1e99"), ElementsAre(0.5F, 0, 0));
}

}  // namespace
