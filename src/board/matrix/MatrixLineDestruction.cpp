/*
 * Destroys the lines that checkLinedCell has found and leaves a special where a line was long
 * enough. For each line leaveSpecial first replaces one cell and settles the score rate, then the
 * remaining cells are destroyed at that rate. The line lists stay filled until all this is done,
 * because trigNeighbours asks them which cells to spare.
 */
#include "board/Shorthands.h"
#include "board/cells/GAMEMatrixCellNormal.h"
#include "board/matrix/GAMEMatrix.h"
#include "core/GameEvents.h"
#include "engine/event/EventDispatcher.h"

using namespace engine;

namespace {

constexpr float kPlainRate = 1;
constexpr float kSweeperRate = 1.5F;
constexpr float kAreaBombRate = 2;
constexpr float kColorBombRate = 2.5F;
constexpr float kExplodeRate = 4;

constexpr std::size_t kCellsForSweeper = 4;
/// The centres of five slots in a row are four slots apart.
constexpr float kSpanOfFive = 3.5F;

bool isSpecial(GAMEMatrixCell* cell) { return asPiece(cell)->isSpecialState(); }

}  // namespace

void GAMEMatrix::cellsDestroy() {
    for (const CellList& line : _horLinedCells) normalCellsDestroy(line, LineKind::Horizontal);
    for (const CellList& line : _vecLinedCells) normalCellsDestroy(line, LineKind::Vertical);
    for (const CellList& line : _crossLinedCells) normalCellsDestroy(line, LineKind::Merged);
    clearLines();
    events().send(EVENT_CELLS_DESTROY);
}

// The line is a copy: leaveSpecial erases a cell from it, while the member lists still name that
// cell for trigNeighbours.
int GAMEMatrix::normalCellsDestroy(CellList line, LineKind kind) {
    MatrixCellParam param = MatrixCellParam::withRate(leaveSpecial(line, kind));
    int score = 0;
    for (GAMEMatrixCell* cell : line) {
        score += cell->destroy(param).score;
        ++param.groupIndex;
    }
    return score;
}

// Puts the special that the line has earned in place of one of its cells, and returns the line's score rate.
float GAMEMatrix::leaveSpecial(CellList& line, LineKind kind) {
    if (line.size() < kCellsForSweeper) return kPlainRate;
    const CellRef replaced = cellToBecomeSpecial(line);
    const std::optional<Slot> slot = getRowColIndexByCell(replaced);
    // A line made up of specials has no cell to give up, so it earns nothing and scores at the
    // plain rate.
    if (!slot) return kPlainRate;

    const auto [special, rate] = earnedSpecial(line, kind);
    placeSpecial(special, *slot);
    std::erase(line, replaced);
    // The cell has left the line, so the loop in normalCellsDestroy will not reach it. Its
    // destruction and the effect on its surroundings are handled here.
    replaced->destroyDirectlly(MatrixCellParam::withRate(rate));
    normalCellDestroyTrigAround(*slot, rate);
    return rate;
}

GAMEMatrix::EarnedSpecial GAMEMatrix::earnedSpecial(const CellList& line, LineKind kind) {
    const auto piece = [&line](NormalCellState state) {
        return GAMEMatrixCellNormal::createSpecial(line.front()->_cellType, state);
    };
    if (line.size() == kCellsForSweeper)
        return {piece(kind == LineKind::Horizontal ? NORMAL_STATE_VEC : NORMAL_STATE_HOR), kSweeperRate};
    // An L of 3 + 3 cells that share one has 5 cells but spans only 2 slots, so it earns the range
    // state. Five in a row span 4 and earn the 5xiao.
    if (!isHaveFiveTogtherInLine(line)) return {piece(NORMAL_STATE_RANGE), kAreaBombRate};

    playSound(SOUND_EFFECT_SHENGCHENG_SPECIAL);
    return {GAMEMatrixCell::create("5xiao"), kColorBombRate};
}

GAMEMatrixCell* GAMEMatrix::cellToBecomeSpecial(const CellList& line) const {
    const auto preferred = std::ranges::find_if(line, [this](const GAMEMatrixCell* cell) {
        return cell == _swapCellFirst || cell == _swapCellSecond || cell->_inCrossLine;
    });
    // Without a swapped or crossing cell the middle one is taken, index 2 in a line of four. If
    // the choice is already special, the first plain cell stands in for it, and null is returned
    // when there is none.
    GAMEMatrixCell* anchor = preferred != line.end() ? *preferred : line[line.size() / 2];
    if (!isSpecial(anchor)) return anchor;

    const auto plain = std::ranges::find_if_not(line, isSpecial);
    return plain != line.end() ? plain->get() : nullptr;
}

bool GAMEMatrix::isHaveFiveTogtherInLine(const CellList& cells) {
    const auto span = [&cells](float Vec2::*axis) {
        const auto coordinate = [axis](const GAMEMatrixCell* cell) { return cell->position().*axis; };
        // Measures node positions, not slots, so the cells must have finished moving. The list
        // must not be empty, since both iterators are read.
        const auto [least, most] = std::ranges::minmax_element(cells, {}, coordinate);
        return coordinate(*most) - coordinate(*least);
    };
    return span(&Vec2::x) > kSpanOfFive * kCellSize.width || span(&Vec2::y) > kSpanOfFive * kCellSize.height;
}

int GAMEMatrix::normalCellDestroyTrigAround(Slot slot, float scoreRate) {
    const MatrixCellParam param = MatrixCellParam::withRate(scoreRate);
    const int underScore = trigSecondCell(slot, param);
    return underScore + trigNeighbours(slot, param);
}

int GAMEMatrix::trigSecondCell(Slot slot, const MatrixCellParam& param) {
    GAMEMatrixCell* under = _matrixSecondCells[slot];
    return under ? under->trigged(param).score : 0;
}

int GAMEMatrix::trigNeighbours(Slot slot, const MatrixCellParam& param) {
    int score = 0;
    for (const Direction side : {kLeft, kRight, kUp, kDown}) {
        GAMEMatrixCell* cell = _matrixCells[slot + side];
        // Cells that stand in a line are destroyed along with it, so they are not triggered as
        // neighbours as well.
        if (!cell || isInHorLineArray(cell) || isInVecLineArray(cell) || isInCrossLineArray(cell)) continue;
        score += cell->trigged(param).score;
    }
    return score;
}

int GAMEMatrix::destroySlots(std::span<const Slot> slots, const MatrixCellParam& param) {
    int score = 0;
    for (const Slot slot : slots) {
        // The slot is read when its turn comes, so one that an earlier destroy has emptied is
        // skipped.
        if (GAMEMatrixCell* cell = _matrixCells[slot]) score += cell->destroy(param).score;
    }
    return score;
}

bool GAMEMatrix::checkExplodeCell() {
    if (_explodeList.empty()) return false;
    // The list is emptied before the loop starts. A cell that joins it during a destroy waits for
    // the next call, and the loop does not run over a list that is growing.
    for (GAMEMatrixCell* cell : std::exchange(_explodeList, {})) cell->destroy(MatrixCellParam::withRate(kExplodeRate));
    return true;
}
