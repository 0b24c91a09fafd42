#pragma once

#include <span>

#include "board/matrix/GAMEMatrix.h"
#include "support/ScreenTest.h"

/// A small board, what is played on it, and what comes of that. A slot is one sign of `LevelFixture`, or:
///
///     R-  row sweeper    R|  column sweeper    R+  area bomb    R~  mystery    R!  timer bomb    R@  colour ball
///     r   locked piece   E C D  egg by stage   I   insect       Q   virus generator    A  each slot of an animal
struct BoardCase {
    using Rows = LevelFixture::Rows;

    struct Swap {
        Slot from;
        Slot to;
    };

    enum Gravity {
        /// A bar under every slot keeps each cell in its row, so that the gaps show what was destroyed.
        Shelved,
        /// Cells fall, and the top row drops no new ones.
        Falling,
        Refilled,
    };

    static constexpr int kMoves = 20;

    const char* what = "";
    Rows board;
    std::vector<Swap> swaps;
    /// Empty when the board stays as it was, and the swaps cost no move.
    Rows after;
    int score = 0;
    /// How many random numbers the swaps use up. They begin 0.04, 0.45, 0.83, 0.34 as fractions, which drop R G P G;
    /// 0, 1, 1, 1, 1, 1, 0 as picks among two; and 1, 1, 2 as picks among three.
    int draws = 0;
    /// Each of these is made a goal.
    std::map<std::string, int> collected;
    Gravity gravity = Shelved;
    LevelFixture::Properties rules;
    Rows glass;
    Rows glassAfter;
    Rows bars;
    std::vector<Slot> conveyor;
    /// Lines that the board starts with stay, and go off when play starts.
    bool keepsLines = false;
    /// The column "yyLY" stands apart, below and beside the board, so that it is never short of a move.
    bool hasSpareMove = true;
};

class BoardTest : public ScreenTest {
protected:
    using Rows = BoardCase::Rows;

    BoardTest() { unlockQuietly(8); }

    /// Opens the board as a level, and seeds the random numbers.
    void load(const BoardCase& setUp);
    void playSwaps(const BoardCase& played);
    void expectOutcome(const BoardCase& played) const;
    /// Loads, plays and checks each of them.
    void playAll(std::span<const BoardCase> cases);

    static GAMEMatrix& board() { return *playtest::currentBoard(); }
    Rows drawing() const { return draw(&GAMEMatrix::getMatrixCellByRowColIndex); }
    /// Since `load`; the numbers go on as if nobody had asked.
    static int drawsSoFar();

private:
    Rows draw(GAMEMatrixCell* (GAMEMatrix::*layer)(Slot) const) const;

    int _rows = 0;
    int _cols = 0;
};
