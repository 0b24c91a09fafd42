/*
 * Holds one constant table that ties a tile id of the level files to a create string and a
 * picture, and answers two lookups from it. Level loading goes from id to name, and the display of
 * cells and goals goes from name to picture. Both scan the table from the top and take the first
 * match, and both have a fallback answer for what they do not find, so neither can fail.
 */
#include "data/TileTypes.h"

#include <algorithm>

namespace {

// One row of the table. The name is a view of a string literal, so it stays valid for the whole
// run and can be handed out without a copy.
struct tileTypeData {
    unsigned gid;
    std::string_view typeName;
    GAME_RES_IMG_ID imgId;
};

/// For what can be a goal or a drop, but cannot be painted on the map.
constexpr unsigned kNoTile = ~0U;

// Ids and names must stay unique among the paintable rows, since a later duplicate would never be
// found. Pictures may repeat: the four blockStick directions share one, as do chongLuan and
// chongZi. Id 0 is the empty tile and gives "nothing", which is a different create string from the
// "null" of id 54.
constexpr tileTypeData kTileTypeTable[] = {
    {0, kNoCell, IMG_NONE},
    {1, "stateLock", IMG_GAME_CELL_STATE_LOCK},
    {2, "5xiao", IMG_GAME_CELL_TYPE_5XIAO},
    {3, "bingDu", IMG_GAME_CELL_TYPE_BINGDU},
    {4, "bingDuQi", IMG_GAME_CELL_TYPE_BINGDUFASHENGQI},
    {5, "blockStickUp", IMG_GAME_CELL_TYPE_BLOCKSTICK},
    {6, "blockStickLeft", IMG_GAME_CELL_TYPE_BLOCKSTICK},
    {7, "blockStickDown", IMG_GAME_CELL_TYPE_BLOCKSTICK},
    {8, "blockStickRight", IMG_GAME_CELL_TYPE_BLOCKSTICK},
    {9, "boLi2", IMG_PLAY_TARGET_BOLI},
    {10, "boLi1", IMG_GAME_CELL_TYPE_BOLI1},
    {11, "bombNormal1_timer5", IMG_GAME_CELL_TYPE_NORMAL_BOMB1},
    {12, "bombNormal2_timer5", IMG_GAME_CELL_TYPE_NORMAL_BOMB2},
    {13, "bombNormal3_timer5", IMG_GAME_CELL_TYPE_NORMAL_BOMB3},
    {14, "bombNormal4_timer5", IMG_GAME_CELL_TYPE_NORMAL_BOMB4},
    {15, "bombNormal5_timer5", IMG_GAME_CELL_TYPE_NORMAL_BOMB5},
    {16, "bombNormal6_timer5", IMG_GAME_CELL_TYPE_NORMAL_BOMB6},
    {17, "horNormal1", IMG_GAME_CELL_TYPE_NORMAL_HOR1},
    {18, "horNormal2", IMG_GAME_CELL_TYPE_NORMAL_HOR2},
    {19, "horNormal3", IMG_GAME_CELL_TYPE_NORMAL_HOR3},
    {20, "horNormal4", IMG_GAME_CELL_TYPE_NORMAL_HOR4},
    {21, "horNormal5", IMG_GAME_CELL_TYPE_NORMAL_HOR5},
    {22, "horNormal6", IMG_GAME_CELL_TYPE_NORMAL_HOR6},
    {23, "rangeNormal1", IMG_GAME_CELL_TYPE_NORMAL_RANGE1},
    {24, "rangeNormal2", IMG_GAME_CELL_TYPE_NORMAL_RANGE2},
    {25, "rangeNormal3", IMG_GAME_CELL_TYPE_NORMAL_RANGE3},
    {26, "rangeNormal4", IMG_GAME_CELL_TYPE_NORMAL_RANGE4},
    {27, "rangeNormal5", IMG_GAME_CELL_TYPE_NORMAL_RANGE5},
    {28, "rangeNormal6", IMG_GAME_CELL_TYPE_NORMAL_RANGE6},
    {29, "shenMiNormal1", IMG_GAME_CELL_TYPE_NORMAL_SHENMI1},
    {30, "shenMiNormal2", IMG_GAME_CELL_TYPE_NORMAL_SHENMI2},
    {31, "shenMiNormal3", IMG_GAME_CELL_TYPE_NORMAL_SHENMI3},
    {32, "shenMiNormal4", IMG_GAME_CELL_TYPE_NORMAL_SHENMI4},
    {33, "shenMiNormal5", IMG_GAME_CELL_TYPE_NORMAL_SHENMI5},
    {34, "shenMiNormal6", IMG_GAME_CELL_TYPE_NORMAL_SHENMI6},
    {35, "vecNormal1", IMG_GAME_CELL_TYPE_NORMAL_VEC1},
    {36, "vecNormal2", IMG_GAME_CELL_TYPE_NORMAL_VEC2},
    {37, "vecNormal3", IMG_GAME_CELL_TYPE_NORMAL_VEC3},
    {38, "vecNormal4", IMG_GAME_CELL_TYPE_NORMAL_VEC4},
    {39, "vecNormal5", IMG_GAME_CELL_TYPE_NORMAL_VEC5},
    {40, "vecNormal6", IMG_GAME_CELL_TYPE_NORMAL_VEC6},
    {41, "normal1", IMG_GAME_CELL_TYPE_NORMAL1},
    {42, "normal2", IMG_GAME_CELL_TYPE_NORMAL2},
    {43, "normal3", IMG_GAME_CELL_TYPE_NORMAL3},
    {44, "normal4", IMG_GAME_CELL_TYPE_NORMAL4},
    {45, "normal5", IMG_GAME_CELL_TYPE_NORMAL5},
    {46, "normal6", IMG_GAME_CELL_TYPE_NORMAL6},
    {47, "nut", IMG_GAME_CELL_TYPE_NUT},
    {48, "yanShi1", IMG_GAME_CELL_TYPE_YANSHI1},
    {49, "yanShi2", IMG_GAME_CELL_TYPE_YANSHI2},
    {50, "yanShi3", IMG_GAME_CELL_TYPE_YANSHI3},
    {51, "yanShi4", IMG_GAME_CELL_TYPE_YANSHI4},
    {52, "yanShi5", IMG_GAME_CELL_TYPE_YANSHI5},
    {53, "yeZi", IMG_GAME_CELL_TYPE_YEZI},
    {54, "null", IMG_NONE},
    {55, "random", IMG_NONE},
    {56, "chongLuan", IMG_GAME_CELL_TYPE_CHONGZI},
    {57, "chongZi", IMG_GAME_CELL_TYPE_CHONGZI},
    {58, "colorBall", IMG_NONE},
    {59, "animal", IMG_GAME_CELL_TYPE_ANIMAL},
    {kNoTile, "shenMi", IMG_NONE},
    {kNoTile, "hengShuXiao", IMG_PLAY_TARGET_HV},
    {kNoTile, "hengShuJiaHengShu", IMG_PLAY_TARGET_HV_HV},
    {kNoTile, "hengShuJiaFangXing", IMG_PLAY_TARGET_HV_RANGE},
    {kNoTile, "hengShuJiaWuXiao", IMG_PLAY_TARGET_HV_5XIAO},
    {kNoTile, "fangXingXiao", IMG_PLAY_TARGET_RANGE},
    {kNoTile, "fangXingJiaFangXing", IMG_PLAY_TARGET_RANGE_RANGE},
    {kNoTile, "fangXingJiaWuXiao", IMG_PLAY_TARGET_RANGE_5XIAO},
    {kNoTile, "wuXiaoJiaWuXiao", IMG_PLAY_TARGET_5XIAO_5XIAO},
};

}  // namespace

// Id 47 gives "nut"; id 60 has no row and gives kNoCell, just as id 0 does.
std::string_view translateCorrespondingTypeID(unsigned gid) {
    const auto* row = std::ranges::find(kTileTypeTable, gid, &tileTypeData::gid);
    // The rows without a tile all carry kNoTile as their id, so a search for that number would
    // stop at "shenMi". The second test turns this into kNoCell.
    return row != std::end(kTileTypeTable) && gid != kNoTile ? row->typeName : kNoCell;
}

// Searches the rows without a tile as well, so goals such as "fangXingXiao" find their picture
// here. The whole name has to match: "bombNormal1_timer5" has a picture, while "bombNormal1" has
// no row and gives IMG_NONE.
GAME_RES_IMG_ID pictureOfType(std::string_view typeName) {
    const auto* row = std::ranges::find(kTileTypeTable, typeName, &tileTypeData::typeName);
    // IMG_NONE can also come from a row that was found, as for "random" or "colorBall", so it does
    // not prove that the name is unknown.
    return row != std::end(kTileTypeTable) ? row->imgId : IMG_NONE;
}
