#pragma once

#include <optional>
#include <string_view>

/// For a coloured piece the value is its colour.
enum CellType : int {
    CELL_TYPE_UNSET = -1,
    CELL_TYPE_NORMAL1 = 1,
    CELL_TYPE_NORMAL2 = 2,
    CELL_TYPE_NORMAL3 = 3,
    CELL_TYPE_NORMAL4 = 4,
    CELL_TYPE_NORMAL5 = 5,
    CELL_TYPE_NORMAL6 = 6,
    CELL_TYPE_5XIAO = 8,
    CELL_TYPE_BOLI = 9,
    CELL_TYPE_YANSHI = 10,
    CELL_TYPE_NUT = 11,
    CELL_TYPE_BINGDU = 12,
    CELL_TYPE_BINGDUQI = 13,
    CELL_TYPE_YEZI = 14,
    CELL_TYPE_BLOCK_STICK = 15,
    CELL_TYPE_NULL = 16,
    CELL_TYPE_ITEM = 17,
    CELL_TYPE_ANIMAL = 18,
    CELL_TYPE_CHONGZI = 19,
};

enum NormalCellState : int {
    NORMAL_STATE_NONE = 0,
    NORMAL_STATE_HOR = 1,
    NORMAL_STATE_VEC = 2,
    NORMAL_STATE_RANGE = 3,
    NORMAL_STATE_SHENMI = 4,
    NORMAL_STATE_BOMB = 5,
    NORMAL_STATE_COLOR_BALL = 6,
};

/// The edge of its slot that a bar lies on.
enum BlockPosition : int {
    BLOCK_POSITION_NONE = 0,
    BLOCK_POSITION_UP = 2,
    BLOCK_POSITION_DOWN = 3,
    BLOCK_POSITION_LEFT = 4,
    BLOCK_POSITION_RIGHT = 5,
};

enum class CellKind {
    Piece,
    /// One of the level's drop types.
    Random,
    /// A mystery piece in the colour of one of the level's plain drop types.
    MysteryOfAnyColor,
    ColorBall,
    ColorBomb,
    Virus,
    VirusGenerator,
    Bar,
    Glass,
    Hole,
    Nut,
    Rock,
    Leaf,
    Animal,
    Egg,
    Insect,
};

/// What a create string such as "bombNormal3_timer5" asks for.
struct CellRecipe {
    CellKind kind = CellKind::Piece;
    /// The colour of a piece or the stage of glass and rock, from 1.
    int digit = 0;
    NormalCellState state = NORMAL_STATE_NONE;
    BlockPosition edge = BLOCK_POSITION_NONE;
    /// Of a timer bomb whose create string gives one.
    std::optional<int> timer;

    bool isPlainPiece() const { return kind == CellKind::Piece && state == NORMAL_STATE_NONE; }

    friend bool operator==(const CellRecipe&, const CellRecipe&) = default;
};

/// Nothing for a text that names no cell, such as "nothing", or whose digit is out of range.
[[nodiscard]] std::optional<CellRecipe> parseCreateString(std::string_view text);
